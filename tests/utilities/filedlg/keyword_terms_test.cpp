// Keyword expressions against the keywords a host keeps for a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filedlg/keyword_terms.h"
#include "filedlg/name_text.h"

namespace pnv::test {
namespace {

// The expression as the search prepares it (trimmed and upper-cased), split
// and matched.
bool matches(const char* expression, const char* keywords) {
  std::string text = utl::filedlg::upper(utl::filedlg::trim_blanks(expression));
  const WORD n = utl::filedlg::count_terms(text.c_str());
  std::vector<WORD> offsets(n);
  std::vector<BYTE> operators(n);
  utl::filedlg::split_terms(text.data(), offsets.data(), operators.data(), n);
  return utl::filedlg::keywords_match(keywords, text.c_str(), offsets.data(), operators.data(), n);
}

struct Case {
  const char* expression;
  const char* keywords;
  bool match;
};

TEST(KeywordTerms, AlternativesOfConjunctionsMatchWholeEntries) {
  const Case cases[] = {
      /*  0 */ {"RED+GREEN,BLUE", "green, red", true},
      /*  1 */ {"RED+GREEN,BLUE", "blue", true},
      /*  2 */ {"RED+GREEN,BLUE", "red", false},
      /*  3 */ {"red", "reddish", false},
      /*  4 */ {"red", "REDDISH,red", true},
      /*  5 */ {"red", ",red", true},  // an empty first entry
      /*  6 */ {",red", "red", true},  // an empty first term never matches
      /*  7 */ {"  red  +  green ", "green,red", true},
      /*  8 */ {"red + green", "red", false},
      /*  9 */ {"red , blue", "  blue  ", true},
      /* 10 */ {"red", "", false},
      /* 11 */ {"", "red", false},
      /* 12 */ {",", "red", false},
      /* 13 */ {"dark red", "dark red,light", true},
      /* 14 */ {"blue,red+green", "blue", true},
      /* 15 */ {"green+blue,red", "red", true},
      /* 16 */ {"a+b+c", "c,b,a", true},
      /* 17 */ {"a+b+c", "c,a", false},
      /* 18 */ {"red", "re d", false},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(matches(cases[i].expression, cases[i].keywords), cases[i].match) << "case " << i;
}

TEST(KeywordTerms, EachTermAfterTheFirstCarriesTheSeparatorInFrontOfIt) {
  std::string text = "RED + GREEN ,BLUE";
  const WORD n = utl::filedlg::count_terms(text.c_str());
  ASSERT_EQ(n, 3);
  std::vector<WORD> offsets(n);
  std::vector<BYTE> operators(n);
  utl::filedlg::split_terms(text.data(), offsets.data(), operators.data(), n);
  EXPECT_STREQ(text.c_str() + offsets[0], "RED");
  EXPECT_STREQ(text.c_str() + offsets[1], "GREEN");
  EXPECT_STREQ(text.c_str() + offsets[2], "BLUE");
  EXPECT_EQ(std::string(operators.begin(), operators.end()), ",+,");
}

}  // namespace
}  // namespace pnv::test
