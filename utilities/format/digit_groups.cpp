#include "digit_groups.h"

#include <cstdint>

namespace pnv::utl::format {

namespace {

// One pass over the tokens of a group.
struct GroupReader {
  GroupCounts counts;
  bool grouping = false;
  bool any = false;
  bool zero_seen = false;
  bool after_decimal = false;
  bool separator_seen = false;
  int digits_since_separator = 0;

  // Counts a digit token after a thousands separator; a fourth is an error.
  bool count_digit() {
    if (separator_seen && !after_decimal && ++digits_since_separator > 3) return false;
    return true;
  }
};

// The group in canonical form in the target set.
void write_canonical(const GroupCounts& c, bool grouping, const SymbolSet& t, WorkText& out) {
  const int n = c.integer_zeros == 0 ? 1 : c.integer_zeros;
  if (!grouping) {
    for (int i = 0; i < n; ++i) out.append(t.zero_digit.view());
  } else if (n <= 3) {
    out.append(t.optional_digit.view());
    out.append(t.thousands.view());
    for (int i = 0; i < 3 - n; ++i) out.append(t.optional_digit.view());
    for (int i = 0; i < n; ++i) out.append(t.zero_digit.view());
  } else {
    for (int i = 0; i < n; ++i) {
      if (i > 0 && (n - i) % 3 == 0) out.append(t.thousands.view());
      out.append(t.zero_digit.view());
    }
  }
  if (c.decimal_zeros > 0) {
    out.append(t.decimal.view());
    for (int i = 0; i < c.decimal_zeros; ++i) out.append(t.zero_digit.view());
  }
}

int read_group(Scanner& in, const SymbolSet& s, bool first, GroupReader& g) {
  while (true) {
    if (in.take(s.zero_digit.view())) {
      if (!g.count_digit()) return kMalformed;
      (g.after_decimal ? g.counts.decimal_zeros : g.counts.integer_zeros)++;
      g.zero_seen = true;
    } else if (in.at(s.optional_digit.view())) {
      if (g.zero_seen) return kMalformed;
      in.take(s.optional_digit.view());
      if (!g.count_digit()) return kMalformed;
    } else if (in.at(s.thousands.view())) {
      if (!first) return kMalformed;
      if (g.separator_seen && !g.after_decimal && g.digits_since_separator != 3) return kMalformed;
      in.take(s.thousands.view());
      g.separator_seen = true;
      g.grouping = true;
      if (!g.after_decimal) g.digits_since_separator = 0;
    } else if (in.at(s.decimal.view())) {
      if (g.separator_seen && g.digits_since_separator != 3) return kMalformed;
      in.take(s.decimal.view());
      g.counts.has_decimal = true;
      g.after_decimal = true;
    } else {
      return g.any ? kTaken : kNotMine;
    }
    g.any = true;
  }
}

}  // namespace

int digit_group_step(Scanner& in, Mode mode, const Sets& sets, NumericState& state, SecondPlaceholder second,
                     WorkText& out) {
  if (state.groups_closed) return kNotMine;
  const bool first = !state.first_group_seen;
  GroupReader g;
  const int result = read_group(in, sets.source, first, g);
  if (result != kTaken) return result;
  if (first) {
    state.first_group_seen = true;
    state.first = g.counts;
    state.grouping = g.grouping;
    if (g.counts.has_decimal) state.groups_closed = true;
  } else {
    state.second_group_seen = true;
    state.second = g.counts;
    state.groups_closed = true;
  }
  if (mode != Mode::value) {
    write_canonical(g.counts, first && g.grouping, sets.target, out);
  } else if (first) {
    out.append(sets.target.optional_digit.view().substr(0, 1));
  } else if (second == SecondPlaceholder::zero_digit) {
    out.append(sets.target.zero_digit.view().substr(0, 1));
  }
  return kTaken;
}

int fraction_bar_step(Scanner& in, Mode mode, const Sets& sets, NumericState& state, WorkText& out) {
  if (!in.take(sets.source.fraction_bar.view())) return kNotMine;
  if (!state.first_group_seen || !state.second_group_seen || state.first.has_decimal || state.second.has_decimal ||
      state.exponent_seen) {
    return kMalformed;
  }
  const std::string_view rest = in.rest();
  size_t n = 0;
  uint64_t number = 0;
  while (n < rest.size() && n < 19 && rest[n] >= '0' && rest[n] <= '9') number = number * 10 + (rest[n++] - '0');
  state.denominator = static_cast<WORD>(number);
  state.fraction_seen = true;
  out.append(sets.target.fraction_bar.view());
  if (mode != Mode::value) out.append(rest.substr(0, n));
  in.skip(n);
  return kTaken;
}

}  // namespace pnv::utl::format
