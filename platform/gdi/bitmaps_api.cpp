// Device bitmaps: creation, their bits, and loading them from resources.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "bitmap_internal.h"
#include "device_context.h"
#include "dib_codec.h"
#include "gdi_guard.h"
#include "gdi_objects.h"
#include "kernel.h"
#include "raster_names.h"

namespace pnv::gdi {

namespace {

constexpr int kMaxSide = 32767;
// Refuse bitmaps whose pixels would take more than this.
constexpr size_t kMaxBytes = size_t{256} << 20;

}  // namespace

// Row length of GetBitmapBits and SetBitmapBits: whole 16-bit words.
int bitmap_width_bytes(int width, int depth) {
  const long bits = static_cast<long>(width) * depth;
  return static_cast<int>(((bits + 15) / 16) * 2);
}

int BitmapObject::get_object(int size, void* out) const {
  BITMAP record{};
  record.bmType = 0;
  record.bmWidth = static_cast<INT16>(m_surface.width());
  record.bmHeight = static_cast<INT16>(m_surface.height());
  record.bmWidthBytes = static_cast<INT16>(bitmap_width_bytes(m_surface.width(), m_surface.depth()));
  record.bmPlanes = 1;
  record.bmBitsPixel = static_cast<BYTE>(m_surface.depth());
  record.bmBits = nullptr;
  return copy_record(&record, sizeof record, size, out);
}

// A new bitmap of the given depth (1, 4, 8 or 24), black; 0 when the size
// is out of range or memory runs out.
namespace {

bool bitmap_size_taken(int width, int height, int depth) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return false;
  return static_cast<size_t>(width) * 3 * static_cast<size_t>(height) <= kMaxBytes;
}

}  // namespace

HBITMAP new_bitmap(int width, int height, int depth) { return new_bitmap_with_bits(width, height, depth, nullptr); }

namespace {

// Values of the packed device format: 1 bit white = 1, 4 bits the standard
// colour index, 8 bits the system palette index, 24 bits blue, green, red.
uint32_t device_value(Pixel p, int depth) {
  switch (depth) {
    case 1:
      return p == kWhite ? 1u : 0u;
    case 4:
    case 8:
      return colour_index(depth, p);
    default:
      return p;
  }
}

Pixel from_device_value(uint32_t v, int depth) {
  switch (depth) {
    case 1:
      return v ? kWhite : kBlack;
    case 4:
    case 8:
      return indexed_colour(depth, v);
    default:
      return v & kPixelMask;
  }
}

// Copies whole rows, then the pixels of a last partial row; answers bytes.
LONG transfer_bits(Surface& s, LONG count, uint8_t* out, const uint8_t* in) {
  const int wb = bitmap_width_bytes(s.width(), s.depth());
  const LONG total = static_cast<LONG>(wb) * s.height();
  if (count > total) count = total;
  if (count <= 0) return 0;
  std::vector<uint8_t> row(static_cast<size_t>(wb));
  for (int y = 0; y < s.height() && static_cast<LONG>(y) * wb < count; ++y) {
    const LONG available = std::min<LONG>(wb, count - static_cast<LONG>(y) * wb);
    if (in != nullptr) {
      std::fill(row.begin(), row.end(), 0);
      std::memcpy(row.data(), in + static_cast<size_t>(y) * wb, static_cast<size_t>(available));
      for (int x = 0; x < s.width(); ++x) {
        // Only pixels whose bits were all given are changed.
        if ((static_cast<long>(x + 1) * s.depth() + 7) / 8 > available) break;
        s.set_pixel(x, y, from_device_value(dib_read_value(row.data(), x, s.depth()), s.depth()));
      }
    } else {
      std::fill(row.begin(), row.end(), 0);
      for (int x = 0; x < s.width(); ++x)
        dib_write_value(row.data(), x, s.depth(), device_value(s.pixel(x, y), s.depth()));
      std::memcpy(out + static_cast<size_t>(y) * wb, row.data(), static_cast<size_t>(available));
    }
  }
  return count;
}

}  // namespace

// The bitmap is complete, bits and all, before it enters the table, so a
// failure on the way leaves nothing behind.
HBITMAP new_bitmap_with_bits(int width, int height, int depth, const void* bits) {
  if (!bitmap_size_taken(width, height, depth)) return 0;
  try {
    auto bitmap = std::make_unique<BitmapObject>(width, height, depth);
    if (bits != nullptr) {
      transfer_bits(bitmap->surface(), static_cast<LONG>(bitmap_width_bytes(width, depth)) * height, nullptr,
                    static_cast<const uint8_t*>(bits));
    }
    return add_object(std::move(bitmap));
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

}  // namespace pnv::gdi

using namespace pnv::gdi;

extern "C" {

PNV_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void FAR* bits) noexcept {
  return pnv::guarded(0, [&]() -> HBITMAP {
    if (planes == 0 || bits_per_pixel == 0 || planes > 32 || bits_per_pixel > 32) return 0;
    return new_bitmap_with_bits(width, height, static_cast<int>(planes * bits_per_pixel), bits);
  });
}

PNV_API HBITMAP CreateBitmapIndirect(const BITMAP FAR* bitmap) noexcept {
  return pnv::guarded(0, [&]() -> HBITMAP {
    if (bitmap == nullptr) return 0;
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
  });
}

PNV_API HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) noexcept {
  return with_dc(handle, 0, [&](DeviceContext& dc) -> HBITMAP { return new_bitmap(width, height, dc.depth()); });
}

PNV_API LONG GetBitmapBits(HBITMAP handle, LONG count, void FAR* bits) noexcept {
  return with_object<BitmapObject>(handle, 0, [&](BitmapObject& bitmap) -> LONG {
    if (bits == nullptr) return 0;
    return transfer_bits(bitmap.surface(), count, static_cast<uint8_t*>(bits), nullptr);
  });
}

PNV_API LONG SetBitmapBits(HBITMAP handle, DWORD count, const void FAR* bits) noexcept {
  return with_object<BitmapObject>(handle, 0, [&](BitmapObject& bitmap) -> LONG {
    if (bits == nullptr) return 0;
    const LONG n = count > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<LONG>(count);
    return transfer_bits(bitmap.surface(), n, nullptr, static_cast<const uint8_t*>(bits));
  });
}

PNV_API HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) noexcept {
  return pnv::guarded(0, [&]() -> HBITMAP {
    const HRSRC found = FindResource(instance, name, RT_BITMAP);
    if (found == 0) return 0;
    const DWORD size = SizeofResource(instance, found);
    const HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == 0) return 0;
    const auto* info = static_cast<const BITMAPINFO*>(LockResource(loaded));
    // The resource goes back however the bitmap's making ends (a failing
    // allocator throws out of it).
    struct Release {
      HGLOBAL block;
      bool locked;
      ~Release() {
        if (locked) UnlockResource(block);
        FreeResource(block);
      }
    } release{loaded, info != nullptr};
    if (info != nullptr && size >= sizeof(BITMAPINFOHEADER) && info->bmiHeader.biSize >= sizeof(BITMAPINFOHEADER) &&
        info->bmiHeader.biSize <= size) {
      return create_bitmap_from_packed_dib(info, size);
    }
    return 0;
  });
}

}  // extern "C"
