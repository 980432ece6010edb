// Screenshots of the screen or of a part of it, and pictures of pixel areas
// that hosts and tools hold.
#include <cstring>
#include <string>

#include "display.h"
#include "export_guard.h"
#include "png_writer.h"
#include "screen.h"

extern "C" {

PNV_API BOOL PnvDisplayScreenshot(const char* host_path) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    const pnv::raster::Surface& screen = pnv::display::screen_surface();
    return pnv::raster::write_png(host_path, screen, pnv::raster::Rect{0, 0, screen.width(), screen.height()}) ? TRUE
                                                                                                               : FALSE;
  });
}

PNV_API BOOL PnvDisplayScreenshotRect(const char* host_path, const RECT* rect) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (rect == nullptr) return FALSE;
    const pnv::raster::Rect r{rect->left, rect->top, rect->right, rect->bottom};
    return pnv::raster::write_png(host_path, pnv::display::screen_surface(), r) ? TRUE : FALSE;
  });
}

PNV_API BOOL PnvDisplayWritePng(const char* host_path, const BYTE* bits, DWORD width, DWORD height, DWORD stride,
                                char* reason, UINT reason_size) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    std::string why;
    const bool written =
        pnv::raster::write_png_bgr(host_path, bits, width, height, -static_cast<ptrdiff_t>(stride), &why);
    if (!written && reason != nullptr && reason_size > 0) {
      const size_t n = std::min<size_t>(why.size(), reason_size - 1);
      std::memcpy(reason, why.data(), n);
      reason[n] = '\0';
    }
    return written ? TRUE : FALSE;
  });
}

}  // extern "C"
