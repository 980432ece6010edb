// The picture the main window shows: the texture's parameter block, the
// bitmap block the engine fills (a packed 24-bit DIB in a movable global
// block) and its zoomed copy for the screen.
#pragma once

#include <cstdint>
#include <string>

#include "pnvtxr.h"
#include "win16.h"

namespace pnv::host {

// View zoom: the picture enlarged (2, 4), as it is (1), or halved (-2).
enum class Zoom : int16_t { kHalf = -2, kOne = 1, kTwo = 2, kFour = 4 };

class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() { clear(); }

  TXR_PARAMS& params() { return m_params; }
  const TXR_PARAMS& params() const { return m_params; }
  uint16_t width() const { return m_width; }
  uint16_t height() const { return m_height; }
  Zoom zoom() const { return m_zoom; }
  HGLOBAL dib() const { return m_dib; }
  HGLOBAL shown() const { return m_shown != 0 ? m_shown : m_dib; }

  // Takes a filled bitmap block (the picture owns it from now on).
  void adopt(HGLOBAL dib, uint16_t width, uint16_t height);
  // Makes the zoomed copy again for the current zoom; false when the zoom
  // cannot be made (the picture is then shown as it is).
  bool set_zoom(Zoom zoom);
  void clear();

 private:
  void drop_shown();

  TXR_PARAMS m_params{};
  HGLOBAL m_dib = 0;
  HGLOBAL m_shown = 0;
  uint16_t m_width = 0;
  uint16_t m_height = 0;
  Zoom m_zoom = Zoom::kOne;
};

}  // namespace pnv::host
