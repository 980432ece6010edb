// The bitmap block's working square: growing and shrinking the block with
// its failure paths, and the in-place rescaling steps.
#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap_block.h"
#include "core_types.h"
#include "kernel.h"
#include "leak_check.h"
#include "testsupport.h"
#include "working_square.h"

namespace pnv::texture {
namespace {

// A locked 24-bit bitmap block, as the engine holds it during a call.
class WorkingSquare : public pnv::test::LeakCheckedTest {
 protected:
  void make_block(LONG width, LONG height, DWORD clr_used = 0) {
    m_offset = 40 + 4 * clr_used;
    m_handle = pnv::test::make_texture_block(width, height, clr_used, 24, GMEM_MOVEABLE,
                                             [](DWORD k) { return static_cast<uint8_t>(k * 7 + 3); });
    ASSERT_NE(m_handle, 0);
    auto* p = static_cast<uint8_t*>(GlobalLock(m_handle));
    m_header = reinterpret_cast<BITMAPINFOHEADER*>(p);
    m_pixels = txr_pixel_pointer(m_header);
    m_prefix.assign(p, p + m_offset);
  }

  void TearDown() override {
    if (m_handle != 0) {
      while (GlobalFlags(m_handle) & GMEM_LOCKCOUNT) GlobalUnlock(m_handle);
      GlobalFree(m_handle);
    }
    LeakCheckedTest::TearDown();
  }

  // Header and colour table, which no step may change.
  bool prefix_kept() const { return m_header && std::memcmp(m_header, m_prefix.data(), m_prefix.size()) == 0; }
  UINT lock_count() const { return GlobalFlags(m_handle) & GMEM_LOCKCOUNT; }

  HGLOBAL m_handle = 0;
  BITMAPINFOHEADER* m_header = nullptr;
  uint8_t* m_pixels = nullptr;
  DWORD m_offset = 0;
  std::vector<uint8_t> m_prefix;
};

TEST_F(WorkingSquare, ASquareBitmapIsNeitherGrownNorShrunk) {
  make_block(10, 10);
  const HGLOBAL before = m_handle;
  uint8_t* const pixels = m_pixels;
  uint16_t side = 0, square_stride = 32;
  ASSERT_EQ(txr_grow_to_square(&m_handle, &m_header, &side, &square_stride, &m_pixels), 1);
  EXPECT_EQ(side, 10);
  EXPECT_EQ(square_stride, 32) << "left as the caller set it";
  ASSERT_EQ(txr_shrink_to_bitmap(&m_handle, &m_header, &m_pixels, 10, 10, 32, 32), 1);
  EXPECT_EQ(m_handle, before);
  EXPECT_EQ(m_pixels, pixels);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_RESIZE), 0u);
  EXPECT_EQ(lock_count(), 1u);
}

TEST_F(WorkingSquare, GrowAndShrinkKeepTheFirstRowsAtTheBitmapStride) {
  struct Case {
    LONG width, height;
    DWORD clr_used;
    uint16_t side, stride, square_stride;
  };
  const Case cases[] = {
      /* 0 */ {4, 6, 0, 6, 12, 20},         /* 1 */ {6, 4, 0, 6, 20, 20},
      /* 2 */ {4, 6, 2, 6, 12, 20},         /* 3 */ {300, 100, 0, 300, 900, 900},
      /* 4 */ {100, 300, 0, 300, 300, 900}, /* 5 */ {1, 3, 0, 3, 4, 12},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(testing::Message() << "case " << n);
    make_block(c.width, c.height, c.clr_used);
    uint16_t side = 0, square_stride = c.stride;
    ASSERT_EQ(txr_grow_to_square(&m_handle, &m_header, &side, &square_stride, &m_pixels), 1);
    EXPECT_EQ(side, c.side);
    EXPECT_EQ(square_stride, c.square_stride);
    EXPECT_EQ(GlobalSize(m_handle), m_offset + DWORD{c.square_stride} * c.side);
    EXPECT_EQ(m_pixels, reinterpret_cast<uint8_t*>(m_header) + m_offset);
    EXPECT_EQ(static_cast<void*>(m_header), GlobalLock(m_handle));
    GlobalUnlock(m_handle);
    EXPECT_EQ(lock_count(), 1u);
    EXPECT_TRUE(prefix_kept());

    // A generator fills the whole square.
    const DWORD square_bytes = DWORD{c.square_stride} * c.side;
    for (DWORD k = 0; k < square_bytes; ++k) m_pixels[k] = static_cast<uint8_t>(k * 31 + k / 251);
    std::vector<uint8_t> square(m_pixels, m_pixels + square_bytes);

    ASSERT_EQ(txr_shrink_to_bitmap(&m_handle, &m_header, &m_pixels, static_cast<uint16_t>(c.width),
                                   static_cast<uint16_t>(c.height), c.stride, c.square_stride),
              1);
    EXPECT_EQ(GlobalSize(m_handle), m_offset + DWORD{c.stride} * c.height);
    EXPECT_EQ(m_pixels, reinterpret_cast<uint8_t*>(m_header) + m_offset);
    EXPECT_EQ(lock_count(), 1u);
    EXPECT_TRUE(prefix_kept());
    for (LONG r = 0; r < c.height; ++r) {
      ASSERT_EQ(std::memcmp(m_pixels + r * c.stride, square.data() + r * c.square_stride, c.stride), 0) << "row " << r;
    }
    GlobalUnlock(m_handle);
    GlobalFree(m_handle);
    m_handle = 0;
  }
}

TEST_F(WorkingSquare, FailuresLeaveTheDocumentedState) {
  enum Step { kGrow, kShrink };
  struct Case {
    Step step;
    unsigned fault;
    int result;
    bool block_survives;  // still a valid block in the handle variable, unlocked
  };
  const Case cases[] = {
      /* 0 */ {kGrow, PNV_FAULT_RESIZE, 0, false},
      /* 1 */ {kGrow, PNV_FAULT_LOCK, 0, false},
      /* 2 */ {kShrink, PNV_FAULT_RESIZE, 0, false},
      /* 3 */ {kShrink, PNV_FAULT_LOCK, 0, true},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(testing::Message() << "case " << n);
    const DWORD handles = PnvGlobalHandleCount();
    make_block(4, 6);
    uint16_t side = 0, square_stride = 12;
    if (c.step == kShrink) {
      ASSERT_EQ(txr_grow_to_square(&m_handle, &m_header, &side, &square_stride, &m_pixels), 1);
    }
    PnvFaultArm(c.fault, 1, FALSE);
    const int result = c.step == kGrow ? txr_grow_to_square(&m_handle, &m_header, &side, &square_stride, &m_pixels)
                                       : txr_shrink_to_bitmap(&m_handle, &m_header, &m_pixels, 4, 6, 12, 20);
    PnvFaultDisarm();
    EXPECT_EQ(result, c.result);
    if (c.block_survives) {
      ASSERT_NE(m_handle, 0);
      EXPECT_EQ(lock_count(), 0u);
      EXPECT_EQ(GlobalSize(m_handle), m_offset + 72u) << "resized before the lock failed";
      EXPECT_EQ(PnvGlobalHandleCount(), handles + 1);
      GlobalFree(m_handle);
      m_handle = 0;
    } else {
      EXPECT_EQ(m_handle, 0);
      EXPECT_EQ(PnvGlobalHandleCount(), handles) << "the block is released";
    }
  }
}

TEST_F(WorkingSquare, CompactRowsMovesEachRowDownOverlappingItsSource) {
  // Strides 7 and 5 are close enough that every row's source and destination
  // overlap from row 3 on.
  std::vector<uint8_t> bytes(7 * 9);
  for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<uint8_t>(k);
  const auto original = bytes;
  txr_compact_rows(bytes.data(), 9, 5, 7);
  for (unsigned r = 0; r < 9; ++r) {
    for (unsigned k = 0; k < 5; ++k) ASSERT_EQ(bytes[r * 5 + k], original[r * 7 + k]) << "row " << r << " byte " << k;
  }
}

// Field bytes of one row, the others set apart so changes to them show.
std::vector<uint8_t> stretch_rows(uint16_t width, uint16_t rows, uint16_t stride) {
  std::vector<uint8_t> bytes(size_t{stride} * rows, 0xEE);
  for (unsigned r = 0; r < rows; ++r)
    for (unsigned x = 0; x < width; ++x) {
      bytes[r * stride + 3 * x] = static_cast<uint8_t>(x * 37 + r * 101 + 5);
      bytes[r * stride + 3 * x + 1] = static_cast<uint8_t>(x);
    }
  return bytes;
}

TEST_F(WorkingSquare, StretchColumnsInterpolatesTheFirstPixelsAcrossTheRow) {
  struct Case {
    uint16_t width, source_width, stride, destination_stride;
  };
  const Case cases[] = {
      /* 0 */ {11, 10, 40, 40}, /* 1 */ {11, 1, 40, 40}, /* 2 */ {9, 5, 40, 40},
      /* 3 */ {2, 1, 40, 40},   /* 4 */ {11, 0, 40, 40}, /* 5 */ {2500, 1700, 7501, 7501},  // several bands
      /* 6 */ {11, 7, 40, 44},  // rows written further apart than they are read
  };
  const uint16_t rows = 3;
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    auto bytes = stretch_rows(c.width, rows, std::max(c.stride, c.destination_stride));
    const auto original = bytes;
    txr_stretch_columns(bytes.data(), c.destination_stride, c.width, rows, c.stride, c.source_width);
    for (unsigned r = 0; r < rows; ++r) {
      const uint8_t* src = original.data() + r * c.stride;
      for (unsigned x = 0; x < c.width; ++x) {
        const double f = x * double(c.source_width) / c.width;
        const auto i = static_cast<unsigned>(f);
        const double t = f - i;
        const auto expected = static_cast<uint8_t>(src[3 * (i + 1)] * t + src[3 * i] * (1 - t));
        ASSERT_EQ(bytes[r * c.destination_stride + 3 * x], expected) << "case " << n << " row " << r << " x " << x;
      }
    }
    for (size_t k = 0; k < bytes.size(); ++k) {
      const size_t in_row = k % c.destination_stride;
      if (k / c.destination_stride < rows && in_row < 3u * c.width && in_row % 3 == 0) continue;  // a field byte
      ASSERT_EQ(bytes[k], original[k]) << "case " << n << " byte " << k;
    }
  }
}

TEST_F(WorkingSquare, StretchColumnsDoesNothingForOnePixelOrAFullSource) {
  for (const auto& [width, source_width] : {std::pair<uint16_t, uint16_t>{1, 0}, {0, 0}, {9, 9}}) {
    auto bytes = stretch_rows(9, 2, 30);
    const auto original = bytes;
    txr_stretch_columns(bytes.data(), 30, width, 2, 30, source_width);
    EXPECT_EQ(bytes, original) << width << "/" << source_width;
  }
}

// Sizes of a resample and the stride both areas share.
struct ResampleCase {
  uint16_t source_width, source_height, width, height;
};

std::vector<uint8_t> resample_area(size_t stride, size_t rows) {
  std::vector<uint8_t> bytes(stride * rows);
  for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<uint8_t>(k * 13 + k / 256);
  return bytes;
}

TEST_F(WorkingSquare, ResampleTakesTheNearestSourcePixelOfTheFittedRegion) {
  const ResampleCase cases[] = {
      /* 0 */ {129, 129, 400, 400}, /* 1 */ {129, 129, 64, 64},   /* 2 */ {129, 129, 200, 100},
      /* 3 */ {129, 129, 100, 300}, /* 4 */ {129, 129, 129, 140}, /* 5 */ {7, 5, 3, 2},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const ResampleCase& c = cases[n];
    const size_t stride = 3 * std::max(c.width, c.source_width) + 2;
    const size_t rows = std::max(c.height, c.source_height);
    auto bytes = resample_area(stride, rows);
    const auto original = bytes;
    txr_resample(bytes.data(), static_cast<uint16_t>(stride), c.width, c.height, static_cast<uint16_t>(stride),
                 c.source_width, c.source_height);
    // The source region fitted to the destination's shape.
    uint32_t sw = c.source_width, sh = c.source_height;
    if (c.height < c.width) sh = (2 * sw * c.height + c.width) / (2 * c.width);
    if (c.height > c.width) sw = (2 * sh * c.width + c.height) / (2 * c.height);
    for (uint32_t y = 0; y < c.height; ++y)
      for (uint32_t x = 0; x < c.width; ++x) {
        const uint8_t* expected = original.data() + (y * sh / c.height) * stride + 3 * (x * sw / c.width);
        ASSERT_EQ(std::memcmp(bytes.data() + y * stride + 3 * x, expected, 3), 0)
            << "case " << n << " x " << x << " y " << y;
      }
  }
}

// Lengths of the runs of equal pixels along n pixels spaced step bytes apart.
std::vector<unsigned> runs(const uint8_t* p, size_t step, unsigned n) {
  std::vector<unsigned> lengths{1};
  for (unsigned k = 1; k < n; ++k, p += step) {
    if (std::memcmp(p, p + step, 3) == 0) {
      ++lengths.back();
    } else {
      lengths.push_back(1);
    }
  }
  return lengths;
}

TEST_F(WorkingSquare, ResampleTo400GivesEverySourcePixelThreeOrFourCopies) {
  const size_t stride = 1200;
  auto bytes = resample_area(stride, 400);
  txr_resample(bytes.data(), stride, 400, 400, stride, 129, 129);
  for (const auto& [name, step] : {std::pair<const char*, size_t>{"row 0", 3}, {"column 0", stride}}) {
    const auto lengths = runs(bytes.data(), step, 400);
    EXPECT_EQ(lengths.size(), 129u) << name;
    for (size_t s = 0; s < lengths.size(); ++s) EXPECT_TRUE(lengths[s] == 3 || lengths[s] == 4) << name << " run " << s;
  }
}

TEST_F(WorkingSquare, ResampleDoesNothingForEqualOrEmptySizes) {
  const ResampleCase cases[] = {
      /* 0 */ {20, 10, 20, 10}, /* 1 */ {20, 10, 0, 10}, /* 2 */ {20, 10, 30, 0},
      /* 3 */ {1, 20, 30, 10},  // the fitted source height rounds to 0
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const ResampleCase& c = cases[n];
    auto bytes = resample_area(100, 30);
    const auto original = bytes;
    txr_resample(bytes.data(), 100, c.width, c.height, 100, c.source_width, c.source_height);
    EXPECT_EQ(bytes, original) << "case " << n;
  }
}

}  // namespace
}  // namespace pnv::texture
