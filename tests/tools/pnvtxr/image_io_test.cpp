// Pictures written as PNG and BMP come back with every pixel where it was:
// the fixtures are odd-sized and asymmetric, with padding bytes that must not
// leak into the files, so flipped rows, stride slips and red/blue swaps show.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "image_io.h"
#include "test_output.h"

namespace pnv::image_io {
namespace {

std::array<uint8_t, 3> colour_of(uint32_t x, uint32_t y) {
  return {static_cast<uint8_t>(40 * x + 7), static_cast<uint8_t>(90 * y + 11), static_cast<uint8_t>(13 * x * y + 200)};
}

// A bottom-up 24-bit pixel area; rows are `stride` bytes, the padding junk.
std::vector<uint8_t> make_dib(uint32_t width, uint32_t height, uint64_t stride) {
  std::vector<uint8_t> bytes(stride * height, 0xEE);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const auto c = colour_of(x, y);  // y counted from the top
      uint8_t* p = bytes.data() + (height - 1 - y) * stride + 3 * x;
      p[0] = c[2];
      p[1] = c[1];
      p[2] = c[0];
    }
  return bytes;
}

std::vector<uint8_t> file_bytes(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

void expect_fixture(const RgbImage& image, uint32_t width, uint32_t height) {
  ASSERT_EQ(image.width, width);
  ASSERT_EQ(image.height, height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) ASSERT_EQ(image.at(x, y), colour_of(x, y)) << x << "," << y;
}

TEST(ImageIo, RowStrideOfPackedBitmaps) {
  struct Case {
    uint32_t width;
    uint64_t stride;
  };
  const Case cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {6, 20}, {129, 388}, {65535, 196608}};
  for (const Case& c : cases) EXPECT_EQ(dib_stride(c.width), c.stride) << c.width;
}

TEST(ImageIo, PngAndBmpRoundTripEveryPixel) {
  struct Case {
    uint32_t width;
    uint32_t height;
    uint64_t extra_stride;  // beyond the packed stride, as in a view of a wider area
  };
  const Case cases[] = {
      /* 0 */ {5, 3, 0},
      /* 1 */ {1, 1, 0},
      /* 2 */ {3, 7, 0},
      /* 3 */ {4, 2, 0},  // no padding
      /* 4 */ {5, 3, 12},
  };
  const auto dir = pnv::test::test_output_dir("image_io");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    const uint64_t stride = dib_stride(c.width) + c.extra_stride;
    const auto dib = make_dib(c.width, c.height, stride);
    const DibPixels view{dib.data(), c.width, c.height, stride};

    const auto png = dir / ("round_trip_" + std::to_string(i) + ".png");
    ASSERT_TRUE(write_png(png, view).ok());
    std::string error;
    const auto from_png = read_png(png, &error);
    ASSERT_TRUE(from_png) << error;
    expect_fixture(*from_png, c.width, c.height);

    const auto bmp = dir / ("round_trip_" + std::to_string(i) + ".bmp");
    ASSERT_TRUE(write_bmp(bmp, view).ok());
    const auto from_bmp = read_bmp(bmp, &error);
    ASSERT_TRUE(from_bmp) << error;
    expect_fixture(*from_bmp, c.width, c.height);
  }
}

TEST(ImageIo, BmpFileHasPlainHeadersAndZeroPadding) {
  const auto dib = make_dib(5, 3, 16);
  const auto path = pnv::test::test_output_dir("image_io") / "headers.bmp";
  ASSERT_TRUE(write_bmp(path, DibPixels{dib.data(), 5, 3, 16}).ok());
  const auto b = file_bytes(path);
  ASSERT_EQ(b.size(), 14u + 40u + 3 * 16u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le32(b, 2), b.size());
  EXPECT_EQ(le32(b, 6), 0u);
  EXPECT_EQ(le32(b, 10), 54u);
  EXPECT_EQ(le32(b, 14), 40u);
  EXPECT_EQ(le32(b, 18), 5u);
  EXPECT_EQ(le32(b, 22), 3u);  // positive: bottom-up, as in memory
  EXPECT_EQ(b[26] | b[27] << 8, 1);
  EXPECT_EQ(b[28] | b[29] << 8, 24);
  EXPECT_EQ(le32(b, 30), 0u);
  EXPECT_EQ(le32(b, 34), 48u);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(b[54 + 16 * row + 15], 0) << "padding of row " << row;
  // First stored row is the bottom of the picture; first byte is blue.
  EXPECT_EQ(b[54], colour_of(0, 2)[2]);
  EXPECT_EQ(b[56], colour_of(0, 2)[0]);
}

TEST(ImageIo, BlockFileIsTheFileHeaderThenTheBlockUnchanged) {
  std::vector<uint8_t> block(40 + 8 + 16 * 3);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 31 + 5);
  const auto path = pnv::test::test_output_dir("image_io") / "block.bmp";
  ASSERT_TRUE(write_bmp_block(path, block, 48).ok());
  const auto b = file_bytes(path);
  ASSERT_EQ(b.size(), 14 + block.size());
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le32(b, 2), b.size());
  EXPECT_EQ(le32(b, 6), 0u);
  EXPECT_EQ(le32(b, 10), 14u + 48u);
  EXPECT_TRUE(std::equal(block.begin(), block.end(), b.begin() + 14));
}

TEST(ImageIo, FailuresAreReportedWithThePath) {
  const auto dib = make_dib(2, 2, 8);
  const DibPixels view{dib.data(), 2, 2, 8};
  const std::filesystem::path nowhere = "/nonexistent-folder/x.png";
  const Status png = write_png(nowhere, view);
  EXPECT_FALSE(png.ok());
  EXPECT_NE(png.error.find("nonexistent-folder"), std::string::npos) << png.error;
  EXPECT_FALSE(write_bmp("/nonexistent-folder/x.bmp", view).ok());
  EXPECT_FALSE(write_png(pnv::test::test_output_dir("image_io") / "empty.png", DibPixels{dib.data(), 0, 2, 8}).ok());

  // A BMP is not a PNG, and a truncated BMP is not read past its end.
  const auto bmp = pnv::test::test_output_dir("image_io") / "short.bmp";
  ASSERT_TRUE(write_bmp(bmp, view).ok());
  std::string error;
  EXPECT_FALSE(read_png(bmp, &error));
  EXPECT_FALSE(error.empty());
  std::filesystem::resize_file(bmp, 14 + 40 + 8);
  EXPECT_FALSE(read_bmp(bmp, &error));
  EXPECT_NE(error.find("shorter"), std::string::npos) << error;
}

}  // namespace
}  // namespace pnv::image_io
