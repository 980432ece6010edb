// What the kit's start-up reads and makes for the roll-up windows and the
// owner-draw menus, kept here until those families use it: the screen and
// frame metrics with the two caption brushes, and the menus' check-mark and
// submenu-arrow bitmaps with the size of the first. 0 until the start-up.
#pragma once

#include "win16.h"

namespace pnv::utl::kit {

struct RollupMetrics {
  INT16 screen_width = 0;
  INT16 screen_height = 0;
  INT16 border_width = 0;
  INT16 border_height = 0;
  INT16 frame_width = 0;
  INT16 frame_height = 0;
  HBRUSH active_caption = 0;
  HBRUSH inactive_caption = 0;
};

struct MenuBitmaps {
  HBITMAP check = 0;
  HBITMAP arrow = 0;
  INT16 width = 0;  // of the check mark; used for both
  INT16 height = 0;
};

const RollupMetrics& rollup_metrics();
const MenuBitmaps& menu_bitmaps();

void load_rollup_metrics();
void release_rollup_brushes();
void load_menu_bitmaps();
void release_menu_bitmaps();

}  // namespace pnv::utl::kit
