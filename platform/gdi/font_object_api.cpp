#include "font_object.h"

#include <algorithm>
#include <cstring>

#include "export_guard.h"
#include "font_mapper.h"

namespace pnv::gdi {

namespace {

LOGFONT stock_logical_font(int height, int weight, BYTE pitch_and_family, const char* face) {
  LOGFONT font{};
  font.lfHeight = static_cast<INT16>(height);
  font.lfWeight = static_cast<INT16>(weight);
  font.lfCharSet = ANSI_CHARSET;
  font.lfPitchAndFamily = pitch_and_family;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

std::unique_ptr<GdiObject> make_stock_font(int index) {
  switch (index) {
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
      return std::make_unique<FontObject>(stock_logical_font(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
    case ANSI_VAR_FONT:
      return std::make_unique<FontObject>(
          stock_logical_font(13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
    case ANSI_FIXED_FONT:
      return std::make_unique<FontObject>(stock_logical_font(13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier"));
    case OEM_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
      return std::make_unique<FontObject>(stock_logical_font(15, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys"));
    default:
      return nullptr;
  }
}

// The object table asks for stock fonts through this hook.
[[maybe_unused]] const bool kStockFontsHooked = (set_stock_font_maker(&make_stock_font), true);

HFONT add_font(const LOGFONT& font) {
  LOGFONT copy = font;
  copy.lfFaceName[LF_FACESIZE - 1] = '\0';
  return add_object(std::make_unique<FontObject>(copy));
}

}  // namespace

RealizedFont* FontObject::realized() {
  if (!m_tried) {
    m_tried = true;
    m_realized = realize_font(m_font);
  }
  return m_realized.get();
}

RealizedFont* selected_font(DeviceContext& dc) {
  if (FontObject* font = find_as<FontObject>(dc.state().font)) return font->realized();
  FontObject* system = find_as<FontObject>(GetStockObject(SYSTEM_FONT));
  return system != nullptr ? system->realized() : nullptr;
}

}  // namespace pnv::gdi

using namespace pnv::gdi;

extern "C" {

PNV_API HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                         BYTE underline, BYTE strike_out, BYTE char_set, BYTE out_precision, BYTE clip_precision,
                         BYTE quality, BYTE pitch_and_family, LPCSTR face) noexcept {
  return pnv::guarded(0, [&]() -> HFONT {
    LOGFONT font{};
    font.lfHeight = static_cast<INT16>(height);
    font.lfWidth = static_cast<INT16>(width);
    font.lfEscapement = static_cast<INT16>(escapement);
    font.lfOrientation = static_cast<INT16>(orientation);
    font.lfWeight = static_cast<INT16>(weight);
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strike_out;
    font.lfCharSet = char_set;
    font.lfOutPrecision = out_precision;
    font.lfClipPrecision = clip_precision;
    font.lfQuality = quality;
    font.lfPitchAndFamily = pitch_and_family;
    if (face != nullptr) std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return add_font(font);
  });
}

PNV_API HFONT CreateFontIndirect(const LOGFONT FAR* font) noexcept {
  return pnv::guarded(0, [&]() -> HFONT { return font != nullptr ? add_font(*font) : 0; });
}

PNV_API int GetTextFace(HDC handle, int size, LPSTR face) noexcept {
  return pnv::guarded(0, [&]() -> int {
    DeviceContext* dc = find_dc(handle);
    RealizedFont* font = dc != nullptr ? selected_font(*dc) : nullptr;
    if (font == nullptr || face == nullptr || size <= 0) return 0;
    const size_t n = std::min(font->face_name().size(), static_cast<size_t>(size - 1));
    std::memcpy(face, font->face_name().data(), n);
    face[n] = '\0';
    return static_cast<int>(n);
  });
}

PNV_API BOOL GetTextMetrics(HDC handle, TEXTMETRIC FAR* metrics) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    DeviceContext* dc = find_dc(handle);
    RealizedFont* font = dc != nullptr ? selected_font(*dc) : nullptr;
    if (font == nullptr || metrics == nullptr) return FALSE;
    *metrics = font->metrics();
    return TRUE;
  });
}

PNV_API BOOL GetCharWidth(HDC handle, UINT first, UINT last, INT16 FAR* widths) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    DeviceContext* dc = find_dc(handle);
    RealizedFont* font = dc != nullptr ? selected_font(*dc) : nullptr;
    if (font == nullptr || widths == nullptr || first > last || last > 0xFF) return FALSE;
    for (UINT code = first; code <= last; ++code) {
      widths[code - first] = static_cast<INT16>(font->advance(static_cast<BYTE>(code)));
    }
    return TRUE;
  });
}

}  // extern "C"
