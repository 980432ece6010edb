// The engine's frame as a host sees it: header checks, unknown styles, locks.
#include <cstring>
#include <vector>

#include "kernel.h"
#include "leak_check.h"
#include "pnvtxr.h"
#include "style_catalog.h"
#include "style_render.h"

namespace pnv::test {
namespace {

class EngineFrame : public LeakCheckedTest {
 protected:
  // Calls the engine on the block and checks the frame's promise for a
  // refused call: result 0, the same handle, unlocked, every byte as it was.
  void expect_refused(HGLOBAL h, const TXR_PARAMS& params, const char* what) {
    const auto before = block_bytes(h);
    HGLOBAL var = h;
    EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 0) << what;
    EXPECT_EQ(var, h) << what;
    EXPECT_EQ(GlobalFlags(var) & GMEM_LOCKCOUNT, 0u) << what;
    EXPECT_EQ(block_bytes(var), before) << what;
  }

  // Rewrites one header field of a valid block.
  template <typename Edit>
  static void edit_header(HGLOBAL h, Edit&& edit) {
    auto* hdr = static_cast<BITMAPINFOHEADER*>(GlobalLock(h));
    edit(*hdr);
    GlobalUnlock(h);
  }
};

TEST_F(EngineFrame, DoNothingStylesSucceedAndOtherNumbersFailLeavingTheBlockAlone) {
  struct Case {
    WORD style;
    WORD result;
  };
  const Case cases[] = {{0, 1},  {9, 1},  {20, 1}, {34, 1}, {50, 1},    {51, 1},   {52, 1},
                        {22, 0}, {24, 0}, {33, 0}, {62, 0}, {16383, 0}, {65535, 0}};
  for (const Case& c : cases) {
    HGLOBAL h = make_bitmap_block(7, 5);
    const auto before = block_bytes(h);
    TXR_PARAMS params{};
    params.w[0] = c.style;
    HGLOBAL var = h;
    EXPECT_EQ(TXR_ENGINEPROC(&var, &params), c.result) << "style " << c.style;
    EXPECT_EQ(var, h);
    EXPECT_EQ(GlobalFlags(var) & GMEM_LOCKCOUNT, 0u) << "left locked by style " << c.style;
    EXPECT_EQ(block_bytes(var), before) << "style " << c.style;
    GlobalFree(var);
  }
}

TEST_F(EngineFrame, BitmapsTheEngineCannotColourAreRefused) {
  struct Case {
    LONG width;
    LONG height;
    WORD bits;
  };
  const Case cases[] = {
      /* 0 */ {8, 8, 32},
      /* 1 */ {8, 8, 8},
      /* 2 */ {0, 8, 24},
      /* 3 */ {8, 0, 24},
      /* 4 */ {8, -8, 24},  // top-down rows
      /* 5 */ {-8, 8, 24},
  };
  TXR_PARAMS params{};
  params.w[0] = 2;  // a style that writes every pixel
  for (const Case& c : cases) {
    HGLOBAL h = make_bitmap_block(c.width, c.height, 0, c.bits);
    expect_refused(h, params, (std::to_string(c.width) + "x" + std::to_string(c.height)).c_str());
    GlobalFree(h);
  }
}

// Sizes whose 16-bit row stride would wrap, or that are beyond 16 bits at
// all, are refused before anything is written.
TEST_F(EngineFrame, DimensionsBeyondSixteenBitArithmeticAreRefused) {
  struct Case {
    LONG width;
    LONG height;
    WORD style;
  };
  const Case cases[] = {
      /* 0 */ {65536 + 4, 1, 2},  // the low 16 bits alone would say 4
      /* 1 */ {1, 65536 + 4, 2},
      /* 2 */ {21845, 1, 2},  // 65536-byte rows
  };
  for (const Case& c : cases) {
    // A block large enough for the low 16 bits' reading of the header.
    HGLOBAL h = make_bitmap_block(4, 4);
    edit_header(h, [&](BITMAPINFOHEADER& hdr) {
      hdr.biWidth = c.width;
      hdr.biHeight = c.height;
    });
    TXR_PARAMS params{};
    params.w[0] = c.style;
    expect_refused(h, params, (std::to_string(c.width) + "x" + std::to_string(c.height)).c_str());
    GlobalFree(h);
  }

  // The widest row that fits 16 bits is accepted.
  HGLOBAL h = make_bitmap_block(21844, 1);
  TXR_PARAMS params{};
  params.w[0] = 2;
  HGLOBAL var = h;
  EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 1);
  GlobalFree(var);
}

// The engine writes stride x height bytes from the pixel offset; a block that
// does not reach that far, or whose header claims the pixels start inside the
// header, is refused rather than written past.
TEST_F(EngineFrame, BlocksTooShortForTheirHeaderAreRefused) {
  TXR_PARAMS params{};
  params.w[0] = 2;
  const DWORD needed = kHeaderBytes + 8 + row_stride(7) * 5;  // two colour-table entries

  struct Case {
    DWORD size;
    WORD result;
  };
  const Case cases[] = {{needed - 1, 0}, {needed, 1}, {needed + 1, 1}};
  for (const Case& c : cases) {
    HGLOBAL h = make_bitmap_block(7, 5, 2);
    h = GlobalReAlloc(h, c.size, GMEM_MOVEABLE);
    ASSERT_NE(h, 0);
    if (c.result == 0) {
      expect_refused(h, params, "short block");
    } else {
      HGLOBAL var = h;
      EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 1) << c.size;
      h = var;
    }
    GlobalFree(h);
  }

  HGLOBAL huge_table = make_bitmap_block(7, 5);
  edit_header(huge_table, [](BITMAPINFOHEADER& hdr) { hdr.biClrUsed = 0x40000000; });  // 4 GB of colours
  expect_refused(huge_table, params, "colour table beyond the block");
  GlobalFree(huge_table);

  HGLOBAL small_header = make_bitmap_block(7, 5);
  edit_header(small_header, [](BITMAPINFOHEADER& hdr) { hdr.biSize = 12; });
  expect_refused(small_header, params, "pixels inside the header");
  GlobalFree(small_header);

  HGLOBAL tiny_block = GlobalAlloc(GMEM_MOVEABLE, 16);
  expect_refused(tiny_block, params, "block shorter than a header");
  GlobalFree(tiny_block);
}

TEST_F(EngineFrame, ABlockThatCannotBeLockedFails) {
  HGLOBAL var = 0;
  TXR_PARAMS params{};
  EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 0);
  HGLOBAL h = make_bitmap_block(4, 4);
  var = h;
  PnvFaultArm(PNV_FAULT_LOCK, 1, FALSE);
  EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 0);
  PnvFaultDisarm();
  EXPECT_EQ(var, h);
  GlobalFree(h);
}

// The engine's table of styles and the catalogue that tools read describe the
// same numbers: each catalogued style renders, every other number is refused.
TEST_F(EngineFrame, TheCatalogueListsExactlyTheStylesTheEngineRenders) {
  HGLOBAL h = make_bitmap_block(3, 2);
  for (uint32_t style = 0; style <= 0xFFFF; ++style) {
    TXR_PARAMS params = default_params(static_cast<uint16_t>(style));
    HGLOBAL var = h;
    const WORD result = TXR_ENGINEPROC(&var, &params);
    ASSERT_NE(var, 0) << style;
    h = var;
    const bool listed = texture::txr_style_info(static_cast<uint16_t>(style)) != nullptr;
    ASSERT_EQ(result, listed ? 1 : 0) << "style " << style;
  }
  GlobalFree(h);
}

}  // namespace
}  // namespace pnv::test
