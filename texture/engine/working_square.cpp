#include "working_square.h"

namespace pnv::texture {

uint32_t txr_pixel_offset(const BITMAPINFOHEADER* header) { return header->biSize + 4u * header->biClrUsed; }

uint8_t* txr_pixel_pointer(BITMAPINFOHEADER* header) {
  return reinterpret_cast<uint8_t*>(header) + txr_pixel_offset(header);
}

}  // namespace pnv::texture
