// Pictures compiled by the build (preprocessor, then pnvrc) and found by
// LoadBitmap, LoadCursor and LoadIcon. Each is also drawn, enlarged, into a
// picture under the test output folder for people to look at.
#include <string>
#include <vector>

#include "display.h"
#include "gdi.h"
#include "kernel.h"
#include "leak_check.h"
#include "test_output.h"
#include "user.h"

PNV_DECLARE_RESOURCES(pictures);

namespace {

constexpr COLORREF kR = RGB(0xC0, 0, 0), kG = RGB(0, 0xA0, 0), kB = RGB(0, 0, 0xE0), kY = RGB(255, 255, 0);
constexpr COLORREF kW = RGB(255, 255, 255), kK = RGB(0, 0, 0), kRed = RGB(255, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 0x80), kCyan = RGB(0, 255, 255), kMagenta = RGB(255, 0, 255);
constexpr COLORREF kBackdrop = RGB(0x40, 0x80, 0x60);

class CompiledPictures : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    PnvDisplayConfigure(1024, 768, 24);
    m_instance = PNV_RESOURCE_HOOK(pictures)("PICTURES");
    ASSERT_NE(m_instance, 0);
    m_objects = PnvGdiObjectCount();
  }
  void TearDown() override {
    EXPECT_EQ(PnvGdiObjectCount(), m_objects) << "drawing objects were left behind";
    PnvUnregisterModule(m_instance);
    LeakCheckedTest::TearDown();
  }
  HINSTANCE m_instance = 0;
  DWORD m_objects = 0;
};

// A memory context on a 24-bit bitmap filled with one colour.
class Board {
 public:
  Board(int width, int height, COLORREF fill) : m_width(width), m_height(height) {
    m_dc = CreateCompatibleDC(0);
    m_bitmap = CreateBitmap(width, height, 1, 24, nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
    const HBRUSH brush = CreateSolidBrush(fill);
    const RECT all{0, 0, static_cast<INT16>(width), static_cast<INT16>(height)};
    FillRect(m_dc, &all, brush);
    DeleteObject(brush);
  }
  ~Board() {
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
  }
  HDC dc() const { return m_dc; }
  std::vector<COLORREF> pixels(int left, int top, int width, int height) const {
    std::vector<COLORREF> out;
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) out.push_back(GetPixel(m_dc, x, y));
    return out;
  }
  // Enlarged eight times for a person to look at.
  void save(const std::string& name) const {
    const HDC big_dc = CreateCompatibleDC(0);
    const HBITMAP big = CreateBitmap(m_width * 8, m_height * 8, 1, 24, nullptr);
    const HGDIOBJ old = SelectObject(big_dc, big);
    StretchBlt(big_dc, 0, 0, m_width * 8, m_height * 8, m_dc, 0, 0, m_width, m_height, SRCCOPY);
    SelectObject(big_dc, old);
    DeleteDC(big_dc);
    EXPECT_TRUE(PnvDisplaySaveBitmap((pnv::test::test_output_dir("pnvrc_pictures") / (name + ".png")).c_str(), big));
    DeleteObject(big);
  }

 private:
  int m_width;
  int m_height;
  HDC m_dc = 0;
  HBITMAP m_bitmap = 0;
  HGDIOBJ m_old = 0;
};

TEST_F(CompiledPictures, LoadBitmapFindsThemByNumberAndByName) {
  const HBITMAP swatch = LoadBitmap(m_instance, MAKEINTRESOURCE(101));
  const HBITMAP mono = LoadBitmap(m_instance, "MONO");
  ASSERT_NE(swatch, 0);
  ASSERT_NE(mono, 0);
  EXPECT_EQ(LoadBitmap(m_instance, MAKEINTRESOURCE(102)), 0);

  Board board(9, 6, kBackdrop);
  const HDC source = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(source, swatch);
  BitBlt(board.dc(), 1, 1, 5, 3, source, 0, 0, SRCCOPY);
  SelectObject(source, mono);
  BitBlt(board.dc(), 1, 4, 7, 2, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(swatch);
  DeleteObject(mono);

  EXPECT_EQ(board.pixels(1, 1, 5, 3), (std::vector<COLORREF>{kR, kG, kW, kW, kB,  //
                                                             kW, kY, kY, kY, kW,  //
                                                             kG, kW, kW, kW, kY}));
  EXPECT_EQ(board.pixels(1, 4, 7, 2), (std::vector<COLORREF>{kK, kW, kK, kW, kW, kK, kK,  //
                                                             kW, kK, kW, kK, kK, kW, kW}));
  board.save("bitmaps");
}

TEST_F(CompiledPictures, CursorsAndIconsDrawThroughTheirMask) {
  const HCURSOR cursor = LoadCursor(m_instance, MAKEINTRESOURCE(201));
  const HICON icon = LoadIcon(m_instance, MAKEINTRESOURCE(301));
  ASSERT_NE(cursor, 0);
  ASSERT_NE(icon, 0);

  Board board(14, 7, kBackdrop);
  EXPECT_TRUE(DrawIcon(board.dc(), 1, 1, cursor));
  EXPECT_TRUE(DrawIcon(board.dc(), 8, 2, icon));
  const COLORREF o = kBackdrop;
  EXPECT_EQ(board.pixels(1, 1, 6, 5), (std::vector<COLORREF>{o,  o,  kK,   kK, o,    o,   //
                                                             o,  kK, kW,   kW, kK,   o,   //
                                                             kK, kW, kRed, kW, kRed, kK,  //
                                                             o,  kK, kW,   kW, kK,   o,   //
                                                             o,  o,  kK,   o,  o,    o}));
  EXPECT_EQ(board.pixels(8, 2, 5, 4), (std::vector<COLORREF>{o,     kNavy, kNavy,    kNavy, kNavy,  //
                                                             kNavy, kW,    kCyan,    kW,    kNavy,  //
                                                             kNavy, kCyan, kMagenta, kCyan, kNavy,  //
                                                             kNavy, kNavy, kNavy,    kNavy, o}));
  board.save("cursor_and_icon");
}

TEST_F(CompiledPictures, LoadsShareOneHandleThatCarriesTheHotSpot) {
  const HCURSOR first = LoadCursor(m_instance, MAKEINTRESOURCE(201));
  const HCURSOR again = LoadCursor(m_instance, MAKEINTRESOURCE(201));
  const HCURSOR named = LoadCursor(m_instance, "drag");
  ASSERT_NE(first, 0);
  EXPECT_EQ(again, first);
  EXPECT_NE(named, 0);
  EXPECT_NE(named, first) << "a second statement is a resource of its own";

  const auto* words = static_cast<const WORD*>(GlobalLock(first));
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words[0], 4);
  EXPECT_EQ(words[1], 1);
  GlobalUnlock(first);

  // Kinds do not mix, and unknown names find nothing.
  EXPECT_EQ(LoadIcon(m_instance, MAKEINTRESOURCE(201)), 0);
  EXPECT_EQ(LoadCursor(m_instance, MAKEINTRESOURCE(301)), 0);
  EXPECT_EQ(LoadCursor(m_instance, "nothing"), 0);

  // Each DestroyCursor ends one load; the last one frees the block.
  EXPECT_TRUE(DestroyCursor(again));
  EXPECT_NE(GlobalSize(first), 0u);
  EXPECT_TRUE(DestroyCursor(first));
  EXPECT_EQ(GlobalSize(first), 0u);
  EXPECT_FALSE(DestroyCursor(first));
  // `named` is left loaded: the module takes it along when it goes, which
  // the leak check at the end of the test sees.
}

}  // namespace
