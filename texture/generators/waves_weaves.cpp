// The weaves: four profiles, two across (p1 at the first row, p3 at the last)
// and two down (p4 at the first column, p2 at the last), blended into the
// area. The scratch block holds p1 (width entries), p2 (height), p3 (width),
// p4 (height) and, for the fractal weaves, a working profile e (width).
#include <cmath>

#include "colour_ops.h"
#include "fractal_line.h"
#include "random_source.h"
#include "scratch_block.h"
#include "waves.h"
#include "waves_math.h"

namespace pnv::texture {
namespace {

struct Profiles {
  Area p1, p2, p3, p4, e;
};

Profiles lay_out(uint8_t* scratch, uint16_t width, uint16_t height) {
  Profiles p;
  p.p1 = profile(scratch, width);
  p.p2 = profile(p.p1.base + 3u * width, height);
  p.p3 = profile(p.p2.base + 3u * height, width);
  p.p4 = profile(p.p3.base + 3u * width, height);
  p.e = profile(p.p4.base + 3u * height, width);
  return p;
}

uint32_t plain_size(const Area& area) { return (uint32_t{area.width} + area.rows) * 6; }
uint32_t with_line_size(const Area& area) { return uint32_t{area.width} * 9 + uint32_t{area.rows} * 6; }

bool empty(const Area& area) { return area.width == 0 || area.rows == 0; }

void combine(const Area& area, const Profiles& p) {
  txr_weave_combine(area, p.p1.base, p.p2.base, p.p3.base, p.p4.base);
}

// One draw: a frequency jitter of -1.0 .. +1.0 in steps of 0.002.
double draw_jitter() { return (smod16(s16(txr_random()), 1001) - 500) * 0.002; }

// One draw: 0.5, 0.6 or 0.7.
double draw_slow_frequency() { return (smod16(s16(txr_random()), 3) + 5) * 0.1; }

using RowsFn = void (*)(const Area&, double, uint16_t);

// The four wave profiles of the sine and tangent weaves, each with its own
// jittered frequency, drawn in the order p3, p1, p4, p2.
void jittered_profiles(const Profiles& p, double base, RowsFn f3, RowsFn f1, RowsFn f4, RowsFn f2) {
  txr_seed(txr_random());
  f3(p.p3, base + draw_jitter(), 0);
  f1(p.p1, base + draw_jitter(), 0);
  f4(p.p4, base + draw_jitter(), 0);
  f2(p.p2, base + draw_jitter(), 0);
}

// A fresh fractal line in e, stretched to the full range.
void fractal_line_into_e(const Profiles& p, uint16_t decay) {
  txr_fractal_line(p.e.base, p.e.width, 1000, decay, 500);
  txr_stretch_field(p.e);
}

// Zero-filled, so a profile that a generator fails to write (a fractal line
// without its index map) reads the same bytes on every run.
class WeaveScratch : public ScratchBlock {
 public:
  explicit WeaveScratch(uint32_t bytes) : ScratchBlock(bytes, GMEM_MOVEABLE | GMEM_ZEROINIT) {}
};

}  // namespace

int16_t txr_weave_sine(const Area& area, uint16_t percentage) {
  if (empty(area)) return 1;
  WeaveScratch scratch(plain_size(area));
  if (!scratch.ok()) return 0;
  const Profiles p = lay_out(scratch.data(), area.width, area.rows);
  jittered_profiles(p, 2.0 * pi() * percentage / 100, txr_sine_rows, txr_sine_rows, txr_sine_rows, txr_sine_rows);
  combine(area, p);
  return 1;
}

int16_t txr_weave_tangent(const Area& area, uint16_t percentage) {
  if (empty(area)) return 1;
  WeaveScratch scratch(plain_size(area));
  if (!scratch.ok()) return 0;
  const Profiles p = lay_out(scratch.data(), area.width, area.rows);
  jittered_profiles(p, pi() * percentage / 100, txr_tangent_rows, txr_sine_rows, txr_sine_rows, txr_cosine_rows);
  combine(area, p);
  return 1;
}

int16_t txr_weave_fractal(const Area& area, uint16_t percentage) {
  if (empty(area)) return 1;
  WeaveScratch scratch(with_line_size(area));
  if (!scratch.ok()) return 0;
  const Profiles p = lay_out(scratch.data(), area.width, area.rows);
  const double m = pi() * percentage / 25;
  const uint16_t r = txr_random();

  txr_seed(r);
  fractal_line_into_e(p, 500);
  txr_sin_transfer(p.p1, p.e.base, m * 0.5);

  txr_seed(add16(r, 1));
  fractal_line_into_e(p, 500);
  txr_sin_transfer(p.p3, p.e.base, m);

  // Flat vertical profiles.
  txr_seed(add16(r, 2));
  txr_fill_field(p.p4, static_cast<uint8_t>(txr_random() % 256));
  txr_fill_field(p.p2, static_cast<uint8_t>(txr_random() % 256));

  combine(area, p);
  txr_stretch_field(area);
  return 1;
}

int16_t txr_weave_fractal_cos(const Area& area, uint16_t percentage) {
  if (empty(area)) return 1;
  WeaveScratch scratch(with_line_size(area));
  if (!scratch.ok()) return 0;
  const Profiles p = lay_out(scratch.data(), area.width, area.rows);
  const double m = pi() * percentage / 100;
  const uint16_t r = txr_random();

  txr_seed(r);
  fractal_line_into_e(p, 750);
  txr_cos_transfer(p.p3, p.e.base, m);
  txr_sine_rows(p.p1, 1.5 * m, 0);

  txr_seed(add16(r, 1));
  fractal_line_into_e(p, 500);
  txr_blend_fields(p.p1, p.e.base, 850, p.p1.base);

  txr_seed(add16(r, 2));
  txr_sine_rows(p.p4, draw_slow_frequency(), 0);
  txr_sine_rows(p.p2, draw_slow_frequency(), 0);

  combine(area, p);
  return 1;
}

}  // namespace pnv::texture
