// The tour scripts' language: what each line becomes, and that every error
// names the script and the line and stops the parse.
#include <gtest/gtest.h>

#include <string>

#include "display_input.h"
#include "script/script.h"
#include "win16.h"

namespace pnv::host {
namespace {

TEST(ScriptParserTest, ASoundScriptBecomesItsCommandsWithTheirLines) {
  const ScriptParse p = parse_script(
      "# the start\n"
      "\n"
      "move 10 20\n"
      "click in \"Texture Studio\" 156 31   # the Texture menu\n"
      "press in \"Roll \\\"up\\\"\" -3 4 right\n"
      "release 5 6\n"
      "dblclick 7 8\n"
      "key alt+F4\n"
      "type \"2.5 in\"\n"
      "wait 3500\n"
      "shot 01-main_window\n"
      "expect \"Page Setup\"",
      "t.pnvs");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.commands.size(), 10u);
  const auto& c = p.commands;
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].op, ScriptOp::kMove);
  EXPECT_FALSE(c[0].window.has_value());
  EXPECT_EQ(c[0].x, 10);
  EXPECT_EQ(c[0].y, 20);
  EXPECT_EQ(c[1].op, ScriptOp::kClick);
  EXPECT_EQ(c[1].window.value_or(""), "Texture Studio");
  EXPECT_EQ(c[1].button, PNV_BUTTON_LEFT);
  EXPECT_EQ(c[2].op, ScriptOp::kPress);
  EXPECT_EQ(c[2].window.value_or(""), "Roll \"up\"");
  EXPECT_EQ(c[2].x, -3);
  EXPECT_EQ(c[2].button, PNV_BUTTON_RIGHT);
  EXPECT_EQ(c[3].op, ScriptOp::kRelease);
  EXPECT_EQ(c[4].op, ScriptOp::kDoubleClick);
  EXPECT_EQ(c[5].op, ScriptOp::kKey);
  EXPECT_EQ(c[5].keys, (std::vector<uint16_t>{VK_MENU, VK_F4}));
  EXPECT_EQ(c[6].text, "2.5 in");
  EXPECT_EQ(c[7].milliseconds, 3500u);
  EXPECT_EQ(c[8].text, "01-main_window");
  EXPECT_EQ(c[9].op, ScriptOp::kExpect);
  EXPECT_EQ(c[9].text, "Page Setup");
  EXPECT_EQ(c[9].line, 12);
}

TEST(ScriptParserTest, EveryErrorNamesTheLineAndDropsTheScript) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      /* 0 */ {"wait 10\nclik 1 2\n", "s:2: unknown command 'clik'"},
      /* 1 */ {"move 1\n", "s:1: move needs y"},
      /* 2 */ {"move a 2\n", "s:1: x 'a' is not a whole number"},
      /* 3 */ {"move 1 99999\n", "s:1: y 99999 is out of range -4095 to 4095"},
      /* 4 */ {"click 1 2 middle\n", "s:1: the button is left or right, not 'middle'"},
      /* 5 */ {"click in Main 1 2\n", "s:1: click needs a window caption in quotes"},
      /* 6 */ {"move 1 2 3\n", "s:1: unexpected '3' after move"},
      /* 7 */ {"\n\ntype \"open\n", "s:3: the text has no closing quote"},
      /* 8 */ {"type hello\n", "s:1: type needs the text to type in quotes"},
      /* 9 */ {"key ctrl+banana\n", "s:1: unknown key 'banana'"},
      /* 10 */ {"key\n", "s:1: key needs a key name"},
      /* 11 */ {"wait -5\n", "s:1: the time -5 is out of range 0 to 600000"},
      /* 12 */ {"shot ../escape\n", "s:1: the picture name '../escape' may hold only letters, digits, - and _"},
      /* 13 */ {"shot \"\"\n", "s:1: the picture name is empty"},
      /* 14 */ {"\"move\" 1 2\n", "s:1: a line starts with a command, not a text"},
      /* 15 */ {"expect\n", "s:1: expect needs a window caption"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ScriptParse p = parse_script(cases[i].script, "s");
    EXPECT_EQ(p.error, cases[i].error) << "case " << i;
    EXPECT_TRUE(p.commands.empty()) << "case " << i;
  }
}

TEST(ScriptParserTest, KeyNames) {
  struct Case {
    const char* name;
    uint16_t key;
  };
  const Case cases[] = {
      {"enter", VK_RETURN},
      {"Escape", VK_ESCAPE},
      {"f1", VK_F1},
      {"F12", VK_F1 + 11},
      {"a", 'A'},
      {"7", '7'},
      {"pageup", VK_PRIOR},
      {"f13", 0},
      {"f0", 0},
      {"", 0},
      {"ab", 0},
      {"+", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(script_key(c.name), c.key) << c.name;
}

}  // namespace
}  // namespace pnv::host
