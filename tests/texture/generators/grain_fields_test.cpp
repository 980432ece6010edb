// Grain fields: the walk, the derivation rules and their draw order.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "grain_fields.h"
#include "random_source.h"

namespace pnv::texture {
namespace {

// A picture with distinct second and third bytes and row padding, so that
// writes beyond the field byte show.
struct Picture {
  uint16_t width, rows, stride;
  std::vector<uint8_t> bytes;

  Picture(uint16_t w, uint16_t h) : width(w), rows(h), stride(static_cast<uint16_t>(3 * w + 2)), bytes(stride * h) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  }
  Area area() { return Area{bytes.data(), stride, width, rows}; }
  uint8_t field(int r, int c) const { return bytes[r * stride + 3 * c]; }
  std::vector<std::vector<int>> fields() const {
    std::vector<std::vector<int>> out(rows, std::vector<int>(width));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < width; ++c) out[r][c] = field(r, c);
    return out;
  }
  // Every byte that is not a field byte still holds its initial value.
  bool only_fields_written() const {
    for (size_t i = 0; i < bytes.size(); ++i) {
      const bool field_byte = i % stride < 3u * width && i % stride % 3 == 0;
      if (!field_byte && bytes[i] != static_cast<uint8_t>(i * 7 + 1)) return false;
    }
    return true;
  }
};

using Fields = std::vector<std::vector<int>>;

uint16_t draw_after(uint16_t seed, int draws) {
  txr_seed(seed);
  txr_skip_random(static_cast<uint16_t>(draws));
  return txr_random();
}

// Fields traced by hand from the rules for seed 7 on 5 x 4 (row 0 first).
TEST(GrainFields, FieldsFollowTheWalkAndTheDerivation) {
  struct Case {
    void (*grain)(const Area&);
    Fields expected;
  };
  const Case cases[] = {
      /* 0 columns */ {txr_grain_columns,
                       {{66, 66, 67, 67, 67}, {67, 67, 67, 68, 68}, {68, 68, 68, 67, 67}, {69, 69, 69, 69, 68}}},
      /* 1 rows */
      {txr_grain_rows, {{67, 68, 68, 68, 68}, {68, 67, 68, 68, 68}, {68, 68, 67, 68, 68}, {68, 67, 68, 67, 68}}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Picture picture(5, 4);
    txr_seed(7);
    cases[i].grain(picture.area());
    EXPECT_EQ(picture.fields(), cases[i].expected) << "case " << i;
    EXPECT_TRUE(picture.only_fields_written()) << "case " << i;
    // One draw for the start, one per walk step, two or three per derived value.
    const uint16_t next = txr_random();
    EXPECT_EQ(next, draw_after(7, 1 + 3 + 4 * (2 + 2 + 2 * 3))) << "case " << i;
  }
}

TEST(GrainFields, WalkIsClampedAtBothEnds) {
  // Seed 473 starts at 0 and steps down first; seed 991 starts at 255 and
  // steps up first. Both stay put instead of wrapping.
  struct Case {
    uint16_t seed;
    std::array<int, 3> column;  // rows 0, 1, 2
  };
  const Case cases[] = {/* 0 */ {473, {1, 0, 0}}, /* 1 */ {991, {255, 255, 255}}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    Picture picture(1, 3);
    txr_seed(cases[i].seed);
    txr_grain_columns(picture.area());
    EXPECT_EQ((std::array<int, 3>{picture.field(0, 0), picture.field(1, 0), picture.field(2, 0)}), cases[i].column)
        << "case " << i;
  }
}

TEST(GrainFields, AreasTooThinForTheRulesAreLeftAlone) {
  struct Case {
    void (*grain)(const Area&);
    uint16_t width, rows;
  };
  const Case cases[] = {
      /* 0 */ {txr_grain_columns, 6, 1},
      /* 1 */ {txr_grain_rows, 1, 6},
      /* 2 */ {txr_grain_columns, 0, 4},
      /* 3 */ {txr_grain_rows, 4, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Picture picture(cases[i].width, cases[i].rows);
    const std::vector<uint8_t> before = picture.bytes;
    txr_seed(3);
    cases[i].grain(picture.area());
    EXPECT_EQ(picture.bytes, before) << "case " << i;
    const uint16_t next = txr_random();
    EXPECT_EQ(next, draw_after(3, 0)) << "case " << i;
  }
  // One column is just the walk down it, and one row just the walk along it.
  Picture column(1, 4), row(4, 1);
  txr_seed(3);
  txr_grain_columns(column.area());
  txr_seed(3);
  txr_grain_rows(row.area());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(column.field(k, 0), row.field(0, k)) << k;
}

}  // namespace
}  // namespace pnv::texture
