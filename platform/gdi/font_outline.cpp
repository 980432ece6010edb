// Outline (TrueType) fonts, scaled the way the platform scales them: a
// positive height is the cell (the OS/2 table's usWinAscent plus usWinDescent), a
// negative one the em. Glyphs are rendered in one bit per pixel, hinted,
// as the platform's rasteriser drew them.
#include <ft2build.h>
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>

#include "font_realized.h"

namespace pnv::gdi {

namespace {

// value * multiplier / divisor, rounded half away from zero.
int scale_round(long value, long multiplier, long divisor) {
  const int64_t product = static_cast<int64_t>(value) * multiplier;
  const int64_t half = divisor / 2;
  return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

// Code page 1252 at 0x80..0x9F; elsewhere ANSI and Unicode agree. 0 marks
// the codes the code page leaves undefined.
constexpr uint16_t kAnsiHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

FT_ULong unicode_from_ansi(BYTE code) {
  if (code >= 0x80 && code <= 0x9F) return kAnsiHighControls[code - 0x80];
  return code;
}

struct VerticalMetrics {
  int ppem = 1;
  int ascent = 0;
  int descent = 0;
};

VerticalMetrics vertical_metrics(long win_ascent, long win_descent, long units_per_em, int height) {
  VerticalMetrics v;
  const long cell_units = std::max(1L, win_ascent + win_descent);
  if (height < 0) {
    v.ppem = -height;
    v.ascent = scale_round(win_ascent, v.ppem, units_per_em);
    v.descent = scale_round(win_descent, v.ppem, units_per_em);
  } else {
    const int cell = height == 0 ? kDefaultCellHeight : height;
    v.ppem = scale_round(cell, units_per_em, cell_units);
    v.ascent = scale_round(win_ascent, cell, cell_units);
    v.descent = cell - v.ascent;
  }
  v.ppem = std::max(1, v.ppem);
  return v;
}

BYTE outline_pitch_and_family(FT_Face ft, BYTE family) {
  BYTE bits = TMPF_VECTOR | TMPF_TRUETYPE | family;
  // The bit is set for variable pitch, whatever its name says.
  if (!FT_IS_FIXED_WIDTH(ft)) bits |= TMPF_FIXED_PITCH;
  return bits;
}

FontBars outline_bars(FT_Face ft, const TT_OS2* os2, const TEXTMETRIC& tm, int ppem) {
  const long upem = ft->units_per_EM;
  FontBars bars;
  bars.underline_height = std::max(1, scale_round(ft->underline_thickness, ppem, upem));
  bars.underline_top = tm.tmAscent - scale_round(ft->underline_position, ppem, upem) - bars.underline_height / 2;
  bars.underline_top = std::clamp(bars.underline_top, 0, std::max(0, tm.tmHeight - bars.underline_height));
  if (os2 != nullptr && os2->yStrikeoutSize > 0) {
    bars.strike_height = std::max(1, scale_round(os2->yStrikeoutSize, ppem, upem));
    bars.strike_top = tm.tmAscent - scale_round(os2->yStrikeoutPosition, ppem, upem);
  } else {
    bars.strike_height = bars.underline_height;
    bars.strike_top = tm.tmAscent - (tm.tmAscent - tm.tmInternalLeading) / 3;
  }
  return bars;
}

TEXTMETRIC outline_metrics(FT_Face ft, const TT_OS2* os2, const TT_HoriHeader* hhea, const VerticalMetrics& v,
                           const FontChoice& choice, const LOGFONT& request) {
  const long upem = ft->units_per_EM;
  const long win_ascent = os2 != nullptr ? os2->usWinAscent : ft->ascender;
  const long win_descent = os2 != nullptr ? os2->usWinDescent : -ft->descender;
  long gap_units = 0;
  if (hhea != nullptr) {
    gap_units = std::max(0L, hhea->Line_Gap - ((win_ascent + win_descent) - (hhea->Ascender - hhea->Descender)));
  }
  TEXTMETRIC tm{};
  tm.tmAscent = static_cast<INT16>(v.ascent);
  tm.tmDescent = static_cast<INT16>(v.descent);
  tm.tmHeight = static_cast<INT16>(v.ascent + v.descent);
  tm.tmInternalLeading = static_cast<INT16>(std::max(0, tm.tmHeight - v.ppem));
  tm.tmExternalLeading = static_cast<INT16>(scale_round(gap_units, v.ppem, upem));
  const long average = os2 != nullptr && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;
  tm.tmAveCharWidth = static_cast<INT16>(scale_round(average, v.ppem, upem));
  tm.tmMaxCharWidth = static_cast<INT16>(scale_round(ft->bbox.xMax - ft->bbox.xMin, v.ppem, upem));
  if (choice.simulate && choice.bold) {
    tm.tmWeight = FW_BOLD;
  } else {
    tm.tmWeight = static_cast<INT16>(os2 != nullptr ? os2->usWeightClass : (choice.bold ? FW_BOLD : FW_NORMAL));
  }
  tm.tmItalic = choice.italic ? 1 : 0;
  tm.tmUnderlined = request.lfUnderline != 0;
  tm.tmStruckOut = request.lfStrikeOut != 0;
  tm.tmFirstChar = 0x1E;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmPitchAndFamily = outline_pitch_and_family(ft, choice.face->family);
  tm.tmCharSet = ANSI_CHARSET;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  return tm;
}

}  // namespace

std::shared_ptr<RealizedFont> realize_outline_font(const FontChoice& choice, const LOGFONT& request) {
  std::unique_ptr<FtFace> face = FtFace::open(choice.file, 0);
  if (!face || !FT_IS_SCALABLE(face->get())) return nullptr;
  FT_Face ft = face->get();
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(ft, FT_SFNT_HHEA));
  const long win_ascent = os2 != nullptr ? os2->usWinAscent : ft->ascender;
  const long win_descent = os2 != nullptr ? os2->usWinDescent : -ft->descender;
  const VerticalMetrics v = vertical_metrics(win_ascent, win_descent, ft->units_per_EM, request.lfHeight);
  if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(v.ppem)) != 0) return nullptr;

  const TEXTMETRIC tm = outline_metrics(ft, os2, hhea, v, choice, request);
  const FontBars bars = outline_bars(ft, os2, tm, v.ppem);
  auto font = std::make_shared<RealizedFont>(std::move(face), choice.face->name, tm, bars);

  const bool embolden = choice.simulate && choice.bold;
  const bool slant = choice.simulate && choice.italic;
  const int ascent = tm.tmAscent;
  font->set_glyph_maker([ft, ascent, embolden, slant](BYTE code) {
    const FT_UInt index = code < 0x20 ? 0 : FT_Get_Char_Index(ft, unicode_from_ansi(code));
    const FT_Int32 flags = FT_LOAD_TARGET_MONO | (embolden || slant ? FT_LOAD_NO_BITMAP : 0);
    if (FT_Load_Glyph(ft, index, flags) != 0) return Glyph{};
    if (embolden) FT_GlyphSlot_Embolden(ft->glyph);
    if (slant) FT_GlyphSlot_Oblique(ft->glyph);
    return glyph_from_slot(ft->glyph, ascent);
  });
  return font;
}

}  // namespace pnv::gdi
