#include "control_table.h"

#include "foundation/fatal_report.h"

namespace pnv::utl::walctl {

namespace {
constexpr const char* kModule = "walctl";
constexpr int kWordsPerEntry = 9;
}  // namespace

void report_program_error(int line) { report_fatal(UIMSG_COND_BAD_ARGUMENT, kModule, line, false); }
void report_inconsistent(int line) { report_fatal(UIMSG_COND_INCONSISTENT, kModule, line, false); }

ControlTable::ControlTable(LPWALCTLTABLE table)
    : m_table(table),
      m_first(static_cast<INT16>(table->header.first)),
      m_last(static_cast<INT16>(table->header.last)) {}

std::optional<ControlTable> ControlTable::open(LPWALCTLTABLE table, int line) {
  if (!table) {
    report_program_error(line);
    return std::nullopt;
  }
  const auto first = static_cast<INT16>(table->header.first);
  const auto last = static_cast<INT16>(table->header.last);
  if (first <= 0 || last <= 0 || last < first) {
    report_program_error(line);
    return std::nullopt;
  }
  return ControlTable(table);
}

WORD& ControlTable::word(int id, int offset) {
  const long byte = 18L * (id - m_first) + offset;
  const long words = static_cast<long>(kWordsPerEntry) * (m_last - m_first + 2);
  if (byte < 0 || byte % 2 != 0 || byte / 2 >= words) {
    m_scratch = 0;
    return m_scratch;
  }
  return reinterpret_cast<WORD*>(m_table)[byte / 2];
}

bool ControlTable::is_numeric_edit(int id) { return contains(id) && id + 3 <= m_last && kind(id) == WCTL_KIND_NUMEDIT; }

HWND item_window(HWND dialog, int id, int line) {
  HWND window = GetDlgItem(dialog, id);
  if (!window) report_program_error(line);
  return window;
}

}  // namespace pnv::utl::walctl
