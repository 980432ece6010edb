// The dialog and menu script compiled by the build (preprocessor, then
// pnvrc), found through the platform's resource functions and read back by
// the platform's template parsers: every statement's values, defaults
// included, as the tables below say.
#include <span>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "fixtures/include/dialog_fixture_ids.h"
#include "kernel.h"
#include "leak_check.h"
#include "menu_template.h"

PNV_DECLARE_RESOURCES(dialogs);

namespace {

using pnv::user::DialogItemTemplate;
using pnv::user::DialogTemplate;
using pnv::user::MenuTemplateItem;
using pnv::user::PredefinedClass;
using pnv::user::TemplateName;

class CompiledTemplates : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    m_instance = PNV_RESOURCE_HOOK(dialogs)("DIALOGS");
    ASSERT_NE(m_instance, 0);
  }
  void TearDown() override {
    PnvUnregisterModule(m_instance);
    LeakCheckedTest::TearDown();
  }

  // The bytes of one resource, copied out so that it can be released at once.
  std::vector<uint8_t> bytes_of(LPCSTR name, LPCSTR type) {
    HRSRC found = FindResource(m_instance, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(m_instance, found);
    const auto* p = static_cast<const uint8_t*>(LockResource(loaded));
    std::vector<uint8_t> out(p, p + SizeofResource(m_instance, found));
    UnlockResource(loaded);
    FreeResource(loaded);
    return out;
  }

  HINSTANCE m_instance = 0;
};

TemplateName text(const char* s) { return TemplateName{false, 0, s}; }
TemplateName ordinal(uint16_t n) { return TemplateName{true, n, ""}; }

struct ItemCase {
  uint16_t id;
  PredefinedClass predefined;
  const char* class_name;
  TemplateName text;
  int16_t x, y, cx, cy;
  uint32_t style;  // WS_CHILD | WS_VISIBLE (0x50000000), the statement's default and what the script wrote
};

TEST_F(CompiledTemplates, EveryControlStatementReadsBackWithItsDefaults) {
  const std::vector<uint8_t> bytes = bytes_of(MAKEINTRESOURCE(IDD_EVERY_CONTROL), RT_DIALOG);
  ASSERT_FALSE(bytes.empty());
  const auto parsed = pnv::user::parse_dialog_template(bytes);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const DialogTemplate& d = parsed.value;
  // DS_MODALFRAME | WS_POPUP | WS_SYSMENU as written, WS_CAPTION for CAPTION, DS_SETFONT for FONT.
  EXPECT_EQ(d.style, 0x80C800C0u);
  EXPECT_EQ((std::vector<int>{d.x, d.y, d.cx, d.cy}), (std::vector<int>{10, 20, 240, 160}));
  EXPECT_TRUE(d.has_menu);
  EXPECT_EQ(d.menu, text("MAINMENU"));  // a name written as an identifier, as resource names are kept
  EXPECT_EQ(d.class_name, "PnvFixtureDialog");
  EXPECT_EQ(d.caption, "Every control");
  EXPECT_TRUE(d.has_font);
  EXPECT_EQ(d.point_size, 8);
  EXPECT_EQ(d.face_name, "MS Sans Serif");

  using P = PredefinedClass;
  const ItemCase cases[] = {
      /* LTEXT */ {101, P::kStatic, "Static", text("&Left"), 4, 4, 40, 8, 0x50020000},
      /* RTEXT, SS_NOPREFIX */ {102, P::kStatic, "Static", text("Right"), 48, 4, 40, 8, 0x50020082},
      /* CTEXT, NOT WS_GROUP */ {103, P::kStatic, "Static", text("Centre"), 92, 4, 40, 8, 0x50000001},
      /* PUSHBUTTON, WS_DISABLED */ {104, P::kButton, "Button", text("Push"), 4, 16, 40, 14, 0x58010000},
      /* DEFPUSHBUTTON */ {1, P::kButton, "Button", text("OK"), 48, 16, 40, 14, 0x50010001},
      /* CHECKBOX, BS_LEFTTEXT */ {106, P::kButton, "Button", text("Check"), 4, 34, 60, 10, 0x50010022},
      /* AUTOCHECKBOX */ {107, P::kButton, "Button", text("Auto check"), 4, 46, 60, 10, 0x50010003},
      /* STATE3 */ {108, P::kButton, "Button", text("Three"), 70, 34, 60, 10, 0x50010005},
      /* AUTO3STATE */ {109, P::kButton, "Button", text("Auto three"), 70, 46, 60, 10, 0x50010006},
      /* RADIOBUTTON, WS_GROUP */ {110, P::kButton, "Button", text("Radio"), 4, 58, 60, 10, 0x50030004},
      /* AUTORADIOBUTTON */ {111, P::kButton, "Button", text("Auto radio"), 70, 58, 60, 10, 0x50010009},
      /* GROUPBOX */ {112, P::kButton, "Button", text("Group"), 136, 30, 100, 40, 0x50000007},
      /* EDITTEXT, ES_AUTOHSCROLL | NOT WS_BORDER */ {113, P::kEdit, "Edit", text(""), 4, 72, 80, 12, 0x50010080},
      /* LISTBOX, LBS_SORT | WS_VSCROLL */ {114, P::kListBox, "ListBox", text(""), 90, 72, 60, 40, 0x50A00003},
      /* COMBOBOX, CBS_DROPDOWNLIST | WS_VSCROLL */
      {115, P::kComboBox, "ComboBox", text(""), 156, 72, 80, 50, 0x50210003},
      /* SCROLLBAR */ {116, P::kScrollBar, "ScrollBar", text(""), 4, 90, 80, 8, 0x50000000},
      /* ICON by name, no size */ {117, P::kStatic, "Static", text("Badge"), 4, 100, 0, 0, 0x50000003},
      /* ICON by number */ {118, P::kStatic, "Static", ordinal(IDI_SWATCH), 30, 100, 18, 20, 0x50000003},
      /* CONTROL of a registered class */
      {119, P::kNone, "PnvSwatch", text("Custom"), 60, 100, 30, 20, 0x50010003},
      /* CONTROL, BUTTON keyword */ {120, P::kButton, "Button", text("Owner"), 96, 100, 30, 14, 0x5001000B},
      /* CONTROL, "static" in lower case, id -1 */
      {0xFFFF, P::kStatic, "Static", text(""), 132, 100, 4, -4, 0x50000004},
      /* CONTROL with an icon number */ {122, P::kStatic, "Static", ordinal(IDI_SWATCH), 140, 100, 0, 0, 0x50000003},
  };
  ASSERT_EQ(d.items.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ItemCase& c = cases[i];
    const DialogItemTemplate& item = d.items[i];
    EXPECT_EQ(item.id, c.id) << "item " << i;
    EXPECT_EQ(item.predefined, c.predefined) << "item " << i;
    EXPECT_EQ(item.class_name, c.class_name) << "item " << i;
    EXPECT_EQ(item.text, c.text) << "item " << i;
    EXPECT_EQ((std::vector<int>{item.x, item.y, item.cx, item.cy}), (std::vector<int>{c.x, c.y, c.cx, c.cy}))
        << "item " << i;
    EXPECT_EQ(item.style, c.style) << "item " << i << std::hex << ": 0x" << item.style;
    EXPECT_TRUE(item.creation_data.empty()) << "item " << i;
  }
}

TEST_F(CompiledTemplates, ADialogWithoutOptionsGetsTheDefaultStyleAndNoFont) {
  const auto parsed = pnv::user::parse_dialog_template(bytes_of(MAKEINTRESOURCE(IDD_PLAIN), RT_DIALOG));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.value.style, 0x80880000u);  // WS_POPUP | WS_BORDER | WS_SYSMENU
  EXPECT_FALSE(parsed.value.has_font);
  EXPECT_EQ(parsed.value.menu, ordinal(IDM_MAIN));
  EXPECT_EQ(parsed.value.class_name, "");
  EXPECT_EQ(parsed.value.caption, "");
  EXPECT_TRUE(parsed.value.items.empty());
}

MenuTemplateItem command(const char* s, uint16_t id, uint16_t options = 0) { return {options, id, s, {}}; }
MenuTemplateItem popup(const char* s, uint16_t options, std::vector<MenuTemplateItem> items) {
  return {static_cast<uint16_t>(options | 0x0010), 0, s, std::move(items)};
}

TEST_F(CompiledTemplates, MenusReadBackAsTheTreeTheScriptWrites) {
  const auto parsed = pnv::user::parse_menu_template(bytes_of(MAKEINTRESOURCE(IDM_MAIN), RT_MENU));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // MF_GRAYED 0x01, MF_DISABLED 0x02, MF_CHECKED 0x08, MF_MENUBARBREAK 0x20, MF_MENUBREAK 0x40, MF_HELP 0x4000
  const std::vector<MenuTemplateItem> expected = {
      popup("&File", 0, {command("&Open...\tCtrl+O", 201), command("", 0), command("E&xit", 202, 0x0001)}),
      popup("&View", 0x0040,
            {command("&Grid", 211, 0x0008),
             popup("&Zoom", 0, {command("&In", 221, 0x0022), command("&Out", 222, 0x0040)})}),
      command("&Help", 299, 0x4000),
  };
  EXPECT_EQ(parsed.value.items, expected);
  EXPECT_TRUE(parsed.value.items[0].items[1].is_separator());
  EXPECT_FALSE(parsed.value.items[0].items[0].is_separator());

  const auto named = pnv::user::parse_menu_template(bytes_of("mainmenu", RT_MENU));
  ASSERT_TRUE(named.ok) << named.error;
  EXPECT_EQ(named.value.items, (std::vector<MenuTemplateItem>{command("&Quit", 2)}));
}

}  // namespace
