// Creating, deleting and saving device contexts, and what they report of
// their device.
#include <cstring>
#include <memory>

#include "device_context.h"
#include "export_guard.h"
#include "gdi_objects.h"
#include "screen.h"
#include "stock_objects.h"

namespace pnv::gdi {

HDC new_dc(DcKind kind) {
  // The handle is known only once the context is in the table; the context
  // keeps it to mark the bitmaps it holds.
  auto owned = std::make_unique<DeviceContext>(kind);
  DeviceContext* dc = owned.get();
  const HDC handle = add_object(std::move(owned));
  if (handle == 0) return 0;
  dc->set_handle(handle);
  dc->select(*find_object(GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
  dc->select(*find_object(GetStockObject(WHITE_BRUSH)), GetStockObject(WHITE_BRUSH));
  dc->select(*find_object(GetStockObject(DEFAULT_PALETTE)), GetStockObject(DEFAULT_PALETTE));
  if (const HGDIOBJ font = GetStockObject(SYSTEM_FONT)) dc->select(*find_object(font), font);
  if (kind == DcKind::kMemory) dc->select(*find_object(stock_bitmap()), stock_bitmap());
  return handle;
}

}  // namespace pnv::gdi

using namespace pnv::gdi;

namespace {

bool names_display(LPCSTR driver) {
  if (driver == nullptr) return false;
  const char* expected = "DISPLAY";
  for (size_t i = 0;; ++i) {
    const char a = driver[i] >= 'a' && driver[i] <= 'z' ? static_cast<char>(driver[i] - 32) : driver[i];
    if (a != expected[i]) return false;
    if (a == '\0') return true;
  }
}

int screen_caps(int index) {
  const Surface& screen = pnv::display::screen_surface();
  const int depth = screen.depth();
  switch (index) {
    case DRIVERVERSION:
      return 0x030A;
    case TECHNOLOGY:
      return DT_RASDISPLAY;
    case HORZSIZE:
      return screen.width() * 254 / 960;  // millimetres at 96 pixels per inch
    case VERTSIZE:
      return screen.height() * 254 / 960;
    case HORZRES:
      return screen.width();
    case VERTRES:
      return screen.height();
    case BITSPIXEL:
      return depth == 4 ? 1 : depth;  // 16-colour screens are four planes of one bit
    case PLANES:
      return depth == 4 ? 4 : 1;
    case NUMBRUSHES:
    case NUMPENS:
      return -1;
    case NUMCOLORS:
      return depth == 24 ? -1 : depth == 8 ? 20 : 16;
    case PDEVICESIZE:
      return 0;
    case CLIPCAPS:
      return CP_RECTANGLE;
    case RASTERCAPS: {
      int caps = RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT |
                 RC_STRETCHDIB;
      if (depth == 8) caps |= RC_PALETTE;
      return caps;
    }
    case ASPECTX:
    case ASPECTY:
      return 36;
    case ASPECTXY:
      return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case SIZEPALETTE:
      return depth == 8 ? 256 : 0;
    case NUMRESERVED:
      return depth == 8 ? 20 : 0;
    case COLORRES:
      return depth == 8 ? 18 : 0;
    default:
      return 0;  // curve, line, polygon and text capabilities: none beyond the basics
  }
}

}  // namespace

extern "C" {

PNV_API HDC CreateDC(LPCSTR driver, LPCSTR, LPCSTR, const void FAR*) noexcept {
  return pnv::guarded(0, [&]() -> HDC { return names_display(driver) ? new_dc(DcKind::kScreen) : 0; });
}

PNV_API HDC CreateIC(LPCSTR driver, LPCSTR, LPCSTR, const void FAR*) noexcept {
  return pnv::guarded(0, [&]() -> HDC { return names_display(driver) ? new_dc(DcKind::kInformation) : 0; });
}

PNV_API HDC CreateCompatibleDC(HDC reference) noexcept {
  return pnv::guarded(0, [&]() -> HDC {
    if (reference != 0 && find_dc(reference) == nullptr) return 0;
    return new_dc(DcKind::kMemory);
  });
}

PNV_API BOOL DeleteDC(HDC handle) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (find_dc(handle) == nullptr) return FALSE;
    return remove_object(handle) ? TRUE : FALSE;
  });
}

PNV_API int SaveDC(HDC handle) noexcept {
  return pnv::guarded(0, [&]() -> int {
    DeviceContext* dc = find_dc(handle);
    return dc != nullptr ? dc->save() : 0;
  });
}

PNV_API BOOL RestoreDC(HDC handle, int saved) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    DeviceContext* dc = find_dc(handle);
    return dc != nullptr && dc->restore(saved) ? TRUE : FALSE;
  });
}

PNV_API int GetDeviceCaps(HDC handle, int index) noexcept {
  return pnv::guarded(0, [&]() -> int {
    if (find_dc(handle) == nullptr) return 0;
    return screen_caps(index);
  });
}

}  // extern "C"
