#include "menu_tracker.h"

#include <cctype>
#include <optional>

#include "dispatch.h"
#include "menu_bar.h"
#include "menu_layout.h"
#include "modal_loop.h"
#include "popup_window.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

struct Level {
  HMENU menu = 0;
  HWND window = 0;  // 0 for the menu bar
  int selected = -1;
};

struct Hit {
  int level = -1;
  int item = -1;
};

class Tracker {
 public:
  explicit Tracker(const TrackRequest& r) : m_r(r) {}

  void run();

 private:
  const MenuItem* item(size_t level, int index) const {
    const Menu* m = find_menu(m_levels[level].menu);
    if (m == nullptr || index < 0 || static_cast<size_t>(index) >= m->items.size()) return nullptr;
    return &m->items[static_cast<size_t>(index)];
  }
  bool is_bar(size_t level) const { return m_levels[level].window == 0; }
  UINT select_flags(const MenuItem& it) const {
    return (it.flags & 0xFFFF) | (m_mouse ? MF_MOUSESELECT : 0) | (m_r.system ? MF_SYSMENU : 0);
  }

  void redraw(size_t level, int index);
  void select(size_t level, int index);
  void close_above(size_t level);
  bool open_submenu(size_t level, bool select_first);
  int next_selectable(size_t level, int from, int step) const;
  Hit hit(POINT screen);
  void choose(size_t level, int index);
  void cancel() { m_done = true; }

  void mouse_move(POINT pt);
  void button_down(POINT pt, bool tracked_button);
  void button_up(POINT pt, bool tracked_button);
  void key(UINT vk);
  void character(char c);
  void move_on_bar(int step);
  bool take(MSG& msg);

  TrackRequest m_r;
  std::vector<Level> m_levels;
  bool m_done = false;
  bool m_mouse = false;
  POINT m_last{0, 0};
  std::optional<UINT> m_chosen;
};

void Tracker::redraw(size_t level, int index) {
  if (index < 0) return;
  if (is_bar(level)) {
    redraw_menu_bar_item(m_r.owner, static_cast<size_t>(index));
  } else {
    redraw_popup_item(m_levels[level].window, static_cast<size_t>(index));
  }
}

void Tracker::select(size_t level, int index) {
  Level& l = m_levels[level];
  if (l.selected == index) return;
  const int old = l.selected;
  l.selected = index;
  if (Menu* m = find_menu(l.menu)) {
    if (old >= 0 && static_cast<size_t>(old) < m->items.size())
      m->items[static_cast<size_t>(old)].flags &= ~static_cast<UINT>(MF_HILITE);
    if (index >= 0 && static_cast<size_t>(index) < m->items.size())
      m->items[static_cast<size_t>(index)].flags |= MF_HILITE;
  }
  redraw(level, old);
  redraw(level, index);
  const MenuItem* it = item(level, index);
  if (it != nullptr)
    send(m_r.owner, WM_MENUSELECT, it->is_popup() ? it->popup() : it->id, MAKELPARAM(select_flags(*it), l.menu));
}

void Tracker::close_above(size_t level) {
  while (m_levels.size() > level + 1) {
    Level& top = m_levels.back();
    if (Menu* m = find_menu(top.menu))
      if (top.selected >= 0 && static_cast<size_t>(top.selected) < m->items.size())
        m->items[static_cast<size_t>(top.selected)].flags &= ~static_cast<UINT>(MF_HILITE);
    const HWND window = top.window;
    m_levels.pop_back();
    if (window != 0) close_popup_window(window);
  }
}

bool Tracker::open_submenu(size_t level, bool select_first) {
  const int index = m_levels[level].selected;
  const MenuItem* it = item(level, index);
  if (it == nullptr || !it->is_popup() || (it->flags & MF_GRAYED) != 0) return false;
  if (m_levels.size() > level + 1 && m_levels[level + 1].menu == it->popup()) return true;  // open already
  close_above(level);
  const HMENU sub = it->popup();
  raster::Rect anchor = it->rect;
  POINT at{};
  if (is_bar(level)) {
    const Window* w = find_window(m_r.owner);
    if (w == nullptr) return false;
    const POINT o = window_origin(*w);
    at = POINT{static_cast<INT16>(o.x + anchor.left), static_cast<INT16>(o.y + anchor.bottom + 1)};
  } else {
    const Window* w = find_window(m_levels[level].window);
    if (w == nullptr) return false;
    const raster::Rect r = window_on_screen(*w);
    at = POINT{static_cast<INT16>(r.left + anchor.right), static_cast<INT16>(r.top + anchor.top - kPopupFrame)};
  }
  send(m_r.owner, WM_INITMENUPOPUP, sub, MAKELPARAM(index, m_r.system ? 1 : 0));
  if (find_menu(sub) == nullptr || m_done) return false;
  const HWND window = open_popup_window(sub, m_r.owner, at.x, at.y);
  if (window == 0) return false;
  m_levels.push_back(Level{sub, window, -1});
  if (select_first) select(m_levels.size() - 1, next_selectable(m_levels.size() - 1, -1, 1));
  return true;
}

int Tracker::next_selectable(size_t level, int from, int step) const {
  const Menu* m = find_menu(m_levels[level].menu);
  if (m == nullptr || m->items.empty()) return -1;
  const int n = static_cast<int>(m->items.size());
  int i = from;
  for (int tries = 0; tries < n; ++tries) {
    i = ((i + step) % n + n) % n;
    if (!m->items[static_cast<size_t>(i)].is_separator()) return i;
  }
  return -1;
}

Hit Tracker::hit(POINT screen) {
  for (size_t l = m_levels.size(); l-- > 0;) {
    if (is_bar(l)) {
      raster::Rect bar;
      const Window* w = find_window(m_r.owner);
      Menu* m = find_menu(m_levels[l].menu);
      if (w == nullptr || m == nullptr || !menu_bar_rect(m_r.owner, bar)) continue;
      const POINT o = window_origin(*w);
      const int x = screen.x - o.x, y = screen.y - o.y;
      if (!bar.contains(x, y)) continue;
      layout_bar(*m, m_r.owner, bar);
      return Hit{static_cast<int>(l), item_at(*m, x, y)};
    }
    const Window* w = find_window(m_levels[l].window);
    const Menu* m = find_menu(m_levels[l].menu);
    if (w == nullptr || m == nullptr) continue;
    const raster::Rect r = window_on_screen(*w);
    if (r.contains(screen.x, screen.y))
      return Hit{static_cast<int>(l), item_at(*m, screen.x - r.left, screen.y - r.top)};
  }
  return {};
}

void Tracker::choose(size_t level, int index) {
  const MenuItem* it = item(level, index);
  if (it == nullptr) return;
  if (it->is_popup()) {
    open_submenu(level, true);
    return;
  }
  if (it->is_inactive()) return;
  m_chosen = it->id;
  m_done = true;
}

void Tracker::mouse_move(POINT pt) {
  const Hit h = hit(pt);
  if (h.level < 0) {
    // Off the menus: the deepest pop-up loses its selection.
    const size_t top = m_levels.size() - 1;
    if (!is_bar(top)) select(top, -1);
    return;
  }
  const size_t level = static_cast<size_t>(h.level);
  if (h.item < 0) {
    if (m_levels.size() == level + 1) select(level, -1);
    return;
  }
  const bool open_already = m_levels.size() > level + 1 && m_levels[level].selected == h.item;
  if (!open_already) {
    close_above(level);
    select(level, h.item);
  }
  // A bar's pop-up opens only once the bar is pulled down (a press, or a
  // pop-up open before); a pop-up's sub-menus open under the pointer.
  if (!is_bar(level) || m_mouse) open_submenu(level, false);
}

void Tracker::button_down(POINT pt, bool tracked_button) {
  const Hit h = hit(pt);
  if (h.level < 0) {
    cancel();  // a press outside the menus ends them
    return;
  }
  if (!tracked_button) return;
  m_mouse = true;
  mouse_move(pt);
}

void Tracker::button_up(POINT pt, bool tracked_button) {
  if (!tracked_button) return;
  const Hit h = hit(pt);
  if (h.level < 0 || h.item < 0) return;
  // A release over a command chooses it, on the bar as in a pop-up; over a
  // pop-up's item the pop-up stays open.
  const MenuItem* it = item(static_cast<size_t>(h.level), h.item);
  if (it != nullptr && !it->is_popup()) choose(static_cast<size_t>(h.level), h.item);
}

void Tracker::move_on_bar(int step) {
  const bool was_open = m_levels.size() > 1;
  close_above(0);
  select(0, next_selectable(0, m_levels[0].selected, step));
  if (was_open) open_submenu(0, true);
}

void Tracker::key(UINT vk) {
  m_mouse = false;
  const size_t top = m_levels.size() - 1;
  const bool bar_below = !m_levels.empty() && is_bar(0);
  switch (vk) {
    case VK_ESCAPE:
      if (top == 0) {
        cancel();
      } else {
        close_above(top - 1);
      }
      return;
    case VK_MENU:
    case VK_F10:
      cancel();
      return;
    case VK_UP:
    case VK_DOWN:
      if (is_bar(top)) {
        open_submenu(top, true);
      } else {
        select(top, next_selectable(top, m_levels[top].selected, vk == VK_DOWN ? 1 : -1));
      }
      return;
    case VK_LEFT:
      if (is_bar(top)) {
        move_on_bar(-1);
      } else if (top >= 1 && !is_bar(top - 1)) {
        close_above(top - 1);
      } else if (bar_below) {
        move_on_bar(-1);
      }
      return;
    case VK_RIGHT: {
      const MenuItem* it = item(top, m_levels[top].selected);
      if (is_bar(top)) {
        move_on_bar(1);
      } else if (it != nullptr && it->is_popup()) {
        open_submenu(top, true);
      } else if (bar_below) {
        move_on_bar(1);
      }
      return;
    }
    case VK_RETURN:
      if (is_bar(top)) {
        if (!open_submenu(top, true)) choose(top, m_levels[top].selected);
      } else {
        choose(top, m_levels[top].selected);
      }
      return;
    default:
      return;
  }
}

void Tracker::character(char c) {
  const size_t top = m_levels.size() - 1;
  const Menu* m = find_menu(m_levels[top].menu);
  if (m == nullptr) return;
  const auto folded = [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); };
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    if (it.is_owner_draw() || it.is_bitmap() || it.is_separator()) continue;
    const char mnemonic = item_mnemonic(it.text);
    if (mnemonic == 0 || folded(mnemonic) != folded(c)) continue;
    close_above(top);
    select(top, static_cast<int>(i));
    const MenuItem* chosen = item(top, static_cast<int>(i));
    if (chosen != nullptr && chosen->is_popup()) {
      open_submenu(top, true);
    } else {
      choose(top, static_cast<int>(i));  // a command, on the bar as in a pop-up
    }
    return;
  }
  // No item has it: the owner may know one (WM_MENUCHAR: 2 in the high word
  // chooses the item in the low word, 1 closes the menu).
  const LRESULT answer =
      send(m_r.owner, WM_MENUCHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)),
           MAKELPARAM(is_bar(top) ? 0 : MF_POPUP | (m_r.system ? MF_SYSMENU : 0), m_levels[top].menu));
  if (HIWORD(answer) == 1) {
    cancel();
  } else if (HIWORD(answer) == 2) {
    select(top, static_cast<INT16>(LOWORD(answer)));
    choose(top, static_cast<INT16>(LOWORD(answer)));
  } else {
    MessageBeep(0);
  }
}

bool Tracker::take(MSG& msg) {
  const bool right = msg.message == WM_RBUTTONDOWN || msg.message == WM_RBUTTONUP || msg.message == WM_RBUTTONDBLCLK;
  const bool tracked = !right || m_r.right_button;
  switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      if (msg.pt.x == m_last.x && msg.pt.y == m_last.y) return true;
      m_last = msg.pt;
      mouse_move(msg.pt);
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
      m_last = msg.pt;
      button_down(msg.pt, tracked);
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP:
      button_up(msg.pt, tracked);
      return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (msg.wParam == VK_ESCAPE || msg.wParam == VK_MENU || msg.wParam == VK_F10 || msg.wParam == VK_UP ||
          msg.wParam == VK_DOWN || msg.wParam == VK_LEFT || msg.wParam == VK_RIGHT || msg.wParam == VK_RETURN) {
        key(msg.wParam);
      } else {
        TranslateMessage(&msg);  // the character of a mnemonic
      }
      return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return true;
    case WM_CHAR:
    case WM_SYSCHAR:
      if (msg.wParam != '\r' && msg.wParam != 0x1B) character(static_cast<char>(msg.wParam));
      return true;
    default:
      return false;
  }
}

void Tracker::run() {
  const HWND owner = m_r.owner;
  m_mouse = m_r.by_mouse;
  m_last = POINT{-32768, -32768};
  // Whatever held the mouse (a pressed button) lets it go.
  SetCapture(owner);
  if (GetCapture() != owner) SetCapture(owner);
  const HMENU first = m_r.bar != 0 ? m_r.bar : m_r.popup;
  send(owner, WM_INITMENU, first, 0);
  if (find_window(owner) != nullptr && find_menu(first) != nullptr) {
    if (m_r.bar != 0) {
      m_levels.push_back(Level{m_r.bar, 0, -1});
      if (m_r.start_item >= 0) {
        select(0, m_r.start_item);
        if (!open_submenu(0, !m_r.by_mouse) && !m_r.by_mouse) {
          // A mnemonic of a command on the bar itself chooses it.
          choose(0, m_r.start_item);
        }
      } else {
        select(0, next_selectable(0, -1, 1));
      }
    } else {
      send(owner, WM_INITMENUPOPUP, m_r.popup, MAKELPARAM(0, m_r.system ? 1 : 0));
      if (Menu* m = find_menu(m_r.popup)) {
        layout_popup(*m, owner);
        int x = m_r.at.x;
        if ((m_r.align & TPM_RIGHTALIGN) != 0) {
          x -= m->width;
        } else if ((m_r.align & TPM_CENTERALIGN) != 0) {
          x -= m->width / 2;
        }
        const HWND window = open_popup_window(m_r.popup, owner, x, m_r.at.y);
        if (window != 0) m_levels.push_back(Level{m_r.popup, window, -1});
        if (window != 0 && m_r.select_first) select(0, next_selectable(0, -1, 1));
      }
    }
  }
  if (!m_levels.empty() && !m_done) {
    run_modal_loop(
        owner, [&] { return m_done || find_window(owner) == nullptr; }, [&](MSG& msg) { return take(msg); });
  }
  close_above(0);
  if (!m_levels.empty()) {
    select(0, -1);
    if (!is_bar(0)) close_popup_window(m_levels[0].window);
  }
  m_levels.clear();
  if (GetCapture() == owner) ReleaseCapture();
  if (find_window(owner) == nullptr) return;
  send(owner, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
  if (m_chosen) {
    if (m_r.system) {
      // By the keyboard the point is 0, as a program's own WM_SYSCOMMAND has it.
      const bool moved = m_last.x != -32768;
      PostMessage(owner, WM_SYSCOMMAND, *m_chosen, moved ? MAKELPARAM(m_last.x, m_last.y) : 0);
    } else {
      PostMessage(owner, WM_COMMAND, *m_chosen, 0);
    }
  }
}

}  // namespace

void track_menu(const TrackRequest& request) {
  Tracker tracker(request);
  tracker.run();
}

}  // namespace pnv::user
