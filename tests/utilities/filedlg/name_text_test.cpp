// Pattern lists, default extensions, short-name patterns and full names of
// typed names.
#include <gtest/gtest.h>

#include <string>

#include "filedlg/name_text.h"
#include "filedlg_fixture.h"

namespace pnv::test {
namespace {

using utl::filedlg::absolute_name;

TEST(PatternLists, AreTrimmedAndRepeatsLeftOut) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {" *.bmp ; *.BMP;*.bmp", "*.bmp;*.BMP"},
      {";;*.a;\t;", "*.a"},
      {"*.tif; *.bmp", "*.tif;*.bmp"},
      {"*.b;*.bm;*.b", "*.b;*.bm"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(utl::filedlg::normalise_patterns(c.in), c.out) << c.in;
}

TEST(PatternLists, GiveTheirFirstExtensionAsTheDefault) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"*.bmp;*.pcx", "bmp"}, {"*.*", "*"}, {"*", ""}, {"*.jpeg", "jpe"}, {"*.;*.txt", ""}, {"a*.c", "c"}};
  for (const auto& c : cases) EXPECT_EQ(utl::filedlg::default_extension(c.in), c.out) << c.in;
}

TEST(PatternLists, AreTakenFromTypedTextOnlyWhenEveryEntryIsAShortName) {
  const struct {
    const char* in;
    bool ok;
  } cases[] = {{"*.tif; *.bmp", true}, {"*.abcd", false}, {"12345678", true},     {"123456789", false},
               {"12345678.123", true}, {"a.b.c", false},  {"123456789.a", false}, {"*.bmp;*.jpeg", false}};
  for (const auto& c : cases) EXPECT_EQ(utl::filedlg::all_short_patterns(c.in), c.ok) << c.in;
}

class TypedNames : public FileDialogTest {};

TEST_F(TypedNames, AreMadeWholeFromTheDriveTheyNameOrTheCurrentDirectory) {
  make_tree();
  const struct {
    const char* typed;
    const char* full;
  } cases[] = {
      {"C:NAME.BMP", "C:\\PICTURES\\NAME.BMP"},       {"C:\\DOCS\\X", "C:\\DOCS\\X"}, {"\\DOCS\\X", "C:\\DOCS\\X"},
      {"ART\\RED.BMP", "C:\\PICTURES\\ART\\RED.BMP"}, {"Q:NAME", "Q:NAME"},  // a drive without a current directory
  };
  for (const auto& c : cases) EXPECT_EQ(absolute_name(c.typed, "c: [disk]"), c.full) << c.typed;
}

}  // namespace
}  // namespace pnv::test
