// Small scenes drawn into memory bitmaps, each compared with its hash in
// scene_hashes.txt; every scene is also written, enlarged, under the test
// output folder for people to look at.
//
// The hash is SHA-256 of the bitmap read back with GetDIBits as a 24-bit
// bottom-up DIB. After an intended change, regenerate_scene_hashes.sh
// rewrites the list (it runs this test with PNV_SCENE_HASHES_OUT set).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "gdi_fixture.h"
#include "packed_dib.h"
#include "sha256.h"
#include "test_output.h"

namespace {

using pnv::test::Canvas;

struct Scene {
  const char* name;
  int width;
  int height;
  int depth;
  std::function<void(HDC)> draw;
};

// Runs body with a freshly made object selected, then puts the old one
// back and deletes the new one. A template, not a std::function, so that the
// scenes themselves allocate nothing the allocator sweep could fail.
template <class Body>
void with(HDC dc, HGDIOBJ object, const Body& body) {
  HGDIOBJ old = SelectObject(dc, object);
  body();
  SelectObject(dc, old);
  DeleteObject(object);
}

void pen_styles(HDC dc) {
  const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
  SetBkColor(dc, RGB(255, 220, 0));
  for (int i = 0; i < 6; ++i) {
    SetBkMode(dc, i % 2 == 0 ? OPAQUE : TRANSPARENT);
    with(dc, CreatePen(styles[i], 1, RGB(0, 0, 160)), [&] {
      MoveTo(dc, 1, 2 + 3 * i);
      LineTo(dc, 40, 2 + 3 * i);
    });
  }
  with(dc, CreatePen(PS_DASH, 1, RGB(160, 0, 0)), [&] {
    MoveTo(dc, 2, 20);
    LineTo(dc, 38, 4);  // a shallow diagonal keeps its dashes
  });
}

void wide_pens(HDC dc) {
  for (int w = 2; w <= 5; ++w) {
    with(dc, CreatePen(PS_SOLID, w, RGB(40 * w, 0, 200 - 30 * w)), [&] {
      MoveTo(dc, 3 + 9 * (w - 2), 3);
      LineTo(dc, 8 + 9 * (w - 2), 19);
    });
  }
  with(dc, CreatePen(PS_SOLID, 3, RGB(0, 128, 0)), [&] {
    const POINT zigzag[] = {{2, 22}, {12, 26}, {22, 22}, {32, 26}};
    Polyline(dc, zigzag, 4);
  });
}

void xor_lines(HDC dc) {
  PatBlt(dc, 0, 0, 18, 29, BLACKNESS);
  SetROP2(dc, R2_XORPEN);
  with(dc, CreatePen(PS_SOLID, 1, RGB(255, 128, 0)), [&] {
    for (int i = 0; i < 8; ++i) {
      MoveTo(dc, 0, i * 4);
      LineTo(dc, 35, 28 - i * 3);
    }
  });
  SetROP2(dc, R2_NOTXORPEN);
  with(dc, CreatePen(PS_SOLID, 1, RGB(0, 0, 0)), [&] {
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 5, 5, 30, 24);
  });
}

void rectangles_and_brushes(HDC dc) {
  with(dc, CreateSolidBrush(RGB(200, 30, 90)), [&] { Rectangle(dc, 1, 1, 12, 9); });
  SelectObject(dc, GetStockObject(NULL_PEN));
  with(dc, CreateSolidBrush(RGB(30, 200, 90)), [&] { Rectangle(dc, 14, 1, 25, 9); });
  SelectObject(dc, GetStockObject(BLACK_PEN));
  with(dc, CreatePen(PS_INSIDEFRAME, 3, RGB(0, 0, 255)), [&] {
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(dc, 27, 1, 40, 14);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
  });
  with(dc, CreatePen(PS_DOT, 1, RGB(0, 0, 0)), [&] { Rectangle(dc, 2, 12, 24, 25); });
}

void hatches(HDC dc) {
  SetBkColor(dc, RGB(255, 255, 200));
  for (int h = HS_HORIZONTAL; h <= HS_DIAGCROSS; ++h) {
    SetBkMode(dc, h < 3 ? OPAQUE : TRANSPARENT);
    with(dc, CreateHatchBrush(h, RGB(0, 90, 160)),
         [&] { Rectangle(dc, 1 + (h % 3) * 13, 1 + (h / 3) * 13, 13 + (h % 3) * 13, 13 + (h / 3) * 13); });
  }
  SetBrushOrg(dc, 3, 2);
  with(dc, CreateHatchBrush(HS_DIAGCROSS, RGB(200, 0, 0)), [&] { Rectangle(dc, 1, 27, 39, 31); });
}

void pattern_brushes(HDC dc) {
  const BYTE rows[16] = {0x81, 0, 0x42, 0, 0x24, 0, 0x18, 0, 0x18, 0, 0x24, 0, 0x42, 0, 0x81, 0};
  HBITMAP mono = CreateBitmap(8, 8, 1, 1, rows);
  SetTextColor(dc, RGB(160, 0, 160));
  SetBkColor(dc, RGB(230, 255, 230));
  with(dc, CreatePatternBrush(mono), [&] {
    const RECT r{1, 1, 20, 17};
    FillRect(dc, &r, static_cast<HBRUSH>(SelectObject(dc, GetStockObject(WHITE_BRUSH))));
  });
  HBITMAP colour = CreateBitmap(3, 2, 1, 24, nullptr);  // repeats inside the 8 x 8 cell
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, colour);
  SetPixel(mem, 0, 0, RGB(255, 0, 0));
  SetPixel(mem, 1, 0, RGB(0, 255, 0));
  SetPixel(mem, 2, 1, RGB(0, 0, 255));
  SelectObject(mem, old);
  DeleteDC(mem);
  HBRUSH brush = CreatePatternBrush(colour);
  const RECT r{21, 1, 40, 17};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  DeleteObject(colour);
  DeleteObject(mono);
}

void ellipses(HDC dc) {
  with(dc, CreateSolidBrush(RGB(250, 180, 0)), [&] { Ellipse(dc, 1, 1, 18, 12); });
  with(dc, CreatePen(PS_SOLID, 3, RGB(0, 100, 200)), [&] { Ellipse(dc, 20, 1, 40, 20); });
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, GetStockObject(GRAY_BRUSH));
  Ellipse(dc, 2, 14, 9, 27);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  with(dc, CreateSolidBrush(RGB(120, 0, 60)), [&] { RoundRect(dc, 11, 16, 30, 28, 8, 6); });
}

void polygons(HDC dc) {
  const POINT star[] = {{9, 1}, {15, 19}, {0, 7}, {18, 7}, {3, 19}};
  with(dc, CreateSolidBrush(RGB(0, 150, 0)), [&] {
    Polygon(dc, star, 5);
    SetPolyFillMode(dc, WINDING);
    POINT moved[5];
    for (int i = 0; i < 5; ++i) moved[i] = POINT{static_cast<INT16>(star[i].x + 20), star[i].y};
    Polygon(dc, moved, 5);
  });
  const POINT arrow[] = {{2, 24}, {20, 21}, {38, 24}, {20, 28}};
  with(dc, CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0)), [&] { Polygon(dc, arrow, 4); });
}

void fills_and_inversions(HDC dc) {
  const RECT a{2, 2, 20, 14};
  FillRect(dc, &a, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
  const RECT b{10, 8, 34, 22};
  HBRUSH red = CreateSolidBrush(RGB(220, 0, 0));
  FrameRect(dc, &b, red);
  InvertRect(dc, &b);
  DeleteObject(red);
  with(dc, CreateSolidBrush(RGB(0, 0, 255)), [&] {
    PatBlt(dc, 24, 2, 12, 6, PATCOPY);
    PatBlt(dc, 28, 4, 10, 20, PATINVERT);
    PatBlt(dc, 2, 16, 6, 8, DSTINVERT);
  });
}

void blits_and_raster_ops(HDC dc) {
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP mask = CreateBitmap(9, 9, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(mem, mask);
  PatBlt(mem, 0, 0, 9, 9, WHITENESS);
  SelectObject(mem, GetStockObject(BLACK_BRUSH));
  SelectObject(mem, GetStockObject(NULL_PEN));
  Ellipse(mem, 0, 0, 10, 10);
  SetTextColor(dc, RGB(0, 0, 200));
  SetBkColor(dc, RGB(255, 230, 150));
  BitBlt(dc, 1, 1, 9, 9, mem, 0, 0, SRCCOPY);  // monochrome in the text and background colours
  const DWORD rops[] = {SRCPAINT, SRCAND, SRCINVERT, SRCERASE, NOTSRCCOPY, MERGEPAINT, 0x00E20746};
  with(dc, CreateHatchBrush(HS_CROSS, RGB(200, 0, 0)), [&] {
    for (int i = 0; i < 7; ++i) {
      const RECT r{static_cast<INT16>(11 + (i % 4) * 7), static_cast<INT16>(1 + (i / 4) * 10),
                   static_cast<INT16>(18 + (i % 4) * 7), static_cast<INT16>(11 + (i / 4) * 10)};
      HBRUSH green = CreateSolidBrush(RGB(0, 170 - 20 * i, 60));
      FillRect(dc, &r, green);
      DeleteObject(green);
      BitBlt(dc, r.left, r.top, 7, 9, mem, 1, 0, rops[i]);
    }
  });
  SelectObject(mem, old);
  DeleteObject(mask);
  DeleteDC(mem);
}

void stretching(HDC dc) {
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP src = CreateCompatibleBitmap(dc, 5, 4);
  HGDIOBJ old = SelectObject(mem, src);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) SetPixel(mem, x, y, RGB(50 * x, 80 * y, (x + y) % 2 ? 255 : 0));
  }
  StretchBlt(dc, 1, 1, 15, 12, mem, 0, 0, 5, 4, SRCCOPY);
  StretchBlt(dc, 30, 1, -12, 8, mem, 0, 0, 5, 4, SRCCOPY);
  const int modes[] = {BLACKONWHITE, WHITEONBLACK, STRETCH_DELETESCANS};
  for (int i = 0; i < 3; ++i) {
    SetStretchBltMode(dc, modes[i]);
    StretchBlt(dc, 1 + 6 * i, 16, 3, 2, mem, 0, 0, 5, 4, SRCCOPY);
  }
  SelectObject(mem, old);
  DeleteObject(src);
  DeleteDC(mem);
}

void dib_transfers(HDC dc) {
  // A 4-bit DIB of 6 x 5 with the standard colours, pixel (x, y) index x + 3 y.
  pnv::test::PackedDib dib(6, 5, 4, std::vector<RGBQUAD>(16));
  dib.header().biClrUsed = 0;  // the full table of 16
  BITMAPINFO* info = dib.info();
  const BYTE colours[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                               {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                               {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                               {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  for (int i = 0; i < 16; ++i) info->bmiColors[i] = RGBQUAD{colours[i][2], colours[i][1], colours[i][0], 0};
  BYTE* bits = dib.bits();
  for (int r = 0; r < 5; ++r) {
    for (int x = 0; x < 6; ++x) {
      const int v = (x + 3 * r) & 15;
      bits[r * 4 + x / 2] = static_cast<BYTE>(bits[r * 4 + x / 2] | (x % 2 ? v : v << 4));
    }
  }
  SetDIBitsToDevice(dc, 1, 1, 6, 5, 0, 0, 0, 5, bits, info, DIB_RGB_COLORS);
  SetDIBitsToDevice(dc, 9, 1, 6, 5, 0, 0, 1, 2, bits + 4, info, DIB_RGB_COLORS);
  StretchDIBits(dc, 17, 1, 18, 15, 0, 0, 6, 5, bits, info, DIB_RGB_COLORS, SRCCOPY);
  StretchDIBits(dc, 1, 18, 12, -10, 1, 1, 4, 3, bits, info, DIB_RGB_COLORS, SRCINVERT);
}

void clipping_and_origins(HDC dc) {
  HRGN region = CreateRectRgn(2, 2, 30, 22);
  HRGN hole = CreateRectRgn(10, 8, 20, 14);
  CombineRgn(region, region, hole, RGN_DIFF);
  SelectClipRgn(dc, region);
  SetWindowOrg(dc, -3, -1);
  with(dc, CreateHatchBrush(HS_FDIAGONAL, RGB(0, 0, 180)), [&] { Rectangle(dc, 0, 0, 36, 26); });
  SetWindowOrg(dc, 0, 0);
  SetViewportOrg(dc, 20, 10);
  ExcludeClipRect(dc, 0, 0, 4, 4);
  with(dc, CreateSolidBrush(RGB(0, 180, 0)), [&] { Ellipse(dc, -6, -6, 14, 14); });
  SelectClipRgn(dc, 0);
  SetViewportOrg(dc, 0, 0);
  FillRgn(dc, hole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  DeleteObject(region);
  DeleteObject(hole);
}

void monochrome_canvas(HDC dc) {
  SelectObject(dc, GetStockObject(BLACK_PEN));
  with(dc, CreateHatchBrush(HS_CROSS, RGB(0, 0, 0)), [&] { Ellipse(dc, 1, 1, 30, 20); });
  with(dc, CreateSolidBrush(RGB(200, 200, 200)), [&] { Rectangle(dc, 18, 10, 38, 25); });  // light: white
  with(dc, CreateSolidBrush(RGB(90, 90, 90)), [&] { Rectangle(dc, 4, 14, 14, 25); });      // dark: black
  SetROP2(dc, R2_NOT);
  MoveTo(dc, 0, 0);
  LineTo(dc, 38, 25);
}

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> list = {
      {"pen_styles", 41, 21, 24, pen_styles},
      {"wide_pens", 37, 29, 24, wide_pens},
      {"xor_lines", 35, 29, 24, xor_lines},
      {"rectangles_and_brushes", 41, 27, 24, rectangles_and_brushes},
      {"hatches", 41, 33, 24, hatches},
      {"pattern_brushes", 41, 19, 24, pattern_brushes},
      {"ellipses", 41, 29, 24, ellipses},
      {"polygons", 39, 29, 24, polygons},
      {"fills_and_inversions", 39, 25, 24, fills_and_inversions},
      {"blits_and_raster_ops", 41, 23, 24, blits_and_raster_ops},
      {"stretching", 33, 19, 24, stretching},
      {"dib_transfers", 37, 21, 24, dib_transfers},
      {"clipping_and_origins", 37, 27, 24, clipping_and_origins},
      {"monochrome_canvas", 39, 27, 1, monochrome_canvas},
  };
  return list;
}

std::string hash_of(const Canvas& c) {
  pnv::test::PackedDib dib(c.width(), c.height(), 24);
  if (GetDIBits(c.dc(), c.bitmap(), 0, c.height(), dib.bits(), dib.info(), DIB_RGB_COLORS) != c.height()) return "";
  return pnv::test::sha256_hex(dib.bits(), dib.pixel_bytes());
}

std::filesystem::path hash_list() { return std::filesystem::path(__FILE__).parent_path() / "scene_hashes.txt"; }

std::map<std::string, std::string> read_hashes() {
  std::map<std::string, std::string> hashes;
  std::ifstream in(hash_list());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, hash;
    if (fields >> name >> hash) hashes[name] = hash;
  }
  return hashes;
}

// An enlarged copy for the eye: four screen pixels a bitmap pixel.
void write_picture(const Canvas& c, const std::string& name) {
  const std::filesystem::path path = pnv::test::test_output_dir("gdi_scenes") / (name + ".png");
  Canvas big(c.width() * 4, c.height() * 4);
  SetStretchBltMode(big.dc(), STRETCH_DELETESCANS);
  StretchBlt(big.dc(), 0, 0, big.width(), big.height(), c.dc(), 0, 0, c.width(), c.height(), SRCCOPY);
  EXPECT_TRUE(PnvDisplaySaveBitmap(path.c_str(), big.bitmap())) << path;
}

class SceneTest : public pnv::test::GdiTest {};

TEST_F(SceneTest, ScenesMatchTheirHashes) {
  const std::map<std::string, std::string> expected = read_hashes();
  const char* out_path = std::getenv("PNV_SCENE_HASHES_OUT");
  std::ostringstream regenerated;
  regenerated << "# Scene hashes of scene_test.cpp: name, SHA-256 of the 24-bit DIB.\n"
              << "# Regenerate with regenerate_scene_hashes.sh after an intended change.\n";
  for (const Scene& scene : scenes()) {
    SCOPED_TRACE(scene.name);
    Canvas c(scene.width, scene.height, scene.depth);
    scene.draw(c.dc());
    const std::string hash = hash_of(c);
    write_picture(c, scene.name);
    regenerated << scene.name << ' ' << hash << '\n';
    if (out_path == nullptr) {
      auto it = expected.find(scene.name);
      ASSERT_NE(it, expected.end()) << "no hash listed for " << scene.name;
      EXPECT_EQ(hash, it->second);
    }
  }
  if (out_path != nullptr) std::ofstream(out_path) << regenerated.str();
}

// The scenes again with the C++ allocator failing at each of its
// allocations in turn, once and from then on. The drawing calls never throw,
// so each one that runs out answers its failure result and the scene goes
// on; nothing may be left behind, and with the allocator back the same scene
// draws its picture exactly as before.
TEST_F(SceneTest, EveryFailedCxxAllocationLeavesNothingBehind) {
  const std::map<std::string, std::string> expected = read_hashes();
  for (const Scene& scene : scenes()) {
    SCOPED_TRACE(scene.name);
    const pnv::test::CxxAllocationSweep sweep =
        pnv::test::sweep_cxx_allocations(scene.width, scene.height, scene.depth, scene.draw);
    EXPECT_GT(sweep.allocations, 0u) << "the scene allocates nothing, so the sweep shows nothing";
    EXPECT_TRUE(sweep.leaks.empty()) << sweep.leaks.size() << " runs leaked, the first: " << sweep.leaks.front();
    Canvas again(scene.width, scene.height, scene.depth);
    scene.draw(again.dc());
    EXPECT_EQ(hash_of(again), expected.at(scene.name));
  }
}

// Calls that allocate as they work, each with its documented failure result
// when the C++ allocator fails from its first allocation on.
TEST_F(SceneTest, AFailedCxxAllocationGivesTheCallsFailureResult) {
  Canvas c(24, 16);
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateRectRgn(5, 5, 20, 12);
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  const POINT star[] = {{2, 1}, {20, 14}, {1, 8}, {22, 4}, {6, 15}};
  struct Case {
    const char* call;
    long failed;
    std::function<long()> run;
    std::function<void(long)> undo;  // of a successful run
  };
  const auto drop_object = [](long h) { DeleteObject(static_cast<HGDIOBJ>(h)); };
  const auto no_clip = [&](long) { SelectClipRgn(c.dc(), 0); };
  const std::vector<Case> cases = {
      {"CreateRectRgn", 0, [] { return static_cast<long>(CreateRectRgn(1, 1, 4, 4)); }, drop_object},
      {"CombineRgn", ERROR, [&] { return static_cast<long>(CombineRgn(out, a, b, RGN_XOR)); },
       [&](long) { SetRectRgn(out, 0, 0, 0, 0); }},
      {"SelectClipRgn", ERROR, [&] { return static_cast<long>(SelectClipRgn(c.dc(), b)); }, no_clip},
      {"IntersectClipRect", ERROR, [&] { return static_cast<long>(IntersectClipRect(c.dc(), 2, 2, 9, 7)); }, no_clip},
      {"CreatePen", 0, [] { return static_cast<long>(CreatePen(PS_DASH, 1, RGB(1, 2, 3))); }, drop_object},
      {"CreateBitmap", 0, [] { return static_cast<long>(CreateBitmap(9, 3, 1, 1, nullptr)); }, drop_object},
      {"Polygon", FALSE, [&] { return static_cast<long>(Polygon(c.dc(), star, 5)); }, [](long) {}},
      {"CreateCompatibleDC", 0, [] { return static_cast<long>(CreateCompatibleDC(0)); },
       [](long h) { DeleteDC(static_cast<HDC>(h)); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.call);
    PnvFaultArm(PNV_FAULT_CXX_NEW, 0xFFFFFFFFu, FALSE);
    const long normal = k.run();
    const DWORD allocations = PnvFaultCount(PNV_FAULT_CXX_NEW);
    PnvFaultDisarm();
    k.undo(normal);
    const DWORD objects = PnvGdiObjectCount();
    PnvFaultArm(PNV_FAULT_CXX_NEW, 1, TRUE);
    const long result = k.run();
    PnvFaultDisarm();
    EXPECT_GT(allocations, 0u) << "the call allocates nothing, so the case shows nothing";
    EXPECT_NE(normal, k.failed);
    EXPECT_EQ(result, k.failed);
    EXPECT_EQ(PnvGdiObjectCount(), objects);
    if (result != k.failed) k.undo(result);
  }
  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(out);
}

}  // namespace
