// Device bitmaps: creation, their bits, and loading them from resources.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "bitmap_internal.h"
#include "device_context.h"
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
HBITMAP new_bitmap(int width, int height, int depth) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return 0;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return 0;
  if (static_cast<size_t>(width) * 3 * static_cast<size_t>(height) > kMaxBytes) return 0;
  try {
    return add_object(std::make_unique<BitmapObject>(width, height, depth));
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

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

uint32_t packed_read(const uint8_t* row, int x, int depth) {
  switch (depth) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
      return x & 1 ? row[x >> 1] & 0x0Fu : row[x >> 1] >> 4;
    case 8:
      return row[x];
    default:
      return static_cast<uint32_t>(row[3 * x]) | (static_cast<uint32_t>(row[3 * x + 1]) << 8) |
             (static_cast<uint32_t>(row[3 * x + 2]) << 16);
  }
}

void packed_write(uint8_t* row, int x, int depth, uint32_t v) {
  switch (depth) {
    case 1:
      if (v) row[x >> 3] = static_cast<uint8_t>(row[x >> 3] | (0x80u >> (x & 7)));
      break;
    case 4:
      row[x >> 1] = static_cast<uint8_t>(row[x >> 1] | (x & 1 ? v & 0x0F : (v & 0x0F) << 4));
      break;
    case 8:
      row[x] = static_cast<uint8_t>(v);
      break;
    default:
      row[3 * x] = static_cast<uint8_t>(v);
      row[3 * x + 1] = static_cast<uint8_t>(v >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(v >> 16);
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
        s.set_pixel(x, y, from_device_value(packed_read(row.data(), x, s.depth()), s.depth()));
      }
    } else {
      std::fill(row.begin(), row.end(), 0);
      for (int x = 0; x < s.width(); ++x)
        packed_write(row.data(), x, s.depth(), device_value(s.pixel(x, y), s.depth()));
      std::memcpy(out + static_cast<size_t>(y) * wb, row.data(), static_cast<size_t>(available));
    }
  }
  return count;
}

}  // namespace

HBITMAP new_bitmap_with_bits(int width, int height, int depth, const void* bits) {
  const HBITMAP handle = new_bitmap(width, height, depth);
  auto* bitmap = find_as<BitmapObject>(handle);
  if (bitmap != nullptr && bits != nullptr) {
    transfer_bits(bitmap->surface(), static_cast<LONG>(bitmap_width_bytes(width, depth)) * height, nullptr,
                  static_cast<const uint8_t*>(bits));
  }
  return handle;
}

}  // namespace pnv::gdi

using namespace pnv::gdi;

extern "C" {

PNV_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void FAR* bits) {
  if (planes == 0 || bits_per_pixel == 0 || planes > 32 || bits_per_pixel > 32) return 0;
  return new_bitmap_with_bits(width, height, static_cast<int>(planes * bits_per_pixel), bits);
}

PNV_API HBITMAP CreateBitmapIndirect(const BITMAP FAR* bitmap) {
  if (bitmap == nullptr) return 0;
  return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

PNV_API HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
  DeviceContext* dc = find_dc(handle);
  if (dc == nullptr) return 0;
  return new_bitmap(width, height, dc->depth());
}

PNV_API LONG GetBitmapBits(HBITMAP handle, LONG count, void FAR* bits) {
  auto* bitmap = find_as<BitmapObject>(handle);
  if (bitmap == nullptr || bits == nullptr) return 0;
  return transfer_bits(bitmap->surface(), count, static_cast<uint8_t*>(bits), nullptr);
}

PNV_API LONG SetBitmapBits(HBITMAP handle, DWORD count, const void FAR* bits) {
  auto* bitmap = find_as<BitmapObject>(handle);
  if (bitmap == nullptr || bits == nullptr) return 0;
  const LONG n = count > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<LONG>(count);
  return transfer_bits(bitmap->surface(), n, nullptr, static_cast<const uint8_t*>(bits));
}

PNV_API HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
  const HRSRC found = FindResource(instance, name, RT_BITMAP);
  if (found == 0) return 0;
  const DWORD size = SizeofResource(instance, found);
  const HGLOBAL loaded = LoadResource(instance, found);
  if (loaded == 0) return 0;
  HBITMAP result = 0;
  const auto* info = static_cast<const BITMAPINFO*>(LockResource(loaded));
  if (info != nullptr && size >= sizeof(BITMAPINFOHEADER) && info->bmiHeader.biSize >= sizeof(BITMAPINFOHEADER) &&
      info->bmiHeader.biSize <= size) {
    result = create_bitmap_from_packed_dib(info, size);
  }
  if (info != nullptr) UnlockResource(loaded);
  FreeResource(loaded);
  return result;
}

}  // extern "C"
