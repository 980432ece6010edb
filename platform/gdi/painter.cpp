#include "painter.h"

#include <algorithm>

#include "hatch_patterns.h"
#include "raster_names.h"
#include "raster_ops.h"
#include "screen.h"

namespace pnv::gdi {

Painter::Painter(DeviceContext& dc) : m_dc(dc), m_surface(dc.surface()), m_clip(dc.effective_clip()) {}

Pixel Painter::representable(Pixel value) const {
  return m_surface != nullptr ? nearest_for_depth(m_surface->depth(), value) : value;
}

Pixel Painter::device_colour(COLORREF colour) const {
  const unsigned kind = colour >> 24;
  if (kind == 1) {
    // A palette index: the colour of that entry of the selected palette.
    const auto* palette = find_as<PaletteObject>(m_dc.state().palette);
    const WORD index = LOWORD(colour);
    if (palette != nullptr && index < palette->entries().size()) {
      const PALETTEENTRY& e = palette->entries()[index];
      return representable(pixel_from_rgb(e.peRed, e.peGreen, e.peBlue));
    }
    return representable(kBlack);
  }
  return representable(pixel_from_colorref(colour & 0x00FFFFFFu));
}

void Painter::put(int x, int y, Pixel value) {
  if (m_surface == nullptr || !m_clip.contains(x, y)) return;
  m_surface->set_pixel(x, y, value);
}

void Painter::fill_solid(const Rect& rect, Pixel value) {
  if (m_surface == nullptr) return;
  for (const Rect& c : m_clip.rects()) {
    const Rect r = intersect(c, rect);
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) m_surface->set_pixel(x, y, value);
    }
  }
}

void Painter::plot_pen(int x, int y, Pixel pen) {
  if (m_surface == nullptr || !m_clip.contains(x, y)) return;
  const int rop = m_dc.state().rop2;
  const Pixel result =
      rop == R2_COPYPEN ? pen : apply_rop2_on_device(m_surface->depth(), rop, pen, m_surface->pixel(x, y));
  m_surface->set_pixel(x, y, result);
}

void Painter::span_pen(int y, int x0, int x1, Pixel pen) {
  if (m_surface == nullptr) return;
  const int rop = m_dc.state().rop2;
  for (const Rect& c : m_clip.rects()) {
    if (y < c.top || y >= c.bottom) continue;
    const int from = std::max(x0, c.left);
    const int to = std::min(x1, c.right);
    for (int x = from; x < to; ++x) {
      const Pixel result =
          rop == R2_COPYPEN ? pen : apply_rop2_on_device(m_surface->depth(), rop, pen, m_surface->pixel(x, y));
      m_surface->set_pixel(x, y, result);
    }
  }
}

bool Painter::brush_pixel(const BrushObject& brush, int x, int y, Pixel& out) const {
  const LOGBRUSH& lb = brush.brush();
  const DcState& s = m_dc.state();
  const int left = m_dc.dc_kind() == DcKind::kWindow ? m_dc.area().left : 0;
  const int top = m_dc.dc_kind() == DcKind::kWindow ? m_dc.area().top : 0;
  // Patterns repeat every 8 pixels from the brush origin, in device units.
  const int cx = (x - left - s.brush_org.x) & 7;
  const int cy = (y - top - s.brush_org.y) & 7;
  switch (lb.lbStyle) {
    case BS_SOLID:
      out = device_colour(lb.lbColor);
      return true;
    case BS_HATCHED:
      if (hatch_cell(lb.lbHatch, cx, cy)) {
        out = device_colour(lb.lbColor);
        return true;
      }
      if (s.bk_mode == TRANSPARENT) return false;
      out = device_colour(s.bk_colour);
      return true;
    case BS_PATTERN: {
      const Pixel cell = brush.pattern()[static_cast<size_t>(cy * 8 + cx)];
      if (brush.monochrome_pattern()) {
        // Monochrome patterns draw their black in the text colour and their
        // white in the background colour.
        out = device_colour(cell == kBlack ? s.text_colour : s.bk_colour);
      } else {
        out = representable(cell);
      }
      return true;
    }
    default:
      return false;  // BS_NULL
  }
}

void Painter::span_brush(int y, int x0, int x1, const BrushObject& brush, bool use_rop2) {
  if (m_surface == nullptr || brush.brush().lbStyle == BS_NULL) return;
  const int rop = use_rop2 ? m_dc.state().rop2 : R2_COPYPEN;
  // A solid brush has one colour for the whole span.
  const bool solid = brush.brush().lbStyle == BS_SOLID;
  const Pixel solid_colour = solid ? device_colour(brush.brush().lbColor) : 0;
  for (const Rect& c : m_clip.rects()) {
    if (y < c.top || y >= c.bottom) continue;
    const int from = std::max(x0, c.left);
    const int to = std::min(x1, c.right);
    for (int x = from; x < to; ++x) {
      Pixel colour = solid_colour;
      if (!solid && !brush_pixel(brush, x, y, colour)) continue;
      const Pixel result =
          rop == R2_COPYPEN ? colour : apply_rop2_on_device(m_surface->depth(), rop, colour, m_surface->pixel(x, y));
      m_surface->set_pixel(x, y, result);
    }
  }
}

void Painter::fill_brush(const Rect& rect, const BrushObject& brush, bool use_rop2) {
  for (int y = rect.top; y < rect.bottom; ++y) span_brush(y, rect.left, rect.right, brush, use_rop2);
}

}  // namespace pnv::gdi
