// Filling the picture. A small picture is filled at once; a large one in
// stages on a timer with the progress meter, so the program stays
// responsive and the user can cancel between stages.
#pragma once

#include <cstdint>

#include "win16.h"

namespace pnv::host {

inline constexpr UINT kFillTimer = 7;
// Pictures of more pixels than this get the meter.
inline constexpr uint32_t kLargePicturePixels = 256u * 256u;

// Fills width x height with the picture's parameters; false when a fill is
// running already or the picture could not be made.
bool start_fill(HWND owner, uint16_t width, uint16_t height);
// The main window's WM_TIMER for kFillTimer.
void fill_timer_tick(HWND owner);
bool fill_running();
// Stops a running fill (the program is closing).
void cancel_fill(HWND owner);

}  // namespace pnv::host
