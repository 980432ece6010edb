// Measuring and drawing the items of the kit's owner-drawn menus: the
// face colour, a grooved separator, black title items, a blue check mark
// and the submenu arrow, all read from the item's source menu.
#include <algorithm>
#include <cstdint>

#include "ctlclass.h"
#include "export_guard.h"
#include "kit_shared.h"
#include "ondrmenu.h"
#include "ui_init_steps.h"

using namespace pnv::utl::kit;

namespace {

constexpr UINT kNoItem = static_cast<UINT>(-1);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kMaxText = 80;

struct SourceItem {
  bool valid = false;
  UINT id = 0;
  UINT state = 0;
  char text[kMaxText + 1] = "";
};

SourceItem source_item(DWORD data) {
  SourceItem item;
  const HMENU menu = LOWORD(data);
  const UINT position = HIWORD(data);
  item.state = GetMenuState(menu, position, MF_BYPOSITION);
  if (item.state == kNoItem) return item;
  item.valid = true;
  item.id = GetMenuItemID(menu, static_cast<int>(position));
  if ((item.state & MF_BITMAP) == 0) GetMenuString(menu, position, item.text, sizeof item.text, MF_BYPOSITION);
  return item;
}

bool is_separator(const SourceItem& item) { return item.id != kNoItem && (item.state & MF_SEPARATOR) != 0; }

void measure(MEASUREITEMSTRUCT& mis) {
  const SourceItem item = source_item(mis.itemData);
  if (!item.valid) return;
  if (is_separator(item)) {
    mis.itemWidth = 9;
    mis.itemHeight = 9;
    return;
  }
  const HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, CTLCLASS_GETDIALOGFONT());
  const DWORD extent = GetTextExtent(dc, item.text, lstrlen(item.text));
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  const MenuBitmaps& marks = menu_bitmaps();
  const int width = LOWORD(extent);
  mis.itemWidth = static_cast<UINT>(item.id != 0 ? width + 2 * marks.width + 8 : width + 4);
  mis.itemHeight = static_cast<UINT>(std::max<int>(HIWORD(extent), marks.height) + 4);
}

void line(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1) {
  const HPEN pen = CreatePen(PS_SOLID, 1, colour);
  const HGDIOBJ old = SelectObject(dc, pen);
  MoveTo(dc, x0, y0);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void side_border(HDC dc, const RECT& r) {
  line(dc, kGrey, r.right, r.top, r.right, r.bottom);
  line(dc, kGrey, r.right - 1, r.top, r.right - 1, r.bottom);
  line(dc, RGB(255, 255, 255), r.left - 1, r.top, r.left - 1, r.bottom);
}

// A monochrome mark: its 0 bits in ink, its 1 bits in paper.
void draw_mark(HDC dc, HBITMAP mark, int x, int y, COLORREF ink, COLORREF paper) {
  if (mark == 0) return;
  const MenuBitmaps& marks = menu_bitmaps();
  const HDC source = CreateCompatibleDC(dc);
  if (source == 0) return;
  const HGDIOBJ old = SelectObject(source, mark);
  const COLORREF old_text = SetTextColor(dc, ink);
  const COLORREF old_back = SetBkColor(dc, paper);
  BitBlt(dc, x, y, marks.width, marks.height, source, 0, 0, SRCCOPY);
  SetTextColor(dc, old_text);
  SetBkColor(dc, old_back);
  SelectObject(source, old);
  DeleteDC(source);
}

void draw_separator(HDC dc, const RECT& r) {
  FillRect(dc, &r, kit_brushes().face);
  const int y = r.top + (r.bottom - r.top) / 2;
  line(dc, kGrey, r.left, y, r.right, y);
  line(dc, RGB(255, 255, 255), r.left, y + 1, r.right, y + 1);
  side_border(dc, r);
}

void draw_title(HDC dc, RECT r, const SourceItem& item) {
  r.right += 1;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  line(dc, kGrey, r.left, r.bottom - 1, r.right + 1, r.bottom - 1);
  line(dc, kGrey, r.right + 1, r.top - 1, r.right + 1, r.bottom);
  line(dc, kLightGrey, r.left - 1, r.top - 1, r.left - 1, r.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kLightGrey);
  DrawText(dc, item.text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void draw_entry(HDC dc, RECT r, const SourceItem& item, bool selected) {
  FillRect(dc, &r, selected ? kit_brushes().shadow : kit_brushes().face);
  side_border(dc, r);
  r.left += 2;
  const MenuBitmaps& marks = menu_bitmaps();
  const COLORREF paper = selected ? kGrey : kLightGrey;
  const int y = (r.top + r.bottom - marks.height) / 2;
  if ((item.state & MF_CHECKED) != 0) draw_mark(dc, marks.check, r.left, y, kBlue, paper);
  if (item.id == kNoItem) draw_mark(dc, marks.arrow, r.right - marks.width - 2, y, RGB(0, 0, 0), paper);
  r.left += marks.width + 2;
  SetBkMode(dc, TRANSPARENT);
  COLORREF ink = selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
  if ((item.state & MF_GRAYED) != 0) ink = kGrey;
  SetTextColor(dc, ink);
  DrawText(dc, item.text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void draw(const DRAWITEMSTRUCT& dis) {
  if (dis.itemAction != ODA_DRAWENTIRE && dis.itemAction != ODA_SELECT) return;
  const SourceItem item = source_item(dis.itemData);
  if (!item.valid) return;
  const HDC dc = dis.hDC;
  const HGDIOBJ old_font = SelectObject(dc, CTLCLASS_GETDIALOGFONT());
  RECT r = dis.rcItem;
  r.right += 1;
  if (is_separator(item))
    draw_separator(dc, r);
  else if (item.id == 0)
    draw_title(dc, r, item);
  else
    draw_entry(dc, r, item, (dis.itemState & ODS_SELECTED) != 0);
  SelectObject(dc, old_font);
}

}  // namespace

extern "C" {

PNV_API LRESULT ONDPROCESSMESSAGES(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  pnv::guarded([&] {
    if (lparam == 0) return;
    // Only menu items: a list box's item data is no (menu, position) pair.
    if (message == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      if (mis->CtlType == ODT_MENU) measure(*mis);
    } else if (message == WM_DRAWITEM) {
      const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (dis->CtlType == ODT_MENU) draw(*dis);
    }
  });
  return 0;
}

}  // extern "C"
