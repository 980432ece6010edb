#include "menu_draw.h"

#include "dispatch.h"
#include "menu_layout.h"
#include "style_painter.h"

namespace pnv::user {
namespace {

RECT to_rect(const raster::Rect& r) {
  return RECT{static_cast<INT16>(r.left), static_cast<INT16>(r.top), static_cast<INT16>(r.right),
              static_cast<INT16>(r.bottom)};
}

void owner_draw(HDC dc, HMENU menu, const MenuItem& item, HWND owner, bool entire) {
  if (owner == 0) return;
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_MENU;
  dis.itemID = item.id;
  dis.itemAction = entire ? ODA_DRAWENTIRE : ODA_SELECT;
  if ((item.flags & MF_HILITE) != 0) dis.itemState |= ODS_SELECTED;
  if ((item.flags & MF_GRAYED) != 0) dis.itemState |= ODS_GRAYED;
  if ((item.flags & MF_DISABLED) != 0) dis.itemState |= ODS_DISABLED;
  if ((item.flags & MF_CHECKED) != 0) dis.itemState |= ODS_CHECKED;
  dis.hwndItem = static_cast<HWND>(menu);  // a menu's items name their menu here
  dis.hDC = dc;
  dis.rcItem = to_rect(item.rect);
  dis.itemData = item.data;
  const int saved = SaveDC(dc);
  send(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  RestoreDC(dc, saved);
}

void blit_bitmap(HDC dc, HBITMAP bitmap, int x, int y, int max_width, int max_height) {
  BITMAP b{};
  if (bitmap == 0 || GetObject(bitmap, sizeof b, &b) == 0) return;
  const HDC source = CreateCompatibleDC(dc);
  if (source == 0) return;
  const HGDIOBJ old = SelectObject(source, bitmap);
  BitBlt(dc, x, y, std::min<int>(b.bmWidth, max_width), std::min<int>(b.bmHeight, max_height), source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

// The standard check mark: a tick of 3-pixel strokes, 7 wide.
void default_check(HDC dc, int x, int y, COLORREF colour) {
  static constexpr int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int i = 0; i < 7; ++i)
    style::fill_colour(dc, raster::Rect{x + i, y + kTop[i], x + i + 1, y + kTop[i] + 3}, colour);
}

void draw_check(HDC dc, const MenuItem& item, const raster::Rect& r, COLORREF text) {
  const bool on = (item.flags & MF_CHECKED) != 0;
  const HBITMAP own = on ? item.checked : item.unchecked;
  const int y = r.top + (r.height() - kCheckMarkHeight) / 2;
  if ((item.flags & MF_USECHECKBITMAPS) != 0 && own != 0) {
    // Monochrome marks take the item's colours.
    blit_bitmap(dc, own, r.left + 1, y, kCheckMarkWidth, kCheckMarkHeight);
  } else if (on) {
    default_check(dc, r.left + (kCheckMarkWidth - 7) / 2 + 1, y + (kCheckMarkHeight - 7) / 2, text);
  }
}

void draw_text(HDC dc, const MenuItem& item, const raster::Rect& r, bool bar) {
  const size_t tab = item.text.find('\t');
  const std::string label = item.text.substr(0, tab);
  RECT box = to_rect(r);
  if (bar) {
    DrawText(dc, label.c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  box.left = static_cast<INT16>(box.left + kCheckMarkWidth + 2);
  box.right = static_cast<INT16>(box.right - kCheckMarkWidth - 2);
  DrawText(dc, label.c_str(), -1, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (tab != std::string::npos) {
    const std::string accelerator = item.text.substr(tab + 1);
    DrawText(dc, accelerator.c_str(), -1, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  }
}

}  // namespace

void draw_menu_item(HDC dc, HMENU menu, size_t index, HWND owner, bool bar, bool entire) {
  const Menu* m = find_menu(menu);
  if (m == nullptr || index >= m->items.size()) return;
  const MenuItem& item = m->items[index];
  const raster::Rect r = item.rect;
  if (item.is_owner_draw()) {
    owner_draw(dc, menu, item, owner, entire);
    return;
  }
  if (item.is_separator()) {
    style::fill(dc, r, COLOR_MENU);
    if (!bar)
      style::fill(dc, raster::Rect{r.left, r.top + r.height() / 2, r.right, r.top + r.height() / 2 + 1},
                  COLOR_MENUTEXT);
    return;
  }
  const bool selected = (item.flags & MF_HILITE) != 0;
  // A selected bitmap item is drawn plain and then inverted, picture and
  // check mark alike.
  const bool highlight = selected && !item.is_bitmap();
  style::fill(dc, r, highlight ? COLOR_HIGHLIGHT : COLOR_MENU);
  const COLORREF text = (item.flags & MF_GRAYED) != 0 ? GetSysColor(COLOR_GRAYTEXT)
                        : highlight                   ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                                      : GetSysColor(COLOR_MENUTEXT);
  SetTextColor(dc, text);
  SetBkColor(dc, GetSysColor(highlight ? COLOR_HIGHLIGHT : COLOR_MENU));
  SetBkMode(dc, TRANSPARENT);
  if (!bar) draw_check(dc, item, r, text);
  if (item.is_bitmap()) {
    const int left = bar ? r.left + 4 : r.left + kCheckMarkWidth + 2;
    blit_bitmap(dc, item.bitmap, left, r.top + 1, r.right - left, r.height() - 1);
    if (selected) {
      RECT inverted = to_rect(r);
      InvertRect(dc, &inverted);
    }
  } else {
    const HGDIOBJ old = SelectObject(dc, menu_font());
    draw_text(dc, item, r, bar);
    SelectObject(dc, old);
  }
  if (!bar && item.is_popup()) {
    const raster::Rect arrow{r.right - kCheckMarkWidth, r.top, r.right - 2, r.bottom};
    style::arrow(dc, arrow, style::Arrow::kRight,
                 selected ? COLOR_HIGHLIGHTTEXT : ((item.flags & MF_GRAYED) != 0 ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
  }
}

void draw_popup(HDC dc, HMENU menu, HWND owner) {
  const Menu* m = find_menu(menu);
  if (m == nullptr) return;
  const raster::Rect all{0, 0, m->width, m->height};
  style::fill(dc, all, COLOR_MENU);
  style::frame(dc, all, COLOR_WINDOWFRAME, kPopupFrame);
  for (size_t i = 0; i < m->items.size(); ++i) {
    m = find_menu(menu);  // an owner's WM_DRAWITEM may change the menu
    if (m == nullptr || i >= m->items.size()) return;
    const MenuItem& item = m->items[i];
    if ((item.flags & MF_MENUBARBREAK) != 0 && i > 0)
      style::fill(dc, raster::Rect{item.rect.left - 2, kPopupFrame, item.rect.left - 1, m->height - kPopupFrame},
                  COLOR_MENUTEXT);
    draw_menu_item(dc, menu, i, owner, false, true);
  }
}

void draw_bar(HDC dc, HMENU menu, HWND owner, const raster::Rect& bar) {
  style::fill(dc, raster::Rect{bar.left, bar.top, bar.right, bar.bottom - 1}, COLOR_MENU);
  style::fill(dc, raster::Rect{bar.left, bar.bottom - 1, bar.right, bar.bottom}, COLOR_WINDOWFRAME);
  Menu* m = find_menu(menu);
  if (m == nullptr) return;
  layout_bar(*m, owner, bar);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom - 1);
  for (size_t i = 0;; ++i) {
    m = find_menu(menu);
    if (m == nullptr || i >= m->items.size()) break;
    draw_menu_item(dc, menu, i, owner, true, true);
  }
  RestoreDC(dc, saved);
}

}  // namespace pnv::user
