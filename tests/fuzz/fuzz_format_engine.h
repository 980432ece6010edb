// The formatting engine started once in a fresh machine root, under one of
// three "Intl" settings chosen by the input, with a new format table for
// each input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "format.h"
#include "format/format_ids.h"
#include "fuzz_machine_root.h"

namespace pnv::fuzz {

inline const char* const kIntlSettings[3] = {
    "",
    "[intl]\r\nsDecimal=,\r\nsThousand=.\r\niDate=1\r\nsList=;\r\nsDate=.\r\nsCurrency=DM\r\ns1159=am\r\ns2359=pm\r\n",
    "[intl]\r\niTime=1\r\niTLZero=1\r\ns1159=\r\ns2359=\r\niCurrency=3\r\nsCurrency=$\r\nsLongDate=dddd', 'd MMMM\r\n",
};

class FormatEngine {
 public:
  // Settings choice % 3 in force and a fresh table.
  explicit FormatEngine(unsigned choice) {
    static std::string win_ini;
    static int current = -1;
    if (win_ini.empty()) {
      win_ini = host_path_in_fresh_root("C:\\WINDOWS\\WIN.INI");
      FMTFORMATINIT();
    }
    const int wanted = static_cast<int>(choice % 3);
    if (wanted != current) {
      FILE* f = std::fopen(win_ini.c_str(), "wb");
      if (!f) std::abort();
      std::fputs(kIntlSettings[wanted], f);
      std::fclose(f);
      FMTHANDLEWININIFORMATCHANGES(0);
      current = wanted;
    }
    // Identifiers are never released; a long run forgets them now and then
    // so that new texts keep getting identifiers.
    if (utl::format::format_text_count() > 12000) utl::format::forget_format_texts();
    m_table = FMTFORMATTABLE_CTOR();
    if (m_table == 0) std::abort();
  }
  ~FormatEngine() { FMTFORMATTABLE_DTOR(m_table); }
  HFMTTABLE table() const { return m_table; }

 private:
  HFMTTABLE m_table;
};

// A zero-terminated copy of the input, cut at limit bytes.
inline std::string input_text(const uint8_t* data, size_t size, size_t limit = 400) {
  return std::string(reinterpret_cast<const char*>(data), size < limit ? size : limit).c_str();
}

}  // namespace pnv::fuzz
