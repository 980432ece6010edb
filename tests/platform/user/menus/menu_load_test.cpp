// Menus from compiled MENU templates: a script compiled by the build and
// read with LoadMenu, and templates in memory with LoadMenuIndirect.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/menu_fixture_ids.h"
#include "leak_check.h"
#include "testsupport_menus.h"
#include "win16.h"

PNV_DECLARE_RESOURCES(menus);

namespace {

class MenuLoad : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    m_instance = PNV_RESOURCE_HOOK(menus)("MENUTEST");
    ASSERT_NE(m_instance, 0);
    m_menus_before = PnvMenuCount();
  }
  void TearDown() override {
    EXPECT_EQ(PnvMenuCount(), m_menus_before) << "the test left menus behind";
    PnvUnregisterModule(m_instance);
    LeakCheckedTest::TearDown();
  }
  HINSTANCE m_instance = 0;
  DWORD m_menus_before = 0;
};

struct Row {
  int position;
  UINT state, id;
  const char* text;
};

void expect_items(HMENU menu, const std::vector<Row>& rows, const char* where) {
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(rows.size())) << where;
  for (const Row& r : rows) {
    char text[64] = "";
    GetMenuString(menu, r.position, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(GetMenuState(menu, r.position, MF_BYPOSITION), r.state) << where << " item " << r.position;
    EXPECT_EQ(GetMenuItemID(menu, r.position), r.id) << where << " item " << r.position;
    EXPECT_STREQ(text, r.text) << where << " item " << r.position;
  }
}

TEST_F(MenuLoad, TheCompiledScriptBecomesTheMenuBarWithItsPopUpsAndOptions) {
  const HMENU bar = LoadMenu(m_instance, MAKEINTRESOURCE(IDM_EDITOR));
  ASSERT_NE(bar, 0);
  expect_items(bar,
               {{0, (4u << 8) | MF_POPUP, 0xFFFF, "&File"},
                {1, (3u << 8) | MF_POPUP, 0xFFFF, "&Edit"},
                {2, MF_HELP, IDM_HELP, "&Help"}},
               "bar");
  expect_items(GetSubMenu(bar, 0),
               {{0, MF_STRING, IDM_NEW, "&New\tCtrl+N"},
                {1, MF_STRING, IDM_OPEN, "&Open..."},
                {2, MF_SEPARATOR, 0, ""},
                {3, MF_STRING, IDM_EXIT, "E&xit"}},
               "File");
  expect_items(GetSubMenu(bar, 1),
               {{0, MF_GRAYED, IDM_UNDO, "&Undo"},
                {1, MF_CHECKED, IDM_GRID, "&Grid"},
                {2, (2u << 8) | MF_POPUP, 0xFFFF, "&Zoom"}},
               "Edit");
  expect_items(GetSubMenu(GetSubMenu(bar, 1), 2),
               {{0, MF_STRING, IDM_ZOOM_IN, "&In"}, {1, MF_MENUBARBREAK, IDM_ZOOM_OUT, "&Out"}}, "Zoom");
  const HMENU zoom = GetSubMenu(GetSubMenu(bar, 1), 2);
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_EQ(GetMenuItemCount(zoom), -1);  // the whole tree went
  EXPECT_EQ(LoadMenu(m_instance, MAKEINTRESOURCE(999)), 0);
  EXPECT_EQ(LoadMenu(0, MAKEINTRESOURCE(IDM_EDITOR)), 0);
}

TEST_F(MenuLoad, AFailedAllocationAnywhereLoadsNothingAndLeavesNothing) {
  for (DWORD nth = 1;; ++nth) {
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth, TRUE);
    const HMENU menu = LoadMenu(m_instance, MAKEINTRESOURCE(IDM_EDITOR));
    const bool failed_alloc = PnvFaultCount(PNV_FAULT_CXX_NEW) >= nth;
    const DWORD menus = PnvMenuCount();
    PnvFaultDisarm();
    if (!failed_alloc) {
      ASSERT_NE(menu, 0);
      EXPECT_EQ(menus, m_menus_before + 4);  // the bar and its three pop-ups
      DestroyMenu(menu);
      break;
    }
    EXPECT_EQ(menu, 0) << "allocation " << nth;
    EXPECT_EQ(menus, m_menus_before) << "allocation " << nth;
    ASSERT_LT(nth, 500u);
  }
}

class Template {
 public:
  Template() { w(0).w(0); }
  Template& item(int options, int id, const char* text) {
    w(options);
    if ((options & MF_POPUP) == 0) w(id);
    for (const char* p = text; *p != '\0'; ++p) m_bytes.push_back(static_cast<uint8_t>(*p));
    m_bytes.push_back(0);
    return *this;
  }
  std::vector<uint8_t> bytes() const { return m_bytes; }

 private:
  Template& w(int v) {
    m_bytes.push_back(static_cast<uint8_t>(v));
    m_bytes.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
  }
  std::vector<uint8_t> m_bytes;
};

TEST_F(MenuLoad, ATemplateInMemoryIsReadToItsLastItemOnly) {
  // A pop-up that ends the top level, whose last item ends both levels.
  std::vector<uint8_t> bytes = Template()
                                   .item(MF_STRING, 7, "&Go")
                                   .item(MF_POPUP | MF_END, 0, "&More")
                                   .item(MF_CHECKED, 8, "One")
                                   .item(MF_END, 9, "Two")
                                   .bytes();
  // Whatever follows the template is not read as items.
  bytes.insert(bytes.end(), {0x10, 0x00, 'x', 0x00});
  const HMENU menu = LoadMenuIndirect(bytes.data());
  ASSERT_NE(menu, 0);
  expect_items(menu, {{0, MF_STRING, 7, "&Go"}, {1, (2u << 8) | MF_POPUP, 0xFFFF, "&More"}}, "top");
  expect_items(GetSubMenu(menu, 1), {{0, MF_CHECKED, 8, "One"}, {1, MF_STRING, 9, "Two"}}, "More");
  DestroyMenu(menu);
  EXPECT_EQ(LoadMenuIndirect(nullptr), 0);
}

TEST_F(MenuLoad, ADamagedTemplateMakesNoMenu) {
  // Version 1 is no menu template of this system; a pop-up nested past the
  // parser's depth limit is refused.
  std::vector<uint8_t> wrong_version = Template().item(MF_END, 1, "x").bytes();
  wrong_version[0] = 1;
  EXPECT_EQ(LoadMenuIndirect(wrong_version.data()), 0);
  Template deep;
  for (int i = 0; i < 40; ++i) deep.item(MF_POPUP | MF_END, 0, "p");
  deep.item(MF_END, 1, "leaf");
  const std::vector<uint8_t> too_deep = deep.bytes();
  EXPECT_EQ(LoadMenuIndirect(too_deep.data()), 0);
}

}  // namespace
