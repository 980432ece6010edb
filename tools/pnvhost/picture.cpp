/*
 * Holds the picture's global block and a zoomed copy of it, freeing the copy at each change of
 * picture or zoom before another is made.
 */
#include "picture.h"

#include "dib.h"

namespace pnv::host {

void Picture::adopt(HGLOBAL dib, uint16_t width, uint16_t height) {
  clear();
  m_dib = dib;
  m_width = width;
  m_height = height;
  set_zoom(m_zoom);
}

void Picture::drop_shown() {
  if (m_shown != 0) GlobalFree(m_shown);
  m_shown = 0;
}

bool Picture::set_zoom(Zoom zoom) {
  m_zoom = zoom;
  drop_shown();
  if (m_dib == 0 || zoom == Zoom::kOne) return true;
  if (zoom == Zoom::kHalf) {
    m_shown = DIB_ZOOMOUT(m_dib, 2, 2);
  } else {
    // The enum's own values, 2 and 4, serve as the factor.
    const auto factor = static_cast<INT16>(zoom);
    m_shown = DIB_ZOOMIN(m_dib, factor, factor);
  }
  return m_shown != 0;
}

void Picture::clear() {
  drop_shown();
  if (m_dib != 0) GlobalFree(m_dib);
  m_dib = 0;
  m_width = 0;
  m_height = 0;
}

}  // namespace pnv::host
