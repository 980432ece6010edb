// Small text scenes drawn into memory bitmaps and compared with the hashes
// below, plus pictures for people: every scene, and a dialog-like panel
// drawn on the screen and taken as a screenshot.
//
// The hash is SHA-256 over the scene's pixels read back with GetPixel, row
// by row from the top, three bytes (red, green, blue) each. The scenes use
// the bitmap faces only, whose pixels depend on nothing but the font files.
// When a change to the drawing is intended, run the test and copy the
// hashes it reports.
#include <functional>
#include <string>
#include <vector>

#include "gdi_fixture.h"
#include "sha256.h"
#include "test_output.h"

namespace {

using pnv::test::Canvas;

constexpr BYTE kSwiss = VARIABLE_PITCH | FF_SWISS;

HFONT make_font(const char* face, int height, int weight = FW_NORMAL, BYTE underline = 0, BYTE strike = 0) {
  return CreateFont(height, 0, 0, 0, weight, 0, underline, strike, ANSI_CHARSET, 0, 0, 0, kSwiss, face);
}

// Draws with a font selected, then puts the old one back and deletes it. A
// template, so that the scenes allocate nothing the allocator sweep could fail.
template <class Draw>
void with_font(HDC dc, HFONT font, const Draw& draw) {
  const HGDIOBJ previous = SelectObject(dc, font);
  draw();
  SelectObject(dc, previous);
  DeleteObject(font);
}

std::string pixel_hash(const Canvas& c) {
  std::vector<BYTE> bytes;
  bytes.reserve(static_cast<size_t>(c.width()) * c.height() * 3);
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      const COLORREF p = c.at(x, y);
      bytes.push_back(GetRValue(p));
      bytes.push_back(GetGValue(p));
      bytes.push_back(GetBValue(p));
    }
  }
  return pnv::test::sha256_hex(bytes.data(), bytes.size());
}

struct Scene {
  const char* name;
  int width;
  int height;
  int depth;
  std::function<void(HDC)> draw;
  const char* hash;
};

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> kScenes = {
      /* 0 */ {"sans_serif_8pt_line", 97, 17, 24,
               [](HDC dc) {
                 with_font(dc, make_font("MS Sans Serif", -11), [dc] {
                   SetBkMode(dc, TRANSPARENT);
                   TextOut(dc, 2, 1, "Hello, World! &gyp", 18);
                 });
               },
               "061dee4015eb90eb23a88e2d2467e1a27c954f868585fc8436aa13789147bd6c"},
      /* 1 */
      {"opaque_colours", 61, 17, 24,
       [](HDC dc) {
         with_font(dc, make_font("MS Sans Serif", 13), [dc] {
           SetTextColor(dc, RGB(200, 0, 0));
           SetBkColor(dc, RGB(255, 255, 0));
           TextOut(dc, 3, 2, "Opaque Qj", 9);
         });
       },
       "022dfde2b00c9c019a22610a03b85a0007fef70ebbd67895ea5027bedd428223"},
      /* 2 */
      {"drawtext_wrap_centre", 67, 45, 24,
       [](HDC dc) {
         with_font(dc, make_font("Helv", -11), [dc] {
           RECT r{2, 1, 65, 44};
           DrawText(dc, "The quick brown fox jumps over the lazy dog", -1, &r, DT_WORDBREAK | DT_CENTER);
         });
       },
       "f471273490e95e001676c852300367fc5d133ec0c5654633eadb81af76ed4d3c"},
      /* 3 */
      {"drawtext_prefix_right_vcentre", 71, 23, 24,
       [](HDC dc) {
         with_font(dc, make_font("MS Sans Serif", -11), [dc] {
           RECT r{1, 1, 69, 22};
           DrawText(dc, "&File  E&xit &&", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
         });
       },
       "484cfb22b6119ea402b6b52f0e0ceead22dafd2246dde91534364dcf0f7b9b5f"},
      /* 4 */
      {"drawtext_tabs_lines", 83, 31, 24,
       [](HDC dc) {
         with_font(dc, make_font("MS Sans Serif", -11), [dc] {
           RECT r{1, 2, 82, 30};
           DrawText(dc, "1\t22\t333\r\nab\tc", -1, &r, DT_EXPANDTABS);
         });
       },
       "6ac1f0257e96406ef4f4ee771188c052269cf8ddc90f0f2dd9ea835a97c5529d"},
      /* 5 */
      {"small_fonts", 53, 13, 24,
       [](HDC dc) { with_font(dc, make_font("Small Fonts", 10), [dc] { TextOut(dc, 1, 1, "Small 7pt", 9); }); },
       "8b3308bb69fad7e6590b129f930e465a3b0a90fe6e006f59cdc2451dfd0d949d"},
      /* 6 */
      {"system_font", 57, 19, 24, [](HDC dc) { TextOut(dc, 2, 1, "System", 6); },
       "a9c7cf94c0b98db9161f24939cc4379b70c1d834155301ad1867c60639d41c8f"},
      /* 7 */
      {"bold_underline_strike", 61, 15, 24,
       [](HDC dc) {
         with_font(dc, make_font("MS Sans Serif", -11, FW_BOLD, 1, 1), [dc] {
           SetBkMode(dc, TRANSPARENT);
           TextOut(dc, 1, 1, "Bold Us", 7);
         });
       },
       "71f5cd2b74ee061cd445ba70d21769ddf5a0698aa04c49da499a82299d6ff340"},
      /* 8 */
      {"ext_text_out_clipped_spaced", 45, 19, 24,
       [](HDC dc) {
         with_font(dc, make_font("MS Sans Serif", -11), [dc] {
           SetBkColor(dc, RGB(0, 255, 255));
           const RECT r{5, 2, 40, 17};
           const INT16 widths[] = {7, 7, 7, 7, 7, 7};
           ExtTextOut(dc, 1, 3, ETO_OPAQUE | ETO_CLIPPED, &r, "ABCDEF", 6, widths);
         });
       },
       "588f1bea36035661db77f8c6d998942f7cf0302d45fb4f3d626de3b92b9576ad"},
      /* 9 */
      {"gray_string", 41, 17, 24,
       [](HDC dc) {
         with_font(dc, make_font("MS Sans Serif", -11), [dc] {
           const HBRUSH brush = CreateSolidBrush(RGB(0, 0, 160));
           GrayString(dc, brush, nullptr, reinterpret_cast<LPARAM>("Gray"), 0, 3, 2, 0, 0);
           DeleteObject(brush);
         });
       },
       "f70392e85c6afd5c06860e3dfd5f7b4f39f065f5e885dc1bec34e04c5dfd99f7"},
      /* 10 */
      {"right_baseline", 51, 21, 24,
       [](HDC dc) {
         with_font(dc, make_font("MS Sans Serif", -13), [dc] {
           SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
           SetBkColor(dc, RGB(192, 192, 192));
           TextOut(dc, 48, 15, "1,234.5", 7);
         });
       },
       "f94691548cc42b484f8e2948351ada2875308fefbc8a74d03d6bdaf7d7c05ba0"},
      /* 11 */
      {"monochrome", 43, 15, 1,
       [](HDC dc) {
         with_font(dc, make_font("MS Sans Serif", -11), [dc] {
           SetBkColor(dc, RGB(0, 0, 0));
           SetTextColor(dc, RGB(255, 255, 255));
           TextOut(dc, 2, 1, "Mono", 4);
         });
       },
       "5741bf3a22e2899a7299787a38deb1b1ffe7de66259767231955139637f4398e"},
  };
  return kScenes;
}

class TextSceneTest : public pnv::test::GdiTest {};

TEST_F(TextSceneTest, ScenesMatchTheirHashes) {
  const std::filesystem::path dir = pnv::test::test_output_dir("gdi_text");
  for (size_t i = 0; i < scenes().size(); ++i) {
    const Scene& scene = scenes()[i];
    SCOPED_TRACE(testing::Message() << "scene " << i << " " << scene.name);
    Canvas c(scene.width, scene.height, scene.depth);
    scene.draw(c.dc());
    PnvDisplaySaveBitmap((dir / (std::string(scene.name) + ".png")).c_str(), c.bitmap());
    EXPECT_EQ(pixel_hash(c), scene.hash);
  }
}

// The scenes again with the C++ allocator failing at each of its
// allocations in turn (font realization, glyph caches, text runs), once and
// from then on: nothing is left behind, nothing crashes, and afterwards each
// scene draws exactly its picture, so no half-built cache entry survives.
TEST_F(TextSceneTest, EveryFailedCxxAllocationLeavesNothingBehind) {
  for (const Scene& scene : scenes()) {
    SCOPED_TRACE(scene.name);
    const pnv::test::CxxAllocationSweep sweep =
        pnv::test::sweep_cxx_allocations(scene.width, scene.height, scene.depth, scene.draw);
    EXPECT_GT(sweep.allocations, 0u);
    EXPECT_TRUE(sweep.leaks.empty()) << sweep.leaks.size() << " runs leaked, the first: " << sweep.leaks.front();
    Canvas again(scene.width, scene.height, scene.depth);
    scene.draw(again.dc());
    EXPECT_EQ(pixel_hash(again), scene.hash);
  }
}

// A panel in the kit's look with 8-point "MS Sans Serif" text, on the
// screen, for a person to look at.
TEST_F(TextSceneTest, DialogPanelScreenshot) {
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(screen, 0);
  const RECT panel{0, 0, 241, 121};
  const HBRUSH face = CreateSolidBrush(RGB(192, 192, 192));
  FillRect(screen, &panel, face);
  with_font(screen, make_font("MS Sans Serif", -11), [screen] {
    SetBkMode(screen, TRANSPARENT);
    RECT caption{8, 6, 232, 20};
    DrawText(screen, "&File name:", -1, &caption, DT_SINGLELINE | DT_LEFT);
    RECT body{8, 22, 232, 70};
    DrawText(screen, "The quick brown fox jumps over the lazy dog. 0123456789 ($%&&?!) \"Quoted\" text.", -1, &body,
             DT_WORDBREAK | DT_CENTER);
    RECT right{8, 72, 232, 86};
    DrawText(screen, "Right aligned 1,234.56", -1, &right, DT_SINGLELINE | DT_RIGHT);
    TextOut(screen, 8, 88, "\xC4\xD6\xDC \xE4\xF6\xFC \xDF \xE9\xE8 \xA9", 14);
    const HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    GrayString(screen, grey, nullptr, reinterpret_cast<LPARAM>("Disabled"), 0, 8, 104, 0, 0);
    DeleteObject(grey);
  });
  with_font(screen, make_font("Arial", -16), [screen] {
    SetBkMode(screen, TRANSPARENT);
    SetTextColor(screen, RGB(0, 0, 128));
    TextOut(screen, 120, 100, "Arial 12pt", 10);
  });
  DeleteObject(face);
  DeleteDC(screen);
  const std::filesystem::path file = pnv::test::test_output_dir("gdi_text") / "dialog_panel_screenshot.png";
  EXPECT_TRUE(PnvDisplayScreenshotRect(file.c_str(), &panel));
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
