#include "styles.h"

namespace pnv::texture {

int16_t style_nothing(StyleCall&) { return 1; }

}  // namespace pnv::texture
