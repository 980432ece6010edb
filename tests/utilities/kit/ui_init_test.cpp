#include <gtest/gtest.h>
#include <cstdio>
#include "bmb.h"
#include "ctlclass.h"
#include "pnvmem40.h"
#include "testsupport.h"
#include "testsupport_user.h"
#include "uikit.h"
#include "uimsg.h"
#include "win16.h"
#include "foundation/library_instance.h"

static void probe(const char* what, void (*f)()) {
  const DWORD g = PnvGlobalHandleCount();
  f();
  std::printf("%s: %u -> %u\n", what, g, PnvGlobalHandleCount());
}

TEST(UiInitProbe, Counts) {
  PnvDisplayConfigure(640, 480, 24);
  probe("mem", [] { MemStartup(); MemShutdown(); });
  probe("dialog", [] { HWND d = CreateDialog(pnv::utl::library_instance(), MAKEINTRESOURCE(3420), 0, CTLCLASS_DUMMYDLGPROC); DestroyWindow(d); });
  probe("bmb", [] { MemStartup(); BMBSHUTDOWN(BMBINIT(pnv::utl::library_instance(), 1)); MemShutdown(); });
  probe("cursor", [] { DestroyCursor(LoadCursor(pnv::utl::library_instance(), MAKEINTRESOURCE(3150))); });
  probe("init", [] { UI_INIT(); UI_SHUTDOWN(); });
}
