#include "menu_layout.h"

#include <algorithm>

#include "dispatch.h"

namespace pnv::user {
namespace {

struct Extent {
  int width = 0, height = 0;
};

Extent text_extent(const std::string& text) {
  if (text.empty()) return {};
  const HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, menu_font());
  const DWORD e = GetTextExtent(dc, text.c_str(), static_cast<int>(text.size()));
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return Extent{LOWORD(e), HIWORD(e)};
}

Extent bitmap_extent(HBITMAP bitmap) {
  BITMAP b{};
  if (bitmap == 0 || GetObject(bitmap, sizeof b, &b) == 0) return {};
  return Extent{b.bmWidth, b.bmHeight};
}

Extent owner_measure(MenuItem& item, HWND owner) {
  if (item.measured_width < 0) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_MENU;
    mis.itemID = item.id;
    mis.itemData = item.data;
    if (owner != 0) send(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    item.measured_width = mis.itemWidth;
    item.measured_height = mis.itemHeight;
  }
  return Extent{item.measured_width, item.measured_height};
}

// Width and height of one pop-up item, left margin (check mark) and right
// margin (pop-up arrow) included.
Extent popup_item_extent(MenuItem& item, HWND owner, const MenuFontMetrics& fm, int& accelerator_width) {
  const int line = std::max(fm.height, kCheckMarkHeight) + 2;
  if (item.is_owner_draw()) return owner_measure(item, owner);
  if (item.is_separator()) return Extent{0, fm.height / 2};
  const int margins = 2 * (kCheckMarkWidth + 2);
  if (item.is_bitmap()) {
    const Extent b = bitmap_extent(item.bitmap);
    return Extent{b.width + margins, std::max(b.height, line)};
  }
  const ItemText t = split_item_text(item.text);
  if (!t.accelerator.empty()) accelerator_width = std::max(accelerator_width, text_extent(t.accelerator).width);
  return Extent{text_extent(t.label).width + margins, line};
}

}  // namespace

HFONT menu_font() { return static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

MenuFontMetrics menu_font_metrics() {
  MenuFontMetrics fm;
  const HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, menu_font());
  TEXTMETRIC tm{};
  if (GetTextMetrics(dc, &tm)) {
    fm.height = tm.tmHeight;
    fm.char_width = std::max<int>(tm.tmAveCharWidth, 1);
  }
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return fm;
}

ItemText split_item_text(const std::string& text) {
  ItemText out;
  std::string* part = &out.label;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t' && part == &out.label) {
      part = &out.accelerator;
    } else if (c == '&' && i + 1 < text.size()) {
      part->push_back(text[++i]);  // "&&" is one '&'
    } else if (c != '&') {
      part->push_back(c);
    }
  }
  return out;
}

char item_mnemonic(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\t') return 0;
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1];
    ++i;
  }
  return 0;
}

void layout_popup(Menu& menu, HWND owner) {
  const MenuFontMetrics fm = menu_font_metrics();
  // Items go down in columns; MF_MENUBREAK and MF_MENUBARBREAK start a new
  // one (the latter with a line before it). Every item of a column is as
  // wide as the column.
  struct Column {
    size_t first = 0, end = 0;
    int width = 0, accelerator = 0, height = 0;
    bool bar = false;
  };
  std::vector<Column> columns;
  std::vector<int> heights(menu.items.size());
  for (size_t i = 0; i < menu.items.size(); ++i) {
    MenuItem& item = menu.items[i];
    if (columns.empty() || (i > 0 && (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0)) {
      columns.push_back(Column{i, i, 0, 0, 0, (item.flags & MF_MENUBARBREAK) != 0 && !columns.empty()});
    }
    Column& c = columns.back();
    const Extent e = popup_item_extent(item, owner, fm, c.accelerator);
    c.width = std::max(c.width, e.width);
    heights[i] = e.height;
    c.height += e.height;
    c.end = i + 1;
  }
  int x = kPopupFrame;
  int tallest = 0;
  for (const Column& c : columns) {
    if (c.bar) x += 2;  // the line between columns and a pixel of air
    const int width = c.width + (c.accelerator > 0 ? c.accelerator + fm.char_width * 2 : 0);
    int y = kPopupFrame;
    for (size_t i = c.first; i < c.end; ++i) {
      menu.items[i].rect = raster::Rect{x, y, x + width, y + heights[i]};
      y += heights[i];
    }
    x += width;
    tallest = std::max(tallest, c.height);
  }
  menu.width = std::max(x + kPopupFrame, 2 * kPopupFrame + fm.char_width);
  menu.height = tallest + 2 * kPopupFrame;
}

void layout_bar(Menu& menu, HWND owner, const raster::Rect& bar) {
  const MenuFontMetrics fm = menu_font_metrics();
  const int height = bar.height() - 1;  // the black line under the bar
  std::vector<int> widths;
  for (MenuItem& item : menu.items) {
    int w = 0;
    if (item.is_owner_draw()) {
      w = owner_measure(item, owner).width;
    } else if (item.is_bitmap()) {
      w = bitmap_extent(item.bitmap).width + fm.char_width;
    } else if (!item.is_separator()) {
      w = text_extent(split_item_text(item.text).label).width + 2 * fm.char_width;
    }
    widths.push_back(w);
  }
  // Items from the first MF_HELP one on stand at the bar's right end.
  size_t help = menu.items.size();
  for (size_t i = 0; i < menu.items.size(); ++i)
    if ((menu.items[i].flags & MF_HELP) != 0) {
      help = i;
      break;
    }
  int x = bar.left;
  for (size_t i = 0; i < help; ++i) {
    menu.items[i].rect = raster::Rect{x, bar.top, x + widths[i], bar.top + height};
    x += widths[i];
  }
  int right = bar.right;
  for (size_t i = menu.items.size(); i-- > help;) {
    const int left = std::max(x, right - widths[i]);
    menu.items[i].rect = raster::Rect{left, bar.top, right, bar.top + height};
    right = left;
  }
}

int item_at(const Menu& menu, int x, int y) {
  for (size_t i = 0; i < menu.items.size(); ++i) {
    const MenuItem& item = menu.items[i];
    if (item.is_separator() && !item.is_owner_draw()) continue;
    if (item.rect.contains(x, y)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pnv::user
