// A settings file in memory: its lines as they were read, and an index of
// sections and keys over them, so that a write changes only the lines it
// must and keeps comments, blank lines and odd lines as they were. Names are
// hashed without regard to case, so that a lookup or a listing costs the
// same for a file of a hundred thousand sections as for one of ten.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile_index.h"

namespace pnv::kernel {

class ProfileDocument {
 public:
  static ProfileDocument parse(std::string_view bytes);

  // The value of a key of the first section of that name; nullopt when
  // either is absent.
  std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
  // The section's keys in file order, each once; nullopt without the section.
  std::optional<std::vector<std::string_view>> keys(std::string_view section) const;
  // Every section's name in file order, each once; an empty name cannot be
  // listed and is left out.
  std::vector<std::string_view> section_names() const;

  // Edits answer whether anything changed.
  bool set(std::string_view section, std::string_view key, std::string_view value);
  bool remove_key(std::string_view section, std::string_view key);
  bool remove_section(std::string_view section);

  std::string serialize() const;

 private:
  struct Line {
    std::string text;
    std::string end;  // "\r\n", "\n" or "" for a last line without one
  };
  struct Entry {
    size_t line;
    std::string key;
    std::string value;
    bool first_of_key;  // no earlier entry of its section has that key
  };
  struct Section {
    size_t header;
    size_t end;  // one past its last line
    std::string name;
    std::vector<Entry> entries;
    bool first_of_name;  // no earlier section has that name
  };

  void reindex();
  const Section* find_section(std::string_view name) const;
  const Entry* find_entry(const Section& section, std::string_view key) const;
  void insert_line(size_t at, std::string text);
  void erase_lines(const std::vector<bool>& drop);

  std::vector<Line> m_lines;
  std::vector<Section> m_sections;
  // The first section of each name, and the first entry of each key in its
  // section (filed as section << 32 | entry).
  ProfileIndex m_section_by_name;
  ProfileIndex m_entry_by_key;
};

// Trims spaces and tabs on both sides.
std::string_view trim_profile_blanks(std::string_view text);

}  // namespace pnv::kernel
