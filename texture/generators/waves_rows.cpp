// Wave rows: one computed row, copied into every further row.
#include <cmath>
#include <cstring>

#include "waves.h"
#include "waves_math.h"

namespace pnv::texture {
namespace {

double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }
double tangent(double x) { return std::tan(x); }

template <double (*Wave)(double)>
void wave_rows(const Area& area, double frequency, uint16_t start) {
  if (area.rows == 0) return;
  const double two_pi_f = 2.0 * pi() * frequency;
  const double n = area.width;
  for (uint32_t i = 0; i < area.width; ++i) {
    const uint16_t index = u16(start + i);
    field_at(area, 0, i) = byte_of(127.5 * Wave(two_pi_f * index / n) + 127.0);
  }
  for (uint32_t r = 1; r < area.rows; ++r) std::memcpy(area.pixel(r, 0), area.base, area.stride);
}

}  // namespace

void txr_sine_rows(const Area& area, double frequency, uint16_t start) { wave_rows<sine>(area, frequency, start); }
void txr_cosine_rows(const Area& area, double frequency, uint16_t start) { wave_rows<cosine>(area, frequency, start); }
void txr_tangent_rows(const Area& area, double frequency, uint16_t start) {
  wave_rows<tangent>(area, frequency, start);
}

}  // namespace pnv::texture
