// Names as the open and save dialogs read and write them: the filter list,
// pattern lists, DOS name rules, absolute paths over the current drive and
// directories, and the parts of a chosen name. Nothing here touches a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wintypes.h"

namespace pnv::commdlg {

struct FilterPair {
  std::string description;
  std::string patterns;  // "*.txt;*.doc"
};

// Pairs of zero-terminated strings, ended by an empty description. A pair
// whose pattern is missing ends the list.
std::vector<FilterPair> read_filters(LPCSTR filters);

std::string lower(std::string_view text);
std::string trim(std::string_view text);
bool has_wildcard(std::string_view text);

// The entries of a pattern list, split at ';', trimmed; empty ones dropped.
std::vector<std::string> split_patterns(std::string_view list);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

// One name of a path (no drive, no backslash): at most 8 characters, then
// optionally a dot and at most 3, only characters DOS allows. Patterns may
// also hold '*' and '?'.
bool is_valid_name(std::string_view name, bool allow_wildcards);

// The full DOS path of a name typed relative to the current drive and
// directory ("x.txt", "..\x", "\x", "d:x", "d:\x"), with "." and ".."
// resolved, lower case; nothing when its drive does not exist.
std::optional<std::string> absolute_path(std::string_view typed);

// Where the name part of a path starts (after the last '\' or ':').
size_t name_offset(std::string_view path);
// The offset of an extension in a name starting at offset: after its last
// dot; the path's length when the name has no dot; 0 when it ends in a dot.
UINT extension_offset(std::string_view path, size_t offset);

// The directory and name parts of a full path ("c:\a\b.txt" -> "c:\a", "b.txt";
// "c:\b.txt" -> "c:\", "b.txt").
struct SplitPath {
  std::string directory;
  std::string name;
};
SplitPath split_path(std::string_view path);
std::string append_name(std::string_view directory, std::string_view name);

// At most three characters of the default extension go onto a name that
// has none; a name with a dot keeps it.
std::string with_default_extension(std::string_view name, LPCSTR default_extension);

// Bounded copy: at most size - 1 characters and a terminator.
void copy_bounded(char* out, size_t size, std::string_view text);

}  // namespace pnv::commdlg
