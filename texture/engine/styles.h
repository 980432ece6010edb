// The texture styles, one function per style or family of styles.
#pragma once

#include "style_call.h"

namespace pnv::texture {

// Styles that render nothing and succeed.
int16_t style_nothing(TxrStyleCall& call);

}  // namespace pnv::texture
