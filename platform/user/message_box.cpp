// The headless message box: a responder installed by a test answers it;
// without one it answers its default button and leaves a line on standard
// error, so unattended runs neither hang nor lose what the box said.
#include <array>
#include <cstdio>

#include "display_input.h"
#include "guard.h"
#include "message_box_window.h"
#include "testsupport.h"
#include "testsupport_user.h"
#include "user.h"

namespace {

struct Responder {
  PNVMSGBOXRESPONDER fn = nullptr;
  void* context = nullptr;
};

// Per thread, like fault injection: a test's responder never answers a box
// that another thread's work shows.
thread_local Responder t_responder;

struct ButtonRow {
  std::array<INT16, 3> ids{};
  unsigned count = 0;
};

ButtonRow buttons_of(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, IDCANCEL}, 2};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, IDRETRY, IDIGNORE}, 3};
    case MB_YESNOCANCEL:
      return {{IDYES, IDNO, IDCANCEL}, 3};
    case MB_YESNO:
      return {{IDYES, IDNO}, 2};
    case MB_RETRYCANCEL:
      return {{IDRETRY, IDCANCEL}, 2};
    default:
      return {{IDOK}, 1};  // MB_OK and the unassigned types
  }
}

}  // namespace

extern "C" {

INT16 PnvMessageBoxDefaultAnswer(UINT style) {
  const ButtonRow row = buttons_of(style);
  const unsigned index = (style & MB_DEFMASK) >> 8;
  // A default beyond the last button falls back to the first one.
  return row.ids[index < row.count ? index : 0];
}

void PnvSetMessageBoxResponder(PNVMSGBOXRESPONDER responder, void* context) {
  t_responder = Responder{responder, responder ? context : nullptr};
}

INT16 MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "Error";
  if (t_responder.fn != nullptr) {
    const INT16 answer = t_responder.fn(t_responder.context, owner, text, caption, style);
    return answer != 0 ? answer : PnvMessageBoxDefaultAnswer(style);
  }
  // A real box needs someone to answer it: a person at the live window, or
  // a test giving input while the loop waits. Headless without either, the
  // box answers its default button at once and leaves its line behind.
  if (PnvLiveIsOpen() || PnvModalIdleHookSet()) {
    return pnv::user::guarded<INT16>(PnvMessageBoxDefaultAnswer(style), [&] {
      return pnv::user::run_message_box(owner, text, caption, style, PnvMessageBoxDefaultAnswer(style));
    });
  }
  std::fprintf(stderr, "[message box] %s: %s\n", caption, text);
  return PnvMessageBoxDefaultAnswer(style);
}

}  // extern "C"
