// The dialog template parser on templates built byte by byte: every field of
// the Windows 3.1 layout, and damaged templates failing with the place of
// the fault instead of reading past their bytes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog_template.h"

namespace {

using pnv::user::DialogTemplateResult;
using pnv::user::parse_dialog_template;
using pnv::user::PredefinedClass;
using pnv::user::TemplateName;

class Bytes {
 public:
  Bytes& b(int v) {
    m_data.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  Bytes& w(int v) { return b(v & 0xFF).b((v >> 8) & 0xFF); }
  Bytes& d(uint32_t v) { return w(static_cast<int>(v & 0xFFFF)).w(static_cast<int>(v >> 16)); }
  Bytes& s(const std::string& text) {
    for (char c : text) b(static_cast<unsigned char>(c));
    return b(0);
  }
  std::vector<uint8_t> data() const { return m_data; }

 private:
  std::vector<uint8_t> m_data;
};

// A dialog with a font, a menu by number, a class of its own, and three
// items: a predefined class, a named class with creation data, an icon by
// number.
Bytes full_template() {
  Bytes t;
  t.d(0x80C800C0).b(3).w(-8).w(20).w(200).w(120);  // DS_SETFONT among the style bits
  t.b(0xFF).w(0x1234).s("MyDialogClass").s("Caption").w(10).s("Small Fonts");
  t.w(4).w(5).w(40).w(14).w(1).d(0x50010001).b(0x80).s("&OK").b(0);
  t.w(-2).w(-3).w(30).w(20).w(0xFFFF).d(0x50000000).s("PnvSwatch").s("text").b(3).b(7).b(8).b(9);
  t.w(60).w(5).w(0).w(0).w(9).d(0x50000003).b(0x82).b(0xFF).w(300).b(0);
  return t;
}

TEST(DialogTemplate, ReadsEveryFieldOfTheLayout) {
  const DialogTemplateResult r = parse_dialog_template(full_template().data());
  ASSERT_TRUE(r.ok) << r.error;
  const auto& d = r.value;
  EXPECT_EQ(d.style, 0x80C800C0u);
  EXPECT_EQ((std::vector<int>{d.x, d.y, d.cx, d.cy}), (std::vector<int>{-8, 20, 200, 120}));
  EXPECT_TRUE(d.has_menu);
  EXPECT_EQ(d.menu, (TemplateName{true, 0x1234, ""}));
  EXPECT_EQ(d.class_name, "MyDialogClass");
  EXPECT_EQ(d.caption, "Caption");
  EXPECT_TRUE(d.has_font);
  EXPECT_EQ(d.point_size, 10);
  EXPECT_EQ(d.face_name, "Small Fonts");
  ASSERT_EQ(d.items.size(), 3u);

  EXPECT_EQ(d.items[0].predefined, PredefinedClass::kButton);
  EXPECT_EQ(d.items[0].class_name, "Button");
  EXPECT_EQ(d.items[0].text, (TemplateName{false, 0, "&OK"}));
  EXPECT_EQ(d.items[0].id, 1);
  EXPECT_EQ(d.items[0].style, 0x50010001u);

  EXPECT_EQ(d.items[1].predefined, PredefinedClass::kNone);
  EXPECT_EQ(d.items[1].class_name, "PnvSwatch");
  EXPECT_EQ((std::vector<int>{d.items[1].x, d.items[1].y}), (std::vector<int>{-2, -3}));
  EXPECT_EQ(d.items[1].id, 0xFFFF);
  EXPECT_EQ(d.items[1].creation_data, (std::vector<uint8_t>{7, 8, 9}));

  EXPECT_EQ(d.items[2].predefined, PredefinedClass::kStatic);
  EXPECT_EQ(d.items[2].text, (TemplateName{true, 300, ""}));
}

TEST(DialogTemplate, WithoutSetFontTheHeaderEndsAfterTheCaption) {
  Bytes t;
  t.d(0x80880000).b(1).w(0).w(0).w(10).w(10).b(0).b(0).s("");
  t.w(1).w(2).w(3).w(4).w(5).d(0).b(0x85).s("").b(0);
  const auto r = parse_dialog_template(t.data());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.value.has_menu);
  EXPECT_FALSE(r.value.has_font);
  EXPECT_EQ(r.value.face_name, "");
  ASSERT_EQ(r.value.items.size(), 1u);
  EXPECT_EQ(r.value.items[0].class_name, "ComboBox");
  EXPECT_EQ(r.value.items[0].id, 5);
}

TEST(DialogTemplate, EveryTruncationFailsInsideItsBytesAndTrailingBytesAreIgnored) {
  const std::vector<uint8_t> whole = full_template().data();
  for (size_t n = 0; n < whole.size(); ++n) {
    // A copy of exactly n bytes, so that the sanitizers see any read past it.
    const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(n));
    const auto r = parse_dialog_template(part);
    EXPECT_FALSE(r.ok) << n << " bytes";
    EXPECT_LE(r.error_offset, n) << n << " bytes";
    EXPECT_NE(r.error.find("ends inside"), std::string::npos) << n << " bytes: " << r.error;
  }
  std::vector<uint8_t> longer = whole;
  longer.insert(longer.end(), {1, 2, 3});
  EXPECT_TRUE(parse_dialog_template(longer).ok);
}

struct DamageCase {
  std::vector<uint8_t> bytes;
  size_t offset;
  const char* message_part;
};

TEST(DialogTemplate, DamagedTemplatesNameTheirFault) {
  const Bytes header = Bytes().d(0).b(1).w(0).w(0).w(1).w(1).b(0).b(0).s("");  // 16 bytes, one item promised
  auto with = [&header](Bytes item) {
    std::vector<uint8_t> out = header.data();
    const auto tail = item.data();
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
  };
  const DamageCase cases[] = {
      /* 0: an unknown class byte */
      {with(Bytes().w(0).w(0).w(1).w(1).w(1).d(0).b(0x86).s("").b(0)), 30, "unknown predefined control class 0x86"},
      /* 1: an empty class name */
      {with(Bytes().w(0).w(0).w(1).w(1).w(1).d(0).b(0).s("").b(0)), 30, "class name is empty"},
      /* 2: the promised item is missing */ {header.data(), 16, "ends inside an item's position"},
      /* 3: creation data past the end */
      {with(Bytes().w(0).w(0).w(1).w(1).w(1).d(0).b(0x80).s("").b(5).b(1)), 33, "ends inside an item's creation data"},
      /* 4: a text without its NUL */
      {with(Bytes().w(0).w(0).w(1).w(1).w(1).d(0).b(0x80).b('a')), 31, "ends inside an item's text"},
      /* 5: an ordinal cut short */
      {with(Bytes().w(0).w(0).w(1).w(1).w(1).d(0).b(0x80).b(0xFF).b(1)), 32, "ends inside"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto r = parse_dialog_template(cases[i].bytes);
    EXPECT_FALSE(r.ok) << "case " << i;
    EXPECT_EQ(r.error_offset, cases[i].offset) << "case " << i << ": " << r.error;
    EXPECT_NE(r.error.find(cases[i].message_part), std::string::npos) << "case " << i << ": " << r.error;
  }
}

}  // namespace
