// Cosine and tangent ramps: the phase is accumulated entry by entry, so the
// bytes follow the rounding of repeated addition.
#include <algorithm>
#include <cmath>

#include "waves.h"
#include "waves_math.h"

namespace pnv::texture {
namespace {

double phase_step(const Area& area, double frequency) { return 2.0 * pi() * frequency / area.width; }

}  // namespace

void txr_cosine_ramp(const Area& area, uint16_t amplitude, uint16_t offset, double frequency) {
  const int16_t shift = static_cast<int16_t>(s16(510 * int32_t{offset} - 25400) / 200);
  const double step = phase_step(area, frequency);
  for (uint32_t r = 0; r < area.rows; ++r) {
    double phase = 0.0;
    for (uint32_t i = 0; i < area.width; ++i) {
      const int64_t v = truncate(std::cos(phase) * amplitude * 127.5 * 0.01 + shift + 127.0);
      field_at(area, r, i) = static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255));
      phase += step;
    }
  }
}

void txr_tangent_ramp(const Area& area, double frequency) {
  const double step = phase_step(area, frequency);
  for (uint32_t r = 0; r < area.rows; ++r) {
    double phase = 0.0;
    for (uint32_t i = 0; i < area.width; ++i) {
      field_at(area, r, i) = byte_of(std::tan(phase) * 127.5 + 127.0);
      phase += step;
    }
  }
}

}  // namespace pnv::texture
