// The items of a list box and what is selected, without any window: kept
// apart so the rules of insertion, searching and selection read (and test)
// on their own. Indexes are 16-bit signed, as the messages carry them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kernel_strings.h"
#include "user.h"

namespace pnv::user::controls {

// The most items one list holds; the next insertion answers LB_ERRSPACE.
inline constexpr int kListBoxCapacity = 32767;

struct ListItem {
  std::string text;  // empty for owner-drawn items without strings
  DWORD data = 0;
  bool selected = false;
};

enum class SelectionMode { kSingle, kMultiple, kExtended };

class ListBoxModel {
 public:
  // Orders two items for a sorted list: < 0, 0 or > 0.
  using Compare = std::function<int(const ListItem&, const ListItem&)>;

  int count() const { return static_cast<int>(m_items.size()); }
  const ListItem* item(int index) const;
  ListItem* item(int index);

  // At `index` (-1: the end); answers the index or LB_ERR / LB_ERRSPACE.
  int insert(int index, ListItem item);
  // Where `compare` puts it, after the items it equals.
  int insert_sorted(ListItem item, const Compare& compare);
  // Answers the count left, or LB_ERR.
  int remove(int index);
  void clear();

  // A case-blind prefix search (exact: the whole text) starting after
  // `start` and wrapping round; -1 searches from the top. With `by_data`,
  // items are matched by their 32-bit data instead (owner-drawn lists
  // without strings). LB_ERR when none matches.
  int find(int start, const char* text, bool exact) const;
  int find_data(int start, DWORD data) const;

  // Single selection: the selected item or LB_ERR.
  int current() const { return m_current; }
  // Selects one item alone (-1: none); false for an index out of range.
  bool set_current(int index);
  // Multiple selection.
  bool set_selected(int index, bool selected);  // -1: every item
  int selected_count() const;
  std::vector<int> selected_items() const;
  void select_range(int first, int last, bool selected);

  int caret() const { return m_caret; }
  bool set_caret(int index);
  int anchor() const { return m_anchor; }
  void set_anchor(int index) { m_anchor = index; }

  int top() const { return m_top; }
  // Keeps the top so that a full page shows when it can.
  void set_top(int index, int visible_rows);

 private:
  void after_insert(int index);
  void after_remove(int index);

  std::vector<ListItem> m_items;
  int m_current = LB_ERR;
  int m_caret = 0;
  int m_anchor = 0;
  int m_top = 0;
};

}  // namespace pnv::user::controls
