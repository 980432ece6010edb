// DrawIcon: the mask cuts the picture's shape out of what is there (AND),
// then the colours go in (XOR), through the ordinary DIB transfer so that
// the context's mapping and clipping apply.
#include "cursor_icon_image.h"
#include "user.h"

extern "C" {

PNV_API BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  const pnv::user::CursorIconLock lock(icon);
  if (!lock.valid()) return FALSE;
  const int w = lock.width();
  const int h = lock.height();
  if (StretchDIBits(dc, x, y, w, h, 0, 0, w, h, lock.mask_bits(), lock.mask_info(), DIB_RGB_COLORS, SRCAND) == 0)
    return FALSE;
  return StretchDIBits(dc, x, y, w, h, 0, 0, w, h, lock.colour_bits(), lock.colour_info(), DIB_RGB_COLORS, SRCINVERT) !=
         0;
}

}  // extern "C"
