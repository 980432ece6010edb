#include "display.h"
#include "export_guard.h"

namespace {

// Sizes of the standard window parts at 96 pixels per inch.
constexpr int kScrollBar = 17;
constexpr int kCaption = 20;
constexpr int kMenuBar = 18;
constexpr int kIcon = 32;

int fixed_metric(int index) {
  switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
      return kScrollBar;
    case SM_CYCAPTION:
      return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return kIcon;
    case SM_CYMENU:
      return kMenuBar;
    case SM_MOUSEPRESENT:
      return 1;
    case SM_CXMIN:
    case SM_CXMINTRACK:
      return 100;
    case SM_CYMIN:
    case SM_CYMINTRACK:
      return kCaption + 7;
    case SM_CXSIZE:
    case SM_CYSIZE:
      return 18;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
      return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
      return 64;
    default:
      return 0;  // SM_DEBUG, SM_SWAPBUTTON, SM_PENWINDOWS, SM_DBCSENABLED, ...
  }
}

}  // namespace

extern "C" PNV_API int GetSystemMetrics(int index) noexcept {
  return pnv::guarded(0, [&]() -> int {
    switch (index) {
      case SM_CXSCREEN:
      case SM_CXFULLSCREEN:
        return PnvDisplayWidth();
      case SM_CYSCREEN:
        return PnvDisplayHeight();
      case SM_CYFULLSCREEN:
        return PnvDisplayHeight() - kCaption;
      default:
        return fixed_metric(index);
    }
  });
}
