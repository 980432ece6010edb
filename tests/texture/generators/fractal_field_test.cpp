// The square fractal field: lattice geometry, which draw lands where, the
// ranges per level, and what happens when the index map cannot be had.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "fractal_field.h"
#include "leak_check.h"
#include "random_source.h"

namespace pnv::texture {
namespace {

// A square of 3-byte pixels with two bytes of row padding beyond the stride
// the pixels need, filled with a pattern so that stray writes show.
struct Square {
  uint16_t side;
  uint16_t stride;
  std::vector<uint8_t> bytes;

  explicit Square(uint16_t s) : side(s), stride(static_cast<uint16_t>(3 * s + 2)), bytes(size_t{stride} * s + 1) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  }
  Plane plane(unsigned byte = 0) { return Plane{bytes.data() + byte, stride, side}; }
  uint8_t at(uint32_t r, uint32_t c, unsigned byte = 0) const { return bytes[r * stride + 3 * c + byte]; }
};

struct Params {
  uint16_t detail, decay1, decay2, bias1, bias2;
};

// The generator written out the slow, obvious way from its description: every
// access through the index map, plain remainders. The engine's version takes
// shortcuts (no map for 2^k + 1 sides, hoisted rows, a reciprocal for the
// remainder) and must give the same bytes.
class SlowField {
 public:
  SlowField(Square& sq) : m_sq(sq), m_n(txr_lattice_size(sq.side)), m_map(m_n) {
    txr_index_map(m_map.data(), m_n, sq.side);
  }

  void run(const Params& p) {
    const int spacing = txr_start_spacing(m_n, p.detail);
    seed(spacing);
    double d1 = 255 - up_of(p.bias1), u1 = up_of(p.bias1), d2 = 255 - up_of(p.bias2), u2 = up_of(p.bias2);
    int down1 = static_cast<int>(d1), up1 = static_cast<int>(u1);
    const double f1 = (1000 - std::min<int>(p.decay1, 1000)) * 0.001;
    const double f2 = (1000 - std::min<int>(p.decay2, 1000)) * 0.001;
    const int n = m_n;
    for (int u = spacing; u > 1; u /= 2) {
      const int h = u / 2, w = (n - 1) / u;
      const int downc = static_cast<int>(((d1 + d2) * 2 + 2) * 0.25);
      const int upc = static_cast<int>(((u1 + u2) * 2 + 2) * 0.25);
      for (int i = 0; i < w; ++i)
        for (int j = 0; j < w; ++j) {
          const int a = i * u, b = j * u;
          P(a + h, b + h) = store((P(a, b) + P(a, b + u) + P(a + u, b) + P(a + u, b + u) + 2) / 4 + offset(downc, upc));
        }
      for (int i = 0; i < w; ++i) {
        const int a = i * u, a2 = a + u, mid = a + h;
        P(mid, 0) = three(P(a, 0), P(a2, 0), P(mid, h), down1, up1);
        P(mid, n - 1) = three(P(a, n - 1), P(a2, n - 1), P(mid, n - 1 - h), down1, up1);
        P(n - 1, mid) = three(P(n - 1, a), P(n - 1, a2), P(n - 1 - h, mid), down1, up1);
        P(0, mid) = three(P(0, a), P(0, a2), P(h, mid), down1, up1);
      }
      for (int i = 0; i < w; ++i)
        for (int j = 1; j < w; ++j) four(i * u + h, j * u, h, down1, up1);
      for (int i = 1; i < w; ++i)
        for (int j = 0; j < w; ++j) four(i * u, j * u + h, h, down1, up1);
      d1 *= f1, u1 *= f1, d2 *= f2, u2 *= f2;
      down1 = static_cast<int>(d1 + 0.5), up1 = static_cast<int>(u1 + 0.5);
    }
  }

 private:
  static int up_of(uint16_t bias) { return (std::min<int>(bias, 1000) * 510 + 1000) / 2000; }
  static uint8_t store(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }
  static int offset(int down, int up) { return txr_random() % (down + up + 1) - down; }
  uint8_t& P(int r, int c) { return m_sq.bytes[m_map[r] * m_sq.stride + 3 * m_map[c]]; }
  uint8_t three(int a, int b, int c, int down, int up) { return store((2 * (a + b + c) + 3) / 6 + offset(down, up)); }
  void four(int r, int c, int h, int down, int up) {
    P(r, c) = store((P(r - h, c) + P(r, c - h) + P(r + h, c) + P(r, c + h) + 2) / 4 + offset(down, up));
  }
  void seed(int spacing) {
    const uint16_t d0 = txr_random();
    P(0, 0) = txr_random() % 256;
    const int n = m_n;
    for (int e = 2 * (n - 1); e > spacing; e /= 2) {
      const int h = e / 2;
      for (int m = 0; m < n; m += e) {
        for (int c = h; c < n; c += e) P(m, c) = txr_random() % 256;
        for (int r = h; r < n; r += e) P(r, m) = txr_random() % 256;
        if (m + h < n)
          for (int c = h; c < n; c += e) P(m + h, c) = txr_random() % 256;
      }
    }
    txr_seed(d0);
  }

  Square& m_sq;
  uint16_t m_n;
  std::vector<uint16_t> m_map;
};

TEST(FractalLattice, SizeIsTheNextPowerOfTwoPlusOne) {
  struct Case {
    uint16_t side, lattice;
  };
  const Case cases[] = {
      /* 0 */ {3, 3},     /* 1 */ {4, 5},       /* 2 */ {5, 5},        /* 3 */ {6, 9},
      /* 4 */ {129, 129}, /* 5 */ {130, 257},   /* 6 */ {200, 257},    /* 7 */ {257, 257},
      /* 8 */ {258, 513}, /* 9 */ {4096, 4097}, /* 10 */ {4097, 4097}, /* 11 */ {32769, 32769},
  };
  for (const Case& c : cases) EXPECT_EQ(txr_lattice_size(c.side), c.lattice) << "side " << c.side;
}

TEST(FractalLattice, StartSpacingFollowsTheDetail) {
  struct Case {
    uint16_t lattice, detail, spacing;
  };
  const Case cases[] = {
      /* 0 */ {257, 1000, 256}, /* 1 */ {257, 900, 128}, /* 2 */ {257, 800, 64}, /* 3 */ {257, 700, 64},
      /* 4 */ {257, 600, 32},   /* 5 */ {257, 500, 16},  /* 6 */ {257, 400, 8},  /* 7 */ {257, 300, 4},
      /* 8 */ {257, 200, 4},    /* 9 */ {257, 100, 2},   /* 10 */ {257, 0, 1},   /* 11 */ {257, 5000, 256},
      /* 12 */ {3, 1000, 2},    /* 13 */ {3, 0, 1},      /* 14 */ {3, 600, 2},   /* 15 */ {4097, 500, 64},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(txr_start_spacing(c.lattice, c.detail), c.spacing) << "N " << c.lattice << " detail " << c.detail;
  }
}

TEST(FractalLattice, IndexMapRoundsHalfUpAndNeverDecreases) {
  std::vector<uint16_t> map(257);
  txr_index_map(map.data(), 257, 130);
  EXPECT_EQ(std::vector<uint16_t>(map.begin(), map.begin() + 12),
            (std::vector<uint16_t>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}));
  EXPECT_EQ(map[128], 65);  // 128 * 129 / 256 = 64.5, rounded up
  EXPECT_EQ(map[256], 129);
  for (size_t i = 1; i < map.size(); ++i) EXPECT_LE(map[i - 1], map[i]) << i;

  LatticeMap identity(129);
  EXPECT_TRUE(identity.ok());
  EXPECT_EQ(identity.map(), nullptr);
  EXPECT_EQ(identity[77], 77);
}

// Side 3 is the smallest field: four seeded corners and one level of five
// points, each checked against the draws of the source itself.
TEST(FractalField, SideThreeDrawsInTheDocumentedOrder) {
  Square sq(3);
  txr_seed(4321);
  txr_fractal_field(sq.plane(), 1000, 500, 500, 500, 500);

  txr_seed(4321);
  const uint16_t d0 = txr_random();
  const int p00 = txr_random() % 256, p02 = txr_random() % 256, p20 = txr_random() % 256, p22 = txr_random() % 256;
  txr_seed(d0);
  auto offset = [] { return txr_random() % 256 - 127; };  // bias 500: down 127, up 128
  auto store = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  const int p11 = store((p00 + p02 + p20 + p22 + 2) / 4 + offset());
  const int p10 = store((2 * (p00 + p20 + p11) + 3) / 6 + offset());
  const int p12 = store((2 * (p02 + p22 + p11) + 3) / 6 + offset());
  const int p21 = store((2 * (p20 + p22 + p11) + 3) / 6 + offset());
  const int p01 = store((2 * (p00 + p02 + p11) + 3) / 6 + offset());
  const uint16_t next = txr_random();

  const int expected[3][3] = {{p00, p01, p02}, {p10, p11, p12}, {p20, p21, p22}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(sq.at(r, c), expected[r][c]) << r << "," << c;
  // The call left the source reseeded with d0 and five draws on.
  Square again(3);
  txr_seed(4321);
  txr_fractal_field(again.plane(), 1000, 500, 500, 500, 500);
  EXPECT_EQ(txr_random(), next);
}

TEST(FractalField, MatchesTheSlowReadingForMappedAndUnmappedSides) {
  struct Case {
    uint16_t side;
    Params p;
  };
  const Case cases[] = {
      /* 0 */ {129, {1000, 500, 500, 500, 500}},
      /* 1 */ {130, {1000, 500, 500, 500, 500}},  // the map folds pairs of lattice points
      /* 2 */ {200, {500, 300, 700, 250, 750}},
      /* 3 */ {77, {0, 500, 500, 500, 500}},  // everything seeded, no displacement
      /* 4 */ {6, {1000, 0, 0, 0, 1000}},
      /* 5 */ {65, {750, 1000, 1000, 500, 500}},
      /* 6 */ {33, {1200, 2000, 0, 3000, 0}},  // values above 1000 count as 1000
      /* 7 */ {4, {1000, 100, 900, 1000, 0}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    Square fast(c.side), slow(c.side);
    txr_seed(static_cast<uint16_t>(1000 + i));
    txr_fractal_field(fast.plane(), c.p.detail, c.p.decay1, c.p.decay2, c.p.bias1, c.p.bias2);
    const uint16_t fast_next = txr_random();
    txr_seed(static_cast<uint16_t>(1000 + i));
    SlowField(slow).run(c.p);
    EXPECT_EQ(fast.bytes, slow.bytes) << "case " << i;
    EXPECT_EQ(fast_next, txr_random()) << "case " << i;
  }
}

// The source is left reseeded with the first draw and advanced by 3w^2 + 2w
// draws for each level of w cells per side.
TEST(FractalField, LeavesTheSourceAfterTheDisplacementDraws) {
  struct Case {
    uint16_t side, detail;
    uint32_t draws;
  };
  const Case cases[] = {
      /* 0 */ {3, 1000, 5},
      /* 1 */ {9, 1000, 5 + 16 + 56},                  // w = 1, 2, 4
      /* 2 */ {130, 500, 800 + 3136 + 12416 + 49408},  // spacing 16 on N = 257: w = 16, 32, 64, 128
      /* 3 */ {200, 500, 800 + 3136 + 12416 + 49408},  // same lattice, same draws
      /* 4 */ {17, 0, 0},
  };
  for (const Case& c : cases) {
    Square sq(c.side);
    txr_seed(99);
    const uint16_t d0 = txr_random();
    txr_seed(99);
    txr_fractal_field(sq.plane(), c.detail, 500, 500, 500, 500);
    const uint16_t after = txr_random();
    txr_seed(d0);
    for (uint32_t k = 0; k < c.draws; ++k) txr_random();
    EXPECT_EQ(after, txr_random()) << "side " << c.side;
  }
}

// With decay 1000 only the first level displaces; every finer point is the
// plain average of its neighbours. Side 9, detail 1000: the first level has
// u = 8, the later ones u = 4, 2.
TEST(FractalField, FullDecayLeavesTheFinerLevelsAsPureAverages) {
  Square sq(9);
  txr_seed(7);
  txr_fractal_field(sq.plane(), 1000, 1000, 1000, 500, 500);
  auto p = [&](int r, int c) { return int{sq.at(r, c)}; };
  for (int u : {4, 2}) {
    const int h = u / 2;
    for (int a = 0; a + u <= 8; a += u)
      for (int b = 0; b + u <= 8; b += u)
        EXPECT_EQ(p(a + h, b + h), (p(a, b) + p(a, b + u) + p(a + u, b) + p(a + u, b + u) + 2) / 4)
            << "centre " << a + h << "," << b + h;
    for (int a = 0; a + u <= 8; a += u) {
      const int m = a + h;
      EXPECT_EQ(p(m, 0), (2 * (p(a, 0) + p(a + u, 0) + p(m, h)) + 3) / 6) << "left " << m;
      EXPECT_EQ(p(0, m), (2 * (p(0, a) + p(0, a + u) + p(h, m)) + 3) / 6) << "top " << m;
    }
  }
}

// Bias 0 only ever pulls a point below its neighbours' mean, bias 1000 only
// above it: the centre of side 3 shows it for any seed.
TEST(FractalField, BiasSetsTheDirectionOfTheOffsets) {
  for (uint16_t seed = 0; seed < 40; ++seed) {
    for (uint16_t bias : {0, 1000}) {
      Square sq(3);
      txr_seed(seed);
      txr_fractal_field(sq.plane(), 1000, 0, 0, bias, bias);
      const int mean = (sq.at(0, 0) + sq.at(0, 2) + sq.at(2, 0) + sq.at(2, 2) + 2) / 4;
      if (bias == 0) {
        EXPECT_LE(sq.at(1, 1), mean) << "seed " << seed;
      } else {
        EXPECT_GE(sq.at(1, 1), mean) << "seed " << seed;
      }
    }
  }
}

// Only the chosen byte of each pixel changes, never the other two bytes or the
// row padding; a plane one byte further in fills the green bytes.
TEST(FractalField, WritesOnlyItsOwnBytePlane) {
  for (uint16_t side : {129, 130, 5}) {
    for (unsigned byte : {0u, 1u}) {
      Square sq(side);
      const auto before = sq.bytes;
      txr_seed(3);
      txr_fractal_field(sq.plane(byte), 1000, 500, 500, 500, 500);
      size_t changed = 0;
      for (size_t i = 0; i < sq.bytes.size(); ++i) {
        const bool in_plane = i / sq.stride < side && i % sq.stride < 3u * side && i % sq.stride % 3 == byte;
        if (!in_plane) {
          ASSERT_EQ(sq.bytes[i], before[i]) << "side " << side << " offset " << i;
        }
        changed += sq.bytes[i] != before[i];
      }
      EXPECT_GT(changed, size_t{side} * side / 2) << "side " << side;
    }
  }
}

TEST(FractalField, SidesBelowThreeAreLeftAloneWithoutDrawing) {
  for (uint16_t side : {0, 1, 2}) {
    Square sq(side);
    const auto before = sq.bytes;
    txr_seed(55);
    txr_fractal_field(sq.plane(), 1000, 500, 500, 500, 500);
    EXPECT_EQ(sq.bytes, before);
    const uint16_t next = txr_random();
    txr_seed(55);
    EXPECT_EQ(next, txr_random()) << "side " << side;
  }
}

// A side whose lattice does not fit 16 bits would wrap the lattice size and
// divide by zero building the index map; such a field is left alone. The
// plane's stride is 0, so nothing but its first bytes could be touched.
TEST(FractalField, SidesWhoseLatticeWouldNotFitSixteenBitsAreLeftAlone) {
  std::vector<uint8_t> bytes(16, 0x5A);
  const Plane plane{bytes.data(), 0, 40000};
  txr_seed(55);
  txr_fractal_field(plane, 1000, 500, 500, 500, 500);
  EXPECT_EQ(bytes, std::vector<uint8_t>(16, 0x5A));
  const uint16_t next = txr_random();
  txr_seed(55);
  EXPECT_EQ(next, txr_random());
}

class FractalFieldMemory : public pnv::test::LeakCheckedTest {};

TEST_F(FractalFieldMemory, WithoutItsIndexMapTheFieldWritesAndDrawsNothing) {
  struct Case {
    unsigned kind;
    const char* name;
  };
  const Case cases[] = {{PNV_FAULT_ALLOC, "alloc"}, {PNV_FAULT_LOCK, "lock"}};
  for (const Case& c : cases) {
    Square sq(130);
    const auto before = sq.bytes;
    PnvFaultArm(c.kind, 1, FALSE);
    txr_seed(55);
    txr_fractal_field(sq.plane(), 1000, 500, 500, 500, 500);
    PnvFaultDisarm();
    EXPECT_EQ(sq.bytes, before) << c.name;
    const uint16_t next = txr_random();
    txr_seed(55);
    EXPECT_EQ(next, txr_random()) << c.name;
  }
}

TEST_F(FractalFieldMemory, ASideOfTwoToTheKPlusOneTakesNoMemory) {
  Square sq(129);
  PnvFaultArm(PNV_FAULT_GLOBAL, 1, TRUE);
  txr_seed(1);
  txr_fractal_field(sq.plane(), 1000, 500, 500, 500, 500);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_GLOBAL), 0u);
  PnvFaultDisarm();
}

}  // namespace
}  // namespace pnv::texture
