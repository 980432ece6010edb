// The credits screen's state: one run at a time, in the host's About
// window.
#pragma once

#include <cstdint>

#include "gdi.h"
#include "pnvmem40.h"
#include "user.h"

namespace pnv::utl::screens {

constexpr int kCreditsFrames = 3;
constexpr int kCreditsSides = 3;
constexpr int16_t kPlayPhaseRising = 50;
constexpr int16_t kPlayPhaseFalling = 51;

struct CreditsMotion {
  int16_t speed = 0;  // -30..30: up while the button is held, down otherwise
  bool held = false;  // the left button, the user's or the automatic play's
  bool user = false;  // the user holds it: the automatic play keeps off
  int16_t phase = 0;  // 0..49 counting, then 50 rising or 51 falling
  int16_t blink = 0;
  bool manual = false;  // the right button ended the automatic play
  bool sides_playing = false;
};

struct CreditsState {
  HWND window = 0;  // 0: no credits run
  MEMHANDLE text = 0;
  HBRUSH background = 0;
  HBRUSH erase = 0;
  HFONT font = 0;
  bool own_font = false;
  HCURSOR open_hand = 0;
  HCURSOR closed_hand = 0;
  HBITMAP frames[kCreditsFrames] = {};
  HBITMAP sides[kCreditsSides] = {};
  // One-bit masks of the pictures (1 where the picture is white, which is
  // where the background shows through); the pictures are black there.
  HBITMAP frame_masks[kCreditsFrames] = {};
  HBITMAP side_masks[kCreditsSides] = {};
  int frame = 0;  // the animation frame painted last
  int side_pose = 0;
  RECT client{};
  RECT figure{};
  RECT text_box{};  // the text itself; its box is 4 x 2 larger
  RECT side[2]{};   // left and right side figures
  bool side_mirrored[2] = {false, true};
  CreditsMotion motion;
};

CreditsState& credits_state();

// The vertical step of a speed: negative is up.
int16_t credits_step(int16_t speed);
// One tick of the speed counter, the automatic play's button and the play
// phase. text_at_top: the text has reached the window's top; figure_at_bottom:
// the figure has reached the bottom edge.
void advance_motion(CreditsMotion& m, bool text_at_top, bool figure_at_bottom);

}  // namespace pnv::utl::screens
