// DIALOG and MENU statements on small scripts in memory: the exact bytes of
// the Windows 3.1 layouts, and the errors with file and line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexer.h"
#include "menu_template.h"
#include "parser.h"

namespace {

using pnv::rc::CompileError;

std::vector<uint8_t> data_of(const std::string& script) {
  const auto parsed = pnv::rc::parse_script(pnv::rc::tokenize(script, "t.rc"), {});
  if (parsed.resources.size() != 1) return {};
  return parsed.resources[0].data;
}

std::vector<uint8_t> bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

TEST(RcDialog, WritesTheHeaderFontAndItemsInTheWindows31Layout) {
  const auto parsed = pnv::rc::parse_script(pnv::rc::tokenize("7 DIALOG 1, 2, 3, 4\n"
                                                              "STYLE 0x80000000L\n"
                                                              "CAPTION \"Hi\"\n"
                                                              "FONT 8, \"Sys\"\n"
                                                              "BEGIN\n"
                                                              "  PUSHBUTTON \"OK\", 1, 5, 6, 7, 8\n"
                                                              "  CONTROL 5, 9, \"Mine\", 0x10, -1, 2, 3, 4\n"
                                                              "END\n",
                                                              "t.rc"),
                                            {});
  ASSERT_EQ(parsed.resources.size(), 1u);
  EXPECT_EQ(parsed.resources[0].type.id, 5);     // RT_DIALOG
  EXPECT_EQ(parsed.resources[0].flags, 0x1030);  // moveable, pure, discardable
  const auto expected = bytes({
      0x40,
      0x00,
      0xC0,
      0x80,  // WS_POPUP as written, WS_CAPTION for CAPTION, DS_SETFONT for FONT
      2,     // items
      1,
      0,
      2,
      0,
      3,
      0,
      4,
      0,  // x, y, cx, cy
      0,  // no menu
      0,  // the dialog class
      'H',
      'i',
      0,  // caption
      8,
      0,
      'S',
      'y',
      's',
      0,  // point size, face
      // PUSHBUTTON: position, id 1, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, class 0x80, text
      5,
      0,
      6,
      0,
      7,
      0,
      8,
      0,
      1,
      0,
      0x00,
      0x00,
      0x01,
      0x50,
      0x80,
      'O',
      'K',
      0,
      0,
      // CONTROL: x -1, id 9, WS_CHILD | WS_VISIBLE | 0x10, class by name, text by number
      0xFF,
      0xFF,
      2,
      0,
      3,
      0,
      4,
      0,
      9,
      0,
      0x10,
      0x00,
      0x00,
      0x50,
      'M',
      'i',
      'n',
      'e',
      0,
      0xFF,
      5,
      0,
      0,
  });
  EXPECT_EQ(parsed.resources[0].data, expected);
}

TEST(RcDialog, MenuNamesAndStyleListsWithNot) {
  // A menu by number is 0xFF and the number; by identifier, its name in upper case.
  EXPECT_EQ(data_of("1 DIALOG 0,0,0,0 STYLE 0 MENU 300 BEGIN END"),
            bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x2C, 0x01, 0, 0}));
  EXPECT_EQ(data_of("1 DIALOG 0,0,0,0 STYLE 0 MENU Bar CLASS \"K\" BEGIN END"),
            bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'B', 'A', 'R', 0, 'K', 0, 0}));
  // NOT clears bits of what comes before it, defaults included; STYLE replaces the default.
  EXPECT_EQ(data_of("1 DIALOG 0,0,0,0 STYLE 0x7 | NOT 0x2 | 0x10 BEGIN END")[0], 0x15);
  const auto edit = data_of("1 DIALOG 0,0,0,0 STYLE 0 BEGIN EDITTEXT 3, 0,0,0,0, NOT 0x00800000L | 0x4 END");
  ASSERT_EQ(edit.size(), 16u + 17u);
  EXPECT_EQ(std::vector<uint8_t>(edit.begin() + 26, edit.begin() + 30), bytes({0x04, 0x00, 0x01, 0x50}));
  // STYLE with DS_SETFONT but no FONT still writes the font fields.
  EXPECT_EQ(data_of("1 DIALOG 0,0,0,0 STYLE 0x40 BEGIN END").size(), 16u + 3u);
}

TEST(RcMenu, WritesTheHeaderAndItemsWithEndMarks) {
  const auto parsed =
      pnv::rc::parse_script(pnv::rc::tokenize("1 MENU BEGIN\n"
                                              "  POPUP \"F\" BEGIN MENUITEM \"A\", 7, CHECKED MENUITEM SEPARATOR END\n"
                                              "  MENUITEM \"B\", 0x8001, GRAYED HELP\n"
                                              "END\n",
                                              "t.rc"),
                            {});
  ASSERT_EQ(parsed.resources.size(), 1u);
  EXPECT_EQ(parsed.resources[0].type.id, 4);  // RT_MENU
  const auto expected = bytes({
      0,    0,    0,   0,             // version 0, no extra header bytes
      0x10, 0x00, 'F', 0,             // MF_POPUP, no id
      0x08, 0x00, 7,   0,    'A', 0,  // MF_CHECKED
      0x80, 0x00, 0,   0,    0,       // separator, last of the pop-up: MF_END
      0x81, 0x40, 1,   0x80, 'B', 0,  // MF_END | MF_GRAYED | MF_HELP, last of the bar
  });
  EXPECT_EQ(parsed.resources[0].data, expected);
}

TEST(RcMenu, NestsPopUpsAsDeeplyAsThePlatformReadsThem) {
  std::string script = "1 MENU BEGIN\n";
  for (int i = 0; i < pnv::user::kMaxMenuDepth; ++i) script += "POPUP \"p\" BEGIN\n";
  script += "MENUITEM \"x\", 1\n";
  for (int i = 0; i <= pnv::user::kMaxMenuDepth; ++i) script += "END\n";
  const auto parsed = pnv::user::parse_menu_template(data_of(script));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const pnv::user::MenuTemplateItem* item = &parsed.value.items[0];
  for (int i = 1; i < pnv::user::kMaxMenuDepth; ++i) item = &item->items.at(0);
  EXPECT_EQ(item->items.at(0).text, "x");
}

struct ErrorCase {
  const char* script;
  int line;
  const char* message_part;
};

TEST(RcTemplateErrors, NameTheLineAndTheFault) {
  const std::string many_controls = [] {
    std::string s = "1 DIALOG 0,0,1,1 BEGIN\n";
    for (int i = 0; i < 256; ++i) s += "LTEXT \"\", 1, 0, 0, 1, 1\n";
    return s + "END";
  }();
  const std::string deep_menu = [] {
    std::string s = "1 MENU BEGIN\n";
    for (int i = 0; i < 17; ++i) s += "POPUP \"p\" BEGIN\n";
    s += "MENUITEM \"x\", 1\n";
    for (int i = 0; i < 18; ++i) s += "END\n";
    return s;
  }();
  const ErrorCase cases[] = {
      /* 0 */ {"1 DIALOG 0, 0, 1, 1\nSTYLE 1\n", 3, "expected BEGIN of the dialog's controls"},
      /* 1 */ {"1 DIALOG 0,0,1,1 BEGIN\n BUTTON \"x\", 1, 0,0,1,1\nEND", 2, "expected a control statement or END"},
      /* 2 */ {"1 DIALOG 0,0,1,1 BEGIN\n LTEXT \"x\" 1, 0,0,1,1\nEND", 2, "expected ',' and the control's id"},
      /* 3 */ {"1 DIALOG 0,0,1,1 BEGIN\n LTEXT 1, 0,0,1,1\nEND", 2, "expected the control's text (a string)"},
      /* 4 */ {many_controls.c_str(), 257, "at most 255 controls"},
      /* 5 */ {"1 DIALOG 0,0,1,1 BEGIN\n CONTROL \"x\", 1, FOO, 0, 0,0,1,1\nEND", 2, "'FOO' is not a predefined"},
      /* 6 */ {"1 DIALOG 0,0,1,1 BEGIN\n CONTROL \"x\", 1, \"\", 0, 0,0,1,1\nEND", 2, "class is empty"},
      /* 7 */ {"1 DIALOG 0,0,1,1 BEGIN\n CONTROL \"x\", 1, \"\\xC4rger\", 0, 0,0,1,1\nEND", 2, "0x80 or more"},
      /* 8 */ {"1 DIALOG 0,0,1,1 BEGIN\n LTEXT \"a\\0b\", 1, 0,0,1,1\nEND", 2, "holds a NUL"},
      /* 9 */ {"1 DIALOG 0,0,1,1 BEGIN\n LTEXT \"\\xFFx\", 1, 0,0,1,1\nEND", 2, "starts with the character 0xFF"},
      /* 10 */ {"1 DIALOG 0,0,1,1 BEGIN\n LTEXT \"x\", 1, 0,0,1,1\n", 1, "dialog is not closed by END"},
      /* 11 */ {"1 DIALOG 0,0,1,1 BEGIN\n LTEXT \"x\", 1, 70000,0,1,1\nEND", 2, "does not fit in 16 bits"},
      /* 12 */ {"1 DIALOG 0, 0, 1\nBEGIN END", 2, "expected ',' and the dialog's height"},
      /* 13 */ {"1 DIALOG 0,0,1,1\nFONT 8 \"x\"\nBEGIN END", 2, "expected ',' and the face name"},
      /* 14 */ {"1 MENU\nBEGIN\nEND", 2, "the menu has no items"},
      /* 15 */ {"1 MENU BEGIN\n POPUP \"x\"\n BEGIN\n END\nEND", 3, "the pop-up menu has no items"},
      /* 16 */ {"1 MENU BEGIN\n MENUITEM \"\", 5\nEND", 2, "needs a text"},
      /* 17 */ {"1 MENU BEGIN\n MENUITEM \"a\", 1, BOLD\nEND", 2, "expected a menu item option"},
      /* 18 */ {deep_menu.c_str(), 18, "nested too deeply"},
      /* 19 */ {"1 MENU BEGIN\n LTEXT \"a\", 1\nEND", 2, "expected MENUITEM, POPUP or END"},
      /* 20 */ {"1 MENU BEGIN\n MENUITEM \"a\", 1\n", 1, "the menu is not closed by END"},
      /* 21 */
      {"1 MENU BEGIN MENUITEM \"a\", 1 END\n1 MENU BEGIN MENUITEM \"b\", 2 END", 2, "already defined at t.rc:1"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    try {
      data_of(cases[i].script);
      ADD_FAILURE() << "case " << i << " compiled";
    } catch (const CompileError& e) {
      EXPECT_EQ(e.where().line, cases[i].line) << "case " << i << ": " << e.message();
      EXPECT_NE(e.message().find(cases[i].message_part), std::string::npos) << "case " << i << ": " << e.message();
    }
  }
}

}  // namespace
