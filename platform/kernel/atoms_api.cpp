// The global atom table.
#include <algorithm>
#include <array>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "export_guard.h"
#include "kernel.h"

namespace {

constexpr ATOM kFirstStringAtom = MAXINTATOM;
constexpr size_t kStringAtomCount = 0x10000 - kFirstStringAtom;
constexpr size_t kMaxNameLength = 255;

struct Entry {
  std::string name;  // as first added
  DWORD references = 0;
};

// Names fold to upper case for matching.
std::string folded(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(AnsiUpperChar(static_cast<BYTE>(c)));
  return key;
}

class AtomTable {
 public:
  AtomTable() {
    for (size_t i = 0; i < kStringAtomCount; ++i) m_free.insert(m_free.end(), i);
  }

  ATOM find(std::string_view name) const {
    const auto it = m_index.find(folded(name));
    return it == m_index.end() ? 0 : to_atom(it->second);
  }

  ATOM add(std::string_view name) {
    std::string key = folded(name);
    if (const auto it = m_index.find(key); it != m_index.end()) {
      ++m_entries[it->second].references;
      return to_atom(it->second);
    }
    if (m_free.empty()) return 0;
    // The lowest free number, so that a run of adds and deletes is repeatable.
    const size_t index = *m_free.begin();
    m_free.erase(m_free.begin());
    m_entries[index] = Entry{std::string(name), 1};
    m_index.emplace(std::move(key), index);
    return to_atom(index);
  }

  bool release(ATOM atom) {
    Entry* entry = lookup(atom);
    if (entry == nullptr) return false;
    if (--entry->references == 0) {
      const size_t index = to_index(atom);
      m_index.erase(folded(entry->name));
      entry->name.clear();
      m_free.insert(index);
    }
    return true;
  }

  const std::string* name_of(ATOM atom) {
    const Entry* entry = lookup(atom);
    return entry == nullptr ? nullptr : &entry->name;
  }

 private:
  static ATOM to_atom(size_t index) { return static_cast<ATOM>(kFirstStringAtom + index); }
  static size_t to_index(ATOM atom) { return static_cast<size_t>(atom - kFirstStringAtom); }

  Entry* lookup(ATOM atom) {
    if (atom < kFirstStringAtom) return nullptr;
    Entry& entry = m_entries[to_index(atom)];
    return entry.references == 0 ? nullptr : &entry;
  }

  std::array<Entry, kStringAtomCount> m_entries;
  std::unordered_map<std::string, size_t> m_index;  // folded name -> slot
  std::set<size_t> m_free;                          // free slots, lowest first
};

// One table for the process; hosts may call from more than one thread.
std::mutex g_mutex;
AtomTable& table() {
  static AtomTable* instance = new AtomTable;  // outlives every static destructor
  return *instance;
}

// A name argument is an integer atom itself, the text "#digits", or a string.
struct Name {
  enum Kind { kInvalid, kInteger, kString } kind = kInvalid;
  ATOM integer = 0;
  std::string_view text;
};

Name integer_name(DWORD value) {
  if (value == 0 || value >= MAXINTATOM) return {};
  return {Name::kInteger, static_cast<ATOM>(value), {}};
}

Name classify(LPCSTR name) {
  if (reinterpret_cast<uintptr_t>(name) < 0x10000)
    return integer_name(static_cast<DWORD>(reinterpret_cast<uintptr_t>(name)));
  const std::string_view text(name);
  if (text.size() > 1 && text[0] == '#' && text.find_first_not_of("0123456789", 1) == std::string_view::npos) {
    DWORD value = 0;
    for (char c : text.substr(1)) {
      value = value * 10 + static_cast<DWORD>(c - '0');
      if (value >= MAXINTATOM) return {};
    }
    return integer_name(value);
  }
  if (text.empty() || text.size() > kMaxNameLength) return {};
  return {Name::kString, 0, text};
}

UINT copy_name(const std::string& name, LPSTR buffer, INT16 size) {
  const size_t length = std::min(name.size(), static_cast<size_t>(size) - 1);
  name.copy(buffer, length);
  buffer[length] = '\0';
  return static_cast<UINT>(length);
}

}  // namespace

extern "C" {

ATOM GlobalAddAtom(LPCSTR name) noexcept {
  return pnv::guarded(0, [&]() -> ATOM {
    const Name n = classify(name);
    if (n.kind != Name::kString) return n.integer;
    std::lock_guard lock(g_mutex);
    return table().add(n.text);
  });
}

ATOM GlobalFindAtom(LPCSTR name) noexcept {
  return pnv::guarded(0, [&]() -> ATOM {
    const Name n = classify(name);
    if (n.kind != Name::kString) return n.integer;
    std::lock_guard lock(g_mutex);
    return table().find(n.text);
  });
}

ATOM GlobalDeleteAtom(ATOM atom) noexcept {
  return pnv::guarded(0, [&]() -> ATOM {
    if (atom != 0 && atom < MAXINTATOM) return 0;  // integer atoms have nothing to release
    std::lock_guard lock(g_mutex);
    return table().release(atom) ? 0 : atom;
  });
}

UINT GlobalGetAtomName(ATOM atom, LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> UINT {
    if (size <= 0) return 0;
    if (atom != 0 && atom < MAXINTATOM) return copy_name("#" + std::to_string(atom), buffer, size);
    std::lock_guard lock(g_mutex);
    const std::string* name = table().name_of(atom);
    if (name == nullptr) {
      buffer[0] = '\0';
      return 0;
    }
    return copy_name(*name, buffer, size);
  });
}

}  // extern "C"
