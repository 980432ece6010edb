// The file dialog tests' world: a machine root with a tree of pictures and
// documents made by the test, a host hook that keeps keywords and notes the
// way a suite program would and records what the library asks it, and the
// open dialog template of the test script.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../platform/kernel/machine_root_fixture.h"
#include "../foundation/box_recorder.h"
#include "filedlg.h"
#include "open_dialog_ids.h"
#include "testsupport_user.h"
#include "win16.h"

namespace pnv::test {

// One message the library sent the host hook: for the messages that carry a
// name, the name; for 161, the state as text.
struct HostCall {
  UINT message;
  std::string text;
  bool operator==(const HostCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const HostCall& call);

// Keywords and notes as the host keeps them, by full upper-case name.
struct FileTexts {
  std::string keywords;
  std::string notes;
};

class HostKeeper {
 public:
  std::map<std::string, FileTexts> texts;
  std::vector<HostCall> calls;
  UINT ok_answer = 0;          // 150: non-zero keeps the dialog open
  UINT save_answer = 1;        // 171: 0 = could not save
  UINT preview_on = 1;         // 160
  std::string type_directory;  // 180: the directory the host keeps for a type
  std::vector<std::string> keyword_requests;

  // The messages of the library (150 to 180), not the dialog's own.
  std::vector<HostCall> library_calls() const;
  static UINT CALLBACK hook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
};

class FileDialogTest : public MachineRootTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // C:\PICTURES and C:\DOCS with files of every type the filter lists,
  // folders below them, names in upper and lower case and host names DOS
  // cannot show; the current directory is C:\PICTURES.
  void make_tree();
  // A host file (created with its folders) at a DOS path below drive C,
  // changed at base time + age_seconds.
  void make_file(const std::string& dos_path, long age_seconds);
  std::filesystem::path host_path(const std::string& dos_path) const;

  // The record a suite program fills: pictures, documents and all files.
  OPENFILENAME make_record(UINT template_id, DWORD flags = 0);

  void pump() { PnvPumpMessages(10000); }
  // A person's click on a control of the dialog, and typing.
  void click(HWND control, int x, int y);
  void click_item(HWND list, int index);
  void type(const char* text) {
    PnvInputText(text);
    pump();
  }
  void key(UINT virtual_key) {
    PnvInputKeyPress(virtual_key);
    pump();
  }

  // The texts of a list box's items.
  static std::vector<std::string> items(HWND list);
  static std::string text_of(HWND window);

  // Screenshot of a window under test-output/filedlg/NAME.png, compared with
  // the checked-in hash list.
  void expect_picture(HWND window, const char* name);

  HostKeeper m_host;
  BoxRecorder m_boxes{0};
  HINSTANCE m_instance = 0;
  std::filesystem::path m_drive_c;
  char m_file[260] = {};
  std::string m_filter;

 private:
  DWORD m_windows_before = 0;
};

}  // namespace pnv::test
