// A picture as the image readers hand it to the resource builders: a few
// distinct colours and, for each pixel, which of them it is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pnv::rc {

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

struct HotSpot {
  int x = 0;
  int y = 0;
};

struct Picture {
  // A pixel that shows whatever lies beneath (cursors and icons only).
  static constexpr int kTransparent = -1;

  int width = 0;
  int height = 0;
  std::optional<HotSpot> hot_spot;
  std::vector<Rgb> colours;  // distinct, in the order the file first lists them
  std::vector<int> pixels;   // width * height indices into colours, top row first

  int at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
  bool has_transparency() const;
};

}  // namespace pnv::rc
