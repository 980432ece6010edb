// The weave generators and the square fractal: how they put their pieces
// together, their draws, and what happens without scratch memory.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "fractal_field.h"
#include "fractal_line.h"
#include "leak_check.h"
#include "random_source.h"
#include "testsupport.h"
#include "waves.h"

namespace pnv::texture {
namespace {

// Odd sizes that are not 2^k + 1, so fractal lines and fields take an index
// map, with row padding.
constexpr uint16_t kWidth = 23;
constexpr uint16_t kRows = 14;
constexpr uint16_t kStride = 3 * kWidth + 3;

struct Picture {
  std::vector<uint8_t> bytes;
  uint16_t width, rows, stride;
  Picture(uint16_t w = kWidth, uint16_t h = kRows, uint16_t s = kStride)
      : bytes(size_t{s} * h), width(w), rows(h), stride(s) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13 + 5);
  }
  Area area() { return Area{bytes.data(), stride, width, rows}; }
};

struct Profiles {
  std::vector<uint8_t> p1, p2, p3, p4, e;
  Profiles() : p1(3 * kWidth), p2(3 * kRows), p3(3 * kWidth), p4(3 * kRows), e(3 * kWidth) {}
  static Area of(std::vector<uint8_t>& v) { return Area{v.data(), 0, static_cast<uint16_t>(v.size() / 3), 1}; }
  void combine(const Area& area) { txr_weave_combine(area, p1.data(), p2.data(), p3.data(), p4.data()); }
};

double jitter() { return (txr_random() % 1001 - 500) * 0.002; }

const double kPi = 4.0 * std::atan(1.0);

// The same weave put together from its pieces.
void sine_weave_by_hand(const Area& area, double base, bool tangent) {
  Profiles p;
  txr_seed(txr_random());
  (tangent ? txr_tangent_rows : txr_sine_rows)(Profiles::of(p.p3), base + jitter(), 0);
  txr_sine_rows(Profiles::of(p.p1), base + jitter(), 0);
  txr_sine_rows(Profiles::of(p.p4), base + jitter(), 0);
  (tangent ? txr_cosine_rows : txr_sine_rows)(Profiles::of(p.p2), base + jitter(), 0);
  p.combine(area);
}

// A fractal line from `seed` in the scratch profile, stretched to 0..255.
void stretched_line(Profiles& p, uint16_t seed, uint16_t decay) {
  txr_seed(seed);
  txr_fractal_line(p.e.data(), kWidth, 1000, decay, 500);
  txr_stretch_field(Profiles::of(p.e));
}

void fractal_weave_by_hand(const Area& area, uint16_t percentage) {
  Profiles p;
  const double m = kPi * percentage / 25;
  const uint16_t r = txr_random();
  stretched_line(p, r, 500);
  txr_sin_transfer(Profiles::of(p.p1), p.e.data(), m * 0.5);
  stretched_line(p, static_cast<uint16_t>(r + 1), 500);
  txr_sin_transfer(Profiles::of(p.p3), p.e.data(), m);
  txr_seed(static_cast<uint16_t>(r + 2));
  txr_fill_field(Profiles::of(p.p4), txr_random() % 256);
  txr_fill_field(Profiles::of(p.p2), txr_random() % 256);
  p.combine(area);
  txr_stretch_field(area);
}

void fractal_cos_weave_by_hand(const Area& area, uint16_t percentage) {
  Profiles p;
  const double m = kPi * percentage / 100;
  const uint16_t r = txr_random();
  stretched_line(p, r, 750);
  txr_cos_transfer(Profiles::of(p.p3), p.e.data(), m);
  txr_sine_rows(Profiles::of(p.p1), 1.5 * m, 0);
  stretched_line(p, static_cast<uint16_t>(r + 1), 500);
  txr_blend_fields(Profiles::of(p.p1), p.e.data(), 850, p.p1.data());
  txr_seed(static_cast<uint16_t>(r + 2));
  txr_sine_rows(Profiles::of(p.p4), (txr_random() % 3 + 5) * 0.1, 0);
  txr_sine_rows(Profiles::of(p.p2), (txr_random() % 3 + 5) * 0.1, 0);
  p.combine(area);
}

using Weave = int16_t (*)(const Area&, uint16_t);

struct WeaveCase {
  const char* name;
  Weave weave;
  void (*by_hand)(const Area&, uint16_t);
};

const WeaveCase kWeaves[] = {
    /* 0 */ {"sine", txr_weave_sine,
             [](const Area& a, uint16_t p) { sine_weave_by_hand(a, 2.0 * kPi * p / 100, false); }},
    /* 1 */
    {"tangent", txr_weave_tangent, [](const Area& a, uint16_t p) { sine_weave_by_hand(a, kPi * p / 100, true); }},
    /* 2 */ {"fractal", txr_weave_fractal, fractal_weave_by_hand},
    /* 3 */ {"fractal cos", txr_weave_fractal_cos, fractal_cos_weave_by_hand},
};

class Weaves : public pnv::test::LeakCheckedTest {};

TEST_F(Weaves, EachWeaveIsItsProfilesCombinedInTheirDrawOrder) {
  for (const WeaveCase& w : kWeaves) {
    for (uint16_t percentage : {uint16_t{3}, uint16_t{40}}) {
      Picture made, expected;
      txr_seed(1234);
      EXPECT_EQ(w.weave(made.area(), percentage), 1) << w.name;
      const uint16_t next_made = txr_random();
      txr_seed(1234);
      w.by_hand(expected.area(), percentage);
      const uint16_t next_expected = txr_random();
      EXPECT_EQ(made.bytes, expected.bytes) << w.name << " at " << percentage;
      EXPECT_EQ(next_made, next_expected) << w.name << " at " << percentage;
    }
  }
}

TEST_F(Weaves, EveryFailingAllocationOrLockLeaksNothing) {
  // Count the block operations of a good run, then fail each in turn, once
  // and from then on. The scratch block comes first: without it the weave
  // draws and writes nothing and answers 0. A fractal line that cannot have
  // its index map leaves its profile as it was, and the weave goes on.
  for (const WeaveCase& w : kWeaves) {
    Picture good;
    txr_seed(55);
    PnvFaultArm(PNV_FAULT_ALLOC | PNV_FAULT_LOCK, 0, FALSE);
    ASSERT_EQ(w.weave(good.area(), 30), 1);
    const DWORD operations = PnvFaultCount(PNV_FAULT_ALLOC | PNV_FAULT_LOCK);
    PnvFaultDisarm();
    ASSERT_GE(operations, 2u) << w.name;
    for (DWORD nth = 1; nth <= operations; ++nth) {
      for (BOOL persistent : {FALSE, TRUE}) {
        Picture first, second;
        const DWORD handles = PnvGlobalHandleCount();
        txr_seed(55);
        PnvFaultArm(PNV_FAULT_ALLOC | PNV_FAULT_LOCK, nth, persistent);
        const int16_t result = w.weave(first.area(), 30);
        const uint16_t next = txr_random();
        txr_seed(55);
        PnvFaultArm(PNV_FAULT_ALLOC | PNV_FAULT_LOCK, nth, persistent);
        w.weave(second.area(), 30);
        PnvFaultDisarm();
        EXPECT_EQ(PnvGlobalHandleCount(), handles) << w.name << " failing " << nth;
        EXPECT_EQ(first.bytes, second.bytes) << w.name << " failing " << nth;
        if (nth <= 2) {
          EXPECT_EQ(result, 0) << w.name << " failing " << nth;
          EXPECT_EQ(first.bytes, Picture().bytes) << w.name << " failing " << nth;
          txr_seed(55);
          EXPECT_EQ(next, txr_random()) << w.name << " drew without its scratch block";
        } else {
          EXPECT_EQ(result, 1) << w.name << " failing " << nth;
        }
      }
    }
  }
}

class SquareFractal : public pnv::test::LeakCheckedTest {};

TEST_F(SquareFractal, IsAStretchedFieldWithDecayFromThePercentage) {
  struct Case {
    uint16_t percentage, decay;
  };
  const Case cases[] = {/* 0 */ {30, 700}, /* 1 */ {100, 0}, /* 2 */ {150, 0}};
  const uint16_t side = 19, stride = 3 * side + 3;
  for (size_t i = 0; i < std::size(cases); ++i) {
    Picture made(side, side, stride), expected(side, side, stride);
    txr_seed(808);
    EXPECT_EQ(txr_square_fractal(made.area(), cases[i].percentage), 1);
    txr_seed(808);
    txr_fractal_field(Plane{expected.bytes.data(), stride, side}, 1000, cases[i].decay, cases[i].decay, 500, 500);
    txr_stretch_field(expected.area());
    EXPECT_EQ(made.bytes, expected.bytes) << "case " << i;
    const auto [lo, hi] = txr_field_range(made.area());
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 255);
  }
}

TEST_F(SquareFractal, WithoutItsBlockNothingIsDrawn) {
  for (unsigned kind : {PNV_FAULT_ALLOC, PNV_FAULT_LOCK}) {
    Picture square(17, 17, 3 * 17 + 1);
    txr_seed(3);
    PnvFaultArm(kind, 1, FALSE);
    EXPECT_EQ(txr_square_fractal(square.area(), 50), 0);
    PnvFaultDisarm();
    const uint16_t next = txr_random();
    txr_seed(3);
    EXPECT_EQ(next, txr_random());
    EXPECT_EQ(square.bytes, Picture(17, 17, 3 * 17 + 1).bytes);
  }
}

}  // namespace
}  // namespace pnv::texture
