// Where a menu's items go: a pop-up's columns and a menu bar's row, in the
// system font, with room for check marks and pop-up arrows. Owner-drawn
// items are measured by their owner (WM_MEASUREITEM, ODT_MENU) once.
#pragma once

#include "menu.h"

namespace pnv::user {

inline constexpr int kCheckMarkWidth = 14;
inline constexpr int kCheckMarkHeight = 14;
// A pop-up's frame: one black line.
inline constexpr int kPopupFrame = 1;

struct MenuFontMetrics {
  int height = 16;     // tmHeight
  int char_width = 8;  // tmAveCharWidth
};
MenuFontMetrics menu_font_metrics();
HFONT menu_font();

// The item's text without its '&' marks, split at the tab into the label
// and the accelerator text.
struct ItemText {
  std::string label, accelerator;
};
ItemText split_item_text(const std::string& text);
// The mnemonic: the character after a single '&', 0 when none.
char item_mnemonic(const std::string& text);

// Lays out a pop-up (item rectangles in its window's coordinates, frame
// included) and sets its width and height.
void layout_popup(Menu& menu, HWND owner);
// Lays out a menu bar's items in the bar's rectangle (window coordinates).
void layout_bar(Menu& menu, HWND owner, const raster::Rect& bar);
// The item at a point in the coordinates of the last layout, -1 over none.
int item_at(const Menu& menu, int x, int y);

}  // namespace pnv::user
