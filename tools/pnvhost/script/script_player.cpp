/*
 * Plays the commands one after another from the idle hook that start sets. Each idle call goes
 * through step, which first uses up a running wait and otherwise runs commands until one has given
 * input or begun a wait, so that the message loop can deal with it before the next. Shots and
 * expectations give no input and pass straight on to the next command. The first failure is kept
 * in m_error and ends the script.
 */
#include "script_player.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "display_input.h"
#include "testsupport.h"
#include "testsupport_user.h"

namespace pnv::host {
namespace {

// A wait lets time pass in small steps so that every timer due on the way
// fires in its turn, as it would on a running clock.
constexpr uint32_t kWaitStep = 10;
// How long a live window shows each event to the person watching.
constexpr unsigned kLiveEventPause = 40;

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::string name, std::filesystem::path shots,
                           bool live)
    : m_commands(std::move(commands)), m_name(std::move(name)), m_shots(std::move(shots)), m_live(live) {}

void ScriptPlayer::start(HWND main_window) {
  m_main = main_window;
  // The hook keeps this pointer, so the player must stay alive until step has answered false.
  PnvSetModalIdleHook(&ScriptPlayer::idle, this);
}

BOOL ScriptPlayer::idle(void* context, HWND modal_window) {
  return static_cast<ScriptPlayer*>(context)->step(modal_window) ? TRUE : FALSE;
}

void ScriptPlayer::pause_for_person(unsigned milliseconds) const {
  if (!m_live) return;
  PnvLivePoll();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void ScriptPlayer::fail(const ScriptCommand& c, const std::string& message) {
  m_error = m_name + ":" + std::to_string(c.line) + ": " + message;
}

// Answers false once the script is over (the hook is then removed).
bool ScriptPlayer::step(HWND modal_window) {
  // A wait of 25 takes three idle calls, of 10, 10 and 5; no further command is read until
  // m_wait_left is 0.
  if (m_wait_left > 0) return wait_step();
  while (m_next < m_commands.size()) {
    const ScriptCommand& c = m_commands[m_next++];
    const bool give_way = run(c);
    // Looked at before give_way, since run answers false both for a failure and for a shot or
    // expect that went well.
    if (failed()) {
      PostQuitMessage(1);
      return false;
    }
    if (give_way) return true;
  }
  // A modal loop still running at the end means the script left something open, and that counts as
  // a failure instead of closing the main window beneath it.
  if (modal_window != 0) {
    char caption[128] = "";
    GetWindowText(modal_window, caption, sizeof caption);
    m_error = m_name + ": the script ended with \"" + caption + "\" still open";
    PostQuitMessage(1);
    return false;
  }
  // The script itself may have closed the main window already.
  if (IsWindow(m_main)) PostMessage(m_main, WM_CLOSE, 0, 0);
  return false;
}

bool ScriptPlayer::wait_step() {
  const uint32_t step = m_wait_left < kWaitStep ? m_wait_left : kWaitStep;
  PnvClockAdvance(step);
  m_wait_left -= step;
  pause_for_person(step);
  return true;
}

bool ScriptPlayer::point(const ScriptCommand& c, int& x, int& y) {
  x = c.x;
  y = c.y;
  if (!c.window) return true;
  const HWND w = FindWindow(nullptr, c.window->c_str());
  if (w == 0 || !IsWindowVisible(w)) {
    fail(c, "no window \"" + *c.window + "\" is open");
    return false;
  }
  RECT r;
  GetWindowRect(w, &r);
  // GetWindowRect gives screen coordinates: 10, 5 in a window whose frame starts at 100, 50
  // becomes 110, 55.
  x += r.left;
  y += r.top;
  return true;
}

bool ScriptPlayer::run(const ScriptCommand& c) {
  int x = 0, y = 0;
  switch (c.op) {
    case ScriptOp::kMove:
      if (!point(c, x, y)) return false;
      PnvInputMouseMove(x, y);
      break;
    case ScriptOp::kClick:
      if (!point(c, x, y)) return false;
      PnvInputClick(x, y, c.button);
      break;
    case ScriptOp::kDoubleClick:
      if (!point(c, x, y)) return false;
      PnvInputClick(x, y, PNV_BUTTON_LEFT);
      PnvInputClick(x, y, PNV_BUTTON_LEFT);
      break;
    case ScriptOp::kPress:
    case ScriptOp::kRelease:
      if (!point(c, x, y)) return false;
      PnvInputMouseButton(x, y, c.button, c.op == ScriptOp::kPress ? TRUE : FALSE);
      break;
    case ScriptOp::kKey:
      for (const uint16_t key : c.keys) PnvInputKey(key, TRUE);
      for (auto it = c.keys.rbegin(); it != c.keys.rend(); ++it) PnvInputKey(*it, FALSE);
      break;
    case ScriptOp::kType:
      PnvInputText(c.text.c_str());
      break;
    case ScriptOp::kWait:
      m_wait_left = c.milliseconds;
      return true;
    case ScriptOp::kShot: {
      // ec only keeps create_directories from throwing; the screenshot's own answer decides.
      std::error_code ec;
      std::filesystem::create_directories(m_shots, ec);
      const std::filesystem::path file = m_shots / (c.text + ".png");
      if (!PnvDisplayScreenshot(file.string().c_str())) fail(c, "cannot write " + file.string());
      return false;
    }
    case ScriptOp::kExpect: {
      const HWND w = FindWindow(nullptr, c.text.c_str());
      if (w == 0 || !IsWindowVisible(w)) fail(c, "expected a window \"" + c.text + "\", there is none");
      return false;
    }
  }
  pause_for_person(kLiveEventPause);
  return true;
}

}  // namespace pnv::host
