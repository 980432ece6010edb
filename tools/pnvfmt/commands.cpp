#include "commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "exit_status.h"
#include "format.h"
#include "format/linear.h"
#include "format/symbol_set.h"
#include "plist.h"

namespace pnv::fmt_tool {
namespace {

// A table for one command, with the built-in formats.
class Table {
 public:
  Table() : m_table(FMTFORMATTABLE_CTOR()) {}
  ~Table() {
    if (m_table) FMTFORMATTABLE_DTOR(m_table);
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  HFMTTABLE get() const { return m_table; }

 private:
  HFMTTABLE m_table;
};

CommandResult failed(const std::string& message) { return {kExitEngineFailed, message}; }

// A number in the user's notation, else in the plain "." notation.
bool read_number(const std::string& text, double& value) {
  if (FMTSTRINGTODOUBLE(&value, text.c_str())) return true;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size()) return false;
  value = v;
  return true;
}

// "2027-01-02", "2027-01-02T10:30", "2027-01-02 10:30:15".
bool read_iso(const std::string& text, double& value) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  const char* p = text.c_str();
  if (std::sscanf(p, "%d-%d-%d%n", &y, &mo, &d, &used) != 3) return false;
  p += used;
  if (*p == 'T' || *p == ' ') {
    used = 0;
    if (std::sscanf(p + 1, "%d:%d%n", &h, &mi, &used) != 2) return false;
    p += 1 + used;
    if (*p == ':') {
      used = 0;
      if (std::sscanf(p + 1, "%d%n", &s, &used) != 1) return false;
      p += 1 + used;
    }
  }
  if (*p != '\0' || y < -9999 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
      mi > 59 || s < 0 || s > 59) {
    return false;
  }
  FMTPACKDATETIME(&value, static_cast<INT16>(y), static_cast<INT16>(mo), static_cast<INT16>(d), static_cast<INT16>(h),
                  static_cast<INT16>(mi), static_cast<INT16>(s));
  return true;
}

const char* kind_name(WORD kind) {
  switch (kind) {
    case FMT_KIND_GENERAL:
      return "General";
    case FMT_KIND_DATETIME:
      return "Date/Time";
    case FMT_KIND_LINEAR:
      return "Linear";
    case FMT_KIND_NUMERIC:
      return "Numeric";
  }
  return "?";
}

CommandResult compile(HFMTTABLE table, const std::string& format, FMTID& id) {
  id = FMTLOADFORMATSTRING(table, format.c_str());
  if (id == 0) return failed("'" + format + "' is not a format of any kind");
  return {kExitOk, ""};
}

// The formats a table enumerates; the enumeration's context is a number,
// so the list is kept here for the one enumeration that runs.
struct Listed {
  FMTID id;
  FMTRECORD record;
};
std::vector<Listed>* g_listing = nullptr;

INT16 CALLBACK collect(void* value, WORD id, WORD length, DWORD) {
  if (g_listing && length >= sizeof(FMTRECORD)) {
    Listed l{id, {}};
    std::memcpy(&l.record, value, sizeof l.record);
    g_listing->push_back(l);
  }
  return 1;
}

}  // namespace

CommandResult run_format(const std::string& format, const std::string& value, std::ostream& out) {
  Table table;
  if (!table.get()) return {kExitFailure, "out of memory"};
  FMTID id = 0;
  if (CommandResult r = compile(table.get(), format, id); r.status != kExitOk) return r;
  char text[256] = {};
  const WORD kind = FMTGETFORMATTYPE(table.get(), id);
  double v = 0;
  if (kind == FMT_KIND_GENERAL && !read_number(value, v)) {
    FMTFORMATSTRING(table.get(), value.c_str(), id, text, sizeof text, 0);
  } else if (kind == FMT_KIND_DATETIME) {
    if (!read_iso(value, v) && !read_number(value, v)) return {kExitBadArguments, "'" + value + "' is no date"};
    if (FMTFORMATDATETIME(table.get(), &v, id, text, sizeof text) == 0) return failed("the date cannot be shown");
  } else {
    if (!read_number(value, v)) return {kExitBadArguments, "'" + value + "' is no number"};
    FMTFORMATDOUBLE(table.get(), &v, id, text, sizeof text);
  }
  out << text << '\n';
  return {kExitOk, ""};
}

CommandResult run_date(const std::string& format, const std::string& when, std::ostream& out) {
  double v = 0;
  if (!read_iso(when, v)) return {kExitBadArguments, "'" + when + "' is no date (YYYY-MM-DD[THH:MM[:SS]])"};
  Table table;
  FMTID id = 0;
  if (CommandResult r = compile(table.get(), format, id); r.status != kExitOk) return r;
  char text[256] = {};
  if (FMTFORMATDATETIME(table.get(), &v, id, text, sizeof text) == 0 && text[0] == '\0') {
    return failed("the date cannot be shown");
  }
  out << text << '\n';
  return {kExitOk, ""};
}

CommandResult run_parse(const std::string& what, const std::string& text, std::ostream& out) {
  double v = 0;
  if (what == "number") {
    if (!FMTSTRINGTODOUBLE(&v, text.c_str())) return failed("'" + text + "' is not a number");
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.17g", v);
    out << shown << '\n';
    return {kExitOk, ""};
  }
  if (what == "date") {
    if (!FMTSTRINGTODATETIME(&v, text.c_str())) return failed("'" + text + "' is not a date or time");
    INT16 y, mo, d, h, mi, s;
    FMTUNPACKDATETIME(&v, &y, &mo, &d, &h, &mi, &s);
    char shown[96];
    std::snprintf(shown, sizeof shown, "%04d-%02d-%02dT%02d:%02d:%02d (date value %.10g)", y, mo, d, h, mi, s, v);
    out << shown << '\n';
    return {kExitOk, ""};
  }
  return {kExitBadArguments, "parse: expected 'number' or 'date', not '" + what + "'"};
}

CommandResult run_list(std::ostream& out) {
  Table table;
  if (!table.get() || !FMTADDDEFAULTFORMATS(table.get(), 0)) return failed("the built-in formats cannot be added");
  std::vector<Listed> listing;
  g_listing = &listing;
  PLIST_ENUM(table.get(), collect, 0);
  g_listing = nullptr;
  std::stable_sort(listing.begin(), listing.end(), [](const Listed& a, const Listed& b) {
    const int ka = a.record.bKind & FMT_KIND_MASK, kb = b.record.bKind & FMT_KIND_MASK;
    return ka != kb ? ka < kb : a.record.wOrder < b.record.wOrder;
  });
  int kind = -1;
  for (const Listed& l : listing) {
    const int k = l.record.bKind & FMT_KIND_MASK;
    if (k != kind) out << kind_name(static_cast<WORD>(k)) << '\n';
    kind = k;
    char shown[256] = {}, sample[256] = {};
    FMTGETINTERNATIONALFORMATSTRING(table.get(), l.id, shown, sizeof shown);
    FMTGETFORMATSAMPLE(table.get(), l.id, sample, sizeof sample);
    char line[600];
    std::snprintf(line, sizeof line, "  %3u  %-24s %s", static_cast<unsigned>(l.record.wOrder), shown, sample);
    out << line << '\n';
  }
  return {kExitOk, ""};
}

CommandResult run_units(std::ostream& out) {
  out << "unit         code    system       units per inch\n";
  for (const utl::format::LinearUnit& u : utl::format::linear_units()) {
    const std::string name(utl::format::display_set().unit(u.field));
    const char* system = (u.code >> 12) == 1 ? "imperial" : (u.code >> 12) == 2 ? "typographic" : "metric";
    char line[160];
    std::snprintf(line, sizeof line, "%-12s 0x%04X  %-12s %.10g", name.c_str(), static_cast<unsigned>(u.code), system,
                  u.per_inch);
    out << line << '\n';
  }
  return {kExitOk, ""};
}

}  // namespace pnv::fmt_tool
