#include "ui_init_steps.h"

#include "foundation/library_instance.h"
#include "pnvutl40_ids.h"

namespace pnv::utl::kit {

namespace {

RollupMetrics g_rollup;
MenuBitmaps g_menu;

INT16 metric(int index) { return static_cast<INT16>(GetSystemMetrics(index)); }

void delete_bitmap(HBITMAP& bitmap) {
  if (bitmap != 0) DeleteObject(bitmap);
  bitmap = 0;
}

void delete_brush(HBRUSH& brush) {
  if (brush != 0) DeleteObject(brush);
  brush = 0;
}

}  // namespace

const RollupMetrics& rollup_metrics() { return g_rollup; }
const MenuBitmaps& menu_bitmaps() { return g_menu; }

void load_rollup_metrics() {
  release_rollup_brushes();
  g_rollup.screen_width = metric(SM_CXSCREEN);
  g_rollup.screen_height = metric(SM_CYSCREEN);
  g_rollup.border_width = metric(SM_CXBORDER);
  g_rollup.border_height = metric(SM_CYBORDER);
  g_rollup.frame_width = metric(SM_CXFRAME);
  g_rollup.frame_height = metric(SM_CYFRAME);
  g_rollup.active_caption = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
  g_rollup.inactive_caption = CreateSolidBrush(GetSysColor(COLOR_INACTIVECAPTION));
}

void release_rollup_brushes() {
  delete_brush(g_rollup.active_caption);
  delete_brush(g_rollup.inactive_caption);
}

void load_menu_bitmaps() {
  release_menu_bitmaps();
  g_menu.check = LoadBitmap(library_instance(), MAKEINTRESOURCE(IDB_MENU_CHECK));
  g_menu.arrow = LoadBitmap(library_instance(), MAKEINTRESOURCE(IDB_MENU_ARROW));
  BITMAP info{};
  if (g_menu.check != 0 && GetObject(g_menu.check, sizeof info, &info) != 0) {
    g_menu.width = info.bmWidth;
    g_menu.height = info.bmHeight;
  }
}

void release_menu_bitmaps() {
  delete_bitmap(g_menu.check);
  delete_bitmap(g_menu.arrow);
  g_menu.width = 0;
  g_menu.height = 0;
}

}  // namespace pnv::utl::kit
