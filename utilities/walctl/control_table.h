// A caller's control table seen through its header: every word the
// operations touch is addressed from an item's base and checked against the
// table's own extent, so a table that does not match its dialog is reported
// instead of being read or written past its end.
#pragma once

#include <optional>

#include "walctl.h"

namespace pnv::utl::walctl {

// Where the words of an item live, as byte offsets from the item's base B
// (the table plus 18 bytes for every item before it).
namespace at {
constexpr int kUnitFirst = -4;  // unit list: first unit listed
constexpr int kUnitLast = -2;   // unit list: last unit listed
constexpr int kKind = 18;
constexpr int kEnableId = 20;
constexpr int kDisableId = 22;
constexpr int kValue = 24;
constexpr int kWord4 = 26;     // radio: group's first; edit: minimum; check box: remembered state
constexpr int kWord5 = 28;     // radio: group's last; edit: maximum
constexpr int kLeaveOut = 34;  // a companion is left out of greying and hiding
// A numeric edit's group state, kept in its companions' entries.
constexpr int kStepIndex = 42;
constexpr int kTyped = 44;
constexpr int kCurrent = 46;
constexpr int kThousandths = 48;
constexpr int kSpinLeaveOut = 52;
constexpr int kUnitKind = 54;
constexpr int kUnit = 60;
constexpr int kOverride = 68;
constexpr int kUnitLeaveOut = 70;
constexpr int kCaptionLeaveOut = 88;
}  // namespace at

void report_program_error(int line);
void report_inconsistent(int line);

class ControlTable {
 public:
  // The table when its header is usable (first and last non-zero, last not
  // below first); otherwise reported, and nothing.
  static std::optional<ControlTable> open(LPWALCTLTABLE table, int line);

  INT16 first() const { return m_first; }
  INT16 last() const { return m_last; }
  bool contains(int id) const { return id >= m_first && id <= m_last; }
  WORD resolution() const { return m_table->header.resolution; }
  void set_resolution(WORD value) { m_table->header.resolution = value; }

  // The word at B + offset of item id. Outside the table it reads 0 and
  // takes writes into a scratch word, so callers that checked their items
  // beforehand never see it.
  WORD& word(int id, int offset);
  WORD kind(int id) { return word(id, at::kKind); }
  // A numeric edit whose whole group of four lies inside the table.
  bool is_numeric_edit(int id);

 private:
  explicit ControlTable(LPWALCTLTABLE table);
  LPWALCTLTABLE m_table;
  INT16 m_first, m_last;
  WORD m_scratch = 0;
};

// The item's window, or 0 (reported) when the dialog has none.
HWND item_window(HWND dialog, int id, int line);

}  // namespace pnv::utl::walctl
