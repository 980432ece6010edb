// Registered window messages are string atoms of the global atom table,
// which already hands out 0xC000..0xFFFF for names and matches them without
// regard to case. A registration is never taken back.
#include "guard.h"
#include "kernel_atoms.h"
#include "user_messages.h"

extern "C" UINT RegisterWindowMessage(LPCSTR name) noexcept {
  return pnv::user::guarded<UINT>(0, [&]() -> UINT {
    if (name == nullptr || name[0] == '\0') return 0;
    // A name registered before keeps its one reference, however often
    // programs register it; "#123" names an integer atom, no message number.
    const ATOM found = GlobalFindAtom(name);
    const ATOM atom = found != 0 ? found : GlobalAddAtom(name);
    return atom >= MAXINTATOM ? atom : 0;
  });
}
