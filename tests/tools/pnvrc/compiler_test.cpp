// The resource compiler on small scripts: tokens, expressions, statements,
// string bundles and errors with file and line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compiler.h"
#include "expression.h"
#include "lexer.h"
#include "parser.h"
#include "string_bundles.h"

namespace {

using pnv::rc::CompileError;
using pnv::rc::Resource;
using pnv::rc::Script;

Script parse(const std::string& text) { return pnv::rc::parse_script(pnv::rc::tokenize(text, "t.rc"), {}); }

std::vector<uint8_t> bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

struct LiteralCase {
  const char* inside;
  std::string expected;
};

TEST(RcLexer, StringLiteralsDecodeDoubledQuotesAndEscapes) {
  const LiteralCase cases[] = {
      /* 0 */ {"plain", "plain"},
      /* 1 */ {"say \"\"hi\"\"", "say \"hi\""},
      /* 2 */ {"a\\tb\\nc", "a\tb\nc"},
      /* 3 */ {"\\x41\\x4a\\x4", std::string("AJ\x04")},
      /* 4 */ {"\\101\\0z", std::string("A\0z", 3)},
      /* 5 */ {"C:\\SUITE\\APP.INI", "C:\\SUITE\\APP.INI"},  // unknown escapes keep the backslash
      /* 6 */ {"back\\\\slash \\\"q\\\"", "back\\slash \"q\""},
      /* 7 */ {"\\xE9t\\xE9", "\xE9t\xE9"},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(pnv::rc::decode_string_literal(cases[i].inside, {"t.rc", 1}), cases[i].expected) << "case " << i;
}

struct ExpressionCase {
  const char* text;
  int64_t value;
  bool is_long;
};

TEST(RcExpressions, FollowCPrecedenceAnd32BitArithmetic) {
  const ExpressionCase cases[] = {
      /* 0 */ {"12289", 12289, false},
      /* 1 */ {"1 + 2 * 3", 7, false},
      /* 2 */ {"(1 + 2) * 3", 9, false},
      /* 3 */ {"0x10 | 3", 19, false},
      /* 4 */ {"010", 8, false},
      /* 5 */ {"~0 & 0xFF", 255, false},
      /* 6 */ {"-1", -1, false},
      /* 7 */ {"1 << 4 + 1", 32, false},
      /* 8 */ {"7 / 2 - 7 % 2", 2, false},
      /* 9 */ {"-7 / 2", -3, false},
      /* 10 */ {"96L", 96, true},
      /* 11 */ {"1 + 2l", 3, true},
      /* 12 */ {"0x7FFFFFFF + 1", -2147483648LL, false},
      /* 13 */ {"0xFFFFFFFF * 0xFFFFFFFF", 1, false},
      /* 14 */ {"!0 + !5", 1, false},
      /* 15 */ {"6 ^ 3 & 1", 7, false},
      /* 16 */ {"4u", 4, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    pnv::rc::TokenCursor tokens(pnv::rc::tokenize(cases[i].text, "t.rc"));
    const auto v = pnv::rc::read_expression(tokens);
    EXPECT_EQ(v.value, cases[i].value) << "case " << i;
    EXPECT_EQ(v.is_long, cases[i].is_long) << "case " << i;
    EXPECT_TRUE(tokens.at_end()) << "case " << i;
  }
}

TEST(RcParser, RawDataIsWordsLongsAndStringBytes) {
  const Script s = parse(
      "1210 RCDATA\n"
      "BEGIN 1, -2, 0x1234L \"ab\" 65535, (3 + 4) END\n"
      "pal rcdata discardable { }\n"
      "7 XPM PRELOAD { \"/* XPM */\" }\n"
      "8 300 { 0x10203040l }\n");
  ASSERT_EQ(s.resources.size(), 4u);
  const Resource& r = s.resources[0];
  EXPECT_EQ(r.type.id, 10);
  EXPECT_EQ(r.name.id, 1210);
  EXPECT_EQ(r.data, bytes({1, 0, 0xFE, 0xFF, 0x34, 0x12, 0, 0, 'a', 'b', 0xFF, 0xFF, 7, 0}));
  EXPECT_EQ(r.flags, pnv::rc::kResMoveable | pnv::rc::kResPure);

  EXPECT_EQ(s.resources[1].name.name, "PAL") << "names are kept in upper case";
  EXPECT_TRUE(s.resources[1].data.empty());
  EXPECT_EQ(s.resources[1].flags, pnv::rc::kResMoveable | pnv::rc::kResPure | pnv::rc::kResDiscardable);

  EXPECT_EQ(s.resources[2].type.name, "XPM");
  EXPECT_EQ(s.resources[2].name.id, 7);
  EXPECT_EQ(s.resources[2].data.size(), 9u) << "no terminator after a string";
  EXPECT_TRUE(s.resources[2].flags & pnv::rc::kResPreload);

  EXPECT_EQ(s.resources[3].type.id, 300);
  EXPECT_EQ(s.resources[3].data, bytes({0x40, 0x30, 0x20, 0x10}));
}

TEST(RcStringTables, BundlesHoldSixteenLengthPrefixedStrings) {
  const Script s = parse(
      "STRINGTABLE BEGIN\n"
      "  12289, \"Cond\"\n"
      "  12292 \"Pic\" \"tova\"\n"
      "  15, \"last of bundle 1\"\n"
      "END\n"
      "STRINGTABLE { 16 \"first of 2\" }\n");
  ASSERT_EQ(s.strings.size(), 4u);
  const std::vector<Resource> bundles = pnv::rc::make_string_bundles(s);
  ASSERT_EQ(bundles.size(), 3u);

  EXPECT_EQ(bundles[0].name.id, 1);
  EXPECT_EQ(bundles[0].data.size(), 16u + 16u);
  EXPECT_EQ(bundles[0].data[15], 16) << "string 15 is the bundle's last slot";

  EXPECT_EQ(bundles[1].name.id, 2);
  EXPECT_EQ(bundles[1].data[0], 10);

  EXPECT_EQ(bundles[2].type.id, 6);
  EXPECT_EQ(bundles[2].name.id, 769);
  // slot 0 empty, slot 1 "Cond", slots 2 and 3 empty, slot 4 "Pictova", the rest empty
  std::vector<uint8_t> expected = bytes({0, 4, 'C', 'o', 'n', 'd', 0, 0, 7, 'P', 'i', 'c', 't', 'o', 'v', 'a'});
  expected.resize(expected.size() + 11, 0);
  EXPECT_EQ(bundles[2].data, expected);
}

TEST(RcStringTables, TheLongestStringFitsItsLengthByte) {
  const std::string s255(255, 'x');
  EXPECT_EQ(parse("STRINGTABLE BEGIN 1 \"" + s255 + "\" END").strings.at(1).text, s255);
  EXPECT_THROW(parse("STRINGTABLE BEGIN 1 \"" + s255 + "x\" END"), CompileError);
}

struct ErrorCase {
  const char* script;
  const char* where;  // file:line
  const char* message_part;
};

TEST(RcErrors, NameFileAndLineOfTheFault) {
  const ErrorCase cases[] = {
      /* 0 */ {"STRINGTABLE BEGIN\n 1 \"unterminated\n END", "t.rc:2", "unterminated string"},
      /* 1 */ {"STRINGTABLE BEGIN\n IDS_MISSING \"x\"\nEND", "t.rc:2", "'IDS_MISSING' is not a number"},
      /* 2 */ {"STRINGTABLE BEGIN\n (IDS_MISSING + 1) \"x\"\nEND", "t.rc:2", "'IDS_MISSING' is not a number"},
      /* 3 */ {"STRINGTABLE BEGIN\n 5 \"a\"\n 5 \"b\"\nEND", "t.rc:3", "already defined at t.rc:2"},
      /* 4 */ {"STRINGTABLE BEGIN\n 5 \"a\"\n", "t.rc:2", "not closed by END"},
      /* 5 */ {"STRINGTABLE BEGIN\n 70000 \"a\"\nEND", "t.rc:2", "outside 0 to 65535"},
      /* 6 */ {"STRINGTABLE BEGIN\n 5, 6\nEND", "t.rc:2", "expected the text of string 5"},
      /* 7 */ {"1 RCDATA { 70000 }", "t.rc:1", "does not fit in 16 bits"},
      /* 8 */ {"1 RCDATA { -32769 }", "t.rc:1", "does not fit in 16 bits"},
      /* 9 */ {"\n\n1 DIALOGEX 0, 0, 10, 10\n", "t.rc:3", "DIALOGEX resources are not supported yet"},
      /* 10 */ {"1 RCDATA\n{ 1 }\n1 RCDATA { 2 }", "t.rc:3", "already defined at t.rc:1"},
      /* 11 */ {"1 RCDATA { 1 / 0 }", "t.rc:1", "division by zero"},
      /* 12 */ {"1 RCDATA { 1 ; }", "t.rc:1", "unexpected character ';'"},
      /* 13 */ {"1 RCDATA \"no_such_file.bin\"", "t.rc:1", "cannot find data file"},
      /* 14 */ {"1 RCDATA 2", "t.rc:1", "expected BEGIN of the resource data"},
      /* 15 */ {"STRINGTABLE BEGIN 1 L\"wide\" END", "t.rc:1", "wide strings"},
      /* 16 */ {"1 6 { }", "t.rc:1", "strings belong in a STRINGTABLE"},
      /* 17 */ {"1 RCDATA { 12ab }", "t.rc:1", "malformed number"},
      /* 18 */ {"/* open\n\n", "t.rc:1", "unterminated comment"},
      // line markers of the preprocessor name the original file and line
      /* 19 */
      {"# 1 \"app.rc\"\n# 1 \"ids.h\" 1\n\n# 7 \"app.rc\" 2\nSTRINGTABLE\nBEGIN\n 1 2\nEND", "app.rc:9",
       "expected the text of string 1"},
      /* 20 */ {"#line 40 \"dir\\\\app.rc\"\n1 RCDATA { x }", "dir\\app.rc:40", "'x' is not a number"},
      /* 21 */ {"#pragma once\n\n1 RCDATA { ( }", "t.rc:3", "expected a number before '}'"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    try {
      parse(cases[i].script);
      ADD_FAILURE() << "case " << i << " compiled";
    } catch (const CompileError& e) {
      const std::string where = e.where().file + ":" + std::to_string(e.where().line);
      EXPECT_EQ(where, cases[i].where) << "case " << i << ": " << e.message();
      EXPECT_NE(e.message().find(cases[i].message_part), std::string::npos) << "case " << i << ": " << e.message();
    }
  }
}

// Parentheses and signs nest by recursion: deep enough for any script, and
// past that an error at the expression rather than a stack overflow.
TEST(RcErrors, ExpressionsNestedBeyondTheLimitAreRefused) {
  auto nested = [](size_t depth, const std::string& open, const std::string& close) {
    std::string text = "\n1 RCDATA { ";
    for (size_t i = 0; i < depth; ++i) text += open;
    text += "1";
    for (size_t i = 0; i < depth; ++i) text += close;
    return text + " }";
  };
  EXPECT_EQ(parse(nested(200, "(", ")")).resources.at(0).data, bytes({1, 0}));
  EXPECT_EQ(parse(nested(200, "-", "")).resources.at(0).data, bytes({1, 0}));
  for (const std::string& script : {nested(100000, "(", ")"), nested(100000, "-", ""), nested(100000, "~(", ")")}) {
    try {
      parse(script);
      ADD_FAILURE() << script.substr(0, 40) << " compiled";
    } catch (const CompileError& e) {
      EXPECT_EQ(e.where().line, 2) << e.message();
      EXPECT_NE(e.message().find("nested more than 256 levels"), std::string::npos) << e.message();
    }
  }
}

TEST(RcCompiler, OutputNamesTheHookAndIsDeterministic) {
  pnv::rc::CompileOptions options{"t.rc", "my_module", {}};
  const std::string script = "STRINGTABLE { 1 \"a\" }\n2 RCDATA { 1 }\n";
  const auto first = pnv::rc::compile_script(script, options);
  EXPECT_NE(first.cpp.find("PNV_DECLARE_RESOURCES(my_module)"), std::string::npos);
  EXPECT_EQ(pnv::rc::compile_script(script, options).cpp, first.cpp);

  options.symbol = "not a symbol";
  EXPECT_THROW(pnv::rc::compile_script(script, options), CompileError);
}

}  // namespace
