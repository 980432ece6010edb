// SetWindowPos and MoveWindow: one place that moves, sizes, stacks, shows
// and hides windows, with WM_WINDOWPOSCHANGING/CHANGED around the change and
// what it uncovered marked for painting.
#include <algorithm>

#include "dispatch.h"
#include "guard.h"
#include "visible_region.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

// Owner chains are short; the bound only keeps a damaged chain from
// looping.
constexpr int kOwnerChainLimit = 64;

// Whether window is owned by owner, directly or through windows it owns.
bool owned_by(HWND window, HWND owner) {
  const Window* w = find_window(window);
  for (int depth = 0; w != nullptr && w->owner != 0 && depth < kOwnerChainLimit; ++depth) {
    if (w->owner == owner) return true;
    w = find_window(w->owner);
  }
  return false;
}

// A top-level window owned by another is always above its owner: a window
// put below its owner goes back just above it, and the windows a window
// owns come along above it, in their order. Answers the windows the rule
// moved besides this one.
std::vector<HWND> keep_owned_above(std::vector<HWND>& list, HWND handle) {
  const Window* w = find_window(handle);
  if (w == nullptr) return {};
  if (w->owner != 0) {
    const auto owner = std::find(list.begin(), list.end(), w->owner);
    const auto self = std::find(list.begin(), list.end(), handle);
    if (owner != list.end() && self > owner) {
      list.erase(self);
      list.insert(std::find(list.begin(), list.end(), w->owner), handle);
    }
  }
  std::vector<HWND> owned;
  for (HWND other : list)
    if (owned_by(other, handle)) owned.push_back(other);
  if (owned.empty()) return {};
  std::erase_if(list, [&](HWND other) { return std::find(owned.begin(), owned.end(), other) != owned.end(); });
  list.insert(std::find(list.begin(), list.end(), handle), owned.begin(), owned.end());
  return owned;
}

// The parts of the moved windows that windows now below them covered
// before: they show now and are painted.
void expose_uncovered(const std::vector<HWND>& before, const std::vector<HWND>& after, const std::vector<HWND>& moved) {
  const auto index = [](const std::vector<HWND>& list, HWND h) { return std::find(list.begin(), list.end(), h); };
  for (HWND lifted : moved) {
    const Window* l = find_window(lifted);
    if (l == nullptr || !is_shown(lifted)) continue;
    for (HWND other : after) {
      const Window* o = find_window(other);
      if (other == lifted || o == nullptr || !is_shown(other)) continue;
      const bool was_above = index(before, other) - before.begin() < index(before, lifted) - before.begin();
      const bool now_below = index(after, other) - after.begin() > index(after, lifted) - after.begin();
      if (!was_above || !now_below) continue;
      const Rect area = raster::intersect(window_on_screen(*l), window_on_screen(*o));
      if (!area.empty()) expose(lifted, area, true, true);
    }
  }
}

void restack(Window& w, HWND insert_after, bool redraw) {
  Window* parent = find_window(w.parent);
  if (parent == nullptr) return;
  auto& list = parent->children;
  const std::vector<HWND> before = list;
  std::erase(list, w.handle);
  if (insert_after == HWND_TOP || insert_after == HWND_TOPMOST || insert_after == HWND_NOTOPMOST) {
    list.insert(list.begin(), w.handle);
  } else if (insert_after == HWND_BOTTOM) {
    list.push_back(w.handle);
  } else {
    auto it = std::find(list.begin(), list.end(), insert_after);
    list.insert(it == list.end() ? list.begin() : it + 1, w.handle);
  }
  if (w.is_child()) return;
  const std::vector<HWND> moved = keep_owned_above(list, w.handle);
  if (redraw && !moved.empty()) expose_uncovered(before, list, moved);
}

}  // namespace

void recalc_client(HWND handle) {
  Window* w = find_window(handle);
  if (w == nullptr) return;
  NCCALCSIZE_PARAMS params{};
  SetRect(&params.rgrc[0], w->rect.left, w->rect.top, w->rect.right, w->rect.bottom);
  send(handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
  w = find_window(handle);
  if (w == nullptr) return;
  const RECT& c = params.rgrc[0];
  w->client = Rect{c.left - w->rect.left, c.top - w->rect.top, c.right - w->rect.left, c.bottom - w->rect.top};
  if (w->client.right < w->client.left) w->client.right = w->client.left;
  if (w->client.bottom < w->client.top) w->client.bottom = w->client.top;
}

bool set_window_pos(HWND handle, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = find_window(handle);
  if (w == nullptr || handle == desktop_handle()) return false;
  if ((flags & SWP_NOMOVE) != 0) {
    x = w->rect.left;
    y = w->rect.top;
  }
  if ((flags & SWP_NOSIZE) != 0) {
    cx = w->rect.width();
    cy = w->rect.height();
  }
  cx = std::max(cx, 0);
  cy = std::max(cy, 0);
  if (x == w->rect.left && y == w->rect.top) flags |= SWP_NOMOVE;
  if (cx == w->rect.width() && cy == w->rect.height()) flags |= SWP_NOSIZE;
  const bool visible_before = w->visible_bit();
  if ((flags & SWP_SHOWWINDOW) != 0 && visible_before) flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
  if ((flags & SWP_HIDEWINDOW) != 0 && !visible_before) flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);

  WINDOWPOS pos{handle,
                insert_after,
                static_cast<INT16>(x),
                static_cast<INT16>(y),
                static_cast<INT16>(cx),
                static_cast<INT16>(cy),
                flags};
  send(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  w = find_window(handle);
  if (w == nullptr) return false;
  flags = pos.flags;
  const Rect old_screen = window_on_screen(*w);
  const bool shown_before = is_shown(handle);
  const HWND parent = w->parent;

  if ((flags & SWP_NOMOVE) == 0 || (flags & SWP_NOSIZE) == 0) {
    const int nx = (flags & SWP_NOMOVE) == 0 ? pos.x : w->rect.left;
    const int ny = (flags & SWP_NOMOVE) == 0 ? pos.y : w->rect.top;
    const int ncx = (flags & SWP_NOSIZE) == 0 ? pos.cx : w->rect.width();
    const int ncy = (flags & SWP_NOSIZE) == 0 ? pos.cy : w->rect.height();
    w->rect = Rect{nx, ny, nx + ncx, ny + ncy};
  }
  if ((flags & SWP_NOSIZE) == 0 || (flags & SWP_FRAMECHANGED) != 0) recalc_client(handle);
  w = find_window(handle);
  if (w == nullptr) return false;
  if ((flags & SWP_NOZORDER) == 0) restack(*w, pos.hwndInsertAfter, (flags & SWP_NOREDRAW) == 0);
  if ((flags & SWP_SHOWWINDOW) != 0) w->style |= WS_VISIBLE;
  if ((flags & SWP_HIDEWINDOW) != 0) w->style &= ~static_cast<DWORD>(WS_VISIBLE);

  const bool changed_area = (flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) ||
                            (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED)) != 0 ||
                            (flags & SWP_NOZORDER) == 0;
  if ((flags & SWP_NOREDRAW) == 0 && changed_area) {
    const bool moved = (flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
    if ((shown_before && moved) || (flags & SWP_HIDEWINDOW) != 0) {
      expose_below(parent, old_screen);
    }
    if (is_shown(handle)) {
      // A window shown, moved or sized draws its frame again, whatever it has.
      expose(handle, window_on_screen(*w), true, true);
      w->frame_pending = true;
    }
  }
  if ((flags & SWP_HIDEWINDOW) != 0) activation_after_hide(handle);
  if ((flags & SWP_NOACTIVATE) == 0 && !w->is_child() && is_shown(handle)) activate_window(handle, false);

  // The frame and background are drawn before the change is announced.
  if ((flags & SWP_NOREDRAW) == 0) sync_paint();
  if (find_window(handle) != nullptr) send(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  return true;
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags) noexcept {
  return guarded<BOOL>(FALSE,
                       [&] { return set_window_pos(window, insert_after, x, y, width, height, flags) ? TRUE : FALSE; });
}

void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) noexcept {
  guarded_void([&] {
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    if (!set_window_pos(window, 0, x, y, width, height, flags)) return;
    // Drawn before MoveWindow returns: callers animate without yielding.
    if (repaint) update_now(desktop_handle());
  });
}

BOOL BringWindowToTop(HWND window) noexcept {
  return guarded<BOOL>(
      FALSE, [&] { return set_window_pos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE) ? TRUE : FALSE; });
}

}  // extern "C"
