// The suite's open and save dialogs: the platform's common dialogs run with
// the library's hook over a state made for the call.
#include "export_guard.h"
#include "filedlg.h"
#include "opendlg_call.h"

namespace pnv::utl::filedlg {

namespace {

// The platform dialog's answer; FALSE without running it when the call is
// not ready.
BOOL run_platform_dialog(OPENFILENAME& record, const DialogCall& call, bool open_dialog) {
  if (!call.ready()) return FALSE;
  return open_dialog ? GetOpenFileName(&record) : GetSaveFileName(&record);
}

}  // namespace

}  // namespace pnv::utl::filedlg

extern "C" {

PNV_API INT16 UI_GETOPENFILENAME(OPENFILENAME FAR* record, WORD kit_look) noexcept {
  using namespace pnv::utl::filedlg;
  return pnv::guarded(static_cast<INT16>(0), [&]() -> INT16 {
    if (record == nullptr) return 0;
    DialogCall call(*record, kit_look, true);
    if (!call.has_state()) return 0;
    const BOOL chosen = run_platform_dialog(*record, call, true);
    if (call.state().browser) return 0;
    return chosen ? 2 : 1;
  });
}

PNV_API INT16 UI_GETSAVEFILENAME(OPENFILENAME FAR* record, WORD kit_look) noexcept {
  using namespace pnv::utl::filedlg;
  return pnv::guarded(static_cast<INT16>(0), [&]() -> INT16 {
    if (record == nullptr) return 0;
    DialogCall call(*record, kit_look, false);
    if (!call.has_state()) return 0;
    return run_platform_dialog(*record, call, false);
  });
}

}  // extern "C"
