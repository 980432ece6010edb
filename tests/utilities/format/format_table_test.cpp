// The format table: identifiers, records, order numbers, the built-in
// formats, the queries and the size rule of every destination.
#include <cstring>
#include <functional>
#include <vector>

#include "../foundation/box_recorder.h"
#include "../settings/settings_fixture.h"
#include "format_fixture.h"
#include "testsupport.h"

namespace pnv::test {
namespace {

class FormatTableTest : public FormatTest {};

TEST_F(FormatTableTest, IdentifiersAreEqualExactlyForEqualTexts) {
  const FMTID months = load("MM/dd/yy");
  const FMTID minutes = load("mm/dd/yy");
  ASSERT_NE(months, 0);
  ASSERT_NE(minutes, 0);
  EXPECT_NE(months, minutes) << "texts that differ only in case are different formats";
  EXPECT_EQ(stored(months), "MM/dd/yy");
  EXPECT_EQ(stored(minutes), "mm/dd/yy");

  const HFMTTABLE other = FMTFORMATTABLE_CTOR();
  EXPECT_EQ(FMTLOADFORMATSTRING(other, "MM/dd/yy"), months) << "one identifier in every table";
  EXPECT_EQ(FMTADDSTDFORMAT(other, FMT_KIND_NUMERIC, "mm/dd/yy", 0), minutes);
  FMTFORMATTABLE_DTOR(other);
  EXPECT_EQ(add(FMT_KIND_GENERAL, ""), 0) << "an empty text has no identifier";
  EXPECT_EQ(add(FMT_KIND_GENERAL, std::string(256, 'x')), 0) << "nor has one longer than 255 characters";
  EXPECT_NE(add(FMT_KIND_GENERAL, std::string(255, 'x')), 0);
}

TEST_F(FormatTableTest, AddingKeepsTheFirstRecord) {
  const FMTID first = FMTADDSTDFORMAT(m_table, FMT_KIND_NUMERIC, "0.0", 1);
  const FMTRECORD before = record(first);
  EXPECT_EQ(before.wLength, 4);
  EXPECT_EQ(before.bKind, FMT_KIND_NUMERIC | FMT_STANDARD_FLAG);
  EXPECT_EQ(before.wOrder, 1) << "the first format of an empty table";
  EXPECT_EQ(FMTADDSTDFORMAT(m_table, FMT_KIND_LINEAR, "0.0", 0), first);
  const FMTRECORD after = record(first);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  EXPECT_EQ(record(add(FMT_KIND_GENERAL, "&")).wOrder, 2);
}

TEST_F(FormatTableTest, BuiltInFormatsInTheirOrder) {
  ASSERT_EQ(FMTADDDEFAULTFORMATS(m_table, 0), 1);
  // The queries give the same picture as the records.
  const struct {
    const char* stored;
    WORD kind;
    WORD order;
  } expected[] = {
      {"General", 1, 0},
      {"M/d/yy", 2, 0},
      {"dddd, MMMM dd, yyyy", 2, 1},
      {"#,##0 mi 0 ft", 3, 2},
      {"#,##0 ft 0 in", 3, 3},
      {"#,##0 ft 0 /32 in", 3, 4},
      {"#,##0 '' 0 \"\"", 3, 5},
      {"#,##0''\"-\"0 /32\"\"", 3, 6},
      {"#,##0.000 km", 3, 7},
      {"#,##0 km 0.00 m", 3, 8},
      {"#,##0 m 0.00 cm", 3, 9},
      {"#,##0 m 0.0 mm", 3, 10},
      {"0 picas 0 points", 3, 11},
      {"0", 4, 12},
      {"0.0", 4, 13},
      {"0.00", 4, 14},
      {"#,##0", 4, 15},
      {"$\"$\"#,##0.00", 4, 16},
      {"#,##0 K", 4, 17},
      {"#,##0 M", 4, 18},
      {"#,##0 %", 4, 19},
      {"0.00 e+00", 4, 20},
  };
  for (const auto& e : expected) {
    const FMTID id = FMTADDSTDFORMAT(m_table, 1, e.stored, 0);
    const FMTRECORD r = record(id);
    EXPECT_EQ(r.bKind, e.kind | FMT_STANDARD_FLAG) << e.stored;
    EXPECT_EQ(r.wOrder, e.order) << e.stored;
    EXPECT_EQ(FMTGETFORMATTYPE(m_table, id), e.kind) << e.stored;
  }
  EXPECT_EQ(PLIST_ENUM(
                m_table, [](void*, WORD, WORD, DWORD) -> INT16 { return 1; }, 0),
            22);
  EXPECT_EQ(FMTADDDEFAULTFORMATS(m_table, 5), 0) << "no such kind";
}

TEST_F(FormatTableTest, DateDefaultsComeFromIntl) {
  put("c/windows/win.ini", "[intl]\r\nsShortDate=dd/MM/yyyy\r\nsLongDate=MMMM d yyyy\r\n");
  ASSERT_EQ(FMTADDDEFAULTFORMATS(m_table, FMT_KIND_DATETIME), 1);
  EXPECT_EQ(record(add(1, "dd/MM/yyyy")).wOrder, 0);
  EXPECT_EQ(record(add(1, "dd/MM/yyyy")).bKind, FMT_KIND_DATETIME | FMT_STANDARD_FLAG);
  EXPECT_EQ(record(add(1, "MMMM d yyyy")).wOrder, 1);
  put("c/windows/win.ini", "[intl]\r\nsShortDate=dd.MM.yyyy\r\n");
  EXPECT_EQ(FMTADDDEFAULTFORMATS(m_table, FMT_KIND_DATETIME), 0) << "sDate is \"/\": \".\" is no token";
}

TEST_F(FormatTableTest, FailedShortDateStopsTheDateDefaults) {
  put("c/windows/win.ini", "[intl]\r\nsShortDate=nonsense\r\n");
  EXPECT_EQ(FMTADDDEFAULTFORMATS(m_table, FMT_KIND_DATETIME), 0);
  EXPECT_EQ(FMTADDDEFAULTFORMATS(m_table, 0), 0) << "kind 0 fails at kind 2";
}

TEST_F(FormatTableTest, LongDateWithListSeparatorsFailsUnderSemicolonLists) {
  // "dddd, MMMM dd, yyyy" spells its commas with the list separator, which
  // is ";" here: the long date does not compile.
  restart(Intl::comma);
  EXPECT_EQ(FMTADDDEFAULTFORMATS(m_table, FMT_KIND_DATETIME), 0);
  EXPECT_NE(load("dddd; MMMM dd; yyyy"), 0);
}

TEST_F(FormatTableTest, UnknownIdentifiers) {
  const HFMTTABLE other = FMTFORMATTABLE_CTOR();
  const FMTID elsewhere = FMTADDSTDFORMAT(other, FMT_KIND_NUMERIC, "0.0000", 0);
  FMTFORMATTABLE_DTOR(other);
  for (FMTID id : {FMTID{0}, FMTID{1}, elsewhere, FMTID{0xFFFF}}) {
    EXPECT_EQ(FMTGETFORMATTYPE(m_table, id), FMT_KIND_GENERAL);
    EXPECT_EQ(FMTGETFORMATSTRINGSIZE(m_table, id), 0);
    char text[8] = "kept";
    EXPECT_EQ(FMTGETSTANDARDFORMATSTRING(m_table, id, text, sizeof text), 0);
    EXPECT_EQ(FMTGETINTERNATIONALFORMATSTRING(m_table, id, text, sizeof text), 0);
    EXPECT_STREQ(text, "kept");
    const double v = 1.5;
    EXPECT_EQ(FMTFORMATDOUBLE(m_table, &v, id, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(FMTFORMATDATETIME(m_table, &v, id, text, sizeof text), 0);
    EXPECT_EQ(FMTFORMATSTRING(m_table, "abc", id, text, sizeof text, 0), 0);
    EXPECT_EQ(FMTGETLINEARFORMATFACTOR(m_table, id), 1.0);
  }
  EXPECT_EQ(FMTGETFORMATTYPE(0, elsewhere), FMT_KIND_GENERAL) << "no table at all";
}

TEST_F(FormatTableTest, StandardTextIsCopiedOnlyWhole) {
  const FMTID id = add(FMT_KIND_NUMERIC, "#,##0.00");  // 9 bytes with its zero
  EXPECT_EQ(FMTGETFORMATSTRINGSIZE(m_table, id), 9);
  GuardedBuffer short_one(8);
  EXPECT_EQ(FMTGETSTANDARDFORMATSTRING(m_table, id, short_one.data(), 8), 0);
  EXPECT_EQ(short_one.text(), "########") << "untouched";
  GuardedBuffer exact(9);
  EXPECT_EQ(FMTGETSTANDARDFORMATSTRING(m_table, id, exact.data(), 9), 9);
  EXPECT_EQ(exact.text(), "#,##0.00");
  EXPECT_TRUE(short_one.guards_intact() && exact.guards_intact());
}

// Every call that writes a destination writes at most size - 1 characters
// and a zero, and nothing at all for size 0.
TEST_F(FormatTableTest, DestinationSizesAreNeverExceeded) {
  const FMTID numeric = add(FMT_KIND_NUMERIC, "#,##0.00");
  const FMTID dated = add(FMT_KIND_DATETIME, "dddd, MMMM d, yyyy");
  const FMTID general = add(FMT_KIND_GENERAL, "\"<\"&\">\"");
  const double value = 33523.625;
  using Call = std::function<WORD(char*, WORD)>;
  const struct {
    const char* name;
    Call call;
    const char* full;
  } calls[] = {
      {"FMTFORMATDOUBLE", [&](char* d, WORD s) { return FMTFORMATDOUBLE(m_table, &value, numeric, d, s); },
       "33,523.63"},
      {"FMTFORMATDATETIME", [&](char* d, WORD s) { return FMTFORMATDATETIME(m_table, &value, dated, d, s); },
       "Saturday, October 12, 1991"},
      {"FMTFORMATSTRING", [&](char* d, WORD s) { return FMTFORMATSTRING(m_table, "abc", general, d, s, 0); }, "<abc>"},
      {"FMTFORMATSTRING numeric", [&](char* d, WORD s) { return FMTFORMATSTRING(m_table, "\"abc", numeric, d, s, 0); },
       "abc"},
      {"FMTGETFORMATSAMPLE", [&](char* d, WORD s) { return FMTGETFORMATSAMPLE(m_table, numeric, d, s); }, "33,523.63"},
      {"FMTDOUBLETOSTRING", [&](char* d, WORD s) { return FMTDOUBLETOSTRING(d, s, &value); }, "33523.6"},
      {"FMTDATETIMETOSTRING", [&](char* d, WORD s) { return FMTDATETIMETOSTRING(d, s, &value); },
       "10/12/1991 15:00:00"},
      {"FMTDISPLAYDOSDATETIME", [&](char* d, WORD s) { return FMTDISPLAYDOSDATETIME(0x1F4C, 0x7800, d, s); },
       "3:00:00 pm"},
  };
  for (const auto& c : calls) {
    const size_t full = std::strlen(c.full);
    for (size_t size : {size_t{0}, size_t{1}, size_t{2}, full, full + 1, full + 2}) {
      GuardedBuffer buffer(size);
      const WORD length = c.call(buffer.data(), static_cast<WORD>(size));
      EXPECT_TRUE(buffer.guards_intact()) << c.name << " size " << size;
      EXPECT_EQ(length, full) << c.name << " size " << size;
      if (size != 0) {
        EXPECT_EQ(buffer.text(), std::string(c.full).substr(0, size - 1)) << c.name << " size " << size;
      }
    }
  }
  GuardedBuffer one(1);
  EXPECT_EQ(FMTGETLISTSEP(one.data(), 1), one.data());
  EXPECT_EQ(one.text(), "");
  GuardedBuffer two(2);
  FMTGETLISTSEP(two.data(), 2);
  EXPECT_EQ(two.text(), ",");
  EXPECT_TRUE(one.guards_intact() && two.guards_intact());
}

TEST_F(FormatTableTest, FormattingStringsUnderOtherKinds) {
  const FMTID numeric = add(FMT_KIND_NUMERIC, "0.00");
  char text[16];
  EXPECT_EQ(FMTFORMATSTRING(m_table, "12,5 x", numeric, text, sizeof text, 0), 6);
  EXPECT_STREQ(text, "12,5 x") << "the text comes back unchanged";
  EXPECT_EQ(FMTFORMATSTRING(m_table, "12,5 x", numeric, nullptr, 0, 0), 6);
}

TEST_F(FormatTableTest, ReferenceCountedStartUp) {
  EXPECT_EQ(FMTFORMATINIT(), 1);
  EXPECT_EQ(FMTFORMATSHUTDOWN(), 1);
  // Still running (the fixture's start-up): formats still compile.
  EXPECT_NE(load("0.0"), 0);
  EXPECT_EQ(FMTHANDLEWININIFORMATCHANGES(0), 1);
}

TEST_F(FormatTableTest, HandlesIntlChangesWhileRunning) {
  const FMTID id = add(FMT_KIND_NUMERIC, "#,##0.00");
  EXPECT_EQ(number(1234.5, id), "1,234.50");
  put("c/windows/win.ini", intl_section(Intl::comma));
  EXPECT_EQ(number(1234.5, id), "1,234.50") << "not read until the client says so";
  FMTHANDLEWININIFORMATCHANGES(0);
  EXPECT_EQ(number(1234.5, id), "1.234,50");
  EXPECT_EQ(shown(id), "#.##0,00");
}

TEST_F(FormatTableTest, EnumerationCallbackRaisesTheMaximum) {
  add(FMT_KIND_NUMERIC, "0");
  add(FMT_KIND_NUMERIC, "0.0");
  const FMTID third = add(FMT_KIND_NUMERIC, "0.00");
  FMTRECORD r = record(third);
  r.wOrder = 40;
  PLIST_PUTPROP(m_table, third, &r, sizeof r);
  const MEMHANDLE context = MemAlloc(0, 1, 0, sizeof(WORD));
  EXPECT_EQ(PLIST_ENUM(m_table, FMTISENTRYHIGHESTORDER, context), 3);
  WORD* highest = static_cast<WORD*>(MemLock(context, MEM_LOCK_READ));
  EXPECT_EQ(*highest, 40);
  MemUnlock(context);
  MemFree(context);
  EXPECT_EQ(record(add(FMT_KIND_NUMERIC, "0.000")).wOrder, 41);
  EXPECT_EQ(FMTISENTRYHIGHESTORDER(&r, third, sizeof r, 0), 1) << "no context block: nothing to raise";
}

}  // namespace
}  // namespace pnv::test

namespace pnv::test {
namespace {

class FormatFaultTest : public FormatTest {};

// The engine's own memory (interning, prepared formats) and the table's
// memory can fail; every call then gives its failure result.
TEST_F(FormatFaultTest, FailuresAreResults) {
  const FMTID known = load("0.0");
  BoxRecorder boxes;
  const double v = 2.25;
  char text[32] = "x";
  for (unsigned kind : {unsigned{PNV_FAULT_CXX_NEW}, unsigned{PNV_FAULT_MEM}}) {
    for (int nth = 1; nth <= 3; ++nth) {
      PnvFaultArm(kind, static_cast<DWORD>(nth), 1);
      const FMTID fresh = FMTLOADFORMATSTRING(m_table, ("0.0 \"" + std::to_string(kind * 10 + nth) + "\"").c_str());
      const WORD length = FMTFORMATDOUBLE(m_table, &v, FMTADDSTDFORMAT(m_table, 4, "0.000000", 0), text, 32);
      const WORD known_length = FMTFORMATDOUBLE(m_table, &v, known, text, 32);
      PnvFaultDisarm();
      (void)fresh;
      EXPECT_TRUE(length == 0 || length == 8) << kind << " " << nth;
      EXPECT_TRUE(known_length == 0 || known_length == 3) << kind << " " << nth;
    }
  }
  PnvFaultArm(PNV_FAULT_CXX_NEW, 1, 1);
  const FMTID refused = FMTLOADFORMATSTRING(m_table, "0.0 \"never interned\"");
  PnvFaultDisarm();
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(number(2.25, known), "2.3") << "nothing broken afterwards";
}

}  // namespace
}  // namespace pnv::test

namespace pnv::test {
namespace {

class DisplayRoundTripTest : public FormatTest {};

// What users see of a built-in format compiles back to the same format,
// under every setting, except where a setting cannot spell it.
TEST_F(DisplayRoundTripTest, BuiltInsCompileBackFromTheirDisplayForm) {
  for (Intl intl : {Intl::defaults, Intl::comma, Intl::clock24}) {
    restart(intl);
    FMTADDDEFAULTFORMATS(m_table, FMT_KIND_LINEAR);
    FMTADDDEFAULTFORMATS(m_table, FMT_KIND_NUMERIC);
    FMTADDDEFAULTFORMATS(m_table, FMT_KIND_GENERAL);
    const struct {
      WORD kind;
      const char* stored;
    } formats[] = {
        {2, "M/d/yy"},
        {2, "dddd, MMMM dd, yyyy"},
        {2, "h:mm:ss am"},
        {3, "#,##0 mi 0 ft"},
        {3, "#,##0 ft 0 in"},
        {3, "#,##0 ft 0 /32 in"},
        {3, "#,##0 '' 0 \"\""},
        {3, "#,##0''\"-\"0 /32\"\""},
        {3, "#,##0.000 km"},
        {3, "#,##0 km 0.00 m"},
        {3, "#,##0 m 0.00 cm"},
        {3, "#,##0 m 0.0 mm"},
        {3, "0 picas 0 points"},
        {4, "0"},
        {4, "0.0"},
        {4, "0.00"},
        {4, "#,##0"},
        {4, "$\"$\"#,##0.00"},
        {4, "#,##0 K"},
        {4, "#,##0 M"},
        {4, "#,##0 %"},
        {4, "0.00 e+00"},
        {1, "General"},
        {1, "\"Total: \"&\" units\""},
    };
    for (const auto& f : formats) {
      const std::string text(f.stored);
      const WORD kind = f.kind;
      const FMTID id = add(kind, text);
      const std::string display = shown(id);
      if (intl == Intl::defaults && text[0] == '$') continue;  // no currency symbol to spell it with
      EXPECT_EQ(load(display), id) << intl_name(intl) << ": " << text << " shown as " << display;
    }
  }
}

}  // namespace
}  // namespace pnv::test
