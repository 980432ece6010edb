#include "list_box_model.h"

#include <algorithm>

namespace pnv::user::controls {

namespace {

bool prefix_matches(const std::string& item, const char* text, bool exact) {
  const size_t n = lstrlen(text);
  if (item.size() < n || (exact && item.size() != n)) return false;
  for (size_t i = 0; i < n; ++i)
    if (AnsiUpperChar(static_cast<unsigned char>(item[i])) != AnsiUpperChar(static_cast<unsigned char>(text[i])))
      return false;
  return true;
}

}  // namespace

const ListItem* ListBoxModel::item(int index) const {
  return index >= 0 && index < count() ? &m_items[static_cast<size_t>(index)] : nullptr;
}

ListItem* ListBoxModel::item(int index) {
  return index >= 0 && index < count() ? &m_items[static_cast<size_t>(index)] : nullptr;
}

int ListBoxModel::insert(int index, ListItem item) {
  if (index < -1 || index > count()) return LB_ERR;
  if (count() >= kListBoxCapacity) return LB_ERRSPACE;
  if (index == -1) index = count();
  item.selected = false;
  m_items.insert(m_items.begin() + index, std::move(item));
  after_insert(index);
  return index;
}

int ListBoxModel::insert_sorted(ListItem item, const Compare& compare) {
  if (count() >= kListBoxCapacity) return LB_ERRSPACE;
  const auto at = std::upper_bound(m_items.begin(), m_items.end(), item,
                                   [&](const ListItem& a, const ListItem& b) { return compare(a, b) < 0; });
  return insert(static_cast<int>(at - m_items.begin()), std::move(item));
}

int ListBoxModel::remove(int index) {
  if (item(index) == nullptr) return LB_ERR;
  m_items.erase(m_items.begin() + index);
  after_remove(index);
  return count();
}

void ListBoxModel::clear() {
  m_items.clear();
  m_current = LB_ERR;
  m_caret = 0;
  m_anchor = 0;
  m_top = 0;
}

void ListBoxModel::after_insert(int index) {
  if (m_current >= index) ++m_current;
  if (m_caret > index && m_caret < count()) ++m_caret;
  if (m_anchor > index) ++m_anchor;
}

void ListBoxModel::after_remove(int index) {
  if (m_current == index)
    m_current = LB_ERR;
  else if (m_current > index)
    --m_current;
  if (m_caret > index) --m_caret;
  if (m_caret >= count()) m_caret = std::max(0, count() - 1);
  if (m_anchor > index) --m_anchor;
  if (m_top >= count()) m_top = std::max(0, count() - 1);
}

int ListBoxModel::find(int start, const char* text, bool exact) const {
  const int n = count();
  if (n == 0 || text == nullptr) return LB_ERR;
  const int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    if (prefix_matches(m_items[static_cast<size_t>(i)].text, text, exact)) return i;
  }
  return LB_ERR;
}

int ListBoxModel::find_data(int start, DWORD data) const {
  const int n = count();
  if (n == 0) return LB_ERR;
  const int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    if (m_items[static_cast<size_t>(i)].data == data) return i;
  }
  return LB_ERR;
}

bool ListBoxModel::set_current(int index) {
  if (index != -1 && item(index) == nullptr) return false;
  for (ListItem& it : m_items) it.selected = false;
  m_current = index == -1 ? LB_ERR : index;
  if (index >= 0) {
    m_items[static_cast<size_t>(index)].selected = true;
    m_caret = index;
  }
  return true;
}

bool ListBoxModel::set_selected(int index, bool selected) {
  if (index == -1) {
    for (ListItem& it : m_items) it.selected = selected;
    return true;
  }
  ListItem* it = item(index);
  if (it == nullptr) return false;
  it->selected = selected;
  return true;
}

int ListBoxModel::selected_count() const {
  return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const ListItem& i) { return i.selected; }));
}

std::vector<int> ListBoxModel::selected_items() const {
  std::vector<int> out;
  for (int i = 0; i < count(); ++i)
    if (m_items[static_cast<size_t>(i)].selected) out.push_back(i);
  return out;
}

void ListBoxModel::select_range(int first, int last, bool selected) {
  if (first > last) std::swap(first, last);
  first = std::max(first, 0);
  last = std::min(last, count() - 1);
  for (int i = first; i <= last; ++i) m_items[static_cast<size_t>(i)].selected = selected;
}

bool ListBoxModel::set_caret(int index) {
  if (item(index) == nullptr) return false;
  m_caret = index;
  return true;
}

void ListBoxModel::set_top(int index, int visible_rows) {
  const int last_top = std::max(0, count() - std::max(1, visible_rows));
  m_top = std::clamp(index, 0, last_top);
}

}  // namespace pnv::user::controls
