// Bitmap fonts from .fon files. Each strike of a .fon is a face of its own
// to FreeType; its one character map (the font's own character set) is not
// chosen by FreeType and has to be selected by hand.
#include <ft2build.h>
#include FT_WINFONTS_H

#include <cstdlib>

#include "font_realized.h"

namespace pnv::gdi {

namespace {

struct Strike {
  long index = -1;
  int measure = 0;
};

// How a strike compares with the request: the cell height for a positive
// (or zero) request, the character height (cell less internal leading) for
// a negative one.
int strike_measure(const FT_WinFNT_HeaderRec& header, bool by_cell) {
  return by_cell ? header.pixel_height : header.pixel_height - header.internal_leading;
}

// The largest strike not above the request, else the smallest there is.
long choose_strike(const std::string& file, const LOGFONT& request) {
  std::unique_ptr<FtFace> first = FtFace::open(file, 0);
  if (!first) return -1;
  const bool by_cell = request.lfHeight >= 0;
  const int target = request.lfHeight == 0 ? kDefaultCellHeight : std::abs(static_cast<int>(request.lfHeight));
  Strike below;
  Strike smallest;
  const long count = first->get()->num_faces;
  for (long index = 0; index < count; ++index) {
    std::unique_ptr<FtFace> face = index == 0 ? std::move(first) : FtFace::open(file, index);
    FT_WinFNT_HeaderRec header;
    if (!face || FT_Get_WinFNT_Header(face->get(), &header) != 0) continue;
    const int measure = strike_measure(header, by_cell);
    if (measure <= target && (below.index < 0 || measure > below.measure)) below = {index, measure};
    if (smallest.index < 0 || measure < smallest.measure) smallest = {index, measure};
  }
  return below.index >= 0 ? below.index : smallest.index;
}

TEXTMETRIC bitmap_metrics(const FT_WinFNT_HeaderRec& header, const LOGFONT& request, bool embolden) {
  const int widen = embolden ? 1 : 0;
  TEXTMETRIC tm{};
  tm.tmHeight = static_cast<INT16>(header.pixel_height);
  tm.tmAscent = static_cast<INT16>(header.ascent);
  tm.tmDescent = static_cast<INT16>(header.pixel_height - header.ascent);
  tm.tmInternalLeading = static_cast<INT16>(header.internal_leading);
  tm.tmExternalLeading = static_cast<INT16>(header.external_leading);
  tm.tmAveCharWidth = static_cast<INT16>(header.avg_width + widen);
  tm.tmMaxCharWidth = static_cast<INT16>(header.max_width + widen);
  tm.tmWeight = static_cast<INT16>(embolden ? FW_BOLD : header.weight);
  tm.tmItalic = header.italic;
  tm.tmUnderlined = request.lfUnderline != 0;
  tm.tmStruckOut = request.lfStrikeOut != 0;
  tm.tmFirstChar = header.first_char;
  tm.tmLastChar = header.last_char;
  // The file keeps these two relative to the first character.
  tm.tmDefaultChar = static_cast<BYTE>(header.first_char + header.default_char);
  tm.tmBreakChar = static_cast<BYTE>(header.first_char + header.break_char);
  tm.tmPitchAndFamily = header.pitch_and_family;
  tm.tmCharSet = header.charset;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = static_cast<INT16>(header.horizontal_resolution);
  tm.tmDigitizedAspectY = static_cast<INT16>(header.vertical_resolution);
  return tm;
}

FontBars bitmap_bars(const TEXTMETRIC& tm) {
  FontBars bars;
  bars.underline_top = tm.tmDescent >= 2 ? tm.tmAscent + 1 : tm.tmAscent;
  bars.strike_top = tm.tmAscent - (tm.tmAscent - tm.tmInternalLeading + 1) / 3;
  return bars;
}

}  // namespace

std::shared_ptr<RealizedFont> realize_bitmap_font(const FontChoice& choice, const LOGFONT& request) {
  const long strike = choose_strike(choice.file, request);
  if (strike < 0) return nullptr;
  std::unique_ptr<FtFace> face = FtFace::open(choice.file, strike);
  FT_WinFNT_HeaderRec header;
  if (!face || FT_Get_WinFNT_Header(face->get(), &header) != 0) return nullptr;
  FT_Face ft = face->get();
  if (ft->num_charmaps < 1 || FT_Set_Charmap(ft, ft->charmaps[0]) != 0) return nullptr;
  if (ft->num_fixed_sizes > 0) FT_Select_Size(ft, 0);

  // Bold is made by double striking, unless the strike is bold already.
  const bool embolden = choice.bold && header.weight < FW_SEMIBOLD;
  const TEXTMETRIC tm = bitmap_metrics(header, request, embolden);
  auto font = std::make_shared<RealizedFont>(std::move(face), choice.face->name, tm, bitmap_bars(tm));

  const BYTE first = tm.tmFirstChar;
  const BYTE last = tm.tmLastChar;
  const BYTE fallback = tm.tmDefaultChar;
  const int ascent = tm.tmAscent;
  font->set_glyph_maker([ft, first, last, fallback, ascent, embolden](BYTE code) {
    const BYTE shown = code < first || code > last ? fallback : code;
    FT_UInt glyph_index = FT_Get_Char_Index(ft, shown);
    if (glyph_index == 0) glyph_index = FT_Get_Char_Index(ft, fallback);
    Glyph glyph;
    if (FT_Load_Glyph(ft, glyph_index, FT_LOAD_DEFAULT) == 0) glyph = glyph_from_slot(ft->glyph, ascent);
    return embolden ? embolden_bitmap(glyph) : glyph;
  });
  return font;
}

}  // namespace pnv::gdi
