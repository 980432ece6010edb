// The message spy (testsupport_user.h): a record per thread of what the
// procedures received, what was posted and what reached default handling.
#pragma once

#include "testsupport_user.h"

namespace pnv::user {

void spy_note(UINT kind, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pnv::user
