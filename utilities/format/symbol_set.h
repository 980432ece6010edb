// The two symbol sets of the format language: the neutral set, in which
// formats are stored, and the display set, in which users type and see them
// (the "Intl" settings of WIN.INI). One of each serves the whole library.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "wintypes.h"

namespace pnv::utl::format {

// The 24 unit names of a set, in field order.
enum class UnitField : uint8_t {
  miles,
  mi,
  yards,
  yds,
  feet,
  ft,
  feet_mark,    // two apostrophes
  foot_single,  // one apostrophe
  inches,
  in,
  inch_mark,    // two double quotes
  inch_single,  // one double quote
  kilometers,
  km,
  meters,
  m,
  centimeters,
  cm,
  millimeters,
  mm,
  picas,
  picas_short,
  points,
  pts,
};
inline constexpr int kUnitFieldCount = 24;

// A zero-terminated text field of a fixed width (terminator included).
template <size_t N>
struct Field {
  char text[N] = {};
  std::string_view view() const { return std::string_view(text, strnlen(text, N)); }
  void set(std::string_view s) {
    const size_t n = s.size() < N - 1 ? s.size() : N - 1;
    if (n != 0) std::memcpy(text, s.data(), n);
    std::memset(text + n, 0, N - n);
  }
};

// The record keeps the field order and widths of the original data area.
struct SymbolSet {
  Field<20> currency;
  Field<5> thousands;
  Field<5> decimal;
  Field<5> list;
  Field<20> date_sep;
  Field<20> time_sep;
  Field<20> thousands_scale;
  Field<20> millions_scale;
  Field<20> exponent;
  Field<20> percent;
  Field<5> optional_digit;
  Field<5> zero_digit;
  Field<5> space;
  Field<5> tab;
  Field<5> year, month, day, hour, minute, second;
  Field<20> am_lower;
  Field<20> am_upper;
  Field<20> pm_lower;
  Field<20> pm_upper;
  Field<20> s1159;
  Field<20> s2359;
  Field<20> spare;
  Field<80> default_time;
  Field<80> default_date;
  Field<5> quote;
  Field<5> escape;
  Field<5> placeholder;
  Field<20> units[kUnitFieldCount];
  Field<5> fraction_bar;
  Field<5> minus;
  Field<20> general;
  INT16 i_date = 0;
  INT16 i_time = 0;
  INT16 i_tlzero = 0;

  std::string_view unit(UnitField f) const { return units[static_cast<int>(f)].view(); }
};

// The library's two sets (zero until the engine first starts).
SymbolSet& neutral_set();
SymbolSet& display_set();

// Bumped whenever a set changes, so that formats compiled for the old
// symbols are compiled again.
DWORD symbols_generation();

// The display set's tokens that every formatted number writes, measured once
// for each change of the symbols instead of on every call.
struct DisplayTokens {
  std::string_view minus;
  std::string_view thousands;
  std::string_view decimal;
  std::string_view exponent;
  std::string_view fraction_bar;
  char optional_digit = '#';  // the first character of the token, '#' when it has none
  char zero_digit = '0';
};
const DisplayTokens& display_tokens();

// Fills the neutral set and the display set's fixed tokens from the string
// table, then reads "Intl".
void load_symbol_sets();
// Reads WIN.INI's "Intl" section into the display set and builds its
// default date and time formats.
void read_intl_settings();

}  // namespace pnv::utl::format
