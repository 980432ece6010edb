// The menu template parser on templates built byte by byte: the tree of
// pop-ups with their MF_ options, and damaged templates failing with the
// place of the fault instead of reading past their bytes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu_template.h"

namespace {

using pnv::user::MenuTemplateItem;
using pnv::user::parse_menu_template;

class Bytes {
 public:
  Bytes& w(int v) {
    m_data.push_back(static_cast<uint8_t>(v & 0xFF));
    m_data.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    return *this;
  }
  Bytes& s(const std::string& text) {
    m_data.insert(m_data.end(), text.begin(), text.end());
    m_data.push_back(0);
    return *this;
  }
  Bytes& raw(std::initializer_list<uint8_t> bytes) {
    m_data.insert(m_data.end(), bytes);
    return *this;
  }
  std::vector<uint8_t> data() const { return m_data; }

 private:
  std::vector<uint8_t> m_data;
};

constexpr int kPopup = 0x0010;
constexpr int kEnd = 0x0080;

// Two extra header bytes; "File" with two items, then "Help" (MF_HELP) last.
Bytes sample() {
  Bytes t;
  t.w(0).w(2).raw({0xAA, 0xBB});
  t.w(kPopup).s("&File");
  t.w(0x0008).w(101).s("&Open");
  t.w(0 | kEnd).w(0).s("");
  t.w(0x4000 | 0x0001 | kEnd).w(0x8001).s("&Help");
  return t;
}

TEST(MenuTemplate, ReadsTheTreeAndTheOptionsLessTheEndMark) {
  const auto r = parse_menu_template(sample().data());
  ASSERT_TRUE(r.ok) << r.error;
  const std::vector<MenuTemplateItem> expected = {
      {kPopup, 0, "&File", {{0x0008, 101, "&Open", {}}, {0, 0, "", {}}}},
      {0x4001, 0x8001, "&Help", {}},
  };
  EXPECT_EQ(r.value.items, expected);
  EXPECT_TRUE(r.value.items[0].is_popup());
  EXPECT_TRUE(r.value.items[0].items[1].is_separator());
  EXPECT_FALSE(r.value.items[1].is_separator());
}

TEST(MenuTemplate, EveryTruncationFailsInsideItsBytes) {
  const std::vector<uint8_t> whole = sample().data();
  for (size_t n = 0; n < whole.size(); ++n) {
    const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(n));
    const auto r = parse_menu_template(part);
    EXPECT_FALSE(r.ok) << n << " bytes";
    EXPECT_LE(r.error_offset, n) << n << " bytes";
  }
}

Bytes nested(int levels) {
  Bytes t;
  t.w(0).w(0);
  for (int i = 0; i < levels; ++i) t.w(kPopup | kEnd).s("p");
  t.w(kEnd).w(1).s("x");
  return t;
}

TEST(MenuTemplate, DamagedTemplatesNameTheirFault) {
  struct Case {
    std::vector<uint8_t> bytes;
    bool ok;
    const char* message_part;
  };
  const Case cases[] = {
      /* 0 */ {Bytes().w(1).w(0).w(kEnd).w(1).s("x").data(), false, "version 1"},
      /* 1: extra header bytes past the end */ {Bytes().w(0).w(40).w(kEnd).data(), false, "extra bytes"},
      /* 2: no MF_END before the bytes run out */ {Bytes().w(0).w(0).w(0).w(1).s("x").data(), false, "ends inside"},
      /* 3 */ {nested(16).data(), true, ""},
      /* 4 */ {nested(17).data(), false, "nested more than 16 deep"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto r = parse_menu_template(cases[i].bytes);
    EXPECT_EQ(r.ok, cases[i].ok) << "case " << i << ": " << r.error;
    EXPECT_NE(r.error.find(cases[i].message_part), std::string::npos) << "case " << i << ": " << r.error;
  }
}

}  // namespace
