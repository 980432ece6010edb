// Every use of the C++ allocator in one call of every style, failed in turn,
// once and from then on. Where the engine's own buffers cannot be had it
// takes the path that needs none; where the platform's memory calls run out
// inside, they fail as the global-memory sweep fails them (a generator
// without its index map draws nothing and the style goes on). Either way the
// call ends in 1 with a complete bitmap and its header and colour table as
// they were, or in 0; the block is unlocked, the variable holds a block or 0,
// and nothing is leaked. Nothing escapes the boundary: an exception here ends
// the test program.
//
// The results are taken while the allocator is armed and checked after it is
// disarmed, because the test framework's own checks allocate too.
#include <algorithm>
#include <string>
#include <vector>

#include "kernel.h"
#include "leak_check.h"
#include "pnvtxr.h"
#include "style_catalog.h"
#include "style_render.h"
#include "testsupport.h"
#include "user.h"

namespace pnv::test {
namespace {

constexpr DWORD kClrUsed = 2;

INT16 count_box(void* context, HWND, LPCSTR, LPCSTR, UINT) {
  ++*static_cast<int*>(context);
  return 0;
}

struct Call {
  WORD result = 0;
  HGLOBAL var = 0;
  std::vector<uint8_t> bytes;  // the block after the call, when there is one
  UINT locks = 0;
  int boxes = 0;  // memory boxes shown
};

// Sizes as the global-memory sweep takes them: not square, 23 not 2^k + 1, a
// colour table in front of the pixels, so every step of every style runs.
struct Size {
  LONG width;
  LONG height;
};
constexpr Size kSizes[] = {{23, 10}, {10, 23}};

class AllocatorSweep : public LeakCheckedTest {
 protected:
  void TearDown() override {
    PnvSetMessageBoxResponder(nullptr, nullptr);
    LeakCheckedTest::TearDown();
  }

  // One call with the allocator failing from its nth use (0: never); `uses`
  // gets how many times the call asked the allocator.
  static Call call(const TXR_PARAMS& params, Size size, DWORD nth, BOOL persistent, DWORD* uses = nullptr) {
    Call out;
    out.var = make_bitmap_block(size.width, size.height, kClrUsed);
    PnvSetMessageBoxResponder(count_box, &out.boxes);
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth == 0 ? 0xFFFFFFFFu : nth, persistent);
    out.result = TXR_ENGINEPROC(&out.var, &params);
    if (uses) *uses = PnvFaultCount(PNV_FAULT_CXX_NEW);
    PnvFaultDisarm();
    PnvSetMessageBoxResponder(nullptr, nullptr);
    if (out.var != 0) {
      out.locks = GlobalFlags(out.var) & GMEM_LOCKCOUNT;
      out.bytes = block_bytes(out.var);
    }
    return out;
  }
};

// Styles whose calls take no global memory besides the bitmap itself: every
// allocation that fails in them is the engine's own, and every one has a way
// round it, so the bytes are those of a call with memory to spare.
bool allocates_only_its_own(WORD style) {
  const WORD styles[] = {0, 9, 20, 34, 50, 51, 52, 1, 2, 3, 4, 5, 6, 7, 10, 12, 21, 23, 38, 56, 57, 58, 60, 61, 16384};
  return std::find(std::begin(styles), std::end(styles), style) != std::end(styles);
}

// A call that answered 1: the bitmap at its own size, the header and the
// colour table in front of the pixels untouched; for the styles above, the
// very bytes of the reference call.
void expect_complete(const Call& c, const Call& reference, WORD style, const std::string& what) {
  if (allocates_only_its_own(style)) {
    EXPECT_TRUE(c.bytes == reference.bytes) << what << ": other bytes than with memory to spare";
    return;
  }
  ASSERT_EQ(c.bytes.size(), reference.bytes.size()) << what;
  const size_t prefix = kHeaderBytes + 4 * kClrUsed;
  EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.begin() + prefix, reference.bytes.begin()))
      << what << ": header or colour table written";
}

// The styles with a banded filter, which shows a box when its band cannot be
// had and goes on.
bool has_band(WORD style) { return style == 11 || style == 59; }

TEST_F(AllocatorSweep, EveryFailingAllocationOfEveryStyleEndsInAResult) {
  DWORD swept_uses = 0;
  for (const auto& style : texture::txr_style_catalog()) {
    const TXR_PARAMS params = default_params(style.number);
    for (const Size size : kSizes) {
      const std::string name = "style " + std::to_string(style.number) + " at " + std::to_string(size.width) + "x" +
                               std::to_string(size.height);
      DWORD uses = 0;
      const DWORD handles = PnvGlobalHandleCount();
      const Call reference = call(params, size, 0, FALSE, &uses);
      ASSERT_EQ(reference.result, 1) << name;
      GlobalFree(reference.var);
      swept_uses += uses;

      for (DWORD nth = 1; nth <= uses; ++nth) {
        for (const BOOL persistent : {FALSE, TRUE}) {
          const std::string what = name + ", allocation " + std::to_string(nth) + (persistent ? " and on" : " once");
          const Call c = call(params, size, nth, persistent);
          EXPECT_TRUE(c.result == 0 || c.result == 1) << what;
          if (c.result == 1) expect_complete(c, reference, style.number, what);
          EXPECT_LE(c.boxes, has_band(style.number) && c.result == 1 ? 1 : 0) << what;
          EXPECT_EQ(c.locks, 0u) << what << ": the block is still locked";
          if (c.var != 0) GlobalFree(c.var);
          EXPECT_EQ(PnvGlobalHandleCount(), handles) << what << ": a handle leaked";
        }
      }
    }
  }
  // The sweep must reach the allocator at all, or it shows nothing.
  EXPECT_GT(swept_uses, 0u);
}

// Large pictures split their work over threads, and the split paths take
// buffers of their own; each falls back to the path that needs none, so the
// call still gives its bytes. The stroke styles ask the allocator hundreds
// of times here: those are failed at a spread of points, not at every one.
TEST_F(AllocatorSweep, SplitWorkFallsBackWhenItsBuffersCannotBeHad) {
  constexpr Size kLarge{1500, 1400};
  constexpr DWORD kMostPoints = 24;
  const WORD styles[] = {10, 11, 13, 14, 21, 59};
  for (const WORD style : styles) {
    const TXR_PARAMS params = default_params(style);
    const std::string name = "style " + std::to_string(style);
    DWORD uses = 0;
    const DWORD handles = PnvGlobalHandleCount();
    const Call reference = call(params, kLarge, 0, FALSE, &uses);
    ASSERT_EQ(reference.result, 1) << name;
    GlobalFree(reference.var);
    ASSERT_GT(uses, 2u) << name << ": the split path asks for no buffer";

    std::vector<DWORD> points;
    const DWORD step = uses > kMostPoints ? uses / kMostPoints : 1;
    for (DWORD nth = 1; nth <= uses; nth += step) points.push_back(nth);
    if (points.back() != uses) points.push_back(uses);
    for (const DWORD nth : points) {
      for (const BOOL persistent : {FALSE, TRUE}) {
        const std::string what = name + ", allocation " + std::to_string(nth) + (persistent ? " and on" : " once");
        const Call c = call(params, kLarge, nth, persistent);
        EXPECT_TRUE(c.result == 0 || c.result == 1) << what;
        if (c.result == 1) expect_complete(c, reference, style, what);
        EXPECT_EQ(c.locks, 0u) << what;
        if (c.var != 0) GlobalFree(c.var);
        EXPECT_EQ(PnvGlobalHandleCount(), handles) << what;
      }
    }
  }
}

}  // namespace
}  // namespace pnv::test
