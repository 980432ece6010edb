// Styles that work on the square: the block's size and handle around the
// call, and what happens when a resize or lock on the way fails.
#include <string>
#include <thread>
#include <vector>

#include "kernel.h"
#include "leak_check.h"
#include "pnvtxr.h"
#include "style_render.h"

namespace pnv::test {
namespace {

constexpr WORD kClouds = 13;

class SquareStyles : public LeakCheckedTest {};

TEST_F(SquareStyles, TheBlockEndsAtTheBitmapsSizeWithHeaderAndColourTableKept) {
  struct Case {
    LONG width;
    LONG height;
    DWORD clr_used;
  };
  const Case cases[] = {
      /* 0 */ {300, 100, 0},  // the square shares the bitmap's stride
      /* 1 */ {100, 300, 0},  // rows move down from stride 900 to 300
      /* 2 */ {100, 300, 2},
      /* 3 */ {10, 10, 2},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    HGLOBAL var = make_bitmap_block(c.width, c.height, c.clr_used);
    const auto before = block_bytes(var);
    const TXR_PARAMS params = default_params(kClouds);
    ASSERT_EQ(TXR_ENGINEPROC(&var, &params), 1) << what;
    const auto after = block_bytes(var);
    const size_t offset = kHeaderBytes + 4 * c.clr_used;
    EXPECT_EQ(after.size(), offset + row_stride(c.width) * c.height) << what;
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + offset, after.begin())) << what;
    EXPECT_EQ(GlobalFlags(var) & GMEM_LOCKCOUNT, 0u) << what;
    GlobalFree(var);
  }
}

TEST_F(SquareStyles, ASquareBitmapIsNeverResized) {
  HGLOBAL h = make_bitmap_block(129, 129);
  HGLOBAL var = h;
  const TXR_PARAMS params = default_params(kClouds);
  PnvFaultArm(PNV_FAULT_RESIZE, 1, TRUE);
  EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 1);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_RESIZE), 0u);
  PnvFaultDisarm();
  EXPECT_EQ(var, h);
  GlobalFree(var);
}

// A tall bitmap makes the square wider than the bitmap, so the rows must be
// moved down before the block is cut. A style whose field does not depend on
// the row layout shows it: the field of a 100 x 300 bitmap is the first 100
// columns of the 300 x 300 field, whichever the bitmap's own stride.
TEST_F(SquareStyles, TallBitmapsKeepTheBottomLeftOfTheSquare) {
  TXR_PARAMS params = default_params(15);  // no stretch: the field is mapped as it is
  const Rendered square = render(params, 300, 300);
  const Rendered tall = render(params, 100, 300);
  const Rendered wide = render(params, 300, 100);
  ASSERT_EQ(square.result, 1);
  ASSERT_EQ(tall.result, 1);
  ASSERT_EQ(wide.result, 1);
  for (unsigned row = 0; row < 300; ++row) {
    const uint8_t* s = square.block.data() + kHeaderBytes + row * row_stride(300);
    const uint8_t* t = tall.block.data() + kHeaderBytes + row * row_stride(100);
    ASSERT_TRUE(std::equal(t, t + 300, s)) << "tall row " << row;
    if (row < 100) {
      const uint8_t* w = wide.block.data() + kHeaderBytes + row * row_stride(300);
      ASSERT_TRUE(std::equal(w, w + 900, s)) << "wide row " << row;
    }
  }
}

// A bitmap one pixel wide but 21845 high is fine for the styles that colour
// it directly, but its square would need rows longer than 16 bits can say:
// the square styles refuse it before touching the block.
TEST_F(SquareStyles, ASquareTooWideForSixteenBitRowsIsRefused) {
  HGLOBAL h = make_bitmap_block(1, 21845);
  const auto before = block_bytes(h);
  HGLOBAL var = h;
  const TXR_PARAMS clouds = default_params(kClouds);
  EXPECT_EQ(TXR_ENGINEPROC(&var, &clouds), 0);
  EXPECT_EQ(var, h);
  EXPECT_EQ(GlobalFlags(var) & GMEM_LOCKCOUNT, 0u);
  EXPECT_EQ(block_bytes(var), before);

  const TXR_PARAMS noise = default_params(2);
  EXPECT_EQ(TXR_ENGINEPROC(&var, &noise), 1);
  GlobalFree(var);
}

// Calls on several threads at once give the bytes of calls one after another.
TEST_F(SquareStyles, ConcurrentCallsGiveTheSerialPixels) {
  const WORD styles[] = {13, 26, 45, 1};
  std::vector<Rendered> serial;
  for (WORD style : styles) serial.push_back(render(default_params(style), 150, 61));
  std::vector<Rendered> parallel(std::size(styles) * 3);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < parallel.size(); ++i) {
    threads.emplace_back([&, i] { parallel[i] = render(default_params(styles[i % std::size(styles)]), 150, 61); });
  }
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < parallel.size(); ++i) {
    EXPECT_EQ(parallel[i].result, 1);
    EXPECT_EQ(parallel[i].block, serial[i % std::size(styles)].block) << "style " << styles[i % std::size(styles)];
  }
}

// Every allocation, lock and resize of one call to a style that grows a
// 200 x 77 bitmap to its square, builds an index map (200 is not 2^k + 1)
// and shrinks back, failed in turn.
TEST_F(SquareStyles, EachFailingStepEndsInItsDocumentedState) {
  enum class Left { kUnchanged, kFreed, kResizedUnlocked, kFinished };
  struct Outcome {
    WORD result;
    Left left;
  };
  struct Case {
    const char* step;
    Outcome once;
    Outcome from_then_on;
  };
  // Without its index map the field is skipped and the style goes on; failing
  // from then on also fails the shrink.
  const Case cases[] = {
      /* 1 */ {"frame lock", {0, Left::kUnchanged}, {0, Left::kUnchanged}},
      /* 2 */ {"grow resize", {0, Left::kFreed}, {0, Left::kFreed}},
      /* 3 */ {"grow lock", {0, Left::kFreed}, {0, Left::kFreed}},
      /* 4 */ {"index map allocation", {1, Left::kFinished}, {0, Left::kFreed}},
      /* 5 */ {"index map lock", {1, Left::kFinished}, {0, Left::kFreed}},
      /* 6 */ {"shrink resize", {0, Left::kFreed}, {0, Left::kFreed}},
      /* 7 */ {"shrink lock", {0, Left::kResizedUnlocked}, {0, Left::kResizedUnlocked}},
  };
  const TXR_PARAMS params = default_params(kClouds);
  const DWORD final_size = kHeaderBytes + row_stride(200) * 77;

  HGLOBAL var = make_bitmap_block(200, 77);
  PnvFaultArm(PNV_FAULT_GLOBAL, 1000, FALSE);
  ASSERT_EQ(TXR_ENGINEPROC(&var, &params), 1);
  ASSERT_EQ(PnvFaultCount(PNV_FAULT_GLOBAL), std::size(cases)) << "the steps of the call have changed";
  PnvFaultDisarm();
  const auto normal = block_bytes(var);
  GlobalFree(var);

  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    for (const BOOL persistent : {FALSE, TRUE}) {
      const std::string what = std::string(c.step) + (persistent ? " (and on)" : "");
      const HGLOBAL h = make_bitmap_block(200, 77);
      const auto before = block_bytes(h);
      const DWORD handles = PnvGlobalHandleCount();
      var = h;
      PnvFaultArm(PNV_FAULT_GLOBAL, static_cast<DWORD>(i + 1), persistent);
      const WORD result = TXR_ENGINEPROC(&var, &params);
      PnvFaultDisarm();
      const Outcome& expected = persistent ? c.from_then_on : c.once;
      EXPECT_EQ(result, expected.result) << what;
      switch (expected.left) {
        case Left::kUnchanged:
          EXPECT_EQ(var, h) << what;
          EXPECT_EQ(block_bytes(var), before) << what;
          break;
        case Left::kFreed:
          EXPECT_EQ(var, 0) << what;
          EXPECT_EQ(PnvGlobalHandleCount(), handles - 1) << what;
          break;
        case Left::kResizedUnlocked:
          ASSERT_NE(var, 0) << what;
          EXPECT_EQ(GlobalSize(var), final_size) << what;
          break;
        case Left::kFinished:
          ASSERT_NE(var, 0) << what;
          EXPECT_EQ(GlobalSize(var), final_size) << what;
          EXPECT_NE(block_bytes(var), normal) << what << ": the field was still drawn";
          break;
      }
      if (var != 0) {
        EXPECT_EQ(GlobalFlags(var) & GMEM_LOCKCOUNT, 0u) << what;
        EXPECT_EQ(PnvGlobalHandleCount(), handles) << what;
        GlobalFree(var);
      }
    }
  }
}

}  // namespace
}  // namespace pnv::test
