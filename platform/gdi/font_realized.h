// A font as the device draws it: one face at one size, with its metrics and
// its glyphs.
#pragma once

#include <memory>
#include <string>

#include "font_freetype.h"
#include "font_table.h"
#include "gdi.h"
#include "glyph_cache.h"

namespace pnv::gdi {

// Rows of the underline and strike-out bars, from the cell's top.
struct FontBars {
  int underline_top = 0;
  int underline_height = 1;
  int strike_top = 0;
  int strike_height = 1;
};

class RealizedFont {
 public:
  RealizedFont(std::unique_ptr<FtFace> face, std::string face_name, const TEXTMETRIC& metrics, const FontBars& bars)
      : m_face(std::move(face)), m_face_name(std::move(face_name)), m_metrics(metrics), m_bars(bars) {}
  RealizedFont(const RealizedFont&) = delete;
  RealizedFont& operator=(const RealizedFont&) = delete;

  // The face actually used, after aliases and substitution.
  const std::string& face_name() const { return m_face_name; }
  const TEXTMETRIC& metrics() const { return m_metrics; }
  const FontBars& bars() const { return m_bars; }
  FT_Face ft_face() const { return m_face->get(); }

  void set_glyph_maker(GlyphCache::Maker maker) { m_glyphs = std::make_unique<GlyphCache>(std::move(maker)); }
  const Glyph& glyph(BYTE code) { return m_glyphs->get(code); }
  int advance(BYTE code) { return glyph(code).advance; }

 private:
  std::unique_ptr<FtFace> m_face;
  std::string m_face_name;
  TEXTMETRIC m_metrics;
  FontBars m_bars;
  std::unique_ptr<GlyphCache> m_glyphs;
};

// What the mapper decided for a request.
struct FontChoice {
  const FaceEntry* face = nullptr;
  std::string file;
  bool bold = false;      // the font is to be bold
  bool italic = false;    // the font is to be italic
  bool simulate = false;  // file is the regular one: bold and italic are made up
};

// Bitmap fonts (.fon): the strike nearest the request, at or below it.
std::shared_ptr<RealizedFont> realize_bitmap_font(const FontChoice& choice, const LOGFONT& request);
// Outline fonts: scaled to the request.
std::shared_ptr<RealizedFont> realize_outline_font(const FontChoice& choice, const LOGFONT& request);

// A FreeType glyph slot as a Glyph; top is counted from the cell's top with
// the baseline ascent rows down.
Glyph glyph_from_slot(FT_GlyphSlot slot, int ascent);

// The height a request of 0 stands for: the system font's cell.
inline constexpr int kDefaultCellHeight = 16;

}  // namespace pnv::gdi
