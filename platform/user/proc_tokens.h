// Procedure values that fit a LONG (see user_windows.h): every procedure the
// layer hands out as a value is a token from a process-wide table.
#pragma once

#include <cstdint>

#include "user.h"

namespace pnv::user {

// The plain pointer behind a procedure value (a token or a plain pointer);
// null for an unknown token.
WNDPROC resolve_procedure(WNDPROC value);
DLGPROC resolve_dialog_procedure(DLGPROC value);
// The token of a plain pointer (or of a token: itself); 0 for null.
LONG procedure_token(WNDPROC procedure);
LONG dialog_procedure_token(DLGPROC procedure);
// Any procedure value (token or plain pointer) as the plain pointer.
void (*resolve_bits(uintptr_t bits))();
template <typename F>
F resolve_as(F value) {
  return reinterpret_cast<F>(resolve_bits(reinterpret_cast<uintptr_t>(value)));
}
// True when the value lies in the token range (known or not).
bool is_token_value(LONG value);

}  // namespace pnv::user
