// The menus' test support.
#include "menu.h"
#include "testsupport_menus.h"

extern "C" DWORD PnvMenuCount(void) noexcept { return pnv::user::menu_count(); }
