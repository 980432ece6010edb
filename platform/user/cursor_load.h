// Loading cursors and icons from a module's resources, shared by the
// exported functions and by the platform's own (stock) set.
#pragma once

#include "user.h"

namespace pnv::user {

enum class CursorIconKind { kCursor, kIcon };

// The group resource `name` of the module and then the image it lists,
// loaded (LoadResource) and checked; 0 when either is missing or malformed.
HANDLE load_cursor_icon(HINSTANCE instance, LPCSTR name, CursorIconKind kind);

// The platform's own cursor or icon of that number, 0 when there is none.
HANDLE stock_cursor_icon(LPCSTR name, CursorIconKind kind);
bool is_stock_cursor_icon(HANDLE handle);

// SetCursor's current cursor is forgotten when its block goes away.
void forget_cursor(HANDLE handle);

}  // namespace pnv::user
