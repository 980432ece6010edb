// Moving device-independent bitmaps to and from device bitmaps and
// contexts: SetDIBits, GetDIBits, SetDIBitsToDevice, StretchDIBits and
// CreateDIBitmap.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "bitmap_internal.h"
#include "blit.h"
#include "dib_codec.h"
#include "gdi_guard.h"
#include "raster_names.h"
#include "rle_codec.h"
#include "screen.h"

namespace pnv::gdi {

namespace {

// Decodes image rows [top, top + rows) (0 = top of the image) of a DIB
// whose first stored row in `bits` is stored row `first_stored`.
void decode_rows(const DibLayout& layout, const std::vector<Pixel>& colours, const uint8_t* bits, int first_stored,
                 int top, int rows, Surface& out, int out_top) {
  for (int k = 0; k < rows; ++k) {
    const int y = top + k;
    const int stored = layout.top_down ? y : layout.height - 1 - y;
    const uint8_t* row = bits + static_cast<size_t>(stored - first_stored) * layout.stride;
    uint8_t* to = out.row(out_top + k);
    if (layout.bits == 24) {
      std::memcpy(to, row, 3 * static_cast<size_t>(layout.width));
      continue;
    }
    for (int x = 0; x < layout.width; ++x) out.set_pixel(x, out_top + k, colours[dib_read_value(row, x, layout.bits)]);
  }
}

// Stored rows [first, first + count) are available; which image rows that is.
void available_image_rows(const DibLayout& layout, int first, int count, int& top, int& bottom) {
  const int last = std::min(first + count, layout.height);
  first = std::max(first, 0);
  if (layout.top_down) {
    top = first;
    bottom = last;
  } else {
    top = layout.height - last;
    bottom = layout.height - first;
  }
  if (bottom < top) bottom = top;
}

// Writes the decoded DIB pixels into a device bitmap of any depth.
void store_into(Surface& target, const Surface& decoded, int top) {
  for (int y = 0; y < decoded.height(); ++y) {
    if (top + y < 0 || top + y >= target.height()) continue;
    for (int x = 0; x < decoded.width() && x < target.width(); ++x) {
      target.set_pixel(x, top + y, nearest_for_depth(target.depth(), decoded.pixel(x, y)));
    }
  }
}

// Compressed pixels are expanded into `storage` first; afterwards the DIB
// reads like an uncompressed one whose rows are all present. The runs take
// biSizeImage bytes, which a compressed header must state.
bool expand_compressed(const BITMAPINFOHEADER& h, DibLayout& layout, const void*& bits, UINT& start, UINT& lines,
                       std::vector<uint8_t>& storage) {
  if (layout.compression == BI_RGB) return true;
  if (h.biSizeImage == 0) return false;
  storage = rle_expand(static_cast<const uint8_t*>(bits), h.biSizeImage, layout);
  layout.compression = BI_RGB;
  bits = storage.data();
  start = 0;
  lines = static_cast<UINT>(layout.height);
  return true;
}

}  // namespace

int set_dib_rows_unguarded(DeviceContext* dc, Surface& target, UINT start, UINT lines, const void* bits,
                           const BITMAPINFO& info, UINT usage) {
  DibLayout layout;
  std::vector<uint8_t> expanded;
  if (bits == nullptr || !dib_layout(info.bmiHeader, layout)) return 0;
  if (!expand_compressed(info.bmiHeader, layout, bits, start, lines, expanded)) return 0;
  if (start >= static_cast<UINT>(layout.height)) return 0;
  int top = 0;
  int bottom = 0;
  available_image_rows(layout, static_cast<int>(start), static_cast<int>(lines), top, bottom);
  if (bottom <= top) return 0;
  const std::vector<Pixel> colours = dib_colours(info, layout, usage, dc);
  Surface decoded(layout.width, bottom - top, 24);
  decode_rows(layout, colours, static_cast<const uint8_t*>(bits), static_cast<int>(start), top, bottom - top, decoded,
              0);
  store_into(target, decoded, top);
  return bottom - top;
}

// Scratch memory for a large DIB can run out; that is a failed call, not an
// exception through the caller.
int set_dib_rows(DeviceContext* dc, Surface& target, UINT start, UINT lines, const void* bits, const BITMAPINFO& info,
                 UINT usage) {
  try {
    return set_dib_rows_unguarded(dc, target, start, lines, bits, info, usage);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

namespace {

// A 1-bit picture in black and white (either way round).
bool black_and_white(const BITMAPINFO& info, const DibLayout& layout) {
  if (layout.bits != 1 || layout.table_entries < 2) return false;
  const std::vector<Pixel> colours = dib_colours(info, layout, DIB_RGB_COLORS, nullptr);
  return (colours[0] == kBlack && colours[1] == kWhite) || (colours[0] == kWhite && colours[1] == kBlack);
}

}  // namespace

HBITMAP create_bitmap_from_packed_dib(const BITMAPINFO* info, DWORD size) {
  DibLayout layout;
  if (info == nullptr || !dib_layout(info->bmiHeader, layout)) return 0;
  const size_t table = static_cast<size_t>(layout.stored_entries) * sizeof(RGBQUAD);
  const size_t offset = info->bmiHeader.biSize + table;
  const size_t pixels =
      layout.compression == BI_RGB ? layout.stride * static_cast<size_t>(layout.height) : info->bmiHeader.biSizeImage;
  if (offset + pixels > size) return 0;
  // Black-and-white pictures (check marks, masks) become monochrome bitmaps,
  // which draw in the text and background colours of the target.
  const int depth = black_and_white(*info, layout) ? 1 : display::screen_depth();
  const HBITMAP handle = new_bitmap(layout.width, layout.height, depth);
  auto* bitmap = find_as<BitmapObject>(handle);
  if (bitmap == nullptr) return 0;
  set_dib_rows(nullptr, bitmap->surface(), 0, static_cast<UINT>(layout.height),
               reinterpret_cast<const uint8_t*>(info) + offset, *info, DIB_RGB_COLORS);
  return handle;
}

}  // namespace pnv::gdi

using namespace pnv::gdi;

namespace {

// Source rectangle given in DIB coordinates (y counted up from the bottom
// row for bottom-up DIBs), as top-down image pixels, with its mirroring.
struct DibRect {
  Rect rect;
  bool mirror_x;
  bool mirror_y;
};

DibRect image_rect(const DibLayout& layout, int x, int y, int width, int height) {
  DibRect r{signed_rect(x, y, width, height), width < 0, height < 0};
  if (!layout.top_down) {
    const int top = layout.height - r.rect.bottom;
    const int bottom = layout.height - r.rect.top;
    r.rect.top = top;
    r.rect.bottom = bottom;
  }
  return r;
}

// Uncompressed rows [first, first + count) of a bitmap, bottom row first
// unless the layout is top-down.
void encode_rows(const Surface& s, const DibLayout& layout, DibPalette& palette, int first, int count, uint8_t* out) {
  for (int k = 0; k < count; ++k) {
    const int stored = first + k;
    const int y = layout.top_down ? stored : layout.height - 1 - stored;
    uint8_t* row = out + static_cast<size_t>(k) * layout.stride;
    std::memset(row, 0, layout.stride);
    if (layout.bits == 24) {
      std::memcpy(row, s.row(y), 3 * static_cast<size_t>(layout.width));
      continue;
    }
    for (int x = 0; x < layout.width; ++x) dib_write_value(row, x, layout.bits, palette.index_of(s.pixel(x, y)));
  }
}

int draw_dib_unguarded(HDC handle, int x, int y, int width, int height, int src_x, int src_y, int src_width,
                       int src_height, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage,
                       DWORD rop, bool stretch) {
  DeviceContext* dc = find_dc(handle);
  DibLayout layout;
  std::vector<uint8_t> expanded;
  if (dc == nullptr || bits == nullptr || info == nullptr || !dib_layout(info->bmiHeader, layout)) return 0;
  if (!expand_compressed(info->bmiHeader, layout, bits, start, lines, expanded)) return 0;
  Painter painter(*dc);
  if (!painter.valid()) return 0;
  int top = 0;
  int bottom = 0;
  available_image_rows(layout, static_cast<int>(start), static_cast<int>(lines), top, bottom);
  if (bottom <= top) return 0;
  const std::vector<Pixel> colours = dib_colours(*info, layout, usage, dc);
  // The whole DIB is laid out in image rows; rows that were not supplied
  // stay out of reach of the blit.
  Surface decoded(layout.width, layout.height, 24);
  decode_rows(layout, colours, static_cast<const uint8_t*>(bits), static_cast<int>(start), top, bottom - top, decoded,
              top);
  DibRect from = image_rect(layout, src_x, src_y, src_width, src_height);
  const IntPoint corner = painter.to_surface(x, y);
  Rect dst = signed_rect(corner.x, corner.y, width, height);
  const bool dst_mirror_x = width < 0;
  const bool dst_mirror_y = height < 0;
  if (!stretch) {
    // Unscaled: only the rows supplied are drawn.
    const Rect keep = intersect(from.rect, Rect{0, top, layout.width, bottom});
    dst = Rect{dst.left + keep.left - from.rect.left, dst.top + keep.top - from.rect.top,
               dst.left + keep.right - from.rect.left, dst.top + keep.bottom - from.rect.top};
    from.rect = keep;
    if (keep.empty()) return 0;
  }
  BlitSource source;
  source.surface = &decoded;
  source.rect = from.rect;
  source.mirror_x = from.mirror_x != dst_mirror_x;
  source.mirror_y = from.mirror_y != dst_mirror_y;
  source.mono_by_brightness = true;
  blit(painter, dst, &source, rop);
  return bottom - top;
}

int draw_dib(HDC handle, int x, int y, int width, int height, int src_x, int src_y, int src_width, int src_height,
             UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop, bool stretch) {
  try {
    return draw_dib_unguarded(handle, x, y, width, height, src_x, src_y, src_width, src_height, start, lines, bits,
                              info, usage, rop, stretch);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

}  // namespace

extern "C" {

PNV_API int SetDIBits(HDC dc, HBITMAP bitmap_handle, UINT start, UINT lines, const void FAR* bits,
                      const BITMAPINFO FAR* info, UINT usage) noexcept {
  return with_object<BitmapObject>(bitmap_handle, 0, [&](BitmapObject& bitmap) -> int {
    if (info == nullptr) return 0;
    return set_dib_rows(find_dc(dc), bitmap.surface(), start, lines, bits, *info, usage);
  });
}

PNV_API int GetDIBits(HDC dc_handle, HBITMAP bitmap_handle, UINT start, UINT lines, void FAR* bits,
                      BITMAPINFO FAR* info, UINT usage) noexcept {
  return pnv::guarded(0, [&]() -> int {
    auto* bitmap = find_as<BitmapObject>(bitmap_handle);
    DeviceContext* dc = find_dc(dc_handle);
    if (bitmap == nullptr || dc == nullptr || info == nullptr) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    const Surface& s = bitmap->surface();
    // Bit count 0 asks what the bitmap is: the header is filled in with the
    // bitmap's own depth, and no colour table follows it, since the caller
    // made no room for one.
    const bool header_only = h.biBitCount == 0;
    if (header_only) h.biBitCount = static_cast<WORD>(s.depth());
    h.biWidth = s.width();
    if (h.biHeight >= 0 || bits == nullptr) h.biHeight = s.height();
    h.biPlanes = 1;
    DibLayout layout;
    if (!dib_layout(h, layout)) return 0;
    h.biClrUsed = 0;
    h.biClrImportant = 0;
    DibPalette palette(layout.bits, dc);
    uint8_t* table = reinterpret_cast<uint8_t*>(info) + h.biSize;
    const size_t entries = header_only ? 0 : palette.colours().size();
    for (size_t i = 0; i < entries; ++i) {
      if (usage == DIB_PAL_COLORS) {
        table[2 * i] = static_cast<uint8_t>(i);
        table[2 * i + 1] = static_cast<uint8_t>(i >> 8);
      } else {
        const Pixel c = palette.colours()[i];
        table[4 * i] = static_cast<uint8_t>(c);
        table[4 * i + 1] = static_cast<uint8_t>(c >> 8);
        table[4 * i + 2] = static_cast<uint8_t>(c >> 16);
        table[4 * i + 3] = 0;
      }
    }
    if (layout.compression == BI_RGB) {
      h.biSizeImage = static_cast<DWORD>(layout.stride * static_cast<size_t>(layout.height));
      if (bits == nullptr) return layout.height;
      if (start >= static_cast<UINT>(layout.height)) return 0;
      const int count = static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(layout.height) - start));
      encode_rows(s, layout, palette, static_cast<int>(start), count, static_cast<uint8_t*>(bits));
      return count;
    }
    // Compressed: the runs of the rows asked for, which must fit the size the
    // header gives for the buffer (a first call without bits tells it).
    const UINT first = bits == nullptr ? 0 : start;
    if (first >= static_cast<UINT>(layout.height)) return 0;
    const int count = bits == nullptr
                          ? layout.height
                          : static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(layout.height) - first));
    std::vector<uint8_t> plain(layout.stride * static_cast<size_t>(layout.height));
    encode_rows(s, layout, palette, 0, layout.height, plain.data());
    const std::vector<uint8_t> runs = rle_compress(plain.data(), layout, static_cast<int>(first), count);
    if (bits == nullptr) {
      h.biSizeImage = static_cast<DWORD>(runs.size());
      return count;
    }
    if (runs.size() > h.biSizeImage) return 0;
    std::memcpy(bits, runs.data(), runs.size());
    h.biSizeImage = static_cast<DWORD>(runs.size());
    return count;
  });
}

PNV_API int SetDIBitsToDevice(HDC dc, int x, int y, int width, int height, int src_x, int src_y, UINT start, UINT lines,
                              const void FAR* bits, const BITMAPINFO FAR* info, UINT usage) noexcept {
  return pnv::guarded(0, [&]() -> int {
    if (width <= 0 || height <= 0) return 0;
    return draw_dib(dc, x, y, width, height, src_x, src_y, width, height, start, lines, bits, info, usage, SRCCOPY,
                    false);
  });
}

PNV_API int StretchDIBits(HDC dc, int x, int y, int width, int height, int src_x, int src_y, int src_width,
                          int src_height, const void FAR* bits, const BITMAPINFO FAR* info, UINT usage,
                          DWORD rop) noexcept {
  return pnv::guarded(0, [&]() -> int {
    if (info == nullptr || width == 0 || height == 0 || src_width == 0 || src_height == 0) return 0;
    const LONG h = info->bmiHeader.biHeight;
    const UINT rows = static_cast<UINT>(h < 0 ? -h : h);
    return draw_dib(dc, x, y, width, height, src_x, src_y, src_width, src_height, 0, rows, bits, info, usage, rop,
                    true);
  });
}

PNV_API HBITMAP CreateDIBitmap(HDC dc_handle, const BITMAPINFOHEADER FAR* header, DWORD init, const void FAR* bits,
                               const BITMAPINFO FAR* info, UINT usage) noexcept {
  return pnv::guarded(0, [&]() -> HBITMAP {
    DeviceContext* dc = find_dc(dc_handle);
    if (dc == nullptr || header == nullptr || header->biSize < sizeof(BITMAPINFOHEADER)) return 0;
    const LONG h = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    if (header->biWidth <= 0 || header->biWidth > 32767 || h <= 0 || h > 32767) return 0;
    const HBITMAP handle = new_bitmap(static_cast<int>(header->biWidth), static_cast<int>(h), dc->depth());
    if (handle == 0 || (init & CBM_INIT) == 0) return handle;
    if (info == nullptr || bits == nullptr) return handle;
    auto* bitmap = find_as<BitmapObject>(handle);
    if (set_dib_rows(dc, bitmap->surface(), 0, static_cast<UINT>(h), bits, *info, usage) == 0) {
      DeleteObject(handle);
      return 0;
    }
    return handle;
  });
}

}  // extern "C"
