// The brightness style: brightens or darkens the bitmap as it is.
#include "style_call.h"
#include "styles.h"

namespace pnv::texture {

int16_t style_brightness(StyleCall& call) {
  seq::bright(call, 1);
  return 1;
}

}  // namespace pnv::texture
