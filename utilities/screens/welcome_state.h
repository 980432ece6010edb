// The one welcome window's state: the description it was opened with, what
// it loaded, and where each part goes.
#pragma once

#include <cstdint>
#include <string>

#include "gdi.h"
#include "welcome.h"

namespace pnv::utl::screens {

enum class ColourClass { kTwo, kSixteen, kMany };

struct WelcomeLayout {
  RECT picture;   // the picture area, client coordinates
  RECT logo;      // the logo (its shadow included on colour displays)
  RECT heading;   // the rule's line of text; the rule runs through its middle
  RECT product;   // the product line
  RECT text;      // the text block, below the picture
  RECT small;     // the small print, at the bottom
  int16_t width;  // the window's size
  int16_t height;
};

struct WelcomeState {
  WLCDESCRIPTION description{};
  HWND window = 0;
  ColourClass colours = ColourClass::kMany;
  HGLOBAL picture = 0;  // the picture resource, locked only while drawn
  HBITMAP logo = 0;
  int16_t logo_width = 0;  // the bitmap's own size
  int16_t logo_height = 0;
  HFONT product_font = 0;
  HFONT text_font = 0;
  HFONT small_font = 0;
  HPALETTE palette = 0;
  HPALETTE parent_palette = 0;  // what the parent had before ours
  bool bands = false;           // the logo in six bands instead of one colour
  COLORREF logo_colour = 0;
  std::string heading;
  std::string logo_text;
  std::string product;
  std::string text_block;
  std::string small_print;
  WelcomeLayout layout{};
  bool painted = false;
  uint32_t first_paint = 0;  // tick count of the first painting
};

WelcomeState& welcome_state();

}  // namespace pnv::utl::screens
