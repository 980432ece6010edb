// A fresh machine root whose WIN.INI holds one of the "Intl" settings the
// engine is tested under, the engine started over it, and one format table.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../platform/kernel/machine_root_fixture.h"
#include "format.h"
#include "plist.h"

namespace pnv::test {

// The three international settings every behaviour is checked under.
enum class Intl {
  defaults,  // no "Intl" section at all
  comma,     // decimal comma, "." thousands, day first, ";" lists
  clock24,   // 24-hour clock with leading zeros, no suffixes
};

inline const char* intl_name(Intl intl) {
  switch (intl) {
    case Intl::defaults:
      return "defaults";
    case Intl::comma:
      return "comma";
    case Intl::clock24:
      return "clock24";
  }
  return "?";
}

inline std::string intl_section(Intl intl) {
  switch (intl) {
    case Intl::defaults:
      return "";
    case Intl::comma:
      return "[intl]\r\nsDecimal=,\r\nsThousand=.\r\niDate=1\r\nsList=;\r\nsDate=.\r\nsCurrency=DM\r\n"
             "s1159=am\r\ns2359=pm\r\n";
    case Intl::clock24:
      return "[intl]\r\niTime=1\r\niTLZero=1\r\ns1159=\r\ns2359=\r\niCurrency=3\r\nsCurrency=$\r\n";
  }
  return "";
}

class FormatTest : public MachineRootTest {
 protected:
  void start(Intl intl) {
    put("c/windows/win.ini", intl_section(intl));
    FMTFORMATINIT();
    m_started = true;
    m_table = FMTFORMATTABLE_CTOR();
    ASSERT_NE(m_table, 0u);
  }
  void SetUp() override {
    MachineRootTest::SetUp();
    start(Intl::defaults);
  }
  void TearDown() override {
    if (m_table) FMTFORMATTABLE_DTOR(m_table);
    if (m_started) FMTFORMATSHUTDOWN();
    MachineRootTest::TearDown();
  }
  // Starts again under other settings, with a new empty table.
  void restart(Intl intl) {
    FMTFORMATTABLE_DTOR(m_table);
    m_table = 0;
    FMTFORMATSHUTDOWN();
    start(intl);
  }

  FMTID load(const std::string& display) { return FMTLOADFORMATSTRING(m_table, display.c_str()); }
  std::string stored(FMTID id) {
    char text[300] = {};
    FMTGETSTANDARDFORMATSTRING(m_table, id, text, sizeof text);
    return text;
  }
  std::string shown(FMTID id) {
    char text[300] = {};
    FMTGETINTERNATIONALFORMATSTRING(m_table, id, text, sizeof text);
    return text;
  }
  std::string number(double value, FMTID id) {
    char text[300] = {};
    FMTFORMATDOUBLE(m_table, &value, id, text, sizeof text);
    return text;
  }
  std::string date(double value, FMTID id) {
    char text[300] = {};
    FMTFORMATDATETIME(m_table, &value, id, text, sizeof text);
    return text;
  }
  // A stored text added as it stands.
  FMTID add(WORD kind, const std::string& stored_text) {
    return FMTADDSTDFORMAT(m_table, kind, stored_text.c_str(), 0);
  }
  FMTRECORD record(FMTID id) {
    FMTRECORD r{};
    EXPECT_EQ(PLIST_UGETPROP(m_table, id, &r, sizeof r), static_cast<INT16>(sizeof r));
    return r;
  }

  HFMTTABLE m_table = 0;

 private:
  bool m_started = false;
};

}  // namespace pnv::test
