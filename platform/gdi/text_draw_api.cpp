// DrawText: formatted text in a rectangle.
#include <algorithm>
#include <cstring>

#include "export_guard.h"
#include "font_object.h"
#include "text_layout.h"
#include "text_run.h"

using namespace pnv::gdi;

namespace {

// The high byte of the format is the tab length when DT_TABSTOP is set,
// so the flags living there do not count then.
UINT effective_flags(UINT format) { return (format & DT_TABSTOP) != 0 ? format & 0x00FFu : format; }

int tab_width(UINT format, const TEXTMETRIC& tm) {
  if ((format & DT_EXPANDTABS) == 0) return 0;
  int chars = 8;
  if ((format & DT_TABSTOP) != 0 && (format >> 8) != 0) chars = static_cast<int>(format >> 8);
  return chars * tm.tmAveCharWidth;
}

std::string_view counted_text(LPCSTR text, int count) {
  if (text == nullptr) return {};
  if (count < 0) return {text, std::strlen(text)};
  return {text, static_cast<size_t>(count)};
}

// The top of the first line: vertical centring and bottom alignment are for
// single lines only.
int first_line_top(const RECT& rect, UINT flags, int line_height) {
  if ((flags & DT_SINGLELINE) == 0) return rect.top;
  if ((flags & DT_BOTTOM) != 0) return rect.bottom - line_height;
  if ((flags & DT_VCENTER) != 0) return rect.top + (rect.bottom - rect.top - line_height) / 2;
  return rect.top;
}

int line_left(const RECT& rect, UINT flags, int width) {
  if ((flags & DT_CENTER) != 0) return rect.left + (rect.right - rect.left - width) / 2;
  if ((flags & DT_RIGHT) != 0) return rect.right - width;
  return rect.left;
}

void draw_lines(DeviceContext& dc, RealizedFont& font, const std::vector<LayoutLine>& lines, const RECT& rect,
                UINT flags, int line_height) {
  Painter painter(dc);
  if (!painter.valid()) return;
  const DcState& state = dc.state();
  RunStyle style;
  style.text = painter.device_colour(state.text_colour);
  style.background = painter.device_colour(state.bk_colour);
  style.opaque = state.bk_mode == OPAQUE;
  if ((flags & DT_NOCLIP) == 0) {
    const IntPoint a = dc.to_surface(rect.left, rect.top);
    const IntPoint b = dc.to_surface(rect.right, rect.bottom);
    style.limit = Rect{a.x, a.y, b.x, b.y};
  }
  int top = first_line_top(rect, flags, line_height);
  for (const LayoutLine& line : lines) {
    const IntPoint origin = dc.to_surface(line_left(rect, flags, line.width), top);
    draw_run(painter, font, origin, line.text, line.advances, style);
    for (size_t marked : line.marked) {
      int pen = origin.x;
      for (size_t i = 0; i < marked; ++i) pen += line.advances[i];
      draw_underline_bar(painter, font, IntPoint{pen, origin.y}, line.advances[marked], style);
    }
    top += line_height;
  }
}

}  // namespace

extern "C" PNV_API int DrawText(HDC handle, LPCSTR text, int count, RECT FAR* rect, UINT format) noexcept {
  return pnv::guarded(0, [&]() -> int {
    DeviceContext* dc = find_dc(handle);
    RealizedFont* font = dc != nullptr ? selected_font(*dc) : nullptr;
    if (font == nullptr || rect == nullptr) return 0;
    const TEXTMETRIC& tm = font->metrics();
    const UINT flags = effective_flags(format);

    LayoutOptions options;
    options.single_line = (flags & DT_SINGLELINE) != 0;
    options.word_break = (flags & DT_WORDBREAK) != 0;
    options.prefixes = (flags & DT_NOPREFIX) == 0;
    options.width = rect->right - rect->left;
    options.tab_width = tab_width(format, tm);
    const int extra = dc->state().char_extra;
    const std::vector<LayoutLine> lines = layout_text(counted_text(text, count), options,
                                                      [font, extra](BYTE code) { return font->advance(code) + extra; });

    const int line_height = tm.tmHeight + ((flags & DT_EXTERNALLEADING) != 0 ? tm.tmExternalLeading : 0);
    const int height = line_height * static_cast<int>(lines.size());
    if ((flags & DT_CALCRECT) != 0) {
      int widest = 0;
      for (const LayoutLine& line : lines) widest = std::max(widest, line.width);
      rect->right = static_cast<INT16>(rect->left + widest);
      rect->bottom = static_cast<INT16>(rect->top + height);
      return height;
    }
    draw_lines(*dc, *font, lines, *rect, flags, line_height);
    return height;
  });
}
