// The spinner's three zones from its client rectangle: the up arrow, the
// middle strip that drags, the down arrow. They overlap by their shared
// edge rows; right and bottom edges are exclusive.
#pragma once

#include "win16.h"

namespace pnv::utl::kit {

struct SpinnerZones {
  RECT up;
  RECT middle;
  RECT down;
};

enum class SpinnerZone : uint8_t { kNone, kUp, kMiddle, kDown };

SpinnerZones spinner_zones(const RECT& client);
// The arrows win over the strip where they overlap.
SpinnerZone spinner_hit(const SpinnerZones& zones, POINT point);
const RECT& zone_rect(const SpinnerZones& zones, SpinnerZone zone);

}  // namespace pnv::utl::kit
