#include "meter_slots.h"

#include <algorithm>

#include "progress.h"

namespace pnv::utl::screens {
namespace {

// Static storage starts with every slot free, as the first call of all
// expects.
MeterSlot g_slots[kMeterCount];

}  // namespace

MeterSlot* meter_slots() { return g_slots; }

MeterSlot* open_meter(int16_t handle) {
  if (handle < 1 || handle > kMeterCount) return nullptr;
  MeterSlot& slot = g_slots[handle - 1];
  return slot.window != 0 ? &slot : nullptr;
}

MeterSlot* meter_of_window(HWND window) {
  if (window == 0) return nullptr;
  for (MeterSlot& slot : g_slots) {
    if (slot.window == window) return &slot;
  }
  return nullptr;
}

MeterSlot* free_meter() {
  for (MeterSlot& slot : g_slots) {
    if (slot.window == 0) return &slot;
  }
  return nullptr;
}

int16_t meter_handle(const MeterSlot& slot) { return static_cast<int16_t>(&slot - g_slots + 1); }

void copy_meter_text(char (&field)[kMeterTextSize], LPCSTR text) {
  int n = 0;
  if (text != nullptr) {
    while (n < kMeterTextSize - 1 && text[n] != '\0') {
      field[n] = text[n];
      ++n;
    }
  }
  field[n] = '\0';
}

int16_t meter_percent(const MeterSlot& slot) {
  const int32_t span = int32_t{slot.maximum} - int32_t{slot.minimum};
  const int32_t done = int32_t{slot.position} - int32_t{slot.minimum};
  if (done == 0 || span == 0) return 0;
  return static_cast<int16_t>(done * 100 / span);
}

int16_t resolve_meter_position(const MeterSlot& slot, int16_t position) {
  int32_t wanted = position;
  if (position == PMET_CURRENT) wanted = slot.position;
  if (position == PMET_NEXT) wanted = int32_t{slot.position} + 1;
  if (position == PMET_PREVIOUS) wanted = int32_t{slot.position} - 1;
  const int32_t low = std::min(slot.minimum, slot.maximum);
  const int32_t high = std::max(slot.minimum, slot.maximum);
  return static_cast<int16_t>(std::clamp(wanted, low, high));
}

}  // namespace pnv::utl::screens
