// Pens and brushes.
#include <memory>

#include "export_guard.h"
#include "gdi_objects.h"

namespace pnv::gdi {

int PenObject::get_object(int size, void* out) const { return copy_record(&m_pen, sizeof m_pen, size, out); }

int BrushObject::get_object(int size, void* out) const { return copy_record(&m_brush, sizeof m_brush, size, out); }

}  // namespace pnv::gdi

using namespace pnv::gdi;

namespace {

// Where a pattern brush's bitmap is read from; see CreatePatternBrush.
bool copy_pattern(HBITMAP source, BrushObject& brush) {
  auto* bitmap = find_as<BitmapObject>(source);
  if (bitmap == nullptr) return false;
  const Surface& s = bitmap->surface();
  if (s.width() < 1 || s.height() < 1) return false;
  std::array<Pixel, 64> cells{};
  // A bitmap smaller than 8 x 8 repeats to fill the cell.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) cells[static_cast<size_t>(y * 8 + x)] = s.pixel(x % s.width(), y % s.height());
  }
  brush.set_pattern(cells, s.depth() == 1);
  return true;
}

}  // namespace

extern "C" {

PNV_API HPEN CreatePenIndirect(const LOGPEN FAR* pen) noexcept {
  return pnv::guarded(0, [&]() -> HPEN {
    if (pen == nullptr || pen->lopnStyle > PS_INSIDEFRAME) return 0;
    LOGPEN copy = *pen;
    copy.lopnWidth.y = 0;
    if (copy.lopnWidth.x < 0) copy.lopnWidth.x = static_cast<INT16>(-copy.lopnWidth.x);
    return add_object(std::make_unique<PenObject>(copy));
  });
}

PNV_API HPEN CreatePen(int style, int width, COLORREF colour) noexcept {
  return pnv::guarded(0, [&]() -> HPEN {
    LOGPEN pen{static_cast<UINT>(style), POINT{static_cast<INT16>(width), 0}, colour};
    return style < 0 ? 0 : CreatePenIndirect(&pen);
  });
}

PNV_API HBRUSH CreateBrushIndirect(const LOGBRUSH FAR* brush) noexcept {
  return pnv::guarded(0, [&]() -> HBRUSH {
    if (brush == nullptr) return 0;
    switch (brush->lbStyle) {
      case BS_SOLID:
      case BS_NULL:
        return add_object(std::make_unique<BrushObject>(*brush));
      case BS_HATCHED:
        if (brush->lbHatch < HS_HORIZONTAL || brush->lbHatch > HS_DIAGCROSS) return 0;
        return add_object(std::make_unique<BrushObject>(*brush));
      case BS_PATTERN: {
        auto object = std::make_unique<BrushObject>(*brush);
        if (!copy_pattern(static_cast<HBITMAP>(brush->lbHatch), *object)) return 0;
        return add_object(std::move(object));
      }
      default:
        return 0;  // indexed and DIB pattern brushes are not offered
    }
  });
}

PNV_API HBRUSH CreateSolidBrush(COLORREF colour) noexcept {
  return pnv::guarded(0, [&]() -> HBRUSH {
    LOGBRUSH brush{BS_SOLID, colour, 0};
    return CreateBrushIndirect(&brush);
  });
}

PNV_API HBRUSH CreateHatchBrush(int hatch, COLORREF colour) noexcept {
  return pnv::guarded(0, [&]() -> HBRUSH {
    LOGBRUSH brush{BS_HATCHED, colour, static_cast<INT16>(hatch)};
    return CreateBrushIndirect(&brush);
  });
}

PNV_API HBRUSH CreatePatternBrush(HBITMAP pattern) noexcept {
  return pnv::guarded(0, [&]() -> HBRUSH {
    LOGBRUSH brush{BS_PATTERN, 0, static_cast<INT16>(pattern)};
    return CreateBrushIndirect(&brush);
  });
}

}  // extern "C"
