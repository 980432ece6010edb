#include "welcome_screen.h"

#include "host_state.h"
#include "resources/host_ids.h"
#include "welcome.h"

namespace pnv::host {

HWND show_welcome(HWND main_window, int show_mode) {
  const WLCDESCRIPTION d{host().instance,
                         main_window,
                         IDB_WELCOME_256,
                         IDB_WELCOME_16,
                         IDB_WELCOME_2,
                         IDB_WELCOME_LOGO,
                         IDS_WELCOME_HEADING,
                         IDS_WELCOME_LOGO_TEXT,
                         IDS_WELCOME_PRODUCT,
                         IDS_WELCOME_TEXT_FIRST,
                         3,
                         IDS_WELCOME_SMALL_FIRST,
                         2};
  const HWND w = WLCWELCOMEBOX(&d, static_cast<INT16>(show_mode));
  // It must have painted before the start-up ends, or it goes at once.
  if (w != 0) UpdateWindow(w);
  return w;
}

}  // namespace pnv::host
