#include "pen_stroke.h"

#include <cstdlib>
#include <vector>

namespace pnv::gdi {

namespace {

// Dash patterns of thin pens: lengths of alternate on and off runs.
struct DashPattern {
  int runs[6];
  int count;
};

const DashPattern& dash_pattern(int style) {
  static const DashPattern kDash{{18, 6}, 2};
  static const DashPattern kDot{{3, 3}, 2};
  static const DashPattern kDashDot{{9, 6, 3, 6}, 4};
  static const DashPattern kDashDotDot{{9, 3, 3, 3, 3, 3}, 6};
  switch (style) {
    case PS_DASH:
      return kDash;
    case PS_DOT:
      return kDot;
    case PS_DASHDOT:
      return kDashDot;
    default:
      return kDashDotDot;
  }
}

int pattern_length(const DashPattern& p) {
  int total = 0;
  for (int i = 0; i < p.count; ++i) total += p.runs[i];
  return total;
}

long long key(int x, int y) { return (static_cast<long long>(y) << 32) ^ static_cast<unsigned>(x); }

}  // namespace

PenStroke::PenStroke(Painter& painter, const PenObject* pen) : m_painter(painter) {
  if (pen == nullptr) return;
  const LOGPEN& lp = pen->pen();
  m_style = static_cast<int>(lp.lopnStyle);
  m_width = lp.lopnWidth.x <= 1 ? 1 : lp.lopnWidth.x;
  // Styles apply to thin pens only; a wide pen is always solid.
  if (m_width > 1 && m_style != PS_NULL) m_style = PS_SOLID;
  if (m_style == PS_INSIDEFRAME) m_style = PS_SOLID;
  m_colour = painter.device_colour(lp.lopnColor);
  const DcState& s = painter.dc().state();
  m_opaque_gaps = s.bk_mode == OPAQUE;
  m_gap_colour = painter.device_colour(s.bk_colour);
}

// Plots straight from the set: a destructor must not allocate, since it also
// runs while an allocation failure unwinds the stroke.
PenStroke::~PenStroke() {
  for (long long k : m_wide_pixels) {
    const int y = static_cast<int>(k >> 32);
    const int x = static_cast<int>(static_cast<unsigned>(k & 0xFFFFFFFF));
    m_painter.plot_pen(x, y, m_colour);
  }
}

bool PenStroke::pattern_on() {
  const DashPattern& p = dash_pattern(m_style);
  int at = m_phase % pattern_length(p);
  ++m_phase;
  for (int i = 0; i < p.count; ++i) {
    if (at < p.runs[i]) return i % 2 == 0;
    at -= p.runs[i];
  }
  return true;
}

void PenStroke::dot(int x, int y) {
  if (m_width > 1) {
    // A round dab of the pen's width centred on the pixel.
    const int odd = m_width % 2 == 0 ? 1 : 0;
    const int low = -(m_width / 2);
    const int high = (m_width - 1) / 2;
    for (int dy = low; dy <= high; ++dy) {
      for (int dx = low; dx <= high; ++dx) {
        const int ex = 2 * dx + odd;
        const int ey = 2 * dy + odd;
        if (ex * ex + ey * ey <= m_width * m_width) m_wide_pixels.insert(key(x + dx, y + dy));
      }
    }
    return;
  }
  if (m_style == PS_SOLID) {
    m_painter.plot_pen(x, y, m_colour);
  } else if (pattern_on()) {
    m_painter.plot_pen(x, y, m_colour);
  } else if (m_opaque_gaps) {
    m_painter.plot_pen(x, y, m_gap_colour);
  }
}

void PenStroke::segment(int x0, int y0, int x1, int y1) {
  if (!draws()) return;
  const int dx = std::abs(x1 - x0);
  const int dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  const int steps = dx > dy ? dx : dy;
  // Bresenham along the major axis.
  int error = (dx > dy ? dx : -dy) / 2;
  int x = x0;
  int y = y0;
  for (int i = 0; i < steps; ++i) {
    dot(x, y);
    const int e = error;
    if (e > -dx) {
      error -= dy;
      x += sx;
    }
    if (e < dy) {
      error += dx;
      y += sy;
    }
  }
  // Wide pens are round at both ends.
  if (m_width > 1) dot(x1, y1);
}

}  // namespace pnv::gdi
