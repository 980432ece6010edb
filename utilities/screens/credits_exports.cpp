// The credits screen's exports: the About window's message handling and the
// animation's timer.
#include "credits.h"
#include "credits_paint.h"
#include "credits_start.h"
#include "credits_state.h"
#include "export_guard.h"

namespace pnv::utl::screens {
namespace {

constexpr int kSideStep = 4;

bool double_click_on_picture(HWND host, LPARAM lparam) {
  const HWND picture = credits_picture(host);
  if (picture == 0) return false;
  RECT r;
  GetWindowRect(picture, &r);
  POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
  ScreenToClient(host, &corners[0]);
  ScreenToClient(host, &corners[1]);
  const RECT inside{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  const POINT at{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))};
  return PtInRect(&inside, at) != 0;
}

void move_sides(CreditsState& s) {
  for (RECT& side : s.side) {
    // Once the text has gone up past a side figure, it makes way downwards.
    if (s.text_box.bottom < side.top && side.top < s.client.bottom) {
      InvalidateRect(s.window, &side, TRUE);
      OffsetRect(&side, 0, kSideStep);
      InvalidateRect(s.window, &side, TRUE);
    }
  }
  const int middle = (s.client.top + s.client.bottom) / 2;
  const bool between = middle > s.figure.bottom && middle < s.side[0].top && middle < s.side[1].top;
  if (between || s.motion.sides_playing) {
    s.side_pose = (s.side_pose + 1) % kCreditsSides;
    if (s.side_pose == 0) {
      s.side_mirrored[0] = !s.side_mirrored[0];
      s.side_mirrored[1] = !s.side_mirrored[1];
    }
    for (const RECT& side : s.side) InvalidateRect(s.window, &side, TRUE);
  }
}

void tick(CreditsState& s) {
  const bool text_at_top = s.text_box.top <= s.client.top;
  const bool figure_at_bottom = s.figure.bottom >= s.client.bottom;
  advance_motion(s.motion, text_at_top, figure_at_bottom);
  int step = credits_step(s.motion.speed);
  // The figure rests on the bottom edge; a counter that sank further while
  // it rested starts again from -25, so that holding the button lifts it
  // after the same delay however long it lay there.
  if (s.figure.bottom + step > s.client.bottom) {
    step = s.client.bottom - s.figure.bottom;
    if (s.motion.speed < -25) s.motion.speed = -25;
  }
  if (step != 0) {
    RECT before = moving_part(s);
    InflateRect(&before, 0, 1);
    InvalidateRect(s.window, &before, TRUE);
    OffsetRect(&s.figure, 0, step);
    OffsetRect(&s.text_box, 0, step);
    RECT after = moving_part(s);
    InflateRect(&after, 0, 1);
    InvalidateRect(s.window, &after, TRUE);
  }
  move_sides(s);
  const RECT changing = figure_changing_part(s);
  InvalidateRect(s.window, &changing, TRUE);
  UpdateWindow(s.window);
  if (s.motion.held && (s.motion.blink & 1) != 0) paint_grip(s.window, s);
}

void paint(HWND host) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(host, &ps);
  paint_credits(dc, credits_state());
  EndPaint(host, &ps);
}

void press(HWND host) {
  CreditsState& s = credits_state();
  SetCapture(host);
  SetCursor(s.closed_hand);
  s.motion.held = true;
  s.motion.user = true;
  s.motion.manual = false;
  s.motion.phase = 0;
}

void let_go(HWND host) {
  if (GetCapture() == host) ReleaseCapture();
  credits_state().motion.held = false;
  credits_state().motion.user = false;
}

INT16 running(HWND host, UINT message, WPARAM wparam, LPARAM lparam) {
  CreditsState& s = credits_state();
  switch (message) {
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(host, &r);
      FillRect(static_cast<HDC>(wparam), &r, s.erase);
      return 1;
    }
    case WM_PAINT:
      paint(host);
      return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      press(host);
      return 1;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
      let_go(host);
      return 1;
    case WM_RBUTTONDOWN:
      s.motion.manual = true;
      s.motion.sides_playing = true;
      return 1;
    case WM_SETCURSOR:
      if (s.motion.held) {
        SetCursor(s.closed_hand);
        return 1;
      }
      if (s.motion.phase < kPlayPhaseRising) {
        SetCursor(s.open_hand);
        return 1;
      }
      return 0;
    case WM_DESTROY:
      end_credits();
      return 0;  // the host goes on with its own ending
    default:
      return 0;
  }
}

}  // namespace
}  // namespace pnv::utl::screens

using namespace pnv::utl::screens;

extern "C" PNV_API INT16 CREDLGPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::guarded(INT16{0}, [&]() -> INT16 {
    const CreditsState& s = credits_state();
    if (s.window != 0) return s.window == window ? running(window, message, wparam, lparam) : 0;
    if (message != WM_LBUTTONDBLCLK || !double_click_on_picture(window, lparam)) return 0;
    return start_credits(window) ? 1 : 0;
  });
}

extern "C" PNV_API void CALLBACK CRETIMERPROC(HWND window, UINT, UINT, DWORD) noexcept {
  pnv::guarded([&] {
    CreditsState& s = credits_state();
    if (s.window != 0 && s.window == window) tick(s);
  });
}
