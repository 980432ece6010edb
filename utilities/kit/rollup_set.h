// What the roll-up calls share: finding an entry, the title height, the
// column rule, the sizing-frame removal, placing a window and the last
// rectangle's upkeep. Roll-ups are owned pop-ups, so every window rectangle
// here is in screen coordinates.
#pragma once

#include "rollups.h"
#include "win16.h"

namespace pnv::utl::kit {

ROLLUPENTRY* rollup_entry(ROLLUPSET* set, int id);
ROLLUPENTRY* rollup_entry_of(ROLLUPSET* set, HWND window);
inline HWND rollup_window(const ROLLUPENTRY& e) { return static_cast<HWND>(e.window); }
inline bool rollup_open(const ROLLUPENTRY& e) { return e.on != 0 && e.window != 0; }

// 2 border heights + the height of control 1000.
int rollup_title_height(HWND window);
// x of a window w wide in the column of an area left..right (screen).
int rollup_column_x(int column, int left, int right, int w);
RECT rollup_area_on_screen(const ROLLUPSET* set);

bool rollup_has_frame(HWND window);
// Takes the sizing frame away and shrinks r by the frame's extra width on
// every side.
void rollup_drop_frame(HWND window, RECT& r);
void rollup_give_frame(HWND window, RECT& r);

void rollup_place(HWND window, int x, int y, int w, int h, UINT flags);
inline int width_of(const RECT& r) { return r.right - r.left; }
inline int height_of(const RECT& r) { return r.bottom - r.top; }

// The window's rectangle becomes the entry's last rectangle (main window's
// client coordinates); while rolled up the stored height stays.
void rollup_record_last_rect(const ROLLUPSET* set, ROLLUPENTRY& e);
bool rollup_last_rect_on_screen(const ROLLUPSET* set, const ROLLUPENTRY& e, RECT& r);

// Polls the tick count until it changes (the animations do not yield).
void rollup_wait_next_tick(DWORD noted);

// Arranges one roll-up into its column (it must not be arranged yet).
void rollup_arrange_one(ROLLUPSET* set, ROLLUPENTRY& e);
// Takes a roll-up out of its column (leave) or closes its gap.
void rollup_rearrange_around(ROLLUPSET* set, ROLLUPENTRY& e, bool leave);
void rollup_full_arrangement(ROLLUPSET* set);
void rollup_roll_up(ROLLUPSET* set, ROLLUPENTRY& e);
void rollup_roll_down(ROLLUPSET* set, ROLLUPENTRY& e);

}  // namespace pnv::utl::kit
