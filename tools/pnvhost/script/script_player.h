// Plays a parsed script into the input driver. It runs from the message
// loops' idle moments (the program's own loop, and every modal loop of a
// dialog, menu or message box), so each event is given once the system has
// dealt with the one before, as it would be with a person at the keyboard.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "script.h"
#include "win16.h"

namespace pnv::host {

class ScriptPlayer {
 public:
  // shots: the folder for `shot`; live: a live window is open and shows
  // each step for a moment.
  ScriptPlayer(std::vector<ScriptCommand> commands, std::string name, std::filesystem::path shots, bool live);
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Starts playing on this thread's idle moments; at the end it closes
  // main_window (or, after an error, quits with status 1).
  void start(HWND main_window);
  bool failed() const { return !m_error.empty(); }
  const std::string& error() const { return m_error; }

 private:
  static BOOL idle(void* context, HWND modal_window);
  bool step(HWND modal_window);
  bool run(const ScriptCommand& c);  // true when the loop should run before the next command
  bool point(const ScriptCommand& c, int& x, int& y);
  bool wait_step();
  void fail(const ScriptCommand& c, const std::string& message);
  void pause_for_person(unsigned milliseconds) const;

  std::vector<ScriptCommand> m_commands;
  std::string m_name;
  std::filesystem::path m_shots;
  bool m_live = false;
  HWND m_main = 0;
  size_t m_next = 0;
  uint32_t m_wait_left = 0;
  std::string m_error;
};

}  // namespace pnv::host
