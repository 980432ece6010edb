#include "blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "raster_names.h"
#include "raster_ops.h"

namespace pnv::gdi {

namespace {

// Which source columns (or rows) land on destination index i of n when
// `size` source pixels are spread over n: the block [first, last).
struct Span {
  int first;
  int last;
};

Span source_span(int i, int n, int size) {
  const int64_t first = static_cast<int64_t>(i) * size / n;
  int64_t last = static_cast<int64_t>(i + 1) * size / n;
  if (last <= first) last = first + 1;
  return Span{static_cast<int>(first), static_cast<int>(last)};
}

class SourceReader {
 public:
  SourceReader(const BlitSource& source, int dst_width, int dst_height, int stretch_mode)
      : m_source(source),
        m_dst_width(dst_width),
        m_dst_height(dst_height),
        m_combine(stretch_mode == BLACKONWHITE   ? 1
                  : stretch_mode == WHITEONBLACK ? 2
                                                 : 0) {}

  // The source pixel (or the combination of the block of them) for
  // destination offset (i, j); false when it lies outside the surface.
  bool read(int i, int j, Pixel& out) const {
    const Span xs = source_span(i, m_dst_width, m_source.rect.width());
    const Span ys = source_span(j, m_dst_height, m_source.rect.height());
    const bool shrink = (xs.last - xs.first) > 1 || (ys.last - ys.first) > 1;
    if (!shrink || m_combine == 0) return pixel_at(xs.first, ys.first, out);
    bool any = false;
    Pixel combined = m_combine == 1 ? kPixelMask : 0;
    for (int y = ys.first; y < ys.last; ++y) {
      for (int x = xs.first; x < xs.last; ++x) {
        Pixel p;
        if (!pixel_at(x, y, p)) continue;
        combined = m_combine == 1 ? (combined & p) : (combined | p);
        any = true;
      }
    }
    out = combined;
    return any;
  }

 private:
  bool pixel_at(int x, int y, Pixel& out) const {
    const Rect& r = m_source.rect;
    const int sx = m_source.mirror_x ? r.right - 1 - x : r.left + x;
    const int sy = m_source.mirror_y ? r.bottom - 1 - y : r.top + y;
    if (!m_source.surface->contains(sx, sy)) return false;
    out = m_source.surface->pixel(sx, sy);
    return true;
  }

  const BlitSource& m_source;
  int m_dst_width;
  int m_dst_height;
  int m_combine;  // 0 pick one, 1 AND, 2 OR
};

// A plain copy between surfaces that hold the same colours: whole rows.
bool try_row_copy(Painter& painter, const Rect& dst, const BlitSource& source, unsigned index) {
  if (index != 0xCC || source.mirror_x || source.mirror_y) return false;
  if (source.rect.width() != dst.width() || source.rect.height() != dst.height()) return false;
  const int sd = source.surface->depth();
  const int dd = painter.surface().depth();
  if (!(sd == dd || (dd == 24 && sd != 1))) return false;
  Surface& target = painter.surface();
  const int dx = source.rect.left - dst.left;
  const int dy = source.rect.top - dst.top;
  const Rect src_bounds = offset(Rect{0, 0, source.surface->width(), source.surface->height()}, -dx, -dy);
  for (const Rect& c : painter.clip().rects()) {
    const Rect r = intersect(intersect(c, dst), src_bounds);
    if (r.empty()) continue;
    const size_t bytes = 3 * static_cast<size_t>(r.width());
    const bool whole_rows = r.left == 0 && dx == 0 && r.width() == target.width() &&
                            source.surface->width() == target.width() && source.surface->stride() == target.stride();
    if (whole_rows) {
      // Full rows of equal layout lie end to end: one move for the block.
      const size_t span = static_cast<size_t>(r.height() - 1) * target.stride() + bytes;
      std::memmove(target.row(r.top), source.surface->row(r.top + dy), span);
      continue;
    }
    // Rows are walked away from the overlap when both areas share a surface.
    const bool upwards = source.surface == &target && dy < 0;
    for (int k = 0; k < r.height(); ++k) {
      const int y = upwards ? r.bottom - 1 - k : r.top + k;
      uint8_t* to = target.row(y) + 3 * static_cast<size_t>(r.left);
      const uint8_t* from = source.surface->row(y + dy) + 3 * static_cast<size_t>(r.left + dx);
      std::memmove(to, from, bytes);
    }
  }
  return true;
}

// A scaled plain copy that picks one source pixel per destination pixel
// (enlarging, or shrinking by dropping): the source column of every
// destination column is worked out once.
bool try_scaled_copy(Painter& painter, const Rect& dst, const BlitSource& source, unsigned index, int stretch_mode) {
  if (index != 0xCC || source.surface == &painter.surface()) return false;
  const int sd = source.surface->depth();
  const int dd = painter.surface().depth();
  if (!(sd == dd || (dd == 24 && sd != 1))) return false;
  const bool shrinks = source.rect.width() > dst.width() || source.rect.height() > dst.height();
  if (shrinks && stretch_mode != COLORONCOLOR) return false;
  Surface& target = painter.surface();
  const Surface& from = *source.surface;
  std::vector<int> columns(static_cast<size_t>(dst.width()));
  for (int i = 0; i < dst.width(); ++i) {
    const int k = source_span(i, dst.width(), source.rect.width()).first;
    columns[static_cast<size_t>(i)] = source.mirror_x ? source.rect.right - 1 - k : source.rect.left + k;
  }
  for (const Rect& c : painter.clip().rects()) {
    const Rect r = intersect(c, dst);
    for (int y = r.top; y < r.bottom; ++y) {
      const int k = source_span(y - dst.top, dst.height(), source.rect.height()).first;
      const int sy = source.mirror_y ? source.rect.bottom - 1 - k : source.rect.top + k;
      if (sy < 0 || sy >= from.height()) continue;
      const uint8_t* in = from.row(sy);
      uint8_t* out = target.row(y);
      for (int x = r.left; x < r.right; ++x) {
        const int sx = columns[static_cast<size_t>(x - dst.left)];
        if (sx < 0 || sx >= from.width()) continue;
        std::memcpy(out + 3 * static_cast<size_t>(x), in + 3 * static_cast<size_t>(sx), 3);
      }
    }
  }
  return true;
}

}  // namespace

void blit(Painter& painter, const Rect& dst, const BlitSource* source_in, unsigned long rop) {
  if (!painter.valid() || dst.empty()) return;
  const unsigned index = rop3_index(rop);
  const bool uses_source = rop3_uses_source(index);
  if (uses_source && (source_in == nullptr || source_in->surface == nullptr)) return;
  if (uses_source && try_row_copy(painter, dst, *source_in, index)) return;
  const int stretch_mode = painter.dc().state().stretch_mode;
  // Dropping lines (COLORONCOLOR and STRETCH_DELETESCANS are the same mode).
  if (uses_source && try_scaled_copy(painter, dst, *source_in, index, stretch_mode)) return;

  // A source on the destination surface is read from a copy, so overlapping
  // areas see the pixels as they were.
  std::unique_ptr<Surface> snapshot;
  BlitSource source;
  if (uses_source) {
    source = *source_in;
    if (source.surface == &painter.surface()) {
      snapshot = std::make_unique<Surface>(*source.surface);
      source.surface = snapshot.get();
    }
  }
  DeviceContext& dc = painter.dc();
  Surface& target = painter.surface();
  const int dst_depth = target.depth();
  const int src_depth = uses_source ? source.surface->depth() : dst_depth;
  const Pixel mono_black = painter.device_colour(dc.state().text_colour);
  const Pixel mono_white = painter.device_colour(dc.state().bk_colour);
  const auto* brush = find_as<BrushObject>(dc.state().brush);
  const bool uses_pattern = rop3_uses_pattern(index);
  const SourceReader reader(source, dst.width(), dst.height(), dc.state().stretch_mode);

  for (const Rect& c : painter.clip().rects()) {
    const Rect r = intersect(c, dst);
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        Pixel s = 0;
        if (uses_source) {
          if (!reader.read(x - dst.left, y - dst.top, s)) continue;
          if (src_depth == 1 && dst_depth != 1) {
            s = s == kBlack ? mono_black : mono_white;
          } else if (src_depth != 1 && dst_depth == 1) {
            s = source.mono_by_brightness ? nearest_for_depth(1, s) : s == source.background ? kWhite : kBlack;
          }
        }
        Pixel p = 0;
        if (uses_pattern) {
          if (brush == nullptr || !painter.brush_pixel(*brush, x, y, p)) {
            if (brush == nullptr || brush->brush().lbStyle == BS_NULL) continue;
            p = mono_white;  // hatch background in a transparent context
          }
        }
        const Pixel d = target.pixel(x, y);
        target.set_pixel(x, y, apply_rop3_on_device(dst_depth, index, p, s, d));
      }
    }
  }
}

}  // namespace pnv::gdi
