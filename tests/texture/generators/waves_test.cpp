// Wave rows, ramps, transfers, blends and the weave combination.
#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "random_source.h"
#include "waves.h"

namespace pnv::texture {
namespace {

// A row of n 3-byte entries with distinct second and third bytes.
struct Profile {
  std::vector<uint8_t> bytes;
  explicit Profile(uint16_t n, uint8_t field = 0) : bytes(3u * n) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 3 == 0 ? field : static_cast<uint8_t>(i);
  }
  explicit Profile(const std::vector<int>& fields) : Profile(static_cast<uint16_t>(fields.size())) {
    for (size_t i = 0; i < fields.size(); ++i) bytes[3 * i] = static_cast<uint8_t>(fields[i]);
  }
  Area area() { return Area{bytes.data(), 0, static_cast<uint16_t>(bytes.size() / 3), 1}; }
  std::vector<int> fields() const {
    std::vector<int> out;
    for (size_t i = 0; i < bytes.size(); i += 3) out.push_back(bytes[i]);
    return out;
  }
};

TEST(WaveRows, EachFormOverOneCycle) {
  using Rows = void (*)(const Area&, double, uint16_t);
  struct Case {
    Rows rows;
    uint16_t n;
    uint16_t start;
    std::vector<int> expected;
  };
  const Case cases[] = {
      /* 0 */ {txr_sine_rows, 4, 0, {127, 254, 127, 0}},
      /* 1 */ {txr_sine_rows, 4, 65535, {0, 127, 254, 127}},  // the index wraps at 16 bits
      /* 2 */ {txr_cosine_rows, 4, 0, {254, 127, 0, 126}},    // cos(3 pi / 2) is just below 0
      // Near the poles the tangent is huge and its low byte is stored.
      /* 3 */ {txr_tangent_rows, 8, 0, {127, 254, 0, 0, 126, 254, 128, 0}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Profile p(cases[i].n);
    cases[i].rows(p.area(), 1.0, cases[i].start);
    EXPECT_EQ(p.fields(), cases[i].expected) << "case " << i;
  }
}

TEST(WaveRows, FurtherRowsCopyTheWholeFirstRow) {
  const uint16_t stride = 14;  // 4 pixels and 2 bytes of padding
  std::vector<uint8_t> bytes(stride * 3);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i + 1);
  txr_sine_rows(Area{bytes.data(), stride, 4, 3}, 1.0, 0);
  const std::vector<uint8_t> first(bytes.begin(), bytes.begin() + stride);
  EXPECT_EQ(first[0], 127);
  EXPECT_EQ(first[3], 254);
  EXPECT_EQ(first[1], 2) << "only the field byte of the first row is computed";
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + stride, bytes.begin() + 2 * stride), first);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 2 * stride, bytes.end()), first);

  std::vector<uint8_t> none{9, 9, 9};
  txr_sine_rows(Area{none.data(), 3, 1, 0}, 1.0, 0);
  EXPECT_EQ(none, (std::vector<uint8_t>{9, 9, 9}));
}

TEST(WaveRamps, PhaseIsAccumulatedByRepeatedAddition) {
  // At these entries the summed phase lands on the other side of a byte
  // boundary than i * step would: 64 entries at f = 1 put entry 16 just past
  // pi / 2 rather than just before it.
  Profile tangent(64);
  txr_tangent_ramp(tangent.area(), 1.0);
  EXPECT_EQ(tangent.fields()[0], 127);
  EXPECT_EQ(tangent.fields()[16], 128);
  EXPECT_EQ(tangent.fields()[32], 127);
  EXPECT_EQ(tangent.fields()[48], 0);

  Profile cosine(100);
  txr_cosine_ramp(cosine.area(), 50, 50, 1.0);
  EXPECT_EQ(cosine.fields()[25], 126);
}

TEST(WaveRamps, CosineRampAmplitudeOffsetAndClamping) {
  struct Case {
    uint16_t amplitude, offset;
    int lowest, highest;
  };
  const Case cases[] = {
      /* 0 */ {50, 50, 63, 190},
      /* 1 */ {100, 50, 0, 254},
      /* 2 */ {100, 100, 127, 255},  // shifted by 128 and clamped, not wrapped
      /* 3 */ {100, 0, 0, 127},      // shifted by -127 and clamped
      /* 4 */ {0, 100, 255, 255},
      /* 5 */ {30, 80, 165, 242},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Profile p(64);
    txr_cosine_ramp(p.area(), cases[i].amplitude, cases[i].offset, 1.0);
    const std::vector<int> v = p.fields();
    EXPECT_EQ(*std::min_element(v.begin(), v.end()), cases[i].lowest) << "case " << i;
    EXPECT_EQ(*std::max_element(v.begin(), v.end()), cases[i].highest) << "case " << i;
    EXPECT_EQ(v[0], cases[i].highest) << "case " << i;
  }
}

TEST(WaveTransfers, IndexRunsOnAcrossRowsAndFieldSetsThePhase) {
  const uint16_t stride = 11;
  auto two_rows = [&](std::array<uint8_t, 6> fields) {
    std::vector<uint8_t> bytes(2 * stride, 0x33);
    for (int k = 0; k < 6; ++k) bytes[(k / 3) * stride + 3 * (k % 3)] = fields[k];
    return bytes;
  };
  auto fields_of = [&](const std::vector<uint8_t>& bytes) {
    std::vector<int> out;
    for (int k = 0; k < 6; ++k) out.push_back(bytes[(k / 3) * stride + 3 * (k % 3)]);
    return out;
  };
  {
    // k pi / 6 for k = 0..5: a restart per row would repeat 255, 220, 127.
    const std::vector<uint8_t> source = two_rows({0, 0, 0, 0, 0, 0});
    std::vector<uint8_t> destination = two_rows({1, 1, 1, 1, 1, 1});
    txr_cos_transfer(Area{destination.data(), stride, 3, 2}, source.data(), 0.25);
    EXPECT_EQ(fields_of(destination), (std::vector<int>{255, 220, 127, 0, 127, 220}));
    EXPECT_EQ(destination[1], 0x33);
  }
  {
    const std::vector<uint8_t> source = two_rows({0, 64, 128, 255, 191, 30});
    std::vector<uint8_t> destination = two_rows({});
    txr_sin_transfer(Area{destination.data(), stride, 3, 2}, source.data(), 0.0);
    EXPECT_EQ(fields_of(destination), (std::vector<int>{127, 217, 254, 127, 217, 173}));
    txr_sin_transfer(Area{destination.data(), stride, 3, 2}, source.data(), 0.5);
    EXPECT_EQ(fields_of(destination), (std::vector<int>{127, 250, 62, 126, 159, 47}));
  }
}

TEST(WaveBlend, WeightedAverageRoundedHalfUp) {
  struct Case {
    uint16_t weight;
    int first, second, expected;
  };
  const Case cases[] = {
      /* 0 */ {850, 0, 255, 38}, /* 1 */ {850, 255, 0, 217}, /* 2 */ {1000, 7, 200, 7},
      /* 3 */ {0, 7, 200, 200},  /* 4 */ {500, 1, 2, 2},     /* 5 */ {500, 2, 1, 2},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Profile first(std::vector<int>{cases[i].first, 9});
    Profile second(std::vector<int>{cases[i].second, 9});
    Profile out(2);
    txr_blend_fields(first.area(), second.bytes.data(), cases[i].weight, out.bytes.data());
    EXPECT_EQ(out.fields(), (std::vector<int>{cases[i].expected, 9})) << "case " << i;
  }
  // In place, as the fractal weave uses it.
  Profile p(std::vector<int>{0, 100});
  Profile e(std::vector<int>{255, 100});
  txr_blend_fields(p.area(), e.bytes.data(), 850, p.bytes.data());
  EXPECT_EQ(p.fields(), (std::vector<int>{38, 100}));
}

// Field bytes of a width x rows area at stride 3 * width.
std::vector<std::vector<int>> field_rows(const std::vector<uint8_t>& bytes, int width, int rows) {
  std::vector<std::vector<int>> out(rows, std::vector<int>(width));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < width; ++c) out[r][c] = bytes[3 * (r * width + c)];
  return out;
}

TEST(WeaveCombine, BlendsTheFourProfilesTowardTheirEdges) {
  // p1 lies along the first row and p3 along the last; p4 down the first
  // column and p2 down the last.
  Profile p1(std::vector<int>{200, 190, 180, 170, 160}), p3(std::vector<int>{0, 10, 20, 30, 40});
  Profile p2(std::vector<int>{50, 60, 70}), p4(std::vector<int>{100, 110, 120});
  std::vector<uint8_t> area(3 * 5 * 3, 0x44);
  txr_weave_combine(Area{area.data(), 15, 5, 3}, p1.bytes.data(), p2.bytes.data(), p3.bytes.data(), p4.bytes.data());
  EXPECT_EQ(field_rows(area, 5, 3),
            (std::vector<std::vector<int>>{{107, 98, 90, 82, 73}, {77, 72, 67, 62, 57}, {48, 46, 45, 43, 41}}));
  EXPECT_EQ(area[1], 0x44);
}

TEST(WeaveCombine, ConstantProfilesAndTheWeightsThatFallShort) {
  // Each pair of weights sums to one less than its divisor: 100 stays 100 on
  // 400 x 400 but becomes 99 on 100 x 100. At 3000 x 3000 the weighted sums
  // pass 2^32 and must still average to the profiles' value.
  struct Case {
    uint16_t side;
    int value, expected;
  };
  const Case cases[] = {/* 0 */ {400, 100, 100}, /* 1 */ {100, 100, 99}, /* 2 */ {3000, 255, 255}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const uint16_t side = cases[i].side;
    Profile across(side, static_cast<uint8_t>(cases[i].value));
    std::vector<uint8_t> area(3u * side * side, 1);
    txr_weave_combine(Area{area.data(), static_cast<uint16_t>(3 * side), side, side}, across.bytes.data(),
                      across.bytes.data(), across.bytes.data(), across.bytes.data());
    size_t wrong = 0;
    for (size_t k = 0; k < area.size(); k += 3) wrong += area[k] != cases[i].expected;
    EXPECT_EQ(wrong, 0u) << "case " << i;
  }
}

TEST(SinePlasma, DrawsFrequenciesThenPhasesAndWritesEveryChannel) {
  // Seed 42 on 7 x 5, traced from the rules: frequencies 4, 16, 13, 1, 14,
  // 16, vertical phase steps 1, 0, 6, horizontal ones 1, 12, 13.
  const uint16_t width = 7, rows = 5, stride = 3 * width + 3;
  std::vector<uint8_t> bytes(stride * rows, 0x77);
  txr_seed(42);
  txr_sine_plasma(Area{bytes.data(), stride, width, rows});
  auto bgr = [&](int x, int y) {
    const uint8_t* p = &bytes[y * stride + 3 * x];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(bgr(0, 0), (std::array<int, 3>{187, 188, 159}));
  EXPECT_EQ(bgr(6, 0), (std::array<int, 3>{187, 154, 187}));
  EXPECT_EQ(bgr(0, 4), (std::array<int, 3>{127, 128, 100}));
  EXPECT_EQ(bgr(6, 4), (std::array<int, 3>{127, 95, 127}));
  EXPECT_EQ(bgr(3, 2), (std::array<int, 3>{90, 115, 151}));
  for (int y = 0; y < rows; ++y) {
    EXPECT_EQ(bytes[y * stride + 3 * width], 0x77) << "padding of row " << y;
    for (int x = 0; x < width; ++x)
      for (int v : bgr(x, y)) EXPECT_LE(v, 254);
  }
}

}  // namespace
}  // namespace pnv::texture
