#include "linear.h"

#include <array>
#include <cmath>

#include "number_render.h"

namespace pnv::utl::format {

namespace {

constexpr std::array<LinearUnit, 21> kUnits = {{
    {UnitField::millimeters, 0x4081, 25.4},
    {UnitField::miles, 0x1011, 1.0 / 63360},
    {UnitField::mi, 0x1012, 1.0 / 63360},
    {UnitField::yards, 0x1021, 1.0 / 36},
    {UnitField::yds, 0x1022, 1.0 / 36},
    {UnitField::feet, 0x1041, 1.0 / 12},
    {UnitField::ft, 0x1042, 1.0 / 12},
    {UnitField::feet_mark, 0x1043, 1.0 / 12},
    {UnitField::inches, 0x1081, 1},
    {UnitField::in, 0x1082, 1},
    {UnitField::inch_mark, 0x1083, 1},
    {UnitField::mm, 0x4082, 25.4},
    {UnitField::meters, 0x4021, 0.0254},
    {UnitField::m, 0x4022, 0.0254},
    {UnitField::kilometers, 0x4011, 0.0000254},
    {UnitField::km, 0x4012, 0.0000254},
    {UnitField::centimeters, 0x4041, 2.54},
    {UnitField::cm, 0x4042, 2.54},
    {UnitField::picas, 0x2012, 6},
    {UnitField::points, 0x2022, 72},
    {UnitField::pts, 0x2021, 72},
}};

WORD unit_system(WORD code) { return static_cast<WORD>(code >> 12); }
WORD unit_rank(WORD code) { return static_cast<WORD>((code >> 4) & 0xFF); }

int unit_step(Scanner& in, Mode mode, const Sets& sets, NumericState& state, WorkText& out) {
  for (const LinearUnit& u : kUnits) {
    if (!in.at(sets.source.unit(u.field))) continue;
    if (state.first_unit != 0 &&
        (unit_system(u.code) != unit_system(state.first_unit) || unit_rank(u.code) <= unit_rank(state.first_unit))) {
      return kMalformed;
    }
    in.take(sets.source.unit(u.field));
    (state.first_unit == 0 ? state.first_unit : state.second_unit) = u.code;
    UnitField written = u.field;
    if (mode == Mode::value && u.field == UnitField::feet_mark) written = UnitField::foot_single;
    if (mode == Mode::value && u.field == UnitField::inch_mark) written = UnitField::inch_single;
    out.append(sets.target.unit(written));
    return kTaken;
  }
  return kNotMine;
}

int linear_loop(std::string_view text, Mode mode, WorkText& out, NumericState& state) {
  const Sets sets = sets_for(mode);
  Scanner in(text);
  state = NumericState{};
  int result = kTaken;
  while (result == kTaken && !in.empty()) {
    if ((result = digit_group_step(in, mode, sets, state, SecondPlaceholder::zero_digit, out)) != kNotMine) continue;
    if ((result = separator_step(in, sets, out)) != kNotMine) continue;
    if ((result = unit_step(in, mode, sets, state, out)) != kNotMine) continue;
    if ((result = fraction_bar_step(in, mode, sets, state, out)) != kNotMine) continue;
    if ((result = literal_step(in, mode, sets, out)) != kNotMine) continue;
    result = kNoStep;
  }
  return result;
}

}  // namespace

std::span<const LinearUnit> linear_units() { return kUnits; }

double units_per_inch(WORD code) {
  for (const LinearUnit& u : kUnits) {
    if (u.code == code) return u.per_inch;
  }
  return 1;
}

WORD last_unit(const NumericState& state) {
  if (state.second_unit != 0) return state.second_unit;
  return state.first_unit != 0 ? state.first_unit : kInchMarkCode;
}

int translate_linear(std::string_view text, Mode mode, WorkText& out, NumericState& state) {
  return linear_loop(text, mode, out, state);
}

LinearProgram prepare_linear(std::string_view stored) {
  LinearProgram p;
  p.complete = linear_loop(stored, Mode::value, p.text, p.state) == kTaken;
  return p;
}

void format_linear(const LinearProgram& program, double inches, WorkText& out) {
  out.clear();
  out.append(program.text.view());
  if (!program.complete) return;
  const DisplayTokens& d = display_tokens();
  const NumericState& s = program.state;
  // A negative length is split like its magnitude and shown with a minus
  // sign ahead of the larger unit.
  const bool negative = inches < 0;
  const double v = std::fabs(inches);
  const double a = units_per_inch(s.first_unit);
  double major = v * a;
  double rest = v - std::floor(major) / a;
  if (rest < 0) rest = 0;
  const char hash = d.optional_digit;
  if (s.second_unit != 0) {
    const double b = units_per_inch(s.second_unit);
    double minor = rest * b;
    const double t = 0.50001 * std::pow(0.1, s.second.decimal_zeros);
    if (minor + t >= b / a) {
      major += 1;
      minor = 0;
    }
    if (s.denominator != 0) render_fraction(minor, s.denominator, d, out);
    render_number(minor, false, s.second, false, d.zero_digit, d, out);
    major = std::isfinite(major) ? std::floor(major) : major;
  } else if (s.denominator != 0) {
    render_fraction(major, s.denominator, d, out);
  }
  render_number(major, negative, s.first, s.grouping, hash, d, out);
}

bool compile_linear(std::string_view display_text, WorkText& stored) {
  NumericState state;
  return linear_loop(display_text, Mode::compile, stored, state) == kTaken && state.first_group_seen;
}

}  // namespace pnv::utl::format
