#include "stock_objects.h"

#include <array>
#include <memory>
#include <mutex>

#include "export_guard.h"
#include "gdi_objects.h"
#include "system_palette.h"

namespace pnv::gdi {

namespace {

constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

std::unique_ptr<GdiObject> make_brush(UINT style, COLORREF colour) {
  return std::make_unique<BrushObject>(LOGBRUSH{style, colour, 0});
}

std::unique_ptr<GdiObject> make_pen(UINT style, COLORREF colour) {
  return std::make_unique<PenObject>(LOGPEN{style, POINT{0, 0}, colour});
}

std::unique_ptr<GdiObject> make_default_palette() {
  const PALETTEENTRY* statics = raster::static_colours();
  return std::make_unique<PaletteObject>(std::vector<PALETTEENTRY>(statics, statics + 20));
}

std::unique_ptr<GdiObject> make_stock(int index) {
  switch (index) {
    case WHITE_BRUSH:
      return make_brush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH:
      return make_brush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH:
      return make_brush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH:
      return make_brush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH:
      return make_brush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH:
      return make_brush(BS_NULL, 0);
    case WHITE_PEN:
      return make_pen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN:
      return make_pen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN:
      return make_pen(PS_NULL, 0);
    case DEFAULT_PALETTE:
      return make_default_palette();
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
      if (StockFontMaker maker = stock_font_maker()) return maker(index);
      return nullptr;
    default:
      return nullptr;
  }
}

struct StockTable {
  std::mutex lock;
  std::array<HGDIOBJ, kStockCount> handles{};
  HBITMAP bitmap = 0;
};

StockTable& stock() {
  static StockTable* table = new StockTable;
  return *table;
}

HGDIOBJ register_stock(std::unique_ptr<GdiObject> object) {
  if (!object) return 0;
  object->mark_stock();
  return add_object(std::move(object));
}

}  // namespace

HBITMAP stock_bitmap() {
  StockTable& t = stock();
  std::lock_guard guard(t.lock);
  if (t.bitmap == 0) {
    auto bitmap = std::make_unique<BitmapObject>(1, 1, 1);
    bitmap->surface().fill(0);  // black, as a fresh monochrome bitmap is
    t.bitmap = register_stock(std::move(bitmap));
  }
  return t.bitmap;
}

}  // namespace pnv::gdi

extern "C" PNV_API HGDIOBJ GetStockObject(int index) noexcept {
  return pnv::guarded(0, [&]() -> HGDIOBJ {
    using namespace pnv::gdi;
    if (index < 0 || index >= kStockCount) return 0;
    StockTable& t = stock();
    std::lock_guard guard(t.lock);
    HGDIOBJ& slot = t.handles[static_cast<size_t>(index)];
    if (slot == 0) slot = register_stock(make_stock(index));
    return slot;
  });
}
