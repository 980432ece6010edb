// Every allocation, lock and resize of one call of every style, failed in
// turn, once and from then on: each failure gives its documented result and
// leaves the block in its documented state, with no handle leaked.
//
// Each style's row lists the operations a call makes, in order. The sizes are
// chosen so that every operation happens: the bitmap is not square (grow and
// shrink resize), 23 is not 2^k + 1 (the fractal generators and the weaves'
// lines take an index map), and the colour table in front of the pixels shows
// a wrong pixel offset.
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
constexpr DWORD kPixelOffset = kHeaderBytes + 4 * kClrUsed;

// What a failing operation leads to.
enum class Effect {
  kFrameLock,     // 0, the block untouched
  kGrow,          // 0, the block freed and the variable 0
  kSkip,          // the generator draws nothing; the style goes on to 1
  kBand,          // as kSkip, and the filter shows its memory box
  kShrinkResize,  // 0, the block freed and the variable 0
  kShrinkLock,    // 0, the block at the bitmap's size, unlocked
  kKept,          // 0, the variable holds a valid block of `size`, unlocked
};

struct Step {
  const char* what;
  Effect effect;
  DWORD size = 0;  // for kKept: the block's size when the call gives up
};
using Steps = std::vector<Step>;

Steps operator+(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Steps kFrame{{"frame lock", Effect::kFrameLock}};
const Steps kSquare{{"grow resize", Effect::kGrow}, {"grow lock", Effect::kGrow}};
const Steps kMap{{"index map allocation", Effect::kSkip}, {"index map lock", Effect::kSkip}};
const Steps kScratch{{"scratch allocation", Effect::kSkip}, {"scratch lock", Effect::kSkip}};
const Steps kBack{{"shrink resize", Effect::kShrinkResize}, {"shrink lock", Effect::kShrinkLock}};
const Steps kBand{{"band allocation", Effect::kBand}, {"band lock", Effect::kBand}};
const Steps kFieldStyle = kFrame + kSquare + kMap + kBack;

// The scattered-shapes style on a square below 129 pixels borrows a 129-row
// area of stride 388 and gives it back before the shrink.
Steps small_shapes_steps(LONG width, LONG height) {
  const DWORD side = static_cast<DWORD>(width > height ? width : height);
  const DWORD square = kPixelOffset + row_stride(side) * side;
  const DWORD borrowed = kPixelOffset + 388 * 129;
  return kFrame + kSquare +
         Steps{{"borrow resize", Effect::kKept, square},
               {"borrow lock", Effect::kKept, borrowed},
               {"return resize", Effect::kKept, borrowed},
               {"return lock", Effect::kKept, square}} +
         kBack;
}

struct Case {
  std::vector<WORD> styles;
  LONG width;
  LONG height;
  Steps steps;
};

std::vector<Case> sweep_cases() {
  return {
      /* 0 */ {{0, 9, 20, 34, 50, 51, 52, 1, 2, 3, 4, 5, 6, 7, 10, 12, 21, 23, 38, 56, 57, 58, 60, 61, 16384},
               23,
               10,
               kFrame},
      /* 1 */
      {{8, 13, 15, 16, 17, 18, 25, 27, 28, 29, 30, 31, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 53, 54, 55},
       23,
       10,
       kFieldStyle},
      /* 2 */ {{26}, 23, 10, kFrame + kSquare + kMap + kMap + kBack},  // shading draws a second field
      /* 3 */ {{11, 59}, 23, 10, kFieldStyle + kBand},
      /* 4 */ {{32}, 23, 10, kFrame + kSquare + kScratch + kMap + kBack},
      /* 5 */ {{35, 36, 39}, 23, 10, kFrame + kScratch},
      /* 6 */ {{19, 37}, 23, 10, kFrame + kScratch + kMap + kMap},  // two fractal lines across the width
      /* 7 */ {{14}, 23, 10, small_shapes_steps(23, 10)},
      /* 8 */ {{14}, 10, 23, small_shapes_steps(10, 23)},
      /* 9 */ {{14}, 131, 40, kFieldStyle},  // the refinement maps the 131-pixel square
  };
}

bool is_fatal(Effect e) { return e != Effect::kSkip && e != Effect::kBand; }

// Failing step `first` (and, persistently, every later one): the first fatal
// step from there on decides the outcome. A band that fails shows one box,
// whether its allocation or its lock failed; every style has one band at most.
struct Outcome {
  const Step* fatal = nullptr;  // null: the style finishes with 1
  int boxes = 0;
};
Outcome outcome_from(const Steps& steps, size_t first, bool persistent) {
  Outcome out;
  const size_t last = persistent ? steps.size() : first + 1;
  for (size_t i = first; i < last && !out.fatal; ++i) {
    if (is_fatal(steps[i].effect)) {
      out.fatal = &steps[i];
    } else if (steps[i].effect == Effect::kBand) {
      out.boxes = 1;
    }
  }
  return out;
}

struct BoxLog {
  int count = 0;
  HWND owner = 0;
  std::string text;
  std::string caption;
  UINT style = 0;
};

INT16 record_box(void* context, HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  auto* log = static_cast<BoxLog*>(context);
  ++log->count;
  log->owner = owner;
  log->text = text;
  log->caption = caption;
  log->style = style;
  return 0;
}

class FaultSweep : public LeakCheckedTest {
 protected:
  void TearDown() override {
    PnvSetMessageBoxResponder(nullptr, nullptr);
    LeakCheckedTest::TearDown();
  }
};

TEST_F(FaultSweep, EveryFailingOperationOfEveryStyleEndsInItsDocumentedState) {
  std::vector<bool> swept(65536);
  for (const Case& c : sweep_cases()) {
    const DWORD final_size = kPixelOffset + row_stride(c.width) * c.height;
    for (const WORD style : c.styles) {
      swept[style] = true;
      const TXR_PARAMS params = default_params(style);
      const std::string name =
          "style " + std::to_string(style) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height);

      HGLOBAL var = make_bitmap_block(c.width, c.height, kClrUsed);
      PnvFaultArm(PNV_FAULT_GLOBAL, 100000, FALSE);
      ASSERT_EQ(TXR_ENGINEPROC(&var, &params), 1) << name;
      const DWORD operations = PnvFaultCount(PNV_FAULT_GLOBAL);
      PnvFaultDisarm();
      GlobalFree(var);
      ASSERT_EQ(operations, c.steps.size()) << name << ": the operations of the call have changed";

      for (size_t i = 0; i < c.steps.size(); ++i) {
        for (const BOOL persistent : {FALSE, TRUE}) {
          const std::string what = name + ", " + c.steps[i].what + (persistent ? " and on" : " once");
          const Outcome expected = outcome_from(c.steps, i, persistent);
          BoxLog boxes;
          PnvSetMessageBoxResponder(record_box, &boxes);
          const HGLOBAL h = make_bitmap_block(c.width, c.height, kClrUsed);
          const auto before = block_bytes(h);
          const DWORD handles = PnvGlobalHandleCount();
          var = h;
          PnvFaultArm(PNV_FAULT_GLOBAL, static_cast<DWORD>(i + 1), persistent);
          const WORD result = TXR_ENGINEPROC(&var, &params);
          PnvFaultDisarm();
          PnvSetMessageBoxResponder(nullptr, nullptr);

          EXPECT_EQ(boxes.count, expected.boxes) << what;
          if (boxes.count > 0) {
            EXPECT_EQ(boxes.text, "Memory Band Allocation Error") << what;
            EXPECT_EQ(boxes.caption, "Texture Fill") << what;
            EXPECT_EQ(boxes.owner, 0) << what;
            EXPECT_EQ(boxes.style & MB_ICONMASK, UINT{MB_ICONINFORMATION}) << what;
            EXPECT_EQ(boxes.style & MB_TYPEMASK, UINT{MB_OK}) << what;
          }
          const Effect effect = expected.fatal ? expected.fatal->effect : Effect::kSkip;
          EXPECT_EQ(result, expected.fatal ? 0 : 1) << what;
          switch (effect) {
            case Effect::kFrameLock:
              EXPECT_EQ(var, h) << what;
              EXPECT_EQ(block_bytes(var), before) << what;
              break;
            case Effect::kGrow:
            case Effect::kShrinkResize:
              EXPECT_EQ(var, 0) << what;
              EXPECT_EQ(PnvGlobalHandleCount(), handles - 1) << what;
              break;
            case Effect::kShrinkLock:
              ASSERT_NE(var, 0) << what;
              EXPECT_EQ(GlobalSize(var), final_size) << what;
              break;
            case Effect::kKept:
              ASSERT_NE(var, 0) << what;
              EXPECT_EQ(GlobalSize(var), expected.fatal->size) << what;
              break;
            case Effect::kSkip:
            case Effect::kBand: {
              ASSERT_NE(var, 0) << what;
              const auto after = block_bytes(var);
              ASSERT_EQ(after.size(), final_size) << what;
              EXPECT_TRUE(std::equal(before.begin(), before.begin() + kPixelOffset, after.begin()))
                  << what << ": header or colour table written";
              break;
            }
          }
          if (var != 0) {
            EXPECT_EQ(GlobalFlags(var) & GMEM_LOCKCOUNT, 0u) << what;
            EXPECT_EQ(PnvGlobalHandleCount(), handles) << what;
            GlobalFree(var);
          }
        }
      }
    }
  }
  for (const auto& style : texture::txr_style_catalog()) EXPECT_TRUE(swept[style.number]) << style.number;
}

}  // namespace
}  // namespace pnv::test
