// What a cursor or icon handle holds, for whoever draws one (DrawIcon, the
// screen's pointer).
//
// The handle's block is the image resource as the resource compiler writes
// it: the hot spot (two words, x then y), then a packed DIB whose header
// gives twice the picture's height: the colour (XOR) rows, bottom first,
// followed by a one-bit AND mask of the picture's size. Drawn with AND then
// XOR, mask 1 with colour black shows the screen unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi.h"

namespace pnv::user {

// A cursor or icon locked for reading; parts are valid while it lives.
class CursorIconLock {
 public:
  explicit CursorIconLock(HANDLE handle);
  ~CursorIconLock();
  CursorIconLock(const CursorIconLock&) = delete;
  CursorIconLock& operator=(const CursorIconLock&) = delete;

  // False when the handle is no block or its bytes are no cursor or icon.
  bool valid() const { return m_valid; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  int hot_x() const { return m_hot_x; }
  int hot_y() const { return m_hot_y; }
  // Headers of the picture's own height, for the DIB transfer functions.
  const BITMAPINFO* colour_info() const { return reinterpret_cast<const BITMAPINFO*>(m_colour_info.data()); }
  const BITMAPINFO* mask_info() const { return reinterpret_cast<const BITMAPINFO*>(m_mask_info.data()); }
  const uint8_t* colour_bits() const { return m_colour_bits; }
  const uint8_t* mask_bits() const { return m_mask_bits; }

 private:
  bool parse(const uint8_t* bytes, size_t size);

  HANDLE m_handle = 0;
  bool m_locked = false;
  bool m_valid = false;
  int m_width = 0;
  int m_height = 0;
  int m_hot_x = 0;
  int m_hot_y = 0;
  std::vector<uint8_t> m_colour_info;
  std::vector<uint8_t> m_mask_info;
  const uint8_t* m_colour_bits = nullptr;
  const uint8_t* m_mask_bits = nullptr;
};

// The picture as plain pixels, rows top first.
struct CursorIconPixels {
  int width = 0;
  int height = 0;
  int hot_x = 0;
  int hot_y = 0;
  std::vector<uint8_t> and_mask;  // 1: the screen shows through (inverted where the colour is not black)
  std::vector<COLORREF> colours;  // the XOR image
};

bool read_cursor_icon(HANDLE handle, CursorIconPixels& out);

}  // namespace pnv::user
