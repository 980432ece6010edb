// Logical palettes and their realisation in the system palette of 8-bit
// screens.
#include <algorithm>
#include <memory>

#include "device_context.h"
#include "gdi_guard.h"
#include "gdi_objects.h"
#include "raster_names.h"
#include "screen.h"
#include "system_palette.h"

namespace pnv::gdi {

int PaletteObject::get_object(int size, void* out) const {
  const WORD count = static_cast<WORD>(m_entries.size());
  return copy_record(&count, sizeof count, size, out);
}

}  // namespace pnv::gdi

using namespace pnv::gdi;

namespace {

constexpr WORD kPaletteVersion = 0x300;
constexpr UINT kMaxEntries = 1024;

// Static slots are never given away; the free slots lie between them.
constexpr int kFirstFree = 10;
constexpr int kLastFree = 245;

int find_exact(const pnv::raster::SystemPalette& system, const PALETTEENTRY& e) {
  for (int i = 0; i < 256; ++i) {
    const PALETTEENTRY& s = system.entries[static_cast<size_t>(i)];
    if (system.in_use[static_cast<size_t>(i)] && s.peRed == e.peRed && s.peGreen == e.peGreen && s.peBlue == e.peBlue)
      return i;
  }
  return -1;
}

int take_free_slot(pnv::raster::SystemPalette& system) {
  for (int i = kFirstFree; i <= kLastFree; ++i) {
    if (!system.in_use[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

// Maps each entry into the system palette: explicit entries name their slot,
// others reuse a slot of the same colour (unless they ask not to collapse)
// or take a free one, else settle for the nearest. Answers the slots taken.
UINT realise(PaletteObject& palette) {
  pnv::raster::SystemPalette& system = pnv::raster::system_palette();
  UINT changed = 0;
  palette.mapping().assign(palette.entries().size(), 0);
  for (size_t i = 0; i < palette.entries().size(); ++i) {
    const PALETTEENTRY& e = palette.entries()[i];
    int slot = -1;
    if (e.peFlags & PC_EXPLICIT) {
      slot = e.peRed;  // the low byte of the index
    } else {
      if ((e.peFlags & (PC_NOCOLLAPSE | PC_RESERVED)) == 0) slot = find_exact(system, e);
      if (slot < 0) {
        slot = take_free_slot(system);
        if (slot >= 0) {
          system.entries[static_cast<size_t>(slot)] = PALETTEENTRY{e.peRed, e.peGreen, e.peBlue, 0};
          system.in_use[static_cast<size_t>(slot)] = true;
          ++changed;
        } else {
          slot = pnv::raster::nearest_system_index(pixel_from_rgb(e.peRed, e.peGreen, e.peBlue));
        }
      }
    }
    palette.mapping()[i] = static_cast<uint8_t>(slot);
  }
  if (changed != 0) pnv::raster::system_palette_changed();
  return changed;
}

int nearest_entry(const std::vector<PALETTEENTRY>& entries, Pixel value) {
  int best = 0;
  int best_distance = 1 << 30;
  for (size_t i = 0; i < entries.size(); ++i) {
    const PALETTEENTRY& e = entries[i];
    const int dr = e.peRed - static_cast<int>((value >> 16) & 0xFF);
    const int dg = e.peGreen - static_cast<int>((value >> 8) & 0xFF);
    const int db = e.peBlue - static_cast<int>(value & 0xFF);
    const int d = dr * dr + dg * dg + db * db;
    if (d < best_distance) {
      best_distance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

extern "C" {

PNV_API HPALETTE CreatePalette(const LOGPALETTE FAR* palette) noexcept {
  return pnv::guarded(0, [&]() -> HPALETTE {
    if (palette == nullptr || palette->palVersion != kPaletteVersion) return 0;
    if (palette->palNumEntries == 0 || palette->palNumEntries > kMaxEntries) return 0;
    std::vector<PALETTEENTRY> entries(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return add_object(std::make_unique<PaletteObject>(std::move(entries)));
  });
}

PNV_API HPALETTE SelectPalette(HDC handle, HPALETTE palette_handle, BOOL) noexcept {
  return with_dc(handle, 0, [&](DeviceContext& dc) -> HPALETTE {
    auto* palette = find_as<PaletteObject>(palette_handle);
    if (palette == nullptr) return 0;
    return dc.select(*palette, palette_handle);
  });
}

PNV_API UINT RealizePalette(HDC handle) noexcept {
  return with_dc(handle, 0, [&](DeviceContext& dc) -> UINT {
    auto* palette = find_as<PaletteObject>(dc.state().palette);
    if (palette == nullptr || pnv::display::screen_depth() != 8) return 0;
    return realise(*palette);
  });
}

PNV_API UINT GetPaletteEntries(HPALETTE handle, UINT start, UINT count, PALETTEENTRY FAR* out) noexcept {
  return with_object<PaletteObject>(handle, 0, [&](PaletteObject& palette) -> UINT {
    const UINT size = static_cast<UINT>(palette.entries().size());
    if (out == nullptr) return size;
    if (start >= size) return 0;
    const UINT n = std::min<UINT>(count, size - start);
    std::copy_n(palette.entries().begin() + start, n, out);
    return n;
  });
}

PNV_API UINT SetPaletteEntries(HPALETTE handle, UINT start, UINT count, const PALETTEENTRY FAR* in) noexcept {
  return with_object<PaletteObject>(handle, 0, [&](PaletteObject& palette) -> UINT {
    if (in == nullptr) return 0;
    const UINT size = static_cast<UINT>(palette.entries().size());
    if (start >= size) return 0;
    const UINT n = std::min<UINT>(count, size - start);
    std::copy_n(in, n, palette.entries().begin() + start);
    return n;
  });
}

PNV_API UINT GetSystemPaletteEntries(HDC handle, UINT start, UINT count, PALETTEENTRY FAR* out) noexcept {
  return pnv::guarded(0, [&]() -> UINT {
    if (find_dc(handle) == nullptr || pnv::display::screen_depth() != 8) return 0;
    if (out == nullptr) return 256;
    if (start >= 256) return 0;
    const UINT n = std::min<UINT>(count, 256 - start);
    const auto& entries = pnv::raster::system_palette().entries;
    std::copy_n(entries.begin() + start, n, out);
    return n;
  });
}

PNV_API UINT GetNearestPaletteIndex(HPALETTE handle, COLORREF colour) noexcept {
  return with_object<PaletteObject>(handle, 0, [&](PaletteObject& palette) -> UINT {
    if (palette.entries().empty()) return 0;
    if ((colour >> 24) == 1) return std::min<UINT>(LOWORD(colour), static_cast<UINT>(palette.entries().size() - 1));
    return static_cast<UINT>(nearest_entry(palette.entries(), pixel_from_colorref(colour & 0xFFFFFFu)));
  });
}

}  // extern "C"
