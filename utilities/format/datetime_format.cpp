#include "datetime_format.h"

#include <charconv>

#include "foundation/library_instance.h"
#include "pnvutl40_ids.h"

namespace pnv::utl::format {

namespace {

using Kind = DateProgram::Field;

// The 38 names of months and weekdays, taken from the string table.
class CalendarNames {
 public:
  std::string_view get(UINT id) {
    if (m_generation != symbols_generation()) load();
    for (int r = 0; r < 4; ++r) {
      const UINT first = kRanges[r].first;
      if (id >= first && id < first + kRanges[r].count) return m_views[kRanges[r].index + (id - first)];
    }
    return {};
  }

 private:
  struct Range {
    UINT first, count, index;
  };
  static constexpr Range kRanges[4] = {{IDS_FMT_MONTH_SHORT, 12, 0},
                                       {IDS_FMT_MONTH_LONG, 12, 12},
                                       {IDS_FMT_WEEKDAY_SHORT, 7, 24},
                                       {IDS_FMT_WEEKDAY_LONG, 7, 31}};
  void load() {
    for (const Range& r : kRanges) {
      for (UINT i = 0; i < r.count; ++i) {
        m_names[r.index + i].set(UtlLoadText1(r.first + i));
        m_views[r.index + i] = m_names[r.index + i].view();
      }
    }
    m_generation = symbols_generation();
  }
  pnv::utl::format::Field<32> m_names[38];
  std::string_view m_views[38];  // measured once, not on every use
  DWORD m_generation = 0;
};

// Where a translation writes: a text, and for values the pieces that a
// value fills in.
struct DateWriter {
  WorkText& out;
  DateProgram* program;  // null for compile and display
  void text(std::string_view s) { out.append(s); }
  void field(Kind f, int run) {
    if (program) program->pieces.push_back({f, static_cast<uint8_t>(run), static_cast<uint16_t>(out.size())});
  }
};

// A run of one letter token: 0 when absent, -1 when longer than allowed.
int take_run(Scanner& in, std::string_view letter, int max_run) {
  int run = 0;
  while (in.take(letter)) ++run;
  return run > max_run ? -1 : run;
}

int run_step(Scanner& in, std::string_view source, std::string_view target, int max_run, Kind f, Mode mode,
             DateWriter& w, bool& seen) {
  const int run = take_run(in, source, max_run);
  if (run == 0) return kNotMine;
  if (run < 0) return kMalformed;
  seen = true;
  if (mode == Mode::value) {
    w.field(f, run);
  } else {
    for (int i = 0; i < run; ++i) w.text(target);
  }
  return kTaken;
}

int date_separator_step(Scanner& in, const Sets& sets, DateWriter& w) {
  if (!in.take(sets.source.date_sep.view())) return kNotMine;
  if (in.at(sets.source.date_sep.view())) return kMalformed;
  w.text(sets.target.date_sep.view());
  return kTaken;
}

int time_separator_step(Scanner& in, DateWriter& w) {
  if (!in.take(":")) return kNotMine;
  w.text(":");
  return kTaken;
}

int marker_step(Scanner& in, Mode mode, const Sets& sets, DateWriter& w, bool& seen) {
  const bool lower = in.take(sets.source.am_lower.view());
  if (!lower && !in.take(sets.source.am_upper.view())) return kNotMine;
  seen = true;
  if (mode == Mode::value) {
    w.field(lower ? Kind::marker_lower : Kind::marker_upper, 1);
  } else {
    w.text(lower ? sets.target.am_lower.view() : sets.target.am_upper.view());
  }
  return kTaken;
}

// The steps in the order of the compile and the display conversion.
int format_order_loop(Scanner& in, Mode mode, const Sets& sets, DateWriter& w, bool& seen) {
  const SymbolSet& s = sets.source;
  const SymbolSet& t = sets.target;
  int r = kTaken;
  while (r == kTaken && !in.empty()) {
    if ((r = separator_step(in, sets, w.out)) != kNotMine) continue;
    if ((r = run_step(in, s.year.view(), t.year.view(), 4, Kind::year, mode, w, seen)) != kNotMine) continue;
    if ((r = run_step(in, s.month.view(), t.month.view(), 4, Kind::month, mode, w, seen)) != kNotMine) continue;
    if ((r = run_step(in, s.day.view(), t.day.view(), 4, Kind::day, mode, w, seen)) != kNotMine) continue;
    if (mode == Mode::value) {
      if ((r = time_separator_step(in, w)) != kNotMine) continue;
    } else {
      if ((r = date_separator_step(in, sets, w)) != kNotMine) continue;
    }
    if ((r = run_step(in, s.hour.view(), t.hour.view(), 2, Kind::hour, mode, w, seen)) != kNotMine) continue;
    if ((r = run_step(in, s.minute.view(), t.minute.view(), 2, Kind::minute, mode, w, seen)) != kNotMine) continue;
    if ((r = run_step(in, s.second.view(), t.second.view(), 2, Kind::second, mode, w, seen)) != kNotMine) continue;
    if (mode == Mode::value) {
      if ((r = date_separator_step(in, sets, w)) != kNotMine) continue;
    } else {
      if ((r = time_separator_step(in, w)) != kNotMine) continue;
    }
    if ((r = marker_step(in, mode, sets, w, seen)) != kNotMine) continue;
    if ((r = literal_step(in, mode, sets, w.out)) != kNotMine) continue;
    r = kNoStep;
  }
  return r;
}

void append_number(BoundedText& out, int value, int min_digits) {
  if (value >= 0 && value < 100) {
    // Days, months, hours, minutes and seconds: one or two digits.
    const char digits[2] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    const bool both = value >= 10 || min_digits >= 2;
    out.append(std::string_view(both ? digits : digits + 1, both ? 2 : 1));
    return;
  }
  if (value >= 100 && value < 10000) {
    // Years of three and four digits.
    char digits[4];
    const size_t n = value >= 1000 ? 4 : 3;
    for (size_t i = n; i-- > 0; value /= 10) digits[i] = static_cast<char>('0' + value % 10);
    out.append(std::string_view(digits, n));
    return;
  }
  char buffer[16];
  char* p = buffer;
  if (value < 0) {
    *p++ = '-';
    value = -value;
  }
  if (min_digits >= 2 && value < 10) *p++ = '0';
  p = std::to_chars(p, buffer + sizeof buffer, value).ptr;
  out.append(std::string_view(buffer, static_cast<size_t>(p - buffer)));
}

// The month and weekday names, loaded once for each change of the symbols.
std::string_view calendar_name(UINT id) {
  static CalendarNames names;
  return names.get(id);
}

void write_field(const DateProgram::Piece& piece, const DateFields& f, int hour, bool afternoon, BoundedText& out) {
  const SymbolSet& d = display_set();
  switch (piece.field) {
    case Kind::year:
      if (piece.run == 2) append_number(out, f.year % 100, 2);
      if (piece.run == 4) append_number(out, f.year, 2);
      break;
    case Kind::month:
      if (piece.run <= 2) append_number(out, f.month, piece.run);
      if (piece.run >= 3 && f.month >= 1 && f.month <= 12) {
        out.append(calendar_name((piece.run == 3 ? IDS_FMT_MONTH_SHORT : IDS_FMT_MONTH_LONG) + f.month - 1));
      }
      break;
    case Kind::day:
      if (piece.run <= 2) {
        append_number(out, f.day, piece.run);
      } else {
        const int weekday = weekday_of(f);
        out.append(calendar_name((piece.run == 3 ? IDS_FMT_WEEKDAY_SHORT : IDS_FMT_WEEKDAY_LONG) + weekday - 1));
      }
      break;
    case Kind::hour:
      append_number(out, hour, piece.run);
      break;
    case Kind::minute:
      append_number(out, f.minute, piece.run);
      break;
    case Kind::second:
      append_number(out, f.second, piece.run);
      break;
    case Kind::marker_lower:
      out.append(afternoon ? d.pm_lower.view() : d.am_lower.view());
      break;
    case Kind::marker_upper:
      out.append(afternoon ? d.pm_upper.view() : d.am_upper.view());
      break;
  }
}

}  // namespace

bool compile_datetime(std::string_view display_text, WorkText& stored) {
  const Sets sets = sets_for(Mode::compile);
  Scanner in(display_text);
  DateWriter w{stored, nullptr};
  bool seen = false;
  return format_order_loop(in, Mode::compile, sets, w, seen) == kTaken && seen;
}

void translate_datetime(std::string_view stored, WorkText& out) {
  const Sets sets = sets_for(Mode::display);
  Scanner in(stored);
  DateWriter w{out, nullptr};
  bool seen = false;
  format_order_loop(in, Mode::display, sets, w, seen);
}

DateProgram prepare_datetime(std::string_view stored) {
  DateProgram p;
  const Sets sets = sets_for(Mode::value);
  Scanner in(stored);
  DateWriter w{p.text, &p};
  bool seen = false;
  p.valid = format_order_loop(in, Mode::value, sets, w, seen) == kTaken;
  for (const DateProgram::Piece& piece : p.pieces) {
    if (piece.field == Kind::marker_lower || piece.field == Kind::marker_upper) p.twelve_hour = true;
  }
  return p;
}

bool format_datetime(const DateProgram& program, double value, WorkText& out) {
  out.clear();
  if (!program.valid) return false;
  DateFields f;
  if (!unpack_date(value, f)) return false;
  int hour = f.hour;
  bool afternoon = false;
  if (program.twelve_hour) {
    if (hour >= 12) {
      afternoon = true;
      hour -= 12;
    }
    if (hour == 0) hour = 12;
  }
  const std::string_view text = program.text.view();
  BoundedText written;
  size_t copied = 0;
  for (const DateProgram::Piece& piece : program.pieces) {
    written.append(text.substr(copied, piece.position - copied));
    copied = piece.position;
    write_field(piece, f, hour, afternoon, written);
  }
  written.append(text.substr(copied));
  out.append(written.view());
  return true;
}

}  // namespace pnv::utl::format
