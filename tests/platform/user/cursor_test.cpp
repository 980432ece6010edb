// Cursors and icons: the platform's own set at their numbers, loads from a
// module's resources (well formed or not), the current cursor, and DrawIcon.
#include <cstring>
#include <string>
#include <vector>

#include "../gdi/gdi_fixture.h"
#include "kernel.h"
#include "packed_dib.h"
#include "test_output.h"
#include "user.h"

namespace {

class CursorTest : public pnv::test::GdiTest {};

constexpr COLORREF kBackdrop = RGB(0x60, 0x90, 0x78);

void fill(HDC dc, int width, int height, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  const RECT all{0, 0, static_cast<INT16>(width), static_cast<INT16>(height)};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
}

// Rows of a canvas: '#' black, 'o' white, '-' the backdrop, '?' anything else.
std::vector<std::string> rows(const pnv::test::Canvas& canvas, int left, int top, int width, int height) {
  std::vector<std::string> out;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) {
      const COLORREF c = canvas.at(x, y);
      row += c == RGB(0, 0, 0) ? '#' : c == RGB(255, 255, 255) ? 'o' : c == kBackdrop ? '-' : '?';
    }
    out.push_back(row);
  }
  return out;
}

struct StockCase {
  LPCSTR name;
  bool icon;
  WORD hot_x;
  WORD hot_y;
};

const StockCase kStock[] = {
    /* 0 */ {IDC_ARROW, false, 0, 0},
    /* 1 */ {IDC_IBEAM, false, 16, 16},
    /* 2 */ {IDC_WAIT, false, 16, 16},
    /* 3 */ {IDC_CROSS, false, 16, 16},
    /* 4 */ {IDC_UPARROW, false, 16, 0},
    /* 5 */ {IDC_SIZE, false, 16, 16},
    /* 6 */ {IDC_ICON, false, 16, 16},
    /* 7 */ {IDC_SIZENWSE, false, 16, 16},
    /* 8 */ {IDC_SIZENESW, false, 16, 16},
    /* 9 */ {IDC_SIZEWE, false, 16, 16},
    /* 10 */ {IDC_SIZENS, false, 16, 16},
    /* 11 */ {IDI_APPLICATION, true, 16, 16},
    /* 12 */ {IDI_HAND, true, 16, 16},
    /* 13 */ {IDI_QUESTION, true, 16, 16},
    /* 14 */ {IDI_EXCLAMATION, true, 16, 16},
    /* 15 */ {IDI_ASTERISK, true, 16, 16},
};

HANDLE load_stock(const StockCase& c) { return c.icon ? LoadIcon(0, c.name) : LoadCursor(0, c.name); }

TEST_F(CursorTest, ThePlatformsOwnSetIsThereAtItsNumbersWithItsHotSpots) {
  EXPECT_EQ(reinterpret_cast<uintptr_t>(IDC_ARROW), 32512u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(IDC_SIZENS), 32645u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(IDI_ASTERISK), 32516u);
  std::vector<HANDLE> seen;
  for (size_t i = 0; i < std::size(kStock); ++i) {
    const HANDLE h = load_stock(kStock[i]);
    ASSERT_NE(h, 0) << "case " << i;
    EXPECT_EQ(load_stock(kStock[i]), h) << "case " << i << ": loaded once for the process";
    for (HANDLE other : seen) EXPECT_NE(other, h) << "case " << i;
    seen.push_back(h);
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(h));
    ASSERT_NE(bytes, nullptr) << "case " << i;
    WORD hot[2];
    LONG size[2];
    std::memcpy(hot, bytes, sizeof hot);
    std::memcpy(size, bytes + 8, sizeof size);
    GlobalUnlock(h);
    EXPECT_EQ(hot[0], kStock[i].hot_x) << "case " << i;
    EXPECT_EQ(hot[1], kStock[i].hot_y) << "case " << i;
    EXPECT_EQ(size[0], 32) << "case " << i;
    EXPECT_EQ(size[1], 64) << "case " << i << ": colours and mask";
  }
}

TEST_F(CursorTest, KindsDoNotMixAndTheSetCannotBeDestroyed) {
  EXPECT_EQ(LoadIcon(0, IDC_SIZE), 0);
  EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(32517)), 0);
  EXPECT_EQ(LoadCursor(0, "IDC_ARROW"), 0);

  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  const HICON hand = LoadIcon(0, IDI_HAND);
  EXPECT_FALSE(DestroyCursor(arrow));
  EXPECT_FALSE(DestroyIcon(hand));
  EXPECT_EQ(LoadCursor(0, IDC_ARROW), arrow);
  EXPECT_NE(GlobalSize(arrow), 0u);

  // Handles that are no cursor are refused and left alone.
  EXPECT_FALSE(DestroyCursor(0));
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
  EXPECT_FALSE(DestroyCursor(block));
  EXPECT_FALSE(DrawIcon(0, 0, 0, block));
  EXPECT_EQ(GlobalSize(block), 64u);
  GlobalFree(block);
}

// A cursor image as the resource compiler writes one: hot spot, a one-bit
// DIB of twice the height (colour rows, then mask rows), bottom row first.
// Every pixel is black and opaque except the mask bits given per row.
std::vector<BYTE> cursor_image(int width, int height, WORD hot_x, WORD hot_y, const std::vector<BYTE>& mask_rows) {
  pnv::test::PackedDib dib(width, 2 * height, 1, {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}});
  dib.header().biClrUsed = 0;  // the full table of two
  for (int y = 0; y < height; ++y) dib.stored_row(height + (height - 1 - y))[0] = mask_rows[y];
  std::vector<BYTE> out(4 + dib.size(), 0);
  std::memcpy(out.data(), &hot_x, 2);
  std::memcpy(out.data() + 2, &hot_y, 2);
  std::memcpy(out.data() + 4, dib.bytes().data(), dib.size());
  return out;
}

std::vector<BYTE> group(WORD type, WORD image) {
  std::vector<BYTE> out(20, 0);
  out[2] = static_cast<BYTE>(type);
  out[4] = 1;
  out[18] = static_cast<BYTE>(image);
  return out;
}

TEST_F(CursorTest, ModuleCursorsAreCheckedBeforeTheyAreHandedOut) {
  const std::vector<BYTE> good = cursor_image(3, 2, 1, 1, {0x20, 0x00});
  const std::vector<BYTE> short_image(good.begin(), good.end() - 1);
  std::vector<BYTE> odd_height = good;
  odd_height[4 + 8] = 3;
  std::vector<BYTE> far_hot_spot = good;
  far_hot_spot[0] = 3;
  const std::vector<BYTE> cursor_group = group(2, 1), icon_typed = group(1, 1), to_missing = group(2, 9);
  const std::vector<BYTE> to_short = group(2, 2), to_odd = group(2, 3), to_far = group(2, 4);
  auto entry = [](WORD type, WORD name, const std::vector<BYTE>& data) {
    return PNV_RESOURCE_ENTRY{{nullptr, type}, {nullptr, name}, 0, static_cast<DWORD>(data.size()), data.data()};
  };
  const PNV_RESOURCE_ENTRY entries[] = {
      entry(1, 1, good),           entry(1, 2, short_image),  entry(1, 3, odd_height),   entry(1, 4, far_hot_spot),
      entry(12, 10, cursor_group), entry(12, 11, icon_typed), entry(12, 12, to_missing), entry(12, 13, to_short),
      entry(12, 14, to_odd),       entry(12, 15, to_far),
  };
  const PNV_RESOURCE_TABLE table{static_cast<DWORD>(std::size(entries)), entries};
  const HINSTANCE module = PnvRegisterModule("cursors", &table);
  ASSERT_NE(module, 0);

  const DWORD handles = PnvGlobalHandleCount();
  for (WORD refused : {11, 12, 13, 14, 15, 99}) {
    EXPECT_EQ(LoadCursor(module, MAKEINTRESOURCE(refused)), 0) << "group " << refused;
    EXPECT_EQ(PnvGlobalHandleCount(), handles) << "group " << refused;
  }

  const HCURSOR cursor = LoadCursor(module, MAKEINTRESOURCE(10));
  ASSERT_NE(cursor, 0);
  pnv::test::Canvas canvas(5, 4);
  fill(canvas.dc(), 5, 4, kBackdrop);
  EXPECT_TRUE(DrawIcon(canvas.dc(), 1, 1, cursor));
  EXPECT_EQ(rows(canvas, 0, 0, 5, 4), (std::vector<std::string>{"-----", "-##--", "-###-", "-----"}));

  // The current cursor is forgotten when its last load ends.
  EXPECT_EQ(SetCursor(cursor), GetCursor());
  EXPECT_EQ(GetCursor(), cursor);
  EXPECT_TRUE(DestroyCursor(cursor));
  EXPECT_EQ(GetCursor(), 0);
  EXPECT_EQ(PnvGlobalHandleCount(), handles);
  PnvUnregisterModule(module);
}

TEST_F(CursorTest, AFailedAllocationOrLockLoadsNothingAndLeavesNothing) {
  const std::vector<BYTE> image = cursor_image(3, 2, 0, 0, {0x00, 0x00});
  const std::vector<BYTE> directory = group(2, 1);
  const PNV_RESOURCE_ENTRY entries[] = {
      {{nullptr, 1}, {nullptr, 1}, 0, static_cast<DWORD>(image.size()), image.data()},
      {{nullptr, 12}, {nullptr, 5}, 0, static_cast<DWORD>(directory.size()), directory.data()},
  };
  const PNV_RESOURCE_TABLE table{2, entries};
  const HINSTANCE module = PnvRegisterModule("faults", &table);
  const DWORD handles = PnvGlobalHandleCount();
  // Fail each operation in turn (once, then from there on) until the load
  // has no operation left to fail.
  for (const bool persistent : {false, true}) {
    DWORD nth = 1;
    for (; nth <= 20; ++nth) {
      PnvFaultArm(PNV_FAULT_ALLOC | PNV_FAULT_LOCK, nth, persistent);
      const HCURSOR cursor = LoadCursor(module, MAKEINTRESOURCE(5));
      PnvFaultDisarm();
      EXPECT_EQ(PnvGlobalHandleCount(), handles + (cursor != 0 ? 1 : 0)) << nth << (persistent ? " on" : "");
      if (cursor != 0) {
        EXPECT_TRUE(DestroyCursor(cursor));
        break;
      }
    }
    EXPECT_GT(nth, 1u) << "the first operation should have failed the load";
    EXPECT_LE(nth, 20u) << "the load never succeeded";
    EXPECT_EQ(PnvGlobalHandleCount(), handles);
  }
  PnvUnregisterModule(module);
}

TEST_F(CursorTest, SetCursorAnswersTheOneItReplaces) {
  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  const HCURSOR wait = LoadCursor(0, IDC_WAIT);
  const HCURSOR before = SetCursor(arrow);
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_EQ(SetCursor(wait), arrow);
  EXPECT_EQ(SetCursor(0), wait);
  EXPECT_EQ(GetCursor(), 0);
  SetCursor(before);
}

TEST_F(CursorTest, DrawIconCutsTheArtOutOfWhatIsThere) {
  pnv::test::Canvas canvas(20, 12);
  fill(canvas.dc(), 20, 12, kBackdrop);
  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  EXPECT_TRUE(DrawIcon(canvas.dc(), 3, 2, arrow));
  EXPECT_EQ(rows(canvas, 2, 1, 8, 7), (std::vector<std::string>{"--------", "-#------", "-##-----", "-#o#----",
                                                                "-#oo#---", "-#ooo#--", "-#oooo#-"}));
  // The origin moves it; the canvas edge clips it.
  fill(canvas.dc(), 20, 12, kBackdrop);
  SetViewportOrg(canvas.dc(), 10, 0);
  EXPECT_TRUE(DrawIcon(canvas.dc(), 0, 9, arrow));
  SetViewportOrg(canvas.dc(), 0, 0);
  EXPECT_EQ(rows(canvas, 9, 8, 4, 4), (std::vector<std::string>{"----", "-#--", "-##-", "-#o#"}));
  EXPECT_EQ(canvas.at(3, 2), kBackdrop);
}

TEST_F(CursorTest, ContactSheetOfThePlatformsArt) {
  constexpr int kCell = 40;
  pnv::test::Canvas canvas(kCell * 8, kCell * 2);
  fill(canvas.dc(), kCell * 8, kCell * 2, RGB(0xC0, 0xC0, 0xC0));
  for (size_t i = 0; i < std::size(kStock); ++i) {
    const int x = static_cast<int>(i % 8) * kCell + 4;
    const int y = static_cast<int>(i / 8) * kCell + 4;
    EXPECT_TRUE(DrawIcon(canvas.dc(), x, y, load_stock(kStock[i]))) << "case " << i;
  }
  // The arrow's tip, the hand's red, the exclamation's yellow.
  EXPECT_EQ(canvas.at(4, 4), RGB(0, 0, 0));
  EXPECT_EQ(canvas.at(4 * kCell + 4 + 16, kCell + 4 + 6), RGB(0xC0, 0, 0));
  EXPECT_EQ(canvas.at(6 * kCell + 4 + 16, kCell + 4 + 26), RGB(255, 255, 0));
  const HDC big_dc = CreateCompatibleDC(0);
  const HBITMAP big = CreateBitmap(kCell * 8 * 3, kCell * 2 * 3, 1, 24, nullptr);
  const HGDIOBJ old = SelectObject(big_dc, big);
  StretchBlt(big_dc, 0, 0, kCell * 8 * 3, kCell * 2 * 3, canvas.dc(), 0, 0, kCell * 8, kCell * 2, SRCCOPY);
  SelectObject(big_dc, old);
  DeleteDC(big_dc);
  EXPECT_TRUE(PnvDisplaySaveBitmap((pnv::test::test_output_dir("cursors") / "stock_art.png").c_str(), big));
  DeleteObject(big);
}

}  // namespace
