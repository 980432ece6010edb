// Region objects and the clip region of a context.
#include <memory>

#include "gdi_guard.h"
#include "painter.h"
#include "raster_ops.h"

using namespace pnv::gdi;

namespace {

Rect ordered(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  return Rect{left, top, right, bottom};
}

Region* region_of(HRGN handle) {
  auto* object = find_as<RegionObject>(handle);
  return object != nullptr ? &object->region() : nullptr;
}

// The clip as it stands, in device coordinates: the selected one, or the
// whole device.
Region current_clip(const DeviceContext& dc) {
  if (dc.state().clip) return *dc.state().clip;
  const Surface* s = dc.surface();
  const Rect whole = dc.dc_kind() == DcKind::kWindow ? Rect{0, 0, dc.area().width(), dc.area().height()}
                     : s != nullptr                  ? Rect{0, 0, s->width(), s->height()}
                                                     : Rect{};
  return Region(whole);
}

Rect device_rect(const DeviceContext& dc, int left, int top, int right, int bottom) {
  const DcState& s = dc.state();
  const int dx = s.viewport_org.x - s.window_org.x;
  const int dy = s.viewport_org.y - s.window_org.y;
  return ordered(left + dx, top + dy, right + dx, bottom + dy);
}

int clip_with(HDC handle, const Rect& logical_box, Region::Op op) {
  DeviceContext* dc = find_dc(handle);
  if (dc == nullptr) return ERROR;
  const Rect r = device_rect(*dc, logical_box.left, logical_box.top, logical_box.right, logical_box.bottom);
  dc->state().clip = Region::combine(current_clip(*dc), Region(r), op);
  return dc->state().clip->kind();
}

bool paint_region(HDC handle, HRGN region_handle, const BrushObject* brush, bool invert) {
  DeviceContext* dc = find_dc(handle);
  Region* region = region_of(region_handle);
  if (dc == nullptr || region == nullptr || (!invert && brush == nullptr)) return false;
  Painter painter(*dc);
  if (!painter.valid()) return false;
  const IntPoint origin = painter.to_surface(0, 0);
  for (const Rect& r : region->rects()) {
    const Rect target = offset(r, origin.x, origin.y);
    if (invert) {
      for (int y = target.top; y < target.bottom; ++y) {
        for (int x = target.left; x < target.right; ++x) {
          if (!painter.clip().contains(x, y)) continue;
          Surface& surface = painter.surface();
          surface.set_pixel(x, y, apply_rop2_on_device(surface.depth(), R2_NOT, 0, surface.pixel(x, y)));
        }
      }
    } else {
      painter.fill_brush(target, *brush, true);
    }
  }
  return true;
}

}  // namespace

extern "C" {

PNV_API HRGN CreateRectRgn(int left, int top, int right, int bottom) noexcept {
  return pnv::guarded(0, [&]() -> HRGN {
    return add_object(std::make_unique<RegionObject>(Region(ordered(left, top, right, bottom))));
  });
}

PNV_API HRGN CreateRectRgnIndirect(const RECT FAR* rect) noexcept {
  return pnv::guarded(0, [&]() -> HRGN {
    return rect != nullptr ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : 0;
  });
}

PNV_API void SetRectRgn(HRGN handle, int left, int top, int right, int bottom) noexcept {
  pnv::guarded([&] {
    if (Region* region = region_of(handle)) *region = Region(ordered(left, top, right, bottom));
  });
}

PNV_API int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode) noexcept {
  return pnv::guarded(ERROR, [&]() -> int {
    Region* out = region_of(destination);
    Region* first = region_of(a);
    if (out == nullptr || first == nullptr) return ERROR;
    if (mode == RGN_COPY) {
      *out = *first;
      return out->kind();
    }
    Region* second = region_of(b);
    if (second == nullptr) return ERROR;
    Region::Op op;
    switch (mode) {
      case RGN_AND:
        op = Region::Op::kAnd;
        break;
      case RGN_OR:
        op = Region::Op::kOr;
        break;
      case RGN_XOR:
        op = Region::Op::kXor;
        break;
      case RGN_DIFF:
        op = Region::Op::kDiff;
        break;
      default:
        return ERROR;
    }
    *out = Region::combine(*first, *second, op);
    return out->kind();
  });
}

PNV_API BOOL EqualRgn(HRGN a, HRGN b) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    Region* first = region_of(a);
    Region* second = region_of(b);
    return first != nullptr && second != nullptr && first->same_area(*second) ? TRUE : FALSE;
  });
}

PNV_API int OffsetRgn(HRGN handle, int dx, int dy) noexcept {
  return pnv::guarded(ERROR, [&]() -> int {
    Region* region = region_of(handle);
    if (region == nullptr) return ERROR;
    region->offset(dx, dy);
    return region->kind();
  });
}

PNV_API int GetRgnBox(HRGN handle, RECT FAR* box) noexcept {
  return pnv::guarded(ERROR, [&]() -> int {
    Region* region = region_of(handle);
    if (region == nullptr || box == nullptr) return ERROR;
    const Rect b = region->bounds();
    *box = RECT{static_cast<INT16>(b.left), static_cast<INT16>(b.top), static_cast<INT16>(b.right),
                static_cast<INT16>(b.bottom)};
    return region->kind();
  });
}

PNV_API BOOL PtInRegion(HRGN handle, int x, int y) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    Region* region = region_of(handle);
    return region != nullptr && region->contains(x, y) ? TRUE : FALSE;
  });
}

PNV_API BOOL RectInRegion(HRGN handle, const RECT FAR* rect) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    Region* region = region_of(handle);
    if (region == nullptr || rect == nullptr) return FALSE;
    return region->overlaps(ordered(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
  });
}

PNV_API BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) noexcept {
  return pnv::guarded(
      FALSE, [&]() -> BOOL { return paint_region(dc, region, find_as<BrushObject>(brush), false) ? TRUE : FALSE; });
}

PNV_API BOOL PaintRgn(HDC dc, HRGN region) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    DeviceContext* context = find_dc(dc);
    if (context == nullptr) return FALSE;
    return paint_region(dc, region, find_as<BrushObject>(context->state().brush), false) ? TRUE : FALSE;
  });
}

PNV_API BOOL InvertRgn(HDC dc, HRGN region) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL { return paint_region(dc, region, nullptr, true) ? TRUE : FALSE; });
}

PNV_API int SelectClipRgn(HDC handle, HRGN region_handle) noexcept {
  return with_dc(handle, ERROR, [&](DeviceContext& dc) -> int {
    if (region_handle == 0) {
      dc.state().clip.reset();
      return current_clip(dc).kind();
    }
    Region* region = region_of(region_handle);
    if (region == nullptr) return ERROR;
    dc.state().clip = *region;
    return region->kind();
  });
}

PNV_API int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) noexcept {
  return pnv::guarded(ERROR, [&]() -> int { return clip_with(dc, Rect{left, top, right, bottom}, Region::Op::kAnd); });
}

PNV_API int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) noexcept {
  return pnv::guarded(ERROR, [&]() -> int { return clip_with(dc, Rect{left, top, right, bottom}, Region::Op::kDiff); });
}

PNV_API int OffsetClipRgn(HDC handle, int dx, int dy) noexcept {
  return with_dc(handle, ERROR, [&](DeviceContext& dc) -> int {
    Region clip = current_clip(dc);
    clip.offset(dx, dy);
    dc.state().clip = clip;
    return clip.kind();
  });
}

PNV_API int GetClipBox(HDC handle, RECT FAR* rect) noexcept {
  return with_dc(handle, ERROR, [&](DeviceContext& dc) -> int {
    if (rect == nullptr) return ERROR;
    // What can really be drawn: the clip together with the visible area.
    Region visible = dc.effective_clip();
    const IntPoint origin = dc.to_surface(0, 0);
    visible.offset(-origin.x, -origin.y);
    const Rect b = visible.bounds();
    *rect = RECT{static_cast<INT16>(b.left), static_cast<INT16>(b.top), static_cast<INT16>(b.right),
                 static_cast<INT16>(b.bottom)};
    return visible.kind();
  });
}

PNV_API BOOL PtVisible(HDC handle, int x, int y) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    const IntPoint p = dc.to_surface(x, y);
    return dc.effective_clip().contains(p.x, p.y) ? TRUE : FALSE;
  });
}

PNV_API BOOL RectVisible(HDC handle, const RECT FAR* rect) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    if (rect == nullptr) return FALSE;
    const IntPoint a = dc.to_surface(rect->left, rect->top);
    const IntPoint b = dc.to_surface(rect->right, rect->bottom);
    return dc.effective_clip().overlaps(ordered(a.x, a.y, b.x, b.y)) ? TRUE : FALSE;
  });
}

}  // extern "C"
