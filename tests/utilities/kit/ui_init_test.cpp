// The kit's counted start-up and shut-down: what the first start makes, what
// the last shut-down releases, and that a start-up failing anywhere leaves
// nothing behind.
#include <gtest/gtest.h>

#include <cstring>

#include "ctlclass.h"
#include "format.h"
#include "kit/ctlclass_state.h"
#include "kit/kit_shared.h"
#include "kit/ui_init_steps.h"
#include "leak_check.h"
#include "pnvmem40.h"
#include "testsupport.h"
#include "testsupport_user.h"
#include "uikit.h"
#include "walctl/walctl_shared.h"
#include "win16.h"

namespace {

using namespace pnv::utl::kit;

class UiInitTest : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    PnvDisplayConfigure(640, 480, 24);
    // What the platform makes once for the life of the process (classes,
    // caches) is made before the leak check counts.
    ASSERT_EQ(UI_INIT(), 1);
    UI_SHUTDOWN();
    LeakCheckedTest::SetUp();
    m_windows = PnvWindowCount();
  }
  void TearDown() override {
    EXPECT_EQ(PnvWindowCount(), m_windows);
    LeakCheckedTest::TearDown();
  }
  DWORD m_windows = 0;
};

COLORREF brush_colour(HBRUSH brush) {
  LOGBRUSH info{};
  GetObject(brush, sizeof info, &info);
  return info.lbColor;
}

// Everything the start-up makes, at once: all of it or none of it.
struct KitObjects {
  bool any = false;
  bool all = false;
};

KitObjects kit_objects() {
  const ControlClassObjects& c = control_class_objects();
  const RollupMetrics& r = rollup_metrics();
  const MenuBitmaps& m = menu_bitmaps();
  const HANDLE handles[] = {kit_brushes().face,
                            kit_brushes().shadow,
                            kit_brushes().highlight,
                            c.font.font,
                            c.marks[0],
                            c.marks[9],
                            static_cast<HANDLE>(kit_button_registry() != 0),
                            r.active_caption,
                            r.inactive_caption,
                            wait_cursor_frame(0),
                            wait_cursor_frame(9),
                            m.check,
                            m.arrow};
  KitObjects k{false, true};
  for (HANDLE h : handles) {
    k.any = k.any || h != 0;
    k.all = k.all && h != 0;
  }
  return k;
}

TEST_F(UiInitTest, FirstStartMakesEverythingAndTheLastShutDownReleasesIt) {
  const DWORD objects = PnvGdiObjectCount();
  ASSERT_EQ(UI_INIT(), 1);
  EXPECT_TRUE(kit_objects().all);
  const DWORD started = PnvGdiObjectCount();
  EXPECT_GT(started, objects);

  ASSERT_EQ(UI_INIT(), 1);  // a second user makes nothing new
  EXPECT_EQ(PnvGdiObjectCount(), started);
  UI_SHUTDOWN();  // and its shut-down releases nothing
  EXPECT_EQ(PnvGdiObjectCount(), started);
  EXPECT_TRUE(kit_objects().all);

  UI_SHUTDOWN();
  EXPECT_FALSE(kit_objects().any);
  EXPECT_EQ(CTLCLASS_GETDIALOGFONT(), 0);
  EXPECT_EQ(CTLCLASS_GETDIALOGFONTHEIGHT(), 0);
  EXPECT_EQ(PnvGdiObjectCount(), objects);

  UI_SHUTDOWN();  // unbalanced: nothing to do, and the next start still starts
  ASSERT_EQ(UI_INIT(), 1);
  EXPECT_TRUE(kit_objects().all);
  UI_SHUTDOWN();
}

TEST_F(UiInitTest, BrushesFontAndTextsOfTheKitsLook) {
  ASSERT_EQ(UI_INIT(), 1);
  EXPECT_EQ(CTLCLASS_GET3DFACEBRUSH(), kit_brushes().face);
  EXPECT_EQ(brush_colour(CTLCLASS_GET3DFACEBRUSH()), RGB(192, 192, 192));
  EXPECT_EQ(brush_colour(CTLCLASS_GET3DSHADOWBRUSH()), RGB(128, 128, 128));
  EXPECT_EQ(brush_colour(CTLCLASS_GET3DHILITEBRUSH()), RGB(255, 255, 255));

  // The 8-point "Helv" of the dialog manager has the 13-pixel cell of the
  // bitmap "MS Sans Serif"; the kit's font is that face at that height.
  LOGFONT font{};
  ASSERT_NE(GetObject(CTLCLASS_GETDIALOGFONT(), sizeof font, &font), 0);
  EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_EQ(CTLCLASS_GETDIALOGFONTHEIGHT(), 13);
  EXPECT_TRUE(control_class_objects().font.owned);

  // The previous procedures are the system classes' own.
  WNDCLASS button{};
  ASSERT_TRUE(GetClassInfo(0, "Button", &button));
  EXPECT_EQ(control_class_objects().previous.button, button.lpfnWndProc);
  EXPECT_NE(control_class_objects().previous.text, nullptr);
  EXPECT_NE(control_class_objects().previous.combo, nullptr);

  // Later steps: roll-up metrics, unit names, menu bitmap size.
  EXPECT_EQ(rollup_metrics().screen_width, 640);
  EXPECT_EQ(rollup_metrics().frame_width, GetSystemMetrics(SM_CXFRAME));
  EXPECT_STREQ(pnv::utl::walctl::unit_name(1, pnv::utl::walctl::NameForm::kPlural), "inches");
  BITMAP check{};
  GetObject(menu_bitmaps().check, sizeof check, &check);
  EXPECT_EQ(menu_bitmaps().width, check.bmWidth);
  EXPECT_GT(menu_bitmaps().width, 0);
  UI_SHUTDOWN();
}

TEST_F(UiInitTest, WithoutItsFontTheKitBorrowsTheStockFontAndKeepsIt) {
  // Fail each C++ allocation of the first step in turn: one of them is the
  // font's creation, and then the stock font stands in.
  const HFONT stock = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  PnvFaultArm(PNV_FAULT_CXX_NEW, 0xFFFFFFFF, FALSE);
  create_control_class_objects();
  const DWORD all = PnvFaultCount(PNV_FAULT_CXX_NEW);
  PnvFaultDisarm();
  release_control_class_objects();
  bool borrowed = false;
  for (DWORD nth = 1; nth <= all && !borrowed; ++nth) {
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth, FALSE);
    create_control_class_objects();
    PnvFaultDisarm();
    const DialogFont f = control_class_objects().font;
    if (f.font == stock) {
      borrowed = true;
      EXPECT_FALSE(f.owned);
      EXPECT_GT(f.height, 0);
    }
    release_control_class_objects();
    EXPECT_NE(GetObject(stock, 0, nullptr), 0) << "the stock font was deleted";
  }
  EXPECT_TRUE(borrowed);
}

// Every allocation, lock and drawing object of the start-up failed in turn,
// once and from then on: the start-up either works and its shut-down leaves
// nothing, or it answers 0 and leaves nothing at once.
TEST_F(UiInitTest, AFailureAnywhereLeavesNothingBehind) {
  constexpr unsigned kKinds = PNV_FAULT_GLOBAL | PNV_FAULT_CXX_NEW | PNV_FAULT_MEM;
  PnvFaultArm(kKinds, 0xFFFFFFFF, FALSE);
  ASSERT_EQ(UI_INIT(), 1);
  const DWORD operations = PnvFaultCount(kKinds);
  PnvFaultDisarm();
  UI_SHUTDOWN();
  ASSERT_GT(operations, 10u);

  const DWORD handles = PnvGlobalHandleCount();
  const DWORD objects = PnvGdiObjectCount();
  int failures = 0;
  for (const BOOL persistent : {FALSE, TRUE}) {
    for (DWORD nth = 1; nth <= operations; ++nth) {
      PnvFaultArm(kKinds, nth, persistent);
      const WORD started = UI_INIT();
      PnvFaultDisarm();
      if (started != 0) {
        UI_SHUTDOWN();
      } else {
        ++failures;
        EXPECT_FALSE(kit_objects().any) << "nth " << nth;
        EXPECT_EQ(CTLCLASS_GETDIALOGFONT(), 0) << "nth " << nth;
      }
      ASSERT_EQ(PnvGlobalHandleCount(), handles) << "nth " << nth << (persistent ? " on" : " once");
      ASSERT_EQ(PnvGdiObjectCount(), objects) << "nth " << nth << (persistent ? " on" : " once");
      ASSERT_EQ(PnvWindowCount(), m_windows) << "nth " << nth;
    }
  }
  EXPECT_GT(failures, 0) << "no failure reached the memory manager or the button registry";
  // And the kit still starts afterwards.
  ASSERT_EQ(UI_INIT(), 1);
  EXPECT_TRUE(kit_objects().all);
  UI_SHUTDOWN();
}

TEST_F(UiInitTest, AFailedStartLeavesTheCountAtZero) {
  PnvFaultArm(PNV_FAULT_MEM | PNV_FAULT_GLOBAL | PNV_FAULT_CXX_NEW, 1, TRUE);
  const WORD started = UI_INIT();
  PnvFaultDisarm();
  ASSERT_EQ(started, 0);
  // A shut-down now would release a kit that never started: it must not.
  ASSERT_EQ(UI_INIT(), 1);
  UI_SHUTDOWN();
  EXPECT_FALSE(kit_objects().any);
}

TEST_F(UiInitTest, TheFormattingEngineStartsAndStopsTheKit) {
  ASSERT_EQ(FMTFORMATINIT(), 1);
  EXPECT_TRUE(kit_objects().all);
  ASSERT_EQ(UI_INIT(), 1);  // the host's own use of the kit
  FMTFORMATSHUTDOWN();
  EXPECT_TRUE(kit_objects().all);
  UI_SHUTDOWN();
  EXPECT_FALSE(kit_objects().any);
}

}  // namespace
