// Reading, editing and writing back a settings file's lines.
#include "profile_document.h"

#include <algorithm>

#include "drive_map.h"

namespace pnv::kernel {
namespace {

constexpr std::string_view kNewLine = "\r\n";

bool has_zero_byte(std::string_view text) { return text.find('\0') != std::string_view::npos; }

struct Classified {
  enum Kind { kOther, kHeader, kEntry } kind = kOther;
  std::string_view name;
  std::string_view value;
};

// A value in a matching pair of quotes loses the pair: that is how a file
// gives a value blanks at its ends, or quotes of its own by doubling them.
std::string_view unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// A header is "[name]" (text after the bracket is ignored), an entry is
// "key=value"; comments, blank lines and anything else are kept but mean
// nothing. Names holding a zero byte could never be asked for, so such lines
// mean nothing either.
Classified classify(std::string_view text) {
  const std::string_view line = trim_profile_blanks(text);
  if (line.empty() || line[0] == ';') return {};
  if (line[0] == '[') {
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return {};
    const std::string_view name = trim_profile_blanks(line.substr(1, close - 1));
    if (has_zero_byte(name)) return {};
    return {Classified::kHeader, name, {}};
  }
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = trim_profile_blanks(line.substr(0, equals));
  if (key.empty() || has_zero_byte(key)) return {};
  std::string_view value = trim_profile_blanks(line.substr(equals + 1));
  value = value.substr(0, value.find('\0'));  // callers get C strings
  return {Classified::kEntry, key, unquoted(value)};
}

uint64_t entry_number(size_t section, size_t entry) { return (uint64_t{section} << 32) | entry; }

std::string entry_line(std::string_view key, std::string_view value) {
  std::string text(key);
  text += '=';
  text += value;
  return text;
}

}  // namespace

std::string_view trim_profile_blanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

ProfileDocument ProfileDocument::parse(std::string_view bytes) {
  ProfileDocument doc;
  while (!bytes.empty()) {
    const size_t newline = bytes.find('\n');
    Line line;
    if (newline == std::string_view::npos) {
      line.text = std::string(bytes);
      bytes = {};
    } else {
      const bool crlf = newline > 0 && bytes[newline - 1] == '\r';
      line.text = std::string(bytes.substr(0, crlf ? newline - 1 : newline));
      line.end = crlf ? "\r\n" : "\n";
      bytes.remove_prefix(newline + 1);
    }
    doc.m_lines.push_back(std::move(line));
  }
  doc.reindex();
  return doc;
}

void ProfileDocument::reindex() {
  m_sections.clear();
  size_t entries = 0;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const Classified c = classify(m_lines[i].text);
    if (c.kind == Classified::kHeader) {
      if (!m_sections.empty()) m_sections.back().end = i;
      m_sections.push_back(Section{i, m_lines.size(), std::string(c.name), {}, false});
    } else if (c.kind == Classified::kEntry && !m_sections.empty()) {
      m_sections.back().entries.push_back(Entry{i, std::string(c.name), std::string(c.value), false});
      ++entries;
    }
  }
  // Only the first of several sections (or keys of a section) of one name
  // is ever found or listed.
  m_section_by_name.reset(m_sections.size());
  m_entry_by_key.reset(entries);
  for (size_t s = 0; s < m_sections.size(); ++s) {
    Section& section = m_sections[s];
    section.first_of_name = m_section_by_name.insert(folded_name_hash(section.name), s, [&](uint64_t other) {
      return dos_names_equal(m_sections[other].name, section.name);
    });
    for (size_t e = 0; e < section.entries.size(); ++e) {
      Entry& entry = section.entries[e];
      entry.first_of_key =
          m_entry_by_key.insert(folded_name_hash(entry.key, s), entry_number(s, e), [&](uint64_t other) {
            return other >> 32 == s && dos_names_equal(section.entries[other & 0xFFFFFFFFu].key, entry.key);
          });
    }
  }
}

const ProfileDocument::Section* ProfileDocument::find_section(std::string_view name) const {
  const std::optional<uint64_t> s = m_section_by_name.find(
      folded_name_hash(name), [&](uint64_t other) { return dos_names_equal(m_sections[other].name, name); });
  return s ? &m_sections[*s] : nullptr;
}

const ProfileDocument::Entry* ProfileDocument::find_entry(const Section& section, std::string_view key) const {
  const auto s = static_cast<size_t>(&section - m_sections.data());
  const std::optional<uint64_t> e = m_entry_by_key.find(folded_name_hash(key, s), [&](uint64_t other) {
    return other >> 32 == s && dos_names_equal(section.entries[other & 0xFFFFFFFFu].key, key);
  });
  return e ? &section.entries[*e & 0xFFFFFFFFu] : nullptr;
}

std::optional<std::string_view> ProfileDocument::value(std::string_view section, std::string_view key) const {
  const Section* s = find_section(section);
  if (!s) return std::nullopt;
  const Entry* e = find_entry(*s, key);
  if (!e) return std::nullopt;
  return std::string_view(e->value);
}

std::optional<std::vector<std::string_view>> ProfileDocument::keys(std::string_view section) const {
  const Section* s = find_section(section);
  if (!s) return std::nullopt;
  std::vector<std::string_view> out;
  for (const Entry& e : s->entries)
    if (e.first_of_key) out.push_back(e.key);
  return out;
}

std::vector<std::string_view> ProfileDocument::section_names() const {
  std::vector<std::string_view> out;
  for (const Section& s : m_sections) {
    // "[]" is a section, but an empty name would end the list.
    if (s.first_of_name && !s.name.empty()) out.push_back(s.name);
  }
  return out;
}

void ProfileDocument::insert_line(size_t at, std::string text) {
  // The line before a new one must end, or the two would run together.
  if (at > 0 && m_lines[at - 1].end.empty()) m_lines[at - 1].end = kNewLine;
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), std::string(kNewLine)});
}

// One pass over the lines however many are dropped, so that removing a key
// or section written thousands of times costs no more than one write.
void ProfileDocument::erase_lines(const std::vector<bool>& drop) {
  size_t kept = 0;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    if (drop[i]) continue;
    if (kept != i) m_lines[kept] = std::move(m_lines[i]);
    ++kept;
  }
  m_lines.resize(kept);
}

bool ProfileDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  const Section* s = find_section(section);
  if (!s) {
    if (!m_lines.empty() && !trim_profile_blanks(m_lines.back().text).empty()) insert_line(m_lines.size(), "");
    insert_line(m_lines.size(), "[" + std::string(section) + "]");
    insert_line(m_lines.size(), entry_line(key, value));
    reindex();
    return true;
  }
  if (const Entry* e = find_entry(*s, key)) {
    std::string text = entry_line(key, value);
    if (m_lines[e->line].text == text) return false;
    m_lines[e->line].text = std::move(text);
    reindex();
    return true;
  }
  const size_t after = s->entries.empty() ? s->header + 1 : s->entries.back().line + 1;
  insert_line(after, entry_line(key, value));
  reindex();
  return true;
}

bool ProfileDocument::remove_key(std::string_view section, std::string_view key) {
  const Section* s = find_section(section);
  if (!s) return false;
  bool changed = false;
  std::vector<bool> drop(m_lines.size(), false);
  // Every line of that key goes, so that no later duplicate shows through.
  for (const Entry& e : s->entries) {
    if (!dos_names_equal(e.key, key)) continue;
    drop[e.line] = true;
    changed = true;
  }
  if (!changed) return false;
  erase_lines(drop);
  reindex();
  return true;
}

bool ProfileDocument::remove_section(std::string_view section) {
  bool changed = false;
  std::vector<bool> drop(m_lines.size(), false);
  for (const Section& s : m_sections) {
    if (!dos_names_equal(s.name, section)) continue;
    std::fill(drop.begin() + static_cast<std::ptrdiff_t>(s.header), drop.begin() + static_cast<std::ptrdiff_t>(s.end),
              true);
    changed = true;
  }
  if (!changed) return false;
  erase_lines(drop);
  reindex();
  return true;
}

std::string ProfileDocument::serialize() const {
  std::string out;
  for (const Line& line : m_lines) {
    out += line.text;
    out += line.end;
  }
  return out;
}

}  // namespace pnv::kernel
