// Two small helpers of the kit's dialogs: when a combo box's selection
// change is worth acting on, and the flyout marker in a button's corner.
#include "export_guard.h"
#include "kit_shared.h"
#include "pnvutl40_ids.h"
#include "uidlg.h"
#include "win16.h"

using namespace pnv::utl::kit;

extern "C" {

PNV_API BOOL UI_PROCESSCOMBOBOXSELCHANGE(HWND dialog, WORD id, LPARAM lparam) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    switch (HIWORD(lparam)) {
      case CBN_CLOSEUP:
        return TRUE;
      case CBN_SELCHANGE:
        // While the list is open the user is only looking through it.
        return SendDlgItemMessage(dialog, id, CB_GETDROPPEDSTATE, 0, 0) == 0;
      default:
        return FALSE;
    }
  });
}

PNV_API COLORREF UI_DRAWFLYOUTMARKER(HDC dc, const RECT FAR* rect) noexcept {
  return pnv::guarded(static_cast<COLORREF>(0), [&]() -> COLORREF {
    const COLORREF old = SetBkColor(dc, RGB(255, 255, 255));
    const HBMBREGISTRY registry = kit_button_registry();
    BMBDRAWBITMAPNOSTRETCH(registry, dc, rect, IDB_FLYOUT_MASK, 0, SRCAND, 1);
    BMBDRAWBITMAPNOSTRETCH(registry, dc, rect, IDB_FLYOUT_IMAGE, 0, SRCPAINT, 1);
    SetBkColor(dc, old);
    return old;
  });
}

}  // extern "C"
