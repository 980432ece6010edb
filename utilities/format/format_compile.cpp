// Compiling display texts into stored formats, the built-in formats and the
// display form of a stored format.
#include <string>

#include "datetime_format.h"
#include "format_cache.h"
#include "format_guard.h"
#include "format_ids.h"
#include "format_table.h"
#include "foundation/library_instance.h"
#include "general.h"
#include "kernel_profile.h"
#include "linear.h"
#include "numeric.h"
#include "pnvutl40_ids.h"
#include "text_copy.h"

namespace pnv::utl::format {

namespace {

constexpr UINT kShortDateKey = 11;
constexpr UINT kLongDateKey = 12;
constexpr int kLinearDefaults = 10;
constexpr int kNumericDefaults = 9;

// The kinds in the order they are offered a display text.
WORD compile(HFMTTABLE table, const char* display_text) {
  const std::string_view text = trimmed_format_text(display_text);
  struct Compiler {
    WORD kind;
    bool (*run)(std::string_view, WorkText&);
  };
  static constexpr Compiler kCompilers[] = {{FMT_KIND_DATETIME, compile_datetime},
                                            {FMT_KIND_NUMERIC, compile_numeric},
                                            {FMT_KIND_LINEAR, compile_linear},
                                            {FMT_KIND_GENERAL, compile_general}};
  for (const Compiler& c : kCompilers) {
    WorkText stored;
    if (c.run(text, stored)) return add_stored_format(table, c.kind, stored.view(), false);
  }
  return 0;
}

WORD general_format(HFMTTABLE table) {
  WorkText stored;
  const std::string word(neutral_set().general.view());
  if (!compile_general(word, stored)) return 0;
  return add_stored_format(table, FMT_KIND_GENERAL, stored.view(), false);
}

// Compiles an "Intl" date setting and makes it a built-in format with the
// given order number.
bool add_intl_date(HFMTTABLE table, UINT key, UINT fallback, WORD order) {
  char text[80] = {};
  const std::string def = UtlLoadText3(fallback);
  GetProfileString(UtlLoadText1(IDS_FMT_INTL_SECTION), UtlLoadText2(IDS_FMT_INTL_KEYS + key), def.c_str(), text,
                   sizeof text);
  const WORD id = compile(table, text);
  if (id == 0) return false;
  set_order(table, id, order, true);
  return true;
}

void add_builtins(HFMTTABLE table, WORD kind, UINT first, int count) {
  for (int i = 0; i < count; ++i) {
    const std::string stored = UtlLoadText1(first + static_cast<UINT>(i));
    add_stored_format(table, kind, stored, true);
  }
}

bool add_defaults(HFMTTABLE table, WORD kind) {
  switch (kind) {
    case 0:
      for (WORD k = FMT_KIND_GENERAL; k <= FMT_KIND_NUMERIC; ++k) {
        if (!add_defaults(table, k)) return false;
      }
      return true;
    case FMT_KIND_GENERAL: {
      const WORD id = general_format(table);
      if (id == 0) return false;
      set_order(table, id, 0, true);
      return true;
    }
    case FMT_KIND_DATETIME:
      return add_intl_date(table, kShortDateKey, IDS_FMT_SHORT_DATE_DEFAULT, 0) &&
             add_intl_date(table, kLongDateKey, IDS_FMT_LONG_DATE_DEFAULT, 1);
    case FMT_KIND_LINEAR:
      add_builtins(table, FMT_KIND_LINEAR, IDS_FMT_LINEAR_DEFAULTS, kLinearDefaults);
      return true;
    case FMT_KIND_NUMERIC:
      add_builtins(table, FMT_KIND_NUMERIC, IDS_FMT_NUMERIC_DEFAULTS, kNumericDefaults);
      return true;
    default:
      return false;
  }
}

// The display form of a stored text of a kind.
void display_form(std::string_view stored, WORD kind, WorkText& out) {
  NumericState state;
  switch (kind) {
    case FMT_KIND_NUMERIC:
      translate_numeric(stored, Mode::display, out, state);
      break;
    case FMT_KIND_LINEAR:
      translate_linear(stored, Mode::display, out, state);
      break;
    case FMT_KIND_DATETIME:
      translate_datetime(stored, out);
      break;
    default:
      translate_general(stored, out);
      break;
  }
}

}  // namespace

}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API FMTID FMTLOADFORMATSTRING(HFMTTABLE table, LPCSTR display_text) {
  if (table == 0 || display_text == nullptr) return 0;
  return guarded<FMTID>(0, [&] { return compile(table, display_text); });
}

PNV_API FMTID FMTGETDEFAULTGENERALFORMAT(HFMTTABLE table) {
  if (table == 0) return 0;
  return guarded<FMTID>(0, [&] { return general_format(table); });
}

PNV_API WORD FMTADDDEFAULTFORMATS(HFMTTABLE table, WORD kind) {
  if (table == 0) return 0;
  return guarded<WORD>(0, [&] { return WORD{add_defaults(table, kind) ? WORD{1} : WORD{0}}; });
}

PNV_API WORD FMTGETINTERNATIONALFORMATSTRING(HFMTTABLE table, FMTID id, LPSTR destination, WORD size) {
  const std::optional<FMTRECORD> record = find_record(table, id);
  if (!record) return 0;
  WorkText out;
  display_form(format_text_of(id), kind_of(*record), out);
  copy_to_destination(out.view(), destination, size);
  return record->wLength;
}

PNV_API double FMTGETLINEARFORMATFACTOR(HFMTTABLE table, FMTID id) {
  const std::optional<FMTRECORD> record = find_record(table, id);
  if (!record || kind_of(*record) != FMT_KIND_LINEAR || record->wLength <= 1) return 1.0;
  WorkText out;
  NumericState state;
  translate_linear(format_text_of(id), Mode::display, out, state);
  return units_per_inch(last_unit(state));
}

}  // extern "C"
