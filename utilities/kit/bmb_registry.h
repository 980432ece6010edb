// What the bitmap-button family shares between its files: the registry's
// own property, the display's light-grey flag and one bitmap blit.
#pragma once

#include "bmb.h"

namespace pnv::utl::kit {

// Property 0 of a registry; a null or unreadable registry reads as instance
// 0 without the three-dimensional look.
BMBREGISTRYINFO registry_info(HBMBREGISTRY registry);

// Set by every BMBINIT: the display cannot show RGB(192, 192, 192) itself.
bool display_lacks_light_grey();
void note_display_light_grey();

// The bitmap to draw: the given one, or resource_id of the registry's
// instance loaded for the call (deleted again when the holder goes).
class DrawBitmap {
 public:
  DrawBitmap(HBMBREGISTRY registry, WORD resource_id, HBITMAP bitmap);
  ~DrawBitmap();
  DrawBitmap(const DrawBitmap&) = delete;
  DrawBitmap& operator=(const DrawBitmap&) = delete;

  explicit operator bool() const { return m_bitmap != 0; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  // Copies the whole bitmap onto (x, y, w, h) of dc, stretched as needed,
  // through a memory context compatible with the screen.
  void blit(HDC dc, int x, int y, int w, int h, DWORD rop) const;

 private:
  HBITMAP m_bitmap = 0;
  bool m_owned = false;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace pnv::utl::kit
