// Lines drawn with a pen: thin pens follow the pen's dash style, wide pens
// are solid and round, every pixel touched once per call so that raster
// operations such as R2_XORPEN do not cancel themselves out.
#pragma once

#include <unordered_set>

#include "painter.h"

namespace pnv::gdi {

class PenStroke {
 public:
  // A null pen (or no pen) draws nothing.
  PenStroke(Painter& painter, const PenObject* pen);
  ~PenStroke();  // wide pens draw what they collected here

  bool draws() const { return m_style != PS_NULL; }
  int width() const { return m_width; }
  Pixel colour() const { return m_colour; }

  // From (x0, y0) to (x1, y1) in surface pixels; the end point is left out
  // (thin pens), so consecutive segments meet without a doubled pixel.
  void segment(int x0, int y0, int x1, int y1);

 private:
  void dot(int x, int y);
  bool pattern_on();

  Painter& m_painter;
  int m_style = PS_NULL;
  int m_width = 1;
  Pixel m_colour = 0;
  Pixel m_gap_colour = 0;
  bool m_opaque_gaps = false;
  int m_phase = 0;
  std::unordered_set<long long> m_wide_pixels;
};

}  // namespace pnv::gdi
