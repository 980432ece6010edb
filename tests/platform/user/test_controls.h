// Controls the dialog tests put in their dialogs: "PnvSwatch", a class the
// program registers (a framed colour field that takes the focus), and,
// until the platform has its own, stand-ins for "Button" and "Static" that
// answer the dialog manager the way the standard controls do (dialog codes,
// BM_GETCHECK/BM_SETCHECK, BN_CLICKED on a click, transparency to the
// pointer for statics).
#pragma once

#include "win16.h"

namespace pnv::test {

void register_test_controls();
// BN_CLICKED notifications the stand-in buttons sent, for checks.
int& stand_in_clicks();

}  // namespace pnv::test
