// What the open and save dialog tests share: a machine root with a small
// tree of folders and files, the dialog's record, input given while the
// dialog waits, and the message boxes it shows, answered by a table.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "win16.h"

namespace pnv::test {

// A record over buffers of its own; the caller fills in the rest.
struct DialogRecord {
  DialogRecord();
  OPENFILENAME ofn{};
  char file[260] = "";
  char title[64] = "";
};

struct ShownBox {
  std::string text;
  std::string caption;
  UINT style;
};

class FileDialogTest : public ::testing::Test {
 protected:
  // C:\DOCS holds notes.txt, readme.txt, Report.TXT, picture.bmp, scan.pcx,
  // data.dat and "A long name.txt"; its folders are Sub1 (with deep\) and
  // sub2; D:\ holds other.txt. The current directory is C:\DOCS.
  void SetUp() override;
  void TearDown() override;

  // A step of input, run when the dialog waits with nothing to do; after the
  // last step the dialog is ended (answer -1000) rather than left waiting.
  void then(std::function<void(HWND dialog)> step) { m_steps.push_back(std::move(step)); }
  bool script_finished() const { return m_steps.empty(); }

  // Message boxes are answered in turn by these (IDOK when none is left).
  void answer_boxes_with(std::vector<INT16> answers) { m_answers.assign(answers.begin(), answers.end()); }
  const std::vector<ShownBox>& boxes() const { return m_boxes; }

  // Creates a host file (and its folders) under the machine root.
  void make_file(const std::string& dos_like_path);
  const std::filesystem::path& root() const { return m_root; }

  // Input through the driver.
  static void click_control(HWND dialog, int id);
  static void click_item(HWND dialog, int id, int index, bool double_click = false);
  static void type_name(HWND dialog, const char* text);
  // A key the dialog's loop takes once the step returns (Enter, Tab ...).
  static void key(UINT vk);
  static std::vector<std::string> items(HWND dialog, int id);
  static std::string text_of(HWND dialog, int id);

 private:
  static BOOL on_idle(void* self, HWND modal);
  static INT16 on_box(void* self, HWND owner, LPCSTR text, LPCSTR caption, UINT style);

  std::filesystem::path m_root;
  std::deque<std::function<void(HWND)>> m_steps;
  std::deque<INT16> m_answers;
  std::vector<ShownBox> m_boxes;
  DWORD m_windows_before = 0;
};

// The test program's module, with the caller templates of commdlg_tests.rc.
HINSTANCE test_module();

// The picture of a dialog under the test output, compared with the list.
void check_dialog_picture(const char* name, HWND dialog);

}  // namespace pnv::test
