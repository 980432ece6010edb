// The progress meters' table: ten slots shared by every client of the
// library, a meter handle being its slot number + 1.
#pragma once

#include <cstdint>

#include "wintypes.h"

namespace pnv::utl::screens {

constexpr int kMeterCount = 10;
constexpr int kMeterTextSize = 128;  // title and message, with the terminator

struct MeterSlot {
  int16_t minimum = 0;
  int16_t maximum = 0;
  int16_t position = 0;
  int16_t shown_percent = -1;  // -1: the bar was never drawn
  char title[kMeterTextSize] = {};
  char message[kMeterTextSize] = {};
  HWND window = 0;  // 0: the slot is free
  bool cancelled = false;
  bool cancellable = false;
};

// The slot of an open meter, or null for a handle that names none.
MeterSlot* open_meter(int16_t handle);
// The slot whose meter window this is, or null.
MeterSlot* meter_of_window(HWND window);
// The first free slot, or null when ten meters are open.
MeterSlot* free_meter();
int16_t meter_handle(const MeterSlot& slot);
// Every slot, for the message pump's dialog handling.
MeterSlot* meter_slots();

// Copies text (null: empty) into a slot field, cut to 127 characters.
void copy_meter_text(char (&field)[kMeterTextSize], LPCSTR text);

// The percentage of a position within the slot's range, truncated; 0 at
// the minimum (and so for an empty range).
int16_t meter_percent(const MeterSlot& slot);
// Resolves the relative positions (-1 current, -2 next, -3 previous) and
// clamps the result to the range.
int16_t resolve_meter_position(const MeterSlot& slot, int16_t position);

}  // namespace pnv::utl::screens
