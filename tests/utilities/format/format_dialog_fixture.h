// The Format Definition dialog run as its callers run it (modal, over an
// owner window that records the dialog's notifications), with a person's
// input given through the display driver each time the dialog's loop has
// nothing left to do: a script of steps, one a turn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "format_fixture.h"
#include "modal_script.h"
#include "testsupport_user.h"
#include "win16.h"

namespace pnv::test {

// The dialog's notification as the owner heard it.
struct OwnerNote {
  bool from_dialog;  // wParam was the dialog window (else 0)
  LPARAM value;
  bool operator==(const OwnerNote&) const = default;
};

class FormatDialogTest : public FormatTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts over under other "Intl" settings with a table of the built-in
  // formats.
  void restart_with_defaults(Intl intl);

  // Runs the dialog over the owner while the steps are given in turn; a
  // script that runs out before the dialog closes ends it with Escape (and
  // fails the test).
  WORD run(std::vector<DialogStep> steps);

  // Input as a person gives it, at a control of the open dialog.
  static void click(HWND dialog, int id, int x = -1, int y = -1);
  static void double_click_item(HWND dialog, int index);
  static void press_key(UINT key);
  // Presses on the item, moves a little (the drag starts), and drops it on
  // the item at to, in its upper half.
  static void drag_item(HWND dialog, int from, int to);
  static int item_height(HWND dialog);

  // The list as it shows: the format of every item in turn.
  static std::vector<FMTID> listed(HWND dialog);
  static FMTID selected_item(HWND dialog);
  static std::string text_of(HWND dialog, int id);

  // The table's formats of one kind in their order numbers.
  std::vector<FMTID> formats_in_order(WORD kind);
  WORD order_number(FMTID id);

  // Writes the dialog under test-output/format_dialog/NAME.png and checks
  // its pixels against the checked-in list.
  void check_picture(HWND dialog, const std::string& name);

  FMTDLGREQUEST m_request{};
  HWND m_owner = 0;
  HWND m_seen_dialog = 0;  // the dialog as the script last saw it
  std::vector<OwnerNote> m_notes;

 private:
  ModalScript m_script;
};

}  // namespace pnv::test
