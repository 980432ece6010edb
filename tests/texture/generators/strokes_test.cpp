// Stroke generators: walk paths, draw order, colours and clipping.
#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "random_source.h"
#include "strokes.h"

namespace pnv::texture {
namespace {

constexpr uint8_t kGuard = 0xA5;

// A width x rows picture inside a guarded buffer: a guard row before and after
// and guard bytes at the end of every row, so that any write outside the area
// shows.
class Canvas {
 public:
  Canvas(uint16_t width, uint16_t rows, std::array<uint8_t, 3> background = {10, 20, 30})
      : m_width(width),
        m_rows(rows),
        m_stride(static_cast<uint16_t>(3 * width + 5)),
        m_bytes(size_t{m_stride} * (rows + 2u), kGuard) {
    for (uint16_t r = 0; r < rows; ++r)
      for (uint16_t c = 0; c < width; ++c)
        for (int b = 0; b < 3; ++b) pixel(c, r)[b] = background[b];
  }

  Area area() { return Area{m_bytes.data() + m_stride, m_stride, m_width, m_rows}; }
  uint8_t* pixel(int x, int y) { return m_bytes.data() + m_stride * (y + 1) + 3 * x; }
  std::array<uint8_t, 3> at(int x, int y) {
    const uint8_t* p = pixel(x, y);
    return {p[0], p[1], p[2]};
  }
  // The points whose pixel is no longer the background.
  std::set<std::pair<int, int>> changed(std::array<uint8_t, 3> background = {10, 20, 30}) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < m_rows; ++y)
      for (int x = 0; x < m_width; ++x)
        if (at(x, y) != background) out.insert({x, y});
    return out;
  }
  bool guards_intact() const {
    for (size_t i = 0; i < m_bytes.size(); ++i) {
      const size_t row = i / m_stride;
      const bool inside = row >= 1 && row <= m_rows && i % m_stride < 3u * m_width;
      if (!inside && m_bytes[i] != kGuard) return false;
    }
    return true;
  }
  const std::vector<uint8_t>& bytes() const { return m_bytes; }

 private:
  uint16_t m_width;
  uint16_t m_rows;
  uint16_t m_stride;
  std::vector<uint8_t> m_bytes;
};

using Points = std::set<std::pair<int, int>>;
constexpr Colour kRed{200, 0, 0};

// After seed 0 the turns are +1, -1, +1, -1, 0, 0.
TEST(Walk, PlotsThenTurnsThenSteps) {
  struct Case {
    int16_t x, y;
    uint16_t direction;
    int16_t steps;
    Points drawn;
  };
  const Case cases[] = {
      /* 0 */ {2, 1, 0, 4, {{2, 1}, {3, 2}, {4, 2}, {5, 3}}},
      /* 1 */ {1, 3, 7, 3, {{1, 3}, {2, 3}, {3, 2}}},  // 7 + 1 wraps to 0, 0 - 1 to 7
      /* 2 */ {6, 4, 0, 6, {{6, 4}}},                  // from the last pixel off the area
      /* 3 */ {-1, 2, 0, 3, {{0, 3}, {1, 3}}},         // enters from outside
      /* 4 */ {3, 3, 4, 0, {}},
      /* 5 */ {3, 3, 4, -5, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Canvas canvas(7, 5);
    txr_seed(0);
    txr_walk(canvas.area(), cases[i].x, cases[i].y, cases[i].direction, cases[i].steps, kRed);
    EXPECT_EQ(canvas.changed(), cases[i].drawn) << "case " << i;
    for (const auto& [x, y] : cases[i].drawn) EXPECT_EQ(canvas.at(x, y), (std::array<uint8_t, 3>{0, 0, 200}));
    EXPECT_TRUE(canvas.guards_intact()) << "case " << i;
  }
}

TEST(BranchWalk, AveragesIntoVisitedPixelsAndSproutsWeakerBranches) {
  // Traced by hand from the rules for seed 5: the start (4, 3) stays; the
  // main walk averages (210, 150, 90) into five pixels, and its branches
  // average two thirds of it into (0, 2) and (0, 3) on top.
  Canvas canvas(9, 7);
  txr_seed(5);
  txr_branch_walk(canvas.area(), 6, 2, 2, 4, 3, Colour{90, 150, 210}, 2.0 / 3.0);
  const std::array<uint8_t, 3> main{110, 85, 60};
  const std::array<uint8_t, 3> twice{143, 105, 68};
  EXPECT_EQ(canvas.changed(), (Points{{0, 2}, {0, 3}, {1, 4}, {4, 4}, {2, 5}, {3, 5}}));
  for (auto p : {std::pair{1, 4}, {4, 4}, {2, 5}, {3, 5}}) EXPECT_EQ(canvas.at(p.first, p.second), main);
  EXPECT_EQ(canvas.at(0, 2), twice);
  EXPECT_EQ(canvas.at(0, 3), twice);
  EXPECT_EQ(txr_random(), 26429) << "the walk and its branches drew a different number of values";
}

// Strokes of one step paint only their start, so the draw order shows in
// where each stroke lands and in its colour.
struct Stroke {
  int x, y;
  std::array<uint8_t, 3> bgr;
};

using Scatter = void (*)(const Area&, uint16_t, uint16_t, uint16_t, Colour, Colour);

// Four one-step strokes of `scatter` from `seed` on a black 23 x 11 canvas,
// colours A = red and B = blue. Each stroke reseeds with the next of a base
// drawn first, then draws x, y, direction and steps; `colour` draws the rest.
template <typename DrawColour>
void expect_one_step_strokes(uint16_t seed, Scatter scatter, DrawColour colour) {
  const uint16_t width = 23, rows = 11;
  Canvas canvas(width, rows, {0, 0, 0});
  txr_seed(seed);
  uint16_t base = txr_random();
  std::vector<Stroke> expected;
  for (int i = 0; i < 4; ++i) {
    txr_seed(base++);
    const int x = txr_random() % width, y = txr_random() % rows;
    txr_skip_random(2);
    expected.push_back({x, y, colour()});
  }
  txr_seed(seed);
  scatter(canvas.area(), 4, 1, 1, Colour{255, 0, 0}, Colour{0, 0, 255});
  for (const Stroke& s : expected) EXPECT_EQ(canvas.at(s.x, s.y), s.bgr) << s.x << "," << s.y;
}

TEST(StrokeScatter, OneStepStrokesLandWhereTheirDrawsSay) {
  // Blend: a weight w per stroke, with red = w and blue = 255 - w.
  expect_one_step_strokes(321, txr_strokes_blend, [] {
    const uint8_t w = txr_random() % 256;
    return std::array<uint8_t, 3>{static_cast<uint8_t>(255 - w), 0, w};
  });
  // Range: channels drawn red, green, blue after the position; the pairs are
  // ordered, so A = (255, 0, 0), B = (0, 0, 255) spans 0..255 in red and blue.
  expect_one_step_strokes(654, txr_strokes_range, [] {
    const uint8_t red = txr_random() % 256;
    txr_skip_random(1);
    const uint8_t blue = txr_random() % 256;
    return std::array<uint8_t, 3>{blue, 0, red};
  });
}

TEST(StrokeScatter, BranchesDrawColourThenRowThenColumn) {
  // A one-step branching stroke averages its colour into the first pixel it
  // steps to, which is next to its start; the start itself stays.
  const uint16_t width = 31, rows = 13;
  Canvas canvas(width, rows, {0, 0, 0});
  txr_seed(77);
  const uint16_t base = txr_random();
  txr_seed(base);
  const uint8_t blue = 40 + txr_random() % 61;
  const uint8_t green = 100 + txr_random() % 1;
  const uint8_t red = 0 + txr_random() % 201;
  const int y = txr_random() % rows;
  const int x = txr_random() % width;
  txr_seed(77);
  txr_branches(canvas.area(), 2.0 / 3.0, 3, 1, 1, 1, Colour{200, 100, 40}, Colour{0, 100, 100});
  const Points changed = canvas.changed({0, 0, 0});
  ASSERT_EQ(changed.size(), 1u);
  const auto [cx, cy] = *changed.begin();
  EXPECT_LE(std::abs(cx - x), 1);
  EXPECT_LE(std::abs(cy - y), 1);
  EXPECT_NE(std::pair(cx, cy), std::pair(x, y));
  const std::array<uint8_t, 3> averaged{static_cast<uint8_t>((blue + 1) / 2), static_cast<uint8_t>((green + 1) / 2),
                                        static_cast<uint8_t>((red + 1) / 2)};
  EXPECT_EQ(canvas.at(cx, cy), averaged);
}

TEST(StrokeScatter, ReversedStepRangesAreOrdered) {
  const Scatter scatters[] = {txr_strokes_blend, txr_strokes_range};
  for (Scatter scatter : scatters) {
    Canvas forward(19, 17), reversed(19, 17);
    txr_seed(9);
    scatter(forward.area(), 30, 5, 10, Colour{250, 30, 0}, Colour{0, 90, 240});
    txr_seed(9);
    scatter(reversed.area(), 30, 10, 5, Colour{250, 30, 0}, Colour{0, 90, 240});
    EXPECT_EQ(forward.bytes(), reversed.bytes());
    EXPECT_FALSE(forward.changed().empty());
  }
  Canvas forward(19, 17), reversed(19, 17);
  txr_seed(9);
  txr_branches(forward.area(), 2.0 / 3.0, 4, 30, 4, 5, Colour{250, 30, 0}, Colour{0, 90, 240});
  txr_seed(9);
  txr_branches(reversed.area(), 2.0 / 3.0, 4, 30, 5, 4, Colour{250, 30, 0}, Colour{0, 90, 240});
  EXPECT_EQ(forward.bytes(), reversed.bytes()) << "max = min - 1 must not divide by zero either";
}

TEST(StrokeScatter, CountZeroDrawsOnlyTheBase) {
  txr_seed(4);
  txr_skip_random(1);
  const uint16_t second = txr_random();
  Canvas canvas(5, 4);
  const Area area = canvas.area();
  for (int which = 0; which < 4; ++which) {
    txr_seed(4);
    if (which == 0) txr_strokes_blend(area, 0, 1, 9, kRed, kRed);
    if (which == 1) txr_strokes_range(area, 0, 1, 9, kRed, kRed);
    if (which == 2) txr_branches(area, 2.0 / 3.0, 3, 0, 1, 9, kRed, kRed);
    if (which == 3) txr_strokes_grid(area, 0, 0, 0, kRed);
    EXPECT_EQ(txr_random(), second) << which;
  }
  EXPECT_TRUE(canvas.changed().empty());
}

TEST(StrokeScatter, NothingIsWrittenOutsideTheArea) {
  // Long strokes from every start on a small area; the step range 0..65535
  // spans the whole word and must not divide by zero.
  struct Case {
    uint16_t min_steps, max_steps;
  };
  const Case cases[] = {/* 0 */ {40, 90}, /* 1 */ {0, 65535}, /* 2 */ {65535, 0}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    Canvas canvas(5, 3);
    const Area area = canvas.area();
    txr_seed(static_cast<uint16_t>(i));
    txr_strokes_blend(area, 20, cases[i].min_steps, cases[i].max_steps, kRed, Colour{0, 0, 255});
    txr_strokes_range(area, 20, cases[i].min_steps, cases[i].max_steps, kRed, Colour{0, 0, 255});
    txr_branches(area, 2.0 / 3.0, 7, 20, cases[i].min_steps, cases[i].max_steps, kRed, Colour{0, 0, 255});
    txr_strokes_grid(area, 50, 0, 0, kRed);
    EXPECT_TRUE(canvas.guards_intact()) << "case " << i;
    EXPECT_FALSE(canvas.changed().empty()) << "case " << i;
  }
}

TEST(StrokeGrid, WalksStartInTheirJitteredCellsRowByRow) {
  // 40 x 20 at 50%: cells 10 x 5, grid rows from 1 and columns from 2, walk
  // lengths 1..3 (m = 3). Each start is painted.
  Canvas canvas(40, 20);
  txr_seed(2024);
  uint16_t base = txr_random();
  Points starts;
  for (int y0 = 1; y0 < 20; y0 += 5) {
    for (int x0 = 2; x0 < 40; x0 += 10) {
      txr_seed(base++);
      const int y = y0 + txr_random() % 2;
      const int x = x0 + txr_random() % 3;
      starts.insert({x, y});
    }
  }
  txr_seed(2024);
  txr_strokes_grid(canvas.area(), 1, 50, 50, kRed);
  const Points changed = canvas.changed();
  for (const auto& p : starts) EXPECT_TRUE(changed.count(p)) << p.first << "," << p.second;
  EXPECT_LE(changed.size(), starts.size() * 3);
}

TEST(StrokeGrid, FullOrExcessiveSpacingDrawsNothing) {
  // 100% leaves no cell; more than 100% counts as 100% rather than giving
  // negative cells that would never finish.
  const std::pair<uint16_t, uint16_t> spacings[] = {{100, 100}, {100, 0}, {0, 100}, {150, 0}, {0, 65535}};
  for (const auto& [h, v] : spacings) {
    Canvas canvas(40, 20);
    txr_seed(1);
    txr_strokes_grid(canvas.area(), 3, h, v, kRed);
    EXPECT_TRUE(canvas.changed().empty()) << h << "/" << v;
  }
}

}  // namespace
}  // namespace pnv::texture
