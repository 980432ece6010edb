#include "datetime_text.h"

#include <string>

#include "datetime_format.h"
#include "format.h"
#include "format_guard.h"
#include "foundation/library_instance.h"
#include "kernel_profile.h"
#include "pnvutl40_ids.h"
#include "text_copy.h"

namespace pnv::utl::format {

namespace {

constexpr UINT kLongDateKey = 12;

// The display set's default formats, prepared once for each change of it.
struct DefaultPrograms {
  DateProgram date, time;
  DWORD generation = 0;
};

const DefaultPrograms& default_programs() {
  static DefaultPrograms p;
  if (p.generation != symbols_generation()) {
    p.date = prepare_datetime(display_set().default_date.view());
    p.time = prepare_datetime(display_set().default_time.view());
    p.generation = symbols_generation();
  }
  return p;
}

// The long date of "Intl" followed by a time in the user's notation, as a
// display text.
std::string long_date_and_time() {
  const SymbolSet& d = display_set();
  char long_date[256] = {};
  GetProfileString(UtlLoadText1(IDS_FMT_INTL_SECTION), UtlLoadText2(IDS_FMT_INTL_KEYS + kLongDateKey), "", long_date,
                   sizeof long_date);
  std::string text;
  for (const char* p = long_date; *p; ++p) {
    // The platform's literal quote is the apostrophe.
    if (*p == '\'') {
      text += d.quote.view();
    } else {
      text += *p;
    }
  }
  text += d.space.view();
  text += d.space.view();
  text += d.hour.view();
  if (d.i_tlzero != 0) text += d.hour.view();
  text += d.time_sep.view();
  text += d.minute.view();
  text += d.minute.view();
  text += d.time_sep.view();
  text += d.second.view();
  text += d.second.view();
  text += d.space.view();
  if (d.i_time == 0) text += d.am_lower.view();
  return text;
}

}  // namespace

void date_time_text(double value, WorkText& out) {
  out.clear();
  DateFields f;
  if (!unpack_date(value, f)) return;
  const DefaultPrograms& p = default_programs();
  WorkText part;
  if (f.year == 1900 && f.month == 1 && f.day == 1) {
    format_datetime(p.time, value, out);
    return;
  }
  format_datetime(p.date, value, out);
  if (f.hour != 0 || f.minute != 0 || f.second != 0) {
    out.append(' ');
    format_datetime(p.time, value, part);
    out.append(part.view());
  }
}

}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API WORD FMTDATETIMETOSTRING(LPSTR destination, WORD size, const double FAR* date_value) {
  if (date_value == nullptr) return 0;
  return guarded<WORD>(0, [&] {
    WorkText text;
    date_time_text(*date_value, text);
    copy_to_destination(text.view(), destination, size);
    return static_cast<WORD>(text.size());
  });
}

PNV_API FMTID FMTLOADWININIDATETIME(HFMTTABLE table) {
  return guarded<FMTID>(0, [&] { return FMTLOADFORMATSTRING(table, long_date_and_time().c_str()); });
}

PNV_API WORD FMTDISPLAYDOSDATETIME(WORD dos_date, WORD dos_time, LPSTR destination, WORD size) {
  if (destination != nullptr && size != 0) destination[0] = '\0';
  FMTFORMATINIT();
  const HFMTTABLE table = FMTFORMATTABLE_CTOR();
  WORD length = 0;
  if (table != 0) {
    const INT16 year = static_cast<INT16>(1980 + (dos_date >> 9));
    const INT16 month = static_cast<INT16>((dos_date >> 5) & 0x0F);
    const INT16 day = static_cast<INT16>(dos_date & 0x1F);
    const INT16 hour = static_cast<INT16>(dos_time >> 11);
    const INT16 minute = static_cast<INT16>((dos_time >> 5) & 0x3F);
    const INT16 second = static_cast<INT16>((dos_time & 0x1F) * 2);
    double value = 0;
    FMTPACKDATETIME(&value, year, month, day, hour, minute, second);
    const FMTID id = FMTLOADWININIDATETIME(table);
    length = FMTFORMATDATETIME(table, &value, id, destination, size);
    FMTFORMATTABLE_DTOR(table);
  }
  FMTFORMATSHUTDOWN();
  return length;
}

}  // extern "C"
