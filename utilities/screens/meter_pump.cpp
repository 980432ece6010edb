#include "meter_pump.h"

#include "user.h"

namespace pnv::utl::screens {
namespace {

bool is_meter_message(MSG& msg) {
  const MeterSlot* slots = meter_slots();
  for (int i = 0; i < kMeterCount; ++i) {
    const HWND window = slots[i].window;
    if (window != 0 && IsDialogMessage(window, &msg)) return true;
  }
  return false;
}

}  // namespace

void pump_pending_messages(const MeterSlot& meter) {
  MSG msg;
  while (!(meter.cancellable && meter.cancelled) && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    // The program's own loop must still see the quit request: put it back
    // and leave it there.
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (is_meter_message(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

}  // namespace pnv::utl::screens
