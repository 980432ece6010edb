#include "scroll_bar_control.h"

#include "class_registry.h"
#include "control_common.h"
#include "scroll_bar_paint.h"
#include "scroll_tracker.h"

namespace pnv::user::controls {

namespace {

// Window words: minimum, maximum, position, disabled arrows.
constexpr int kMinWord = 0;
constexpr int kMaxWord = 2;
constexpr int kPosWord = 4;
constexpr int kArrowsWord = 6;
constexpr int kScrollBarExtraBytes = 8;
constexpr UINT kRepeatTimer = 0x7FF0;  // the control's own timer id

bool is_vertical(HWND bar) { return (GetWindowLong(bar, GWL_STYLE) & SBS_VERT) != 0; }

class ControlSite final : public ScrollSite {
 public:
  explicit ControlSite(HWND bar) : m_bar(bar) {}
  ScrollLayout layout() override {
    RECT client;
    GetClientRect(m_bar, &client);
    return layout_scroll_bar(client, is_vertical(m_bar), state());
  }
  ScrollState state() override { return control_scroll_state(m_bar); }
  void notify(int code, int position) override {
    HWND parent = GetParent(m_bar);
    if (parent == 0) return;
    SendMessage(parent, is_vertical(m_bar) ? WM_VSCROLL : WM_HSCROLL, static_cast<WPARAM>(code),
                MAKELPARAM(position, m_bar));
  }
  void repaint(ScrollPart pressed, const RECT* thumb_at) override {
    if (!IsWindowVisible(m_bar)) return;
    HDC dc = GetDC(m_bar);
    if (dc == 0) return;
    paint(dc, pressed, thumb_at);
    ReleaseDC(m_bar, dc);
  }
  void paint(HDC dc, ScrollPart pressed, const RECT* thumb_at) {
    HBRUSH track = ask_parent_colours(m_bar, dc, CTLCOLOR_SCROLLBAR);
    paint_scroll_bar(dc, layout(), state(), track, pressed, IsWindowEnabled(m_bar) != 0, thumb_at);
  }

 private:
  HWND m_bar;
};

// One press at a time anywhere: the mouse capture sees to that.
ScrollTracker s_tracker;
HWND s_tracked = 0;

POINT pointer_in(HWND bar) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(bar, &p);
  return p;
}

void begin_press(HWND bar, POINT p) {
  if (!IsWindowEnabled(bar)) return;
  ControlSite site(bar);
  if (!s_tracker.press(site, p)) return;
  s_tracked = bar;
  SetCapture(bar);
  if (!s_tracker.on_thumb()) SetTimer(bar, kRepeatTimer, kScrollFirstRepeat, nullptr);
}

void end_press(HWND bar, POINT p, bool cancelled) {
  if (s_tracked != bar) return;
  KillTimer(bar, kRepeatTimer);
  s_tracked = 0;
  if (GetCapture() == bar) ReleaseCapture();
  ControlSite site(bar);
  s_tracker.release(site, p, cancelled);
}

// The keyboard scrolls as the arrows and page areas do; the parent moves the
// position.
bool key_scroll(HWND bar, WPARAM key) {
  const bool vertical = is_vertical(bar);
  int code = -1;
  switch (key) {
    case VK_UP:
      code = vertical ? SB_LINEUP : -1;
      break;
    case VK_LEFT:
      code = vertical ? -1 : SB_LINEUP;
      break;
    case VK_DOWN:
      code = vertical ? SB_LINEDOWN : -1;
      break;
    case VK_RIGHT:
      code = vertical ? -1 : SB_LINEDOWN;
      break;
    case VK_PRIOR:
      code = SB_PAGEUP;
      break;
    case VK_NEXT:
      code = SB_PAGEDOWN;
      break;
    case VK_HOME:
      code = SB_TOP;
      break;
    case VK_END:
      code = SB_BOTTOM;
      break;
    default:
      return false;
  }
  if (code < 0) return false;
  ControlSite(bar).notify(code, 0);
  return true;
}

}  // namespace

ScrollState control_scroll_state(HWND bar) {
  ScrollState s;
  s.minimum = static_cast<INT16>(GetWindowWord(bar, kMinWord));
  s.maximum = static_cast<INT16>(GetWindowWord(bar, kMaxWord));
  s.position = static_cast<INT16>(GetWindowWord(bar, kPosWord));
  s.disabled_arrows = GetWindowWord(bar, kArrowsWord);
  return s;
}

void set_control_scroll_state(HWND bar, const ScrollState& s, bool redraw) {
  SetWindowWord(bar, kMinWord, static_cast<WORD>(s.minimum));
  SetWindowWord(bar, kMaxWord, static_cast<WORD>(s.maximum));
  SetWindowWord(bar, kPosWord, static_cast<WORD>(s.position));
  SetWindowWord(bar, kArrowsWord, static_cast<WORD>(s.disabled_arrows));
  if (redraw) InvalidateRect(bar, nullptr, FALSE);
}

LRESULT CALLBACK scroll_bar_proc(HWND bar, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE: {
      ScrollState s;
      s.minimum = s.maximum = s.position = 0;  // a control's range starts empty
      set_control_scroll_state(bar, s, false);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(bar, &ps);
      if (dc != 0) ControlSite(bar).paint(dc, ScrollPart::kNone, nullptr);
      EndPaint(bar, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      begin_press(bar, mouse_point(lparam));
      return 0;
    case WM_MOUSEMOVE:
      if (s_tracked == bar) {
        ControlSite site(bar);
        s_tracker.move(site, mouse_point(lparam));
      }
      return 0;
    case WM_TIMER:
      if (wparam == kRepeatTimer && s_tracked == bar) {
        ControlSite site(bar);
        s_tracker.tick(site, pointer_in(bar));
        SetTimer(bar, kRepeatTimer, kScrollRepeat, nullptr);
      }
      return 0;
    case WM_LBUTTONUP:
      end_press(bar, mouse_point(lparam), false);
      return 0;
    case WM_CANCELMODE:
      end_press(bar, pointer_in(bar), true);
      return 0;
    case WM_KEYDOWN:
      if (key_scroll(bar, wparam)) return 0;
      break;
    case WM_KEYUP:
      if (wparam == VK_UP || wparam == VK_DOWN || wparam == VK_LEFT || wparam == VK_RIGHT || wparam == VK_PRIOR ||
          wparam == VK_NEXT || wparam == VK_HOME || wparam == VK_END) {
        ControlSite(bar).notify(SB_ENDSCROLL, 0);
        return 0;
      }
      break;
    case WM_ENABLE:
      InvalidateRect(bar, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      if (s_tracked == bar) {
        KillTimer(bar, kRepeatTimer);
        s_tracked = 0;
        s_tracker = ScrollTracker{};
      }
      break;
    case SBM_SETPOS: {
      ScrollState s = control_scroll_state(bar);
      const int previous = s.position;
      s.position = static_cast<INT16>(wparam);
      if (s.position < s.minimum) s.position = s.minimum;
      if (s.position > s.maximum) s.position = s.maximum;
      set_control_scroll_state(bar, s, LOWORD(lparam) != 0);
      return previous;
    }
    case SBM_GETPOS:
      return control_scroll_state(bar).position;
    case SBM_SETRANGE: {
      ScrollState s = control_scroll_state(bar);
      s.minimum = static_cast<INT16>(LOWORD(lparam));
      s.maximum = static_cast<INT16>(HIWORD(lparam));
      if (s.position < s.minimum) s.position = s.minimum;
      if (s.position > s.maximum) s.position = s.maximum;
      set_control_scroll_state(bar, s, wparam != 0);
      return 0;
    }
    case SBM_GETRANGE: {
      const ScrollState s = control_scroll_state(bar);
      return MAKELONG(s.minimum, s.maximum);
    }
    case SBM_ENABLE_ARROWS: {
      ScrollState s = control_scroll_state(bar);
      s.disabled_arrows = wparam & ESB_DISABLE_BOTH;
      set_control_scroll_state(bar, s, true);
      return TRUE;
    }
    default:
      break;
  }
  return DefWindowProc(bar, message, wparam, lparam);
}

namespace {

WNDCLASS scroll_bar_class() {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = scroll_bar_proc;
  wc.cbWndExtra = kScrollBarExtraBytes;
  wc.lpszClassName = "ScrollBar";
  return wc;
}

const SystemClass s_scroll_bar_class(scroll_bar_class());

}  // namespace

}  // namespace pnv::user::controls
