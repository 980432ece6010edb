#include "styles.h"

namespace pnv::texture {

int16_t style_nothing(TxrStyleCall&) { return 1; }

}  // namespace pnv::texture
