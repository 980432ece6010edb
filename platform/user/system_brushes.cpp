#include "system_brushes.h"

#include <array>

#include "display.h"
#include "gdi_object.h"

namespace pnv::user {
namespace {

struct Cached {
  COLORREF colour = 0;
  HBRUSH brush = 0;
};

std::array<Cached, PNV_SYSCOLOR_COUNT>& cache() {
  static std::array<Cached, PNV_SYSCOLOR_COUNT> c;
  return c;
}

}  // namespace

HBRUSH sys_brush(int index) {
  if (index < 0 || index >= PNV_SYSCOLOR_COUNT) return 0;
  Cached& slot = cache()[static_cast<size_t>(index)];
  const COLORREF colour = GetSysColor(index);
  if (slot.brush == 0 || slot.colour != colour) {
    // A brush of an earlier colour stays alive: a context may still hold it.
    slot.brush = CreateSolidBrush(colour);
    slot.colour = colour;
    if (gdi::GdiObject* object = gdi::find_object(slot.brush)) object->mark_stock();
  }
  return slot.brush;
}

HBRUSH brush_from_class_value(HBRUSH value) {
  if (value != 0 && value <= PNV_SYSCOLOR_COUNT) return sys_brush(value - 1);
  return value;
}

}  // namespace pnv::user
