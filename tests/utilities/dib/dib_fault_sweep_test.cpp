// Every allocation, lock and resize of global memory, and every C++
// allocation (the platform's drawing objects), that each export makes,
// failed in turn, once and from then on: each time the export gives its
// failure result (or, where the failed step leaves no trace, its whole
// result), changes nothing it was given, and leaves no global block,
// drawing object or context behind.
#include <functional>
#include <string>
#include <vector>

#include "dib_picture_support.h"

namespace {

using pnv::test::make_asymmetric;

// Runs the export under test; the harness arms the faults around it alone.
using Armed = std::function<DWORD(const std::function<DWORD()>&)>;
// Makes the inputs, calls the export through `armed`, describes what it
// gave ("" for its failure result) and frees everything.
using Scenario = std::function<std::string(const Armed& armed)>;

std::string bytes_of(HGLOBAL block) {
  const std::vector<BYTE> bytes = pnv::test::block_bytes(block);
  return std::string(bytes.begin(), bytes.end());
}

std::string dib_outcome(HGLOBAL dib) {
  if (dib == 0) return "";
  const std::string out = "dib:" + bytes_of(dib);
  GlobalFree(dib);
  return out;
}

std::string palette_outcome(HPALETTE palette) {
  if (palette == 0) return "";
  std::vector<PALETTEENTRY> entries(GetPaletteEntries(palette, 0, 0, nullptr));
  GetPaletteEntries(palette, 0, static_cast<UINT>(entries.size()), entries.data());
  DeleteObject(palette);
  return "palette:" + std::string(reinterpret_cast<const char*>(entries.data()), 4 * entries.size());
}

// A bitmap as the DIB it gives, through the same path for every run.
std::string bitmap_outcome(HBITMAP bitmap) {
  if (bitmap == 0) return "";
  BITMAP record{};
  GetObject(bitmap, sizeof record, &record);
  std::string out = "bitmap:" + std::to_string(record.bmWidth) + "x" + std::to_string(record.bmHeight) + "x" +
                    std::to_string(record.bmBitsPixel) + ":";
  std::vector<BYTE> bits(static_cast<size_t>(record.bmWidthBytes) * record.bmHeight);
  GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
  DeleteObject(bitmap);
  return out + std::string(bits.begin(), bits.end());
}

HBITMAP make_bitmap(int width, int height) {
  const HGLOBAL dib = make_asymmetric(width, height, 8);
  const HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  const HBITMAP bitmap = DIB_DDBFROMDIB(screen, dib);
  DeleteDC(screen);
  GlobalFree(dib);
  return bitmap;
}

// On a 24-bit memory context: the answer and the pixels drawn.
std::string drawn(const std::function<DWORD(HDC)>& draw_on, const Armed& armed) {
  const HBITMAP target = CreateBitmap(16, 12, 1, 24, nullptr);
  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(dc, target);
  const DWORD result = armed([&] { return draw_on(dc); });
  SelectObject(dc, old);
  DeleteDC(dc);
  const std::string pixels = bitmap_outcome(target);
  return result == 0 ? "" : std::to_string(result) + pixels;
}

struct Case {
  const char* name;
  int screen_bits;
  Scenario scenario;
};

const Case kCases[] = {
    {"DIB_FROMBITMAP on a palette screen", 8,
     [](const Armed& armed) {
       const HBITMAP bitmap = make_bitmap(7, 5);
       const HGLOBAL dib = HGLOBAL(armed([&] { return DIB_FROMBITMAP(bitmap, BI_RGB, 8, 0); }));
       DeleteObject(bitmap);
       return dib_outcome(dib);
     }},
    {"DIB_FROMBITMAP with runs", 24,
     [](const Armed& armed) {
       const HBITMAP bitmap = make_bitmap(7, 5);
       const HGLOBAL dib = HGLOBAL(armed([&] { return DIB_FROMBITMAP(bitmap, BI_RLE8, 8, 0); }));
       DeleteObject(bitmap);
       return dib_outcome(dib);
     }},
    {"DIB_DDBFROMDIB", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 4);
       const HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
       const HBITMAP bitmap = HBITMAP(armed([&] { return DIB_DDBFROMDIB(screen, dib); }));
       DeleteDC(screen);
       GlobalFree(dib);
       return bitmap_outcome(bitmap);
     }},
    {"DIB_DDBFROMDIB of two colours", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(13, 5, 1);
       const HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
       const HBITMAP bitmap = HBITMAP(armed([&] { return DIB_DDBFROMDIB(screen, dib); }));
       DeleteDC(screen);
       GlobalFree(dib);
       return bitmap_outcome(bitmap);
     }},
    {"DIB_REALIZEFORMAT", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 4);
       const std::string before = bytes_of(dib);
       const HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
       const DWORD result = armed([&] { return DIB_REALIZEFORMAT(dib, screen, BI_RGB, 8); });
       DeleteDC(screen);
       const std::string after = bytes_of(dib);
       GlobalFree(dib);
       // A failure may leave the block grown, with zeros after the DIB.
       const bool kept = after.compare(0, before.size(), before) == 0 &&
                         after.find_first_not_of('\0', before.size()) == std::string::npos;
       if (result == 0) return kept ? std::string() : std::string("failed, but changed the DIB");
       return "1:" + after;
     }},
    {"DIB_CONVERTBITMAP", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 4);
       const HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
       const HGLOBAL converted = HGLOBAL(armed([&] { return DIB_CONVERTBITMAP(dib, screen, 2.0, BI_RGB, 8); }));
       DeleteDC(screen);
       GlobalFree(dib);
       return dib_outcome(converted);
     }},
    {"DIB_DIBBLT", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 8);
       const std::string out = drawn([&](HDC dc) { return DWORD(DIB_DIBBLT(dc, 1, 2, 7, 5, dib, 0, 0, 0)); }, armed);
       GlobalFree(dib);
       return out;
     }},
    {"DIB_STRETCHBLT", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 8);
       const std::string out =
           drawn([&](HDC dc) { return DWORD(DIB_STRETCHBLT(dc, 1, 1, 14, 10, 0, 0, 7, 5, dib, SRCCOPY)); }, armed);
       GlobalFree(dib);
       return out;
     }},
    {"DDB_GETZOOMEDDDB", 24,
     [](const Armed& armed) {
       const HBITMAP bitmap = make_bitmap(7, 5);
       const HBITMAP zoomed = HBITMAP(armed([&] { return DDB_GETZOOMEDDDB(bitmap, 0, 0, 14, 3); }));
       DeleteObject(bitmap);
       return bitmap_outcome(zoomed);
     }},
    {"DDB_ZOOMDDB", 24,
     [](const Armed& armed) {
       const HBITMAP bitmap = make_bitmap(7, 5);
       const HBITMAP zoomed = HBITMAP(armed([&] { return DDB_ZOOMDDB(bitmap, 0, 0, 2.0, 0.5); }));
       // The source is gone when a new bitmap came back, and kept otherwise.
       if (zoomed == 0) DeleteObject(bitmap);
       return bitmap_outcome(zoomed);
     }},
    {"DIB_ZOOMIN", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 4);
       const HGLOBAL big = HGLOBAL(armed([&] { return DIB_ZOOMIN(dib, 3, 2); }));
       GlobalFree(dib);
       return dib_outcome(big);
     }},
    {"DIB_ZOOMOUT", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 24);
       const HGLOBAL small = HGLOBAL(armed([&] { return DIB_ZOOMOUT(dib, 2, 2); }));
       GlobalFree(dib);
       return dib_outcome(small);
     }},
    {"DIB_ZOOMOUT of one bit", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(13, 6, 1);
       const HGLOBAL small = HGLOBAL(armed([&] { return DIB_ZOOMOUT(dib, 2, 3); }));
       GlobalFree(dib);
       return dib_outcome(small);
     }},
    {"DIB_FLIPBITS", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 8);
       const HGLOBAL turned = HGLOBAL(armed([&] { return DIB_FLIPBITS(dib, 7, 5, 8, 8); }));
       GlobalFree(dib);
       return dib_outcome(turned);
     }},
    {"DIB_COMBTRANS", 24,
     [](const Armed& armed) {
       const HGLOBAL a = pnv::test::make_dib(7, 5, 8, [](int x, int y) { return (x + y) % 2 ? 255u : 3u; });
       const HGLOBAL b = make_asymmetric(7, 5, 8);
       const std::string before = bytes_of(a);
       const DWORD result = armed([&] { return DIB_COMBTRANS(a, b); });
       const std::string after = bytes_of(a);
       GlobalFree(a);
       GlobalFree(b);
       if (result == 0) return after == before ? std::string() : std::string("failed, but changed A");
       return "1:" + after;
     }},
    {"DIB_GETPALETTE", 24,
     [](const Armed& armed) {
       const HGLOBAL dib = make_asymmetric(7, 5, 8);
       const HPALETTE palette = HPALETTE(armed([&] { return DIB_GETPALETTE(dib); }));
       GlobalFree(dib);
       return palette_outcome(palette);
     }},
    {"DIB_CREATEPALETTE", 24,
     [](const Armed& armed) {
       const BITMAPINFOHEADER info = pnv::test::info_header({3, 3, 24});
       return palette_outcome(HPALETTE(armed([&] { return DIB_CREATEPALETTE(&info, 0); })));
     }},
    {"DIB_ISPALETTEVALID", 24,
     [](const Armed& armed) {
       const DWORD result = armed([] { return DIB_ISPALETTEVALID(8, 0); });
       return result == 0 ? std::string() : std::to_string(result);
     }},
    {"DIB_FIXBINFOPAL", 24,
     [](const Armed& armed) {
       std::string header(40 + 64, '\x55');
       const BITMAPINFOHEADER info = pnv::test::info_header({3, 3, 4});
       std::memcpy(header.data(), &info, sizeof info);
       const std::string before = header;
       const DWORD result = armed([&] { return DIB_FIXBINFOPAL(header.data(), 0); });
       if (result == 0) return header == before ? std::string() : std::string("failed, but changed the table");
       return "1:" + header;
     }},
    {"DIB_GETPALETTERGBTBL", 24,
     [](const Armed& armed) {
       const HPALETTE palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
       return dib_outcome(HGLOBAL(armed([&] { return DIB_GETPALETTERGBTBL(palette, 8); })));
     }},
    {"GETSYSTEMPALETTE", 8,
     [](const Armed& armed) { return palette_outcome(HPALETTE(armed([] { return GETSYSTEMPALETTE(); }))); }},
};

class DibFaultSweep : public pnv::test::ScreenTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(DibFaultSweep, EveryFailureGivesTheFailureResultAndLeavesNothing) {
  const unsigned kinds = GetParam();
  DWORD swept = 0;
  for (const Case& c : kCases) {
    use_screen(c.screen_bits);
    // A first run makes what the platform makes once (stock objects, caches),
    // so that the counted run below has exactly the operations of a call.
    c.scenario([](const std::function<DWORD()>& call) { return call(); });
    DWORD operations = 0;
    const std::string whole = c.scenario([&](const std::function<DWORD()>& call) {
      PnvFaultArm(kinds, 0xFFFFFFFFu, FALSE);
      const DWORD result = call();
      operations = PnvFaultCount(kinds);
      PnvFaultDisarm();
      return result;
    });
    ASSERT_FALSE(whole.empty()) << c.name << " works without faults";
    swept += operations;
    for (DWORD nth = 1; nth <= operations; ++nth) {
      for (BOOL persistent : {FALSE, TRUE}) {
        const DWORD handles = PnvGlobalHandleCount();
        const DWORD objects = PnvGdiObjectCount();
        const std::string got = c.scenario([&](const std::function<DWORD()>& call) {
          PnvFaultArm(kinds, nth, persistent);
          const DWORD result = call();
          PnvFaultDisarm();
          return result;
        });
        // A failed operation whose part in the call leaves no trace (a
        // palette realised for nothing) may leave the call whole; it never
        // makes it answer anything else.
        EXPECT_TRUE(got.empty() || got == whole)
            << c.name << ": with operation " << nth << (persistent ? " onwards" : "") << " failed it gave "
            << got.substr(0, 32) << (got == whole ? " (as without)" : "");
        EXPECT_EQ(PnvGlobalHandleCount(), handles) << c.name << ": operation " << nth << " leaves blocks";
        EXPECT_EQ(PnvGdiObjectCount(), objects) << c.name << ": operation " << nth << " leaves drawing objects";
      }
    }
  }
  EXPECT_GT(swept, 100u) << "operations failed in all";
}

INSTANTIATE_TEST_SUITE_P(GlobalMemoryAndTheCppAllocator, DibFaultSweep,
                         ::testing::Values(unsigned{PNV_FAULT_GLOBAL}, unsigned{PNV_FAULT_CXX_NEW}));

}  // namespace
