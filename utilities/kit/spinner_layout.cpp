#include "spinner_layout.h"

namespace pnv::utl::kit {

namespace {

RECT rect_of(int left, int top, int right, int bottom) {
  return RECT{static_cast<INT16>(left), static_cast<INT16>(top), static_cast<INT16>(right), static_cast<INT16>(bottom)};
}

}  // namespace

SpinnerZones spinner_zones(const RECT& client) {
  const int l = client.left;
  const int t = client.top;
  // An even width loses its last column so that the arrows have a centre
  // column; the last row is the bottom edge line.
  const int r = (client.right - l) % 2 == 0 ? client.right - 1 : client.right;
  const int b = client.bottom - 1;
  const int m = (t + b) / 2;
  const int d = (b - t) % 2 != 0 ? m + 3 : m + 2;
  return SpinnerZones{rect_of(l, t, r, m - 1), rect_of(l, m - 2, r, d + 1), rect_of(l, d, r, b + 1)};
}

SpinnerZone spinner_hit(const SpinnerZones& zones, POINT point) {
  if (PtInRect(&zones.up, point)) return SpinnerZone::kUp;
  if (PtInRect(&zones.down, point)) return SpinnerZone::kDown;
  if (PtInRect(&zones.middle, point)) return SpinnerZone::kMiddle;
  return SpinnerZone::kNone;
}

const RECT& zone_rect(const SpinnerZones& zones, SpinnerZone zone) {
  switch (zone) {
    case SpinnerZone::kUp:
      return zones.up;
    case SpinnerZone::kDown:
      return zones.down;
    default:
      return zones.middle;
  }
}

}  // namespace pnv::utl::kit
