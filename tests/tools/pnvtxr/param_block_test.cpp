// Which value each parameter word ends up with: the style's defaults, then
// --words, then single settings in command-line order.
#include <gtest/gtest.h>

#include <array>

#include "number_text.h"
#include "param_block.h"

namespace pnv::tool {
namespace {

using pnv::texture::TxrStyleInfo;
using pnv::texture::TxrWordInfo;

// A made-up style whose defaults are all different and non-zero.
constexpr std::array kWords{
    TxrWordInfo{1, "seed", "seed", 0, 65535, 101},
    TxrWordInfo{2, "detail", "detail", 0, 100, 52},
    TxrWordInfo{3, "roughness", "roughness", 0, 100, 53},
    TxrWordInfo{10, "brightness", "brightness", -100, 100, -40},
};
constexpr TxrStyleInfo kStyle{77, "test-style", "a style for tests", kWords};

WordSetting by_index(unsigned k, uint16_t v) { return {"--word", k, {}, v}; }
WordSetting by_name(const char* name, uint16_t v) { return {std::string("--set ") + name, std::nullopt, name, v}; }

TEST(ParamBlock, DefaultsThenWordListThenSettingsInOrder) {
  struct Case {
    std::vector<uint16_t> words;
    std::vector<WordSetting> settings;
    std::array<uint16_t, 4> expect;  // W[1], W[2], W[3], W[10]
  };
  const Case cases[] = {
      /* 0 defaults, negative default as 16-bit */ {{}, {}, {101, 52, 53, 0xFFD8}},
      /* 1 list covers the first words only */ {{77, 5, 6}, {}, {5, 6, 53, 0xFFD8}},
      /* 2 list zeroes what it gives */ {{77, 0, 0, 0}, {}, {0, 0, 0, 0xFFD8}},
      /* 3 a setting beats the list */ {{77, 5, 6}, {by_index(2, 9)}, {5, 9, 53, 0xFFD8}},
      /* 4 a name reaches its word */ {{}, {by_name("brightness", 30)}, {101, 52, 53, 30}},
      /* 5 later setting wins, index then name */ {{}, {by_index(3, 1), by_name("roughness", 2)}, {101, 52, 2, 0xFFD8}},
      /* 6 later setting wins, name then index */ {{}, {by_name("roughness", 2), by_index(3, 1)}, {101, 52, 1, 0xFFD8}},
      /* 7 a word the table does not describe */ {{}, {by_index(24, 7)}, {101, 52, 53, 0xFFD8}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const ParamResult r = build_params(ParamRequest{77, c.words, c.settings}, &kStyle);
    ASSERT_EQ(r.error, "") << "case " << i;
    EXPECT_EQ(r.params.w[0], 77) << "case " << i;
    EXPECT_EQ((std::array{r.params.w[1], r.params.w[2], r.params.w[3], r.params.w[10]}), c.expect) << "case " << i;
  }
  const ParamResult r = build_params(ParamRequest{77, {}, {by_index(24, 7)}}, &kStyle);
  EXPECT_EQ(r.params.w[24], 7);
  EXPECT_EQ(r.params.w[23], 0);
}

TEST(ParamBlock, AStyleTheTableDoesNotDescribeHasZeroWords) {
  const ParamResult r = build_params(ParamRequest{22, {22, 4}, {by_index(5, 6)}}, nullptr);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.params.w[0], 22);
  EXPECT_EQ(r.params.w[1], 4);
  EXPECT_EQ(r.params.w[5], 6);
  for (int k = 2; k < TXR_PARAM_WORDS; ++k) EXPECT_EQ(r.params.w[k], k == 5 ? 6 : 0) << k;
}

TEST(ParamBlock, ErrorsNameTheArgument) {
  struct Case {
    ParamRequest request;
    const TxrStyleInfo* info;
    const char* needle;
  };
  const Case cases[] = {
      /* 0 */ {{77, {}, {by_name("nosuch", 1)}}, &kStyle, "nosuch"},
      /* 1 */ {{22, {}, {by_name("seed", 1)}}, nullptr, "seed"},
      /* 2 */ {{77, {13, 1}, {}}, &kStyle, "--words"},
      /* 3 */ {{77, {}, {by_index(0, 13)}}, &kStyle, "--word"},
      /* 4 */ {{77, std::vector<uint16_t>(26, 77), {}}, &kStyle, "--words"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ParamResult r = build_params(cases[i].request, cases[i].info);
    EXPECT_NE(r.error.find(cases[i].needle), std::string::npos) << "case " << i << ": " << r.error;
  }
  // Giving W[0] its own value again is no conflict.
  EXPECT_EQ(build_params(ParamRequest{77, {77}, {by_index(0, 77)}}, &kStyle).error, "");
}

TEST(ParamBlock, TypedWordValues) {
  struct Case {
    const char* text;
    std::optional<uint16_t> value;
  };
  const Case cases[] = {
      /* 0 */ {"0", 0},    /* 1 */ {"65535", 65535},   /* 2 */ {"-1", 0xFFFF}, /* 3 */ {"-32768", 0x8000},
      /* 4 */ {"+7", 7},   /* 5 */ {"0x1F", 31},       /* 6 */ {"65536", {}},  /* 7 */ {"-32769", {}},
      /* 8 */ {"", {}},    /* 9 */ {"--5", {}},        /* 10 */ {"5a", {}},    /* 11 */ {"0x", {}},
      /* 12 */ {" 5", {}}, /* 13 */ {"-0x10", 0xFFF0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(parse_word(cases[i].text), cases[i].value) << "case " << i;
}

}  // namespace
}  // namespace pnv::tool
