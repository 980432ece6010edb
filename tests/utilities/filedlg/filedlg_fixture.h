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

#include <deque>
#include "../../platform/kernel/machine_root_fixture.h"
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
  static void SetUpTestSuite();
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

  // A step of input, run when the dialog (or a box or dialog over it) waits
  // with nothing to do, given the window that waits. A dialog still open
  // after the last step is a failure and is ended.
  void then(std::function<void(HWND modal)> step) { m_steps.push_back(std::move(step)); }
  // Opens the options, then the search dialog; the step is given the
  // search dialog.
  void search_with(std::function<void(HWND search)> step) {
    then([](HWND dialog) { click_control(dialog, OPEDLG_ID_OPTIONS); });
    then([](HWND dialog) { click_control(dialog, OPEDLG_ID_SEARCH); });
    then(std::move(step));
  }
  // Message boxes are recorded and answered in turn by these (the default
  // button when none is left).
  void answer_boxes_with(std::vector<INT16> answers) { m_answers.assign(answers.begin(), answers.end()); }
  struct ShownBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT style;
  };
  std::vector<ShownBox> m_boxes;

  // A person's input: a click at a control's centre, on a list item, typing
  // into the file-name edit.
  static void click_control(HWND dialog, int id);
  static void click_item(HWND dialog, int id, int index);
  static void type_into(HWND dialog, int id, const char* text);
  // Drops a combo's list from the keyboard (the kit gives combos the
  // extended interface), moves to the item and closes the list with F4, or
  // with Enter, which the dialog's loop takes once the step returns.
  static void choose_in_combo(HWND dialog, int id, int index, bool enter = false);
  static void pump_now() { PnvPumpMessages(10000); }

  // The texts of a list box's or combo box's items, and of a control.
  static std::vector<std::string> items(HWND dialog, int id);
  static std::string text_of(HWND dialog, int id);

  // Screenshot of a window under test-output/filedlg/NAME.png, compared with
  // the checked-in hash list.
  static void expect_picture(HWND window, const char* name);

  HostKeeper m_host;
  HINSTANCE m_instance = 0;
  std::filesystem::path m_drive_c;
  char m_file[260] = {};
  std::string m_filter;

 private:
  static BOOL on_idle(void* self, HWND modal);
  static INT16 on_box(void* self, HWND owner, LPCSTR text, LPCSTR caption, UINT style);
  std::deque<std::function<void(HWND)>> m_steps;
  std::deque<INT16> m_answers;
  DWORD m_windows_before = 0;
};

}  // namespace pnv::test
