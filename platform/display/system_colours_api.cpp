#include <array>

#include "display.h"
#include "export_guard.h"

namespace {

// The standard colour scheme: grey faces, navy captions and selection.
std::array<COLORREF, PNV_SYSCOLOR_COUNT>& colours() {
  static std::array<COLORREF, PNV_SYSCOLOR_COUNT> table = {
      RGB(192, 192, 192),  // COLOR_SCROLLBAR
      RGB(192, 192, 192),  // COLOR_BACKGROUND
      RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
      RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
      RGB(255, 255, 255),  // COLOR_MENU
      RGB(255, 255, 255),  // COLOR_WINDOW
      RGB(0, 0, 0),        // COLOR_WINDOWFRAME
      RGB(0, 0, 0),        // COLOR_MENUTEXT
      RGB(0, 0, 0),        // COLOR_WINDOWTEXT
      RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
      RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
      RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
      RGB(255, 255, 255),  // COLOR_APPWORKSPACE
      RGB(0, 0, 128),      // COLOR_HIGHLIGHT
      RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
      RGB(192, 192, 192),  // COLOR_BTNFACE
      RGB(128, 128, 128),  // COLOR_BTNSHADOW
      RGB(128, 128, 128),  // COLOR_GRAYTEXT
      RGB(0, 0, 0),        // COLOR_BTNTEXT
      RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
      RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
  };
  return table;
}

}  // namespace

extern "C" {

// An index out of range answers black, as an unknown element has no colour.
PNV_API COLORREF GetSysColor(int index) noexcept {
  if (index < 0 || index >= PNV_SYSCOLOR_COUNT) return RGB(0, 0, 0);
  return colours()[static_cast<size_t>(index)];
}

PNV_API void SetSysColors(int count, const INT16 FAR* indices, const COLORREF FAR* values) noexcept {
  pnv::guarded([&] {
    if (indices == nullptr || values == nullptr) return;
    for (int i = 0; i < count; ++i) {
      const int index = indices[i];
      if (index >= 0 && index < PNV_SYSCOLOR_COUNT) colours()[static_cast<size_t>(index)] = values[i] & 0x00FFFFFFu;
    }
  });
}

}  // extern "C"
