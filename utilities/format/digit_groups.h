// Digit groups and the fraction bar: the number part that Numeric and
// Linear formats share.
#pragma once

#include "scan.h"

namespace pnv::utl::format {

struct GroupCounts {
  WORD integer_zeros = 0;
  WORD decimal_zeros = 0;
  bool has_decimal = false;
};

// What the token loop learns about a Numeric or Linear format.
struct NumericState {
  bool first_group_seen = false;
  bool groups_closed = false;
  bool currency_seen = false;
  bool scaling_seen = false;
  bool minus_seen = false;
  bool exponent_seen = false;
  bool fraction_seen = false;
  WORD denominator = 0;
  WORD first_unit = 0;
  WORD second_unit = 0;
  GroupCounts first;
  bool grouping = false;
  GroupCounts second;
  bool second_group_seen = false;
};

// Whether a second group leaves a placeholder for a value: Linear formats
// render their smaller unit there; Numeric formats give it no value.
enum class SecondPlaceholder { none, zero_digit };

// Reads the first or the second digit group.
int digit_group_step(Scanner& in, Mode mode, const Sets& sets, NumericState& state, SecondPlaceholder second,
                     WorkText& out);
// The fraction bar and its denominator digits.
int fraction_bar_step(Scanner& in, Mode mode, const Sets& sets, NumericState& state, WorkText& out);

}  // namespace pnv::utl::format
