#include "numeric.h"

#include "number_render.h"

namespace pnv::utl::format {

namespace {

// Receives what only a value changes; null for compile and display.
using Events = std::vector<NumericProgram::Event>;

int currency_step(Scanner& in, Mode mode, const Sets& sets, NumericState& state, WorkText& out) {
  const SymbolSet& s = sets.source;
  const SymbolSet& t = sets.target;
  if (!in.at(s.currency.view())) return kNotMine;
  if (state.currency_seen) return kSecondCurrency;
  in.take(s.currency.view());
  state.currency_seen = true;
  if (mode == Mode::compile) {
    std::string_view text = s.currency.view();
    if (in.take(s.currency.view())) {
      const Literal lit = read_literal(in, s);
      if (lit.result < 0) return lit.result;
      text = lit.content;
    }
    out.append(t.currency.view());
    write_literal(text, Mode::display, t, out);
    return kTaken;
  }
  const Literal lit = read_literal(in, s);
  if (lit.result < 0) return lit.result;
  if (mode == Mode::value) {
    out.append(lit.content);
  } else if (t.currency.view().empty()) {
    // No currency symbol to spell it with: the frozen text shows as a literal.
    write_literal(lit.content, mode, t, out);
  } else if (lit.result == kTaken && lit.content.substr(0, t.currency.view().size()) == t.currency.view()) {
    out.append(lit.content);
  } else {
    out.append(t.currency.view());
    out.append(t.currency.view());
    if (lit.result == kTaken) write_literal(lit.content, mode, t, out);
  }
  return kTaken;
}

int scaling_step(Scanner& in, const Sets& sets, NumericState& state, Events* events, WorkText& out) {
  const SymbolSet& s = sets.source;
  const SymbolSet& t = sets.target;
  double factor = 1;
  std::string_view written;
  if (in.take(s.millions_scale.view())) {
    factor = 0.000001;
    written = t.millions_scale.view();
  } else if (in.take(s.thousands_scale.view())) {
    factor = 0.001;
    written = t.thousands_scale.view();
  } else if (in.at(s.exponent.view())) {
    if (state.fraction_seen) return kMalformed;
    in.take(s.exponent.view());
    state.exponent_seen = true;
    written = t.exponent.view();
  } else if (in.take(s.percent.view())) {
    factor = 100;
    written = t.percent.view();
  } else {
    return kNotMine;
  }
  state.scaling_seen = true;
  if (events && factor != 1) events->push_back({NumericProgram::Event::scale, out.size(), factor});
  out.append(written);
  return kTaken;
}

int minus_step(Scanner& in, const Sets& sets, NumericState& state, Events* events, WorkText& out) {
  if (!in.at(sets.source.minus.view())) return kNotMine;
  if (state.minus_seen) return kMalformed;
  in.take(sets.source.minus.view());
  state.minus_seen = true;
  if (events) {
    events->push_back({NumericProgram::Event::minus, out.size(), 1});
  } else {
    out.append(sets.target.minus.view());
  }
  return kTaken;
}

int numeric_loop(std::string_view text, Mode mode, WorkText& out, NumericState& state, Events* events) {
  const Sets sets = sets_for(mode);
  Scanner in(text);
  state = NumericState{};
  int result = kTaken;
  while (result == kTaken && !in.empty()) {
    if ((result = digit_group_step(in, mode, sets, state, SecondPlaceholder::none, out)) != kNotMine) continue;
    if ((result = separator_step(in, sets, out)) != kNotMine) continue;
    if ((result = currency_step(in, mode, sets, state, out)) != kNotMine) continue;
    if ((result = scaling_step(in, sets, state, events, out)) != kNotMine) continue;
    if ((result = minus_step(in, sets, state, events, out)) != kNotMine) continue;
    if ((result = fraction_bar_step(in, mode, sets, state, out)) != kNotMine) continue;
    if ((result = literal_step(in, mode, sets, out)) != kNotMine) continue;
    result = kNoStep;
  }
  return result;
}

}  // namespace

int translate_numeric(std::string_view text, Mode mode, WorkText& out, NumericState& state) {
  return numeric_loop(text, mode, out, state, nullptr);
}

NumericProgram prepare_numeric(std::string_view stored) {
  NumericProgram p;
  p.complete = numeric_loop(stored, Mode::value, p.text, p.state, &p.events) == kTaken;
  return p;
}

void format_numeric(const NumericProgram& program, double value, WorkText& out) {
  const DisplayTokens& d = display_tokens();
  double v = value;
  // The text with a minus sign wherever a minus token met a negative value.
  out.clear();
  size_t copied = 0;
  const std::string_view text = program.text.view();
  for (const NumericProgram::Event& e : program.events) {
    if (e.kind == NumericProgram::Event::scale) {
      v *= e.factor;
    } else if (v < 0) {
      out.append(text.substr(copied, e.position - copied));
      copied = e.position;
      out.append(d.minus);
      v = -v;
    }
  }
  out.append(text.substr(copied));
  if (!program.complete) return;

  const NumericState& s = program.state;
  const bool negative = v < 0;
  if (s.denominator != 0) render_fraction(v, s.denominator, d, out);
  const int exponent = s.exponent_seen ? normalise_exponent(v) : 0;
  render_number(v, negative, s.first, s.grouping, d.optional_digit, d, out);
  if (s.exponent_seen) render_exponent(exponent, d, out);
}

bool compile_numeric(std::string_view display_text, WorkText& stored) {
  NumericState state;
  return numeric_loop(display_text, Mode::compile, stored, state, nullptr) == kTaken && state.first_group_seen;
}

}  // namespace pnv::utl::format
