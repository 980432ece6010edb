// A painter draws on a context's surface for the length of one call: it
// resolves the context's clip, origin and colours once and offers the
// pixel operations every primitive is built from.
//
// Drawing a glyph run (for the text code): build a Painter on the context;
// turn the text origin into surface pixels with to_surface() (the window and
// viewport origins and the area offset applied); when the background mode is
// OPAQUE fill the text's cell box with fill_solid(box, device_colour(bk
// colour)); then for every set pixel of each glyph's coverage mask call
// put(x, y, device_colour(text colour)). Text ignores ROP2 (it is always a
// copy of the text colour) and put() and fill_solid() clip to the
// context's region and the surface, so the caller need not clip.
#pragma once

#include "device_context.h"
#include "gdi_objects.h"

namespace pnv::gdi {

class Painter {
 public:
  explicit Painter(DeviceContext& dc);

  DeviceContext& dc() { return m_dc; }
  Surface& surface() { return *m_surface; }
  const Region& clip() const { return m_clip; }
  bool valid() const { return m_surface != nullptr; }

  IntPoint to_surface(int x, int y) const { return m_dc.to_surface(x, y); }
  // The colour the device holds for a COLORREF (palette indices through the
  // selected palette, nearest colour on devices of fewer colours).
  Pixel device_colour(COLORREF colour) const;

  // Copies a colour into one pixel, clipped; no raster operation.
  void put(int x, int y, Pixel value);
  // Fills a rectangle of surface pixels with one colour, clipped.
  void fill_solid(const Rect& rect, Pixel value);

  // Pen pixels and spans through the context's ROP2, clipped.
  void plot_pen(int x, int y, Pixel pen);
  void span_pen(int y, int x0, int x1, Pixel pen);
  // A brush span through ROP2 (use_rop2) or as a plain copy (FillRect).
  void span_brush(int y, int x0, int x1, const BrushObject& brush, bool use_rop2);
  // Fills a rectangle of surface pixels with a brush.
  void fill_brush(const Rect& rect, const BrushObject& brush, bool use_rop2);

  // The brush's colour at a surface pixel, with the brush origin applied;
  // answers false where a hatched brush shows its background and the
  // background mode is TRANSPARENT (nothing drawn).
  bool brush_pixel(const BrushObject& brush, int x, int y, Pixel& out) const;

  // After writing a result computed by a raster operation: the colour the
  // device can hold.
  Pixel representable(Pixel value) const;

 private:
  DeviceContext& m_dc;
  Surface* m_surface;
  Region m_clip;
};

}  // namespace pnv::gdi
