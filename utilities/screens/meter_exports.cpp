// The progress meter's exports and its dialog procedure.
#include "ctlclass.h"
#include "export_guard.h"
#include "foundation/library_instance.h"
#include "meter_bar.h"
#include "meter_pump.h"
#include "meter_slots.h"
#include "progress.h"
#include "screens_ids.h"
#include "uicur.h"
#include "user.h"

namespace pnv::utl::screens {
namespace {

// Moves the bar; it is drawn again only when the percentage changed.
void show_position(MeterSlot& slot, int16_t position) {
  slot.position = resolve_meter_position(slot, position);
  const int16_t percent = meter_percent(slot);
  if (percent == slot.shown_percent) return;
  slot.shown_percent = percent;
  const HWND bar = GetDlgItem(slot.window, IDC_METER_BAR);
  InvalidateRect(bar, nullptr, FALSE);
  UpdateWindow(bar);
}

// The kit's static texts draw over what is there: a shorter message must
// not leave the end of the longer one behind, so the line is cleared to
// the colour the dialog gives its static texts first.
void clear_message_line(HWND dialog) {
  const HWND line = GetDlgItem(dialog, IDC_METER_MESSAGE);
  if (line == 0) return;
  HDC dc = GetDC(line);
  auto brush = static_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELPARAM(line, CTLCOLOR_STATIC)));
  if (brush == 0) brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RECT r;
  GetClientRect(line, &r);
  FillRect(dc, &r, brush);
  ReleaseDC(line, dc);
}

void show_message(MeterSlot& slot, LPCSTR message) {
  if (message == nullptr) return;
  copy_meter_text(slot.message, message);
  clear_message_line(slot.window);
  SetDlgItemText(slot.window, IDC_METER_MESSAGE, slot.message);
}

// The meter after the pending messages ran: null when it went meanwhile.
MeterSlot* meter_after_pump(int16_t handle) {
  MeterSlot* slot = open_meter(handle);
  if (slot == nullptr) return nullptr;
  pump_pending_messages(*slot);
  return open_meter(handle);
}

bool was_cancelled(const MeterSlot& slot) { return slot.cancellable && slot.cancelled; }

BOOL init_dialog(HWND dialog) {
  MeterSlot* slot = free_meter();
  if (slot == nullptr) return TRUE;  // PMET_INIT sees no slot and ends the window
  *slot = MeterSlot{};
  slot->window = dialog;
  slot->position = PMET_NEXT;
  CTLCLASS_REDEFINECONTROLCLASSES(dialog, pnv::utl::library_instance(), 1);
  take_over_meter_bar(GetDlgItem(dialog, IDC_METER_BAR));
  return TRUE;
}

// However the window goes (PMET_CLOSE, or its owner closing), its slot is
// freed and what the meter took is given back.
void end_dialog(HWND dialog) {
  MeterSlot* slot = meter_of_window(dialog);
  if (slot == nullptr) return;
  if (!slot->cancellable && GetCapture() == dialog) ReleaseCapture();
  UICUR_RESETWAITCURSOR();
  slot->window = 0;
}

}  // namespace
}  // namespace pnv::utl::screens

using namespace pnv::utl::screens;

extern "C" PNV_API BOOL CALLBACK PMDIALOGFUNCTION(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::guarded(BOOL{FALSE}, [&]() -> BOOL {
    switch (message) {
      case WM_INITDIALOG:
        return init_dialog(dialog);
      case WM_CTLCOLOR:
        // The kit's face for the window and its controls (0, the platform's
        // colours, while the kit is not started).
        return CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), HIWORD(lparam), 1);
      case WM_COMMAND:
        if (wparam != IDCANCEL) return FALSE;
        if (MeterSlot* slot = meter_of_window(dialog)) slot->cancelled = true;
        return TRUE;
      case WM_DESTROY:
        end_dialog(dialog);
        return FALSE;
      default:
        return FALSE;
    }
  });
}

extern "C" PNV_API INT16 PMET_INIT(HWND owner, INT16 minimum, INT16 maximum, INT16 start, LPCSTR title, LPCSTR message,
                                   WORD flags) noexcept {
  return pnv::guarded(INT16{0}, [&]() -> INT16 {
    if (free_meter() == nullptr) return 0;
    const HWND window =
        CreateDialog(pnv::utl::library_instance(), MAKEINTRESOURCE(IDD_PROGRESS_METER), owner, PMDIALOGFUNCTION);
    MeterSlot* slot = meter_of_window(window);
    if (slot == nullptr) {
      if (window != 0) DestroyWindow(window);
      return 0;
    }
    slot->minimum = minimum;
    slot->maximum = maximum;
    slot->position = start;
    copy_meter_text(slot->title, title);
    copy_meter_text(slot->message, message);
    slot->cancelled = false;
    slot->cancellable = (flags & PMET_NOCANCEL) == 0;
    if (title != nullptr) SetWindowText(window, slot->title);
    if (!slot->cancellable) {
      // Clicks anywhere else in the program land on the meter and go no
      // further while the operation cannot be stopped.
      ShowWindow(GetDlgItem(window, IDCANCEL), SW_HIDE);
      SetCapture(window);
    }
    UICUR_SETWAITCURSOR();
    show_position(*slot, PMET_CURRENT);
    SetDlgItemText(window, IDC_METER_MESSAGE, slot->message);
    return meter_handle(*slot);
  });
}

extern "C" PNV_API INT16 PMET_UPDATEPERCENT(INT16 meter, INT16 position) noexcept {
  return pnv::guarded(INT16{PMET_NOMETER}, [&]() -> INT16 {
    MeterSlot* slot = meter_after_pump(meter);
    if (slot == nullptr) return PMET_NOMETER;
    if (was_cancelled(*slot)) return PMET_CANCELLED;
    show_position(*slot, position);
    UICUR_UPDATEWAITCURSOR();
    return PMET_SHOWN;
  });
}

extern "C" PNV_API INT16 PMET_UPDATEMESSAGE(INT16 meter, LPCSTR message) noexcept {
  return pnv::guarded(INT16{PMET_NOMETER}, [&]() -> INT16 {
    MeterSlot* slot = meter_after_pump(meter);
    if (slot == nullptr) return PMET_NOMETER;
    if (was_cancelled(*slot)) return PMET_CANCELLED;
    show_message(*slot, message);
    return PMET_SHOWN;
  });
}

extern "C" PNV_API INT16 PMET_GETRANGE(INT16 meter) noexcept {
  return pnv::guarded(INT16{0}, [&]() -> INT16 {
    const MeterSlot* slot = open_meter(meter);
    if (slot == nullptr) return 0;
    return static_cast<INT16>(static_cast<uint16_t>(slot->maximum - slot->minimum));
  });
}

extern "C" PNV_API INT16 PMET_ISCANCELLED(INT16 meter) noexcept {
  return pnv::guarded(INT16{0}, [&]() -> INT16 {
    const MeterSlot* slot = meter_after_pump(meter);
    return slot != nullptr && was_cancelled(*slot) ? 1 : 0;
  });
}

extern "C" PNV_API INT16 PMET_CLOSE(INT16 meter) noexcept {
  return pnv::guarded(INT16{0}, [&]() -> INT16 {
    const MeterSlot* slot = open_meter(meter);
    if (slot == nullptr) return 0;
    DestroyWindow(slot->window);
    return 1;
  });
}
