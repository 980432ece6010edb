#include "contact_sheet.h"

#include <algorithm>

#include "tiny_font.h"

namespace pnv::tool {
namespace {

constexpr uint32_t kMaxColumns = 8;
constexpr uint32_t kMargin = 8;
constexpr int kLabelScale = 2;
constexpr int kLineGap = 3;
// Room for two lines at the label scale.
constexpr uint32_t kLabelHeight = 2 * (kLabelScale * kGlyphHeight) + 3 * kLineGap + 4;
constexpr Rgb kBackground{40, 40, 44};
constexpr Rgb kInk{235, 235, 230};
constexpr Rgb kFailed{120, 24, 24};

void copy_tile(pnv::image_io::DibImage& sheet, uint32_t left, uint32_t top, const pnv::image_io::DibImage& tile,
               uint32_t width, uint32_t height) {
  const uint32_t w = std::min(width, tile.width());
  const uint32_t h = std::min(height, tile.height());
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      const uint8_t* p = tile.pixel(x, y);
      sheet.set_rgb(left + x, top + y, p[2], p[1], p[0]);
    }
}

void fill_rect(pnv::image_io::DibImage& sheet, uint32_t left, uint32_t top, uint32_t width, uint32_t height,
               Rgb colour) {
  for (uint32_t y = top; y < top + height; ++y)
    for (uint32_t x = left; x < left + width; ++x) sheet.set_rgb(x, y, colour.red, colour.green, colour.blue);
}

bool fits(std::string_view text, int scale, uint32_t width) {
  return text_width(text, scale) <= static_cast<int>(width);
}

// Where a label too long for one line breaks: after the last space or
// hyphen that leaves both lines within the width; npos when none does.
size_t line_break(std::string_view label, uint32_t width) {
  for (size_t at = label.size(); at-- > 1;) {
    if (label[at - 1] != ' ' && label[at - 1] != '-') continue;
    std::string_view first = label.substr(0, at);
    if (first.back() == ' ') first.remove_suffix(1);
    if (fits(first, kLabelScale, width) && fits(label.substr(at), kLabelScale, width)) return at;
  }
  return std::string_view::npos;
}

// One line at the label scale when it fits, else two broken after a space
// or hyphen, else one line at the font's own size cut to the width.
void draw_label(pnv::image_io::DibImage& sheet, uint32_t left, uint32_t top, uint32_t width, std::string label) {
  const int x = static_cast<int>(left);
  const int y = static_cast<int>(top) + kLineGap;
  if (fits(label, kLabelScale, width)) return draw_text(sheet, x, y, label, kLabelScale, kInk);
  if (const size_t at = line_break(label, width); at != std::string_view::npos) {
    std::string first = label.substr(0, at);
    if (first.back() == ' ') first.pop_back();
    draw_text(sheet, x, y, first, kLabelScale, kInk);
    return draw_text(sheet, x, y + kLabelScale * kGlyphHeight + kLineGap, label.substr(at), kLabelScale, kInk);
  }
  while (!label.empty() && !fits(label, 1, width)) label.pop_back();
  draw_text(sheet, x, y, label, 1, kInk);
}

}  // namespace

pnv::image_io::DibImage make_contact_sheet(std::span<const SheetTile> tiles, uint32_t tile_width,
                                           uint32_t tile_height) {
  const auto count = static_cast<uint32_t>(std::max<size_t>(tiles.size(), 1));
  const uint32_t columns = std::min(count, kMaxColumns);
  const uint32_t rows = (count + columns - 1) / columns;
  const uint32_t cell_width = tile_width + kMargin;
  const uint32_t cell_height = tile_height + kLabelHeight + kMargin;
  pnv::image_io::DibImage sheet(kMargin + columns * cell_width, kMargin + rows * cell_height);
  sheet.fill_rgb(kBackground.red, kBackground.green, kBackground.blue);

  for (uint32_t i = 0; i < tiles.size(); ++i) {
    const uint32_t left = kMargin + (i % columns) * cell_width;
    const uint32_t top = kMargin + (i / columns) * cell_height;
    if (tiles[i].image) {
      copy_tile(sheet, left, top, *tiles[i].image, tile_width, tile_height);
    } else {
      fill_rect(sheet, left, top, tile_width, tile_height, kFailed);
      const int x = static_cast<int>(left + (tile_width - static_cast<uint32_t>(text_width("failed", 2))) / 2);
      draw_text(sheet, x, static_cast<int>(top + tile_height / 2 - kGlyphHeight), "failed", 2, kInk);
    }
    draw_label(sheet, left, top + tile_height, tile_width, tiles[i].label);
  }
  return sheet;
}

}  // namespace pnv::tool
