#include "format_value.h"

#include "datetime_text.h"
#include "double_text.h"
#include "format_cache.h"
#include "format_guard.h"
#include "format_table.h"
#include "text_copy.h"

namespace pnv::utl::format {

bool format_into(const FMTRECORD* record, WORD id, const FormatValue& value, WorkText& out) {
  out.clear();
  if (!record || record->wLength <= 1) return false;
  const PreparedFormat* p = prepared_format(id, kind_of(*record));
  if (p == nullptr) return false;
  switch (p->kind) {
    case FMT_KIND_NUMERIC:
      format_numeric(p->numeric, value.number, out);
      return true;
    case FMT_KIND_LINEAR:
      format_linear(p->linear, value.number, out);
      return true;
    case FMT_KIND_DATETIME:
      return format_datetime(p->datetime, value.number, out);
    default:
      format_general(p->general, value.text, out);
      return true;
  }
}

namespace {

WORD deliver(bool ok, const WorkText& out, LPSTR destination, WORD size) {
  if (!ok) return 0;
  copy_to_destination(out.view(), destination, size);
  return static_cast<WORD>(out.size());
}

void clear_destination(LPSTR destination, WORD size) {
  if (destination != nullptr && size != 0) destination[0] = '\0';
}

// Formats of no known kind are formatted as General.
bool is_general(const FMTRECORD* record) {
  if (!record) return false;
  const WORD kind = kind_of(*record);
  return kind != FMT_KIND_NUMERIC && kind != FMT_KIND_LINEAR && kind != FMT_KIND_DATETIME;
}

// The record of id, or null: fetched into storage of the caller's, which
// costs less than a record copied out once more.
const FMTRECORD* record_of(HFMTTABLE table, WORD id, FMTRECORD& storage) {
  return fetch_record(table, id, storage) ? &storage : nullptr;
}

}  // namespace

}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API WORD FMTFORMATDOUBLE(HFMTTABLE table, const double FAR* value, FMTID id, LPSTR destination, WORD size) {
  clear_destination(destination, size);
  if (value == nullptr) return 0;
  return guarded<WORD>(0, [&] {
    FMTRECORD storage;
    const FMTRECORD* record = record_of(table, id, storage);
    FormatValue v{*value, {}};
    WorkText text;
    if (is_general(record)) {
      double_to_text(*value, text);
      v.text = text.view();
    }
    WorkText out;
    return deliver(format_into(record, id, v, out), out, destination, size);
  });
}

PNV_API WORD FMTFORMATSTRING(HFMTTABLE table, LPCSTR value, FMTID id, LPSTR destination, WORD size, WORD unused) {
  (void)unused;
  clear_destination(destination, size);
  if (value == nullptr) return 0;
  return guarded<WORD>(0, [&] {
    std::string_view text(value, strnlen(value, 0xFFFF));
    const std::string_view quote = display_set().quote.view();
    if (!quote.empty() && text.substr(0, quote.size()) == quote) text.remove_prefix(quote.size());
    FMTRECORD storage;
    const FMTRECORD* record = record_of(table, id, storage);
    if (!record) return WORD{0};
    if (!is_general(record)) {
      copy_to_destination(text, destination, size);
      return static_cast<WORD>(text.size());
    }
    WorkText out;
    return deliver(format_into(record, id, FormatValue{0, text}, out), out, destination, size);
  });
}

PNV_API WORD FMTFORMATDATETIME(HFMTTABLE table, const double FAR* date_value, FMTID id, LPSTR destination, WORD size) {
  clear_destination(destination, size);
  if (date_value == nullptr) return 0;
  return guarded<WORD>(0, [&] {
    FMTRECORD storage;
    const FMTRECORD* record = record_of(table, id, storage);
    WorkText out;
    if (is_general(record)) {
      date_time_text(*date_value, out);
      return deliver(true, out, destination, size);
    }
    return deliver(format_into(record, id, FormatValue{*date_value, {}}, out), out, destination, size);
  });
}

PNV_API WORD FMTGETFORMATSAMPLE(HFMTTABLE table, FMTID id, LPSTR destination, WORD size) {
  const double sample = FMT_SAMPLE_VALUE;
  return FMTFORMATDOUBLE(table, &sample, id, destination, size);
}

}  // extern "C"
