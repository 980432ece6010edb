// TextOut, ExtTextOut and GetTextExtent: one line at a point placed by the
// context's text alignment.
#include <cstring>
#include <numeric>

#include "export_guard.h"
#include "font_object.h"
#include "text_run.h"

using namespace pnv::gdi;

namespace {

// Where the run's first cell starts, in logical units, for a reference
// point placed by the alignment.
IntPoint aligned_cell(UINT align, IntPoint reference, int width, const TEXTMETRIC& tm) {
  IntPoint cell = reference;
  if ((align & TA_CENTER) == TA_CENTER) {
    cell.x -= width / 2;
  } else if ((align & TA_RIGHT) != 0) {
    cell.x -= width;
  }
  if ((align & TA_BASELINE) == TA_BASELINE) {
    cell.y -= tm.tmAscent;
  } else if ((align & TA_BOTTOM) != 0) {
    cell.y -= tm.tmHeight;
  }
  return cell;
}

// With TA_UPDATECP the current position moves past the text, to the side
// the text grew towards.
void update_position(DcState& state, UINT align, int width) {
  if ((align & TA_CENTER) == TA_CENTER) return;
  state.position.x += (align & TA_RIGHT) != 0 ? -width : width;
}

Rect surface_rect(const DeviceContext& dc, const RECT& rect) {
  const IntPoint a = dc.to_surface(rect.left, rect.top);
  const IntPoint b = dc.to_surface(rect.right, rect.bottom);
  return Rect{a.x, a.y, b.x, b.y};
}

BOOL ext_text_out(HDC handle, int x, int y, UINT options, const RECT* rect, std::string_view text,
                  const INT16* widths) {
  DeviceContext* dc = find_dc(handle);
  if (dc == nullptr) return FALSE;
  RealizedFont* font = selected_font(*dc);
  Painter painter(*dc);
  if (font == nullptr || !painter.valid()) return FALSE;

  DcState& state = dc->state();
  RunStyle style;
  style.text = painter.device_colour(state.text_colour);
  style.background = painter.device_colour(state.bk_colour);
  style.opaque = state.bk_mode == OPAQUE;
  if (rect != nullptr) {
    const Rect box = surface_rect(*dc, *rect);
    if ((options & ETO_OPAQUE) != 0) painter.fill_solid(box, style.background);
    if ((options & ETO_CLIPPED) != 0) style.limit = box;
  }

  const std::vector<int> advances = run_advances(*font, text, widths, state.char_extra);
  const int width = std::accumulate(advances.begin(), advances.end(), 0);
  const UINT align = state.text_align;
  const IntPoint reference = (align & TA_UPDATECP) != 0 ? state.position : IntPoint{x, y};
  const IntPoint cell = aligned_cell(align, reference, width, font->metrics());
  draw_run(painter, *font, dc->to_surface(cell.x, cell.y), text, advances, style);
  if ((align & TA_UPDATECP) != 0) update_position(state, align, width);
  return TRUE;
}

std::string_view counted(LPCSTR text, int count) {
  if (text == nullptr || count <= 0) return {};
  return {text, static_cast<size_t>(count)};
}

}  // namespace

extern "C" {

PNV_API BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) noexcept {
  return pnv::guarded(FALSE,
                      [&]() -> BOOL { return ext_text_out(dc, x, y, 0, nullptr, counted(text, count), nullptr); });
}

PNV_API BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT FAR* rect, LPCSTR text, UINT count,
                        const INT16 FAR* widths) noexcept {
  return pnv::guarded(FALSE,
                      [&]() -> BOOL { return ext_text_out(dc, x, y, options, rect, counted(text, count), widths); });
}

PNV_API DWORD GetTextExtent(HDC handle, LPCSTR text, int count) noexcept {
  return pnv::guarded(0, [&]() -> DWORD {
    DeviceContext* dc = find_dc(handle);
    RealizedFont* font = dc != nullptr ? selected_font(*dc) : nullptr;
    if (font == nullptr) return 0;
    const int width = run_width(*font, counted(text, count), dc->state().char_extra);
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(font->metrics().tmHeight)));
  });
}

}  // extern "C"
