// The tour scripts: a small line-based language of input events and
// screenshots that plays through the input driver, exactly as a person's
// mouse and keyboard would.
//
//   # a comment, to the end of the line
//   move [in "Caption"] X Y          pointer to X, Y (screen, or the window's frame)
//   click [in "Caption"] X Y [right] press and release there
//   dblclick [in "Caption"] X Y      two clicks, a double click
//   press [in "Caption"] X Y [right] button down (for drags)
//   release [in "Caption"] X Y [right] button up
//   key NAME[+NAME...]               keys down in order, then up in reverse (alt+f, shift+tab, enter)
//   type "TEXT"                      typed as key presses
//   wait MS                          lets MS milliseconds of the clock pass
//   shot NAME                        writes the screen to SHOTS/NAME.png
//   expect "Caption"                 fails unless a visible window has that caption
//
// Coordinates "in" a window count from the top-left corner of its frame, as
// it shows in a screenshot, so the menu bar and title can be reached too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pnv::host {

enum class ScriptOp { kMove, kClick, kDoubleClick, kPress, kRelease, kKey, kType, kWait, kShot, kExpect };

struct ScriptCommand {
  int line = 0;
  ScriptOp op = ScriptOp::kMove;
  std::optional<std::string> window;  // "in" caption of pointer commands
  int x = 0;
  int y = 0;
  int button = 0;              // PNV_BUTTON_LEFT or PNV_BUTTON_RIGHT
  std::vector<uint16_t> keys;  // virtual keys of a chord, in press order
  std::string text;            // typed text, shot name or expected caption
  uint32_t milliseconds = 0;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // "NAME:LINE: what is wrong"; empty when the script is sound
};

// Parses a whole script; name is how messages call it (usually its path).
ScriptParse parse_script(std::string_view text, std::string_view name);

// The virtual key of a key name ("enter", "f1", "a", "7"), or 0.
uint16_t script_key(std::string_view name);

}  // namespace pnv::host
