// The program's dialogs run as the program runs them (modal over its main
// window, from its resources) on a fresh machine root, with the formatting
// engine and the kit started; a person's input is given each time the
// dialog's loop has nothing left to do: a script of steps, one a turn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../platform/kernel/machine_root_fixture.h"
#include "../../../utilities/foundation/box_recorder.h"
#include "modal_script.h"
#include "win16.h"

namespace pnv::test {

class HostDialogTest : public MachineRootTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs call (which opens a modal dialog) while the steps are given in
  // turn; a script that runs out before every dialog closed ends them with
  // Escape and fails the test.
  void run(const std::function<void()>& call, std::vector<DialogStep> steps);

  // Input as a person gives it, at a control of the dialog in front.
  static void click(HWND dialog, int id);
  // Clicks into the field, selects what it holds and types over it.
  static void type_into(HWND dialog, int id, const char* text);
  static void key(UINT virtual_key);
  static std::string text_of(HWND dialog, int id);

  // Writes the window under test-output/pnvhost_dialogs/NAME.png and checks
  // its pixels against the checked-in list.
  static void check_picture(HWND window, const std::string& name);

  // The bytes of a file on the machine, by its DOS name.
  static std::string dos_file_bytes(const char* dos_path);

  HINSTANCE instance() const { return m_instance; }
  HWND owner() const { return m_owner; }
  BoxRecorder& boxes() { return *m_boxes; }
  // From now on message boxes are answered with this button.
  void answer_boxes_with(INT16 button) {
    m_boxes.reset();
    m_boxes = std::make_unique<BoxRecorder>(button);
  }
  // The window in front when the last step ran.
  HWND m_seen = 0;

 private:
  ModalScript m_script;
  HINSTANCE m_instance = 0;
  HWND m_owner = 0;
  std::unique_ptr<BoxRecorder> m_boxes;
};

}  // namespace pnv::test
