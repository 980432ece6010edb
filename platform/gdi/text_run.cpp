#include "text_run.h"

#include <numeric>

namespace pnv::gdi {

namespace {

Rect limited(const Rect& rect, const RunStyle& style) { return style.limit ? intersect(rect, *style.limit) : rect; }

void draw_glyph(Painter& painter, const Glyph& glyph, IntPoint origin, const RunStyle& style) {
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (!glyph.inked(x, y)) continue;
      const int px = origin.x + glyph.left + x;
      const int py = origin.y + glyph.top + y;
      if (style.limit && !style.limit->contains(px, py)) continue;
      painter.put(px, py, style.text);
    }
  }
}

}  // namespace

std::vector<int> run_advances(RealizedFont& font, std::string_view text, const INT16* widths, int char_extra) {
  std::vector<int> advances(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    advances[i] = widths != nullptr ? widths[i] : font.advance(static_cast<BYTE>(text[i])) + char_extra;
  }
  return advances;
}

int run_width(RealizedFont& font, std::string_view text, int char_extra) {
  const std::vector<int> advances = run_advances(font, text, nullptr, char_extra);
  return std::accumulate(advances.begin(), advances.end(), 0);
}

void draw_run(Painter& painter, RealizedFont& font, IntPoint origin, std::string_view text,
              const std::vector<int>& advances, const RunStyle& style) {
  const TEXTMETRIC& tm = font.metrics();
  const int width = std::accumulate(advances.begin(), advances.end(), 0);
  if (style.opaque) {
    painter.fill_solid(limited(Rect{origin.x, origin.y, origin.x + width, origin.y + tm.tmHeight}, style),
                       style.background);
  }
  int pen = origin.x;
  for (size_t i = 0; i < text.size(); ++i) {
    draw_glyph(painter, font.glyph(static_cast<BYTE>(text[i])), IntPoint{pen, origin.y}, style);
    pen += advances[i];
  }
  const FontBars& bars = font.bars();
  if (tm.tmUnderlined) {
    const int top = origin.y + bars.underline_top;
    painter.fill_solid(limited(Rect{origin.x, top, origin.x + width, top + bars.underline_height}, style), style.text);
  }
  if (tm.tmStruckOut) {
    const int top = origin.y + bars.strike_top;
    painter.fill_solid(limited(Rect{origin.x, top, origin.x + width, top + bars.strike_height}, style), style.text);
  }
}

void draw_underline_bar(Painter& painter, RealizedFont& font, IntPoint origin, int width, const RunStyle& style) {
  const FontBars& bars = font.bars();
  const int top = origin.y + bars.underline_top;
  painter.fill_solid(limited(Rect{origin.x, top, origin.x + width, top + bars.underline_height}, style), style.text);
}

}  // namespace pnv::gdi
