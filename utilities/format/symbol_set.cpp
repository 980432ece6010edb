// Filling the symbol sets from the string table and WIN.INI.
#include "symbol_set.h"

#include <string>

#include "foundation/library_instance.h"
#include "kernel_profile.h"
#include "pnvutl40_ids.h"

namespace pnv::utl::format {

namespace {

SymbolSet g_neutral;
SymbolSet g_display;
DWORD g_generation = 1;

// The keys of "Intl", in the order of their strings.
enum IntlKey : UINT {
  kThousand,
  kDecimal,
  kList,
  kDate,
  kTime,
  kCurrency,
  k1159,
  k2359,
  kIDate,
  kITime,
  kITLZero,
};

template <size_t N>
void load(Field<N>& field, UINT id) {
  field.set(UtlLoadText1(id));
}

// The fields that both sets load from consecutive strings, from the
// thousands scaling up to the General word, as (field, neutral id, display
// id); 0 leaves the field empty.
template <class F>
void for_each_token(SymbolSet& s, bool neutral, F&& f) {
  const UINT n = IDS_FMT_NEUTRAL_FIRST;
  const UINT d = IDS_FMT_DISPLAY_FIRST;
  f(s.thousands_scale, neutral ? n + 6 : d + 0);
  f(s.millions_scale, neutral ? n + 7 : d + 1);
  f(s.exponent, neutral ? n + 8 : d + 2);
  f(s.percent, neutral ? n + 10 : d + 4);
  f(s.optional_digit, neutral ? n + 11 : d + 5);
  f(s.zero_digit, neutral ? n + 12 : d + 6);
  f(s.space, neutral ? n + 13 : d + 7);
  f(s.tab, neutral ? n + 14 : d + 8);
  f(s.year, neutral ? n + 15 : d + 9);
  f(s.month, neutral ? n + 16 : d + 10);
  f(s.day, neutral ? n + 17 : d + 11);
  f(s.hour, neutral ? n + 18 : d + 12);
  f(s.minute, neutral ? n + 19 : d + 13);
  f(s.second, neutral ? n + 20 : d + 14);
  f(s.quote, neutral ? n + 21 : d + 15);
  f(s.escape, neutral ? n + 22 : d + 16);
  f(s.placeholder, neutral ? n + 23 : d + 17);
  f(s.am_lower, neutral ? n + 24 : d + 18);
  f(s.am_upper, neutral ? n + 25 : d + 19);
  if (!neutral) {
    f(s.pm_lower, d + 20);
    f(s.pm_upper, d + 21);
  }
  f(s.fraction_bar, neutral ? n + 52 : d + 47);
  f(s.minus, neutral ? n + 53 : d + 48);
  f(s.general, neutral ? n + 54 : d + 46);
}

// The neutral unit strings are in field order except that the yards come
// before the miles.
UINT neutral_unit_id(int field) {
  if (field < 2) return IDS_FMT_NEUTRAL_FIRST + 30 + field;      // miles, mi: 4270, 4271
  if (field < 4) return IDS_FMT_NEUTRAL_FIRST + 28 + field - 2;  // yards, yds: 4268, 4269
  return IDS_FMT_NEUTRAL_FIRST + 28 + field;                     // 4272-4291
}

template <size_t N>
void read_string(Field<N>& field, IntlKey key, std::string_view fallback, size_t max_chars) {
  const std::string def(fallback);
  char buffer[N] = {};
  const char* section = UtlLoadText1(IDS_FMT_INTL_SECTION);
  const char* name = UtlLoadText2(IDS_FMT_INTL_KEYS + key);
  GetProfileString(section, name, def.c_str(), buffer, static_cast<INT16>(max_chars + 1));
  field.set(buffer);
}

INT16 read_int(IntlKey key) {
  const char* section = UtlLoadText1(IDS_FMT_INTL_SECTION);
  const char* name = UtlLoadText2(IDS_FMT_INTL_KEYS + key);
  return static_cast<INT16>(GetProfileInt(section, name, 0));
}

void build_default_formats(SymbolSet& d) {
  std::string time = "h";
  if (d.i_tlzero != 0) time += "h";
  time += ":mm:ss";
  if (!d.s1159.view().empty()) time += " am";
  d.default_time.set(time);
  d.default_date.set(d.i_date == 0 ? "M/d/yyyy" : d.i_date == 2 ? "yyyy/M/d" : "d/M/yyyy");
}

}  // namespace

SymbolSet& neutral_set() { return g_neutral; }
SymbolSet& display_set() { return g_display; }
DWORD symbols_generation() { return g_generation; }

const DisplayTokens& display_tokens() {
  static DisplayTokens tokens;
  static DWORD generation = 0;
  if (generation != g_generation) {
    const SymbolSet& d = g_display;
    tokens.minus = d.minus.view();
    tokens.thousands = d.thousands.view();
    tokens.decimal = d.decimal.view();
    tokens.exponent = d.exponent.view();
    tokens.fraction_bar = d.fraction_bar.view();
    tokens.optional_digit = d.optional_digit.view().empty() ? '#' : d.optional_digit.text[0];
    tokens.zero_digit = d.zero_digit.view().empty() ? '0' : d.zero_digit.text[0];
    generation = g_generation;
  }
  return tokens;
}

void read_intl_settings() {
  SymbolSet& d = g_display;
  const SymbolSet& n = g_neutral;
  read_string(d.thousands, kThousand, n.thousands.view(), 4);
  read_string(d.decimal, kDecimal, n.decimal.view(), 4);
  read_string(d.list, kList, n.list.view(), 4);
  read_string(d.date_sep, kDate, n.date_sep.view(), 19);
  read_string(d.time_sep, kTime, n.time_sep.view(), 19);
  read_string(d.currency, kCurrency, "", 19);
  read_string(d.s1159, k1159, "", 19);
  read_string(d.s2359, k2359, "", 19);
  d.i_date = read_int(kIDate);
  d.i_time = read_int(kITime);
  d.i_tlzero = read_int(kITLZero);
  build_default_formats(d);
  ++g_generation;
}

void load_symbol_sets() {
  SymbolSet& n = g_neutral;
  const UINT first = IDS_FMT_NEUTRAL_FIRST;
  load(n.currency, first + 0);
  load(n.thousands, first + 1);
  load(n.decimal, first + 2);
  load(n.list, first + 3);
  load(n.date_sep, first + 4);
  load(n.time_sep, first + 5);
  for_each_token(n, true, [](auto& field, UINT id) { load(field, id); });
  for (int i = 0; i < kUnitFieldCount; ++i) load(n.units[i], neutral_unit_id(i));

  read_intl_settings();
  SymbolSet& d = g_display;
  for_each_token(d, false, [](auto& field, UINT id) { load(field, id); });
  for (int i = 0; i < kUnitFieldCount; ++i) load(d.units[i], IDS_FMT_DISPLAY_FIRST + 22 + i);
  ++g_generation;
}

}  // namespace pnv::utl::format
