#include "file_names.h"

#include <cstring>

#include "dos.h"

namespace pnv::commdlg {
namespace {

constexpr std::string_view kForbidden = "\"+,/:;<=>[\\]| ";
constexpr size_t kPathBuffer = 260;

bool is_name_char(char c, bool allow_wildcards) {
  const auto u = static_cast<unsigned char>(c);
  if (u < 0x20) return false;
  if (c == '*' || c == '?') return allow_wildcards;
  return kForbidden.find(c) == std::string_view::npos;
}

std::optional<std::string> current_directory_of(int drive) {
  char buffer[kPathBuffer];
  if (_getdcwd(static_cast<INT16>(drive), buffer, sizeof buffer) == nullptr) return std::nullopt;
  return std::string(buffer);
}

}  // namespace

std::vector<FilterPair> read_filters(LPCSTR filters) {
  std::vector<FilterPair> pairs;
  if (filters == nullptr) return pairs;
  const char* at = filters;
  while (*at != '\0') {
    FilterPair pair;
    pair.description = at;
    at += pair.description.size() + 1;
    if (*at == '\0') break;
    pair.patterns = at;
    at += pair.patterns.size() + 1;
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool has_wildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::vector<std::string> split_patterns(std::string_view list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t end = std::min(list.find(';', start), list.size());
    std::string entry = trim(list.substr(start, end - start));
    if (!entry.empty()) out.push_back(std::move(entry));
    start = end + 1;
  }
  return out;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) out += separator;
    out += parts[i];
  }
  return out;
}

bool is_valid_name(std::string_view name, bool allow_wildcards) {
  if (name.empty()) return false;
  if (name == "." || name == "..") return !allow_wildcards;
  const size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.size() > 8 || extension.size() > 3) return false;
  if (base.empty() && !allow_wildcards) return false;
  if (extension.find('.') != std::string_view::npos) return false;
  for (char c : name.substr(0, dot))
    if (!is_name_char(c, allow_wildcards)) return false;
  for (char c : extension)
    if (!is_name_char(c, allow_wildcards)) return false;
  return true;
}

std::optional<std::string> absolute_path(std::string_view typed) {
  std::string text(typed);
  for (char& c : text)
    if (c == '/') c = '\\';
  int drive = _getdrive();
  if (text.size() >= 2 && text[1] == ':') {
    const char letter = lower(text.substr(0, 1))[0];
    if (letter < 'a' || letter > 'z') return std::nullopt;
    drive = letter - 'a' + 1;
    text.erase(0, 2);
  }
  const std::optional<std::string> current = current_directory_of(drive);
  if (!current) return std::nullopt;
  std::string base = text.starts_with('\\') ? current->substr(0, 2) : *current;
  std::vector<std::string> parts;
  // Components of the base and the typed text, "." and ".." resolved; ".."
  // stops at the root as it does on DOS.
  const std::string joined = base.substr(2) + "\\" + text;
  size_t start = 0;
  while (start <= joined.size()) {
    const size_t end = std::min(joined.find('\\', start), joined.size());
    const std::string part = joined.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out = lower(base.substr(0, 2)) + "\\" + lower(join(parts, "\\"));
  return out;
}

size_t name_offset(std::string_view path) {
  const size_t cut = path.find_last_of("\\:");
  return cut == std::string_view::npos ? 0 : cut + 1;
}

UINT extension_offset(std::string_view path, size_t offset) {
  const size_t dot = path.find('.', offset);
  if (dot == std::string_view::npos) return static_cast<UINT>(path.size());
  if (dot + 1 == path.size()) return 0;
  return static_cast<UINT>(path.find_last_of('.') + 1);
}

SplitPath split_path(std::string_view path) {
  const size_t offset = name_offset(path);
  std::string directory(path.substr(0, offset));
  // A trailing backslash ends the folder, except in a root.
  if (directory.size() > 3 && directory.back() == '\\') directory.pop_back();
  return SplitPath{directory, std::string(path.substr(offset))};
}

std::string append_name(std::string_view directory, std::string_view name) {
  std::string out(directory);
  if (!out.empty() && out.back() != '\\') out += '\\';
  out += name;
  return out;
}

std::string with_default_extension(std::string_view name, LPCSTR default_extension) {
  std::string out(name);
  if (default_extension == nullptr || default_extension[0] == '\0') return out;
  if (out.find('.') != std::string::npos) return out;
  out += '.';
  out.append(default_extension, strnlen(default_extension, 3));
  return out;
}

void copy_bounded(char* out, size_t size, std::string_view text) {
  if (out == nullptr || size == 0) return;
  const size_t n = std::min(size - 1, text.size());
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

}  // namespace pnv::commdlg
