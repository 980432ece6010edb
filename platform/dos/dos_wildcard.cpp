// DOS names and wildcards in directory-entry form.
#include "dos_wildcard.h"

#include <cstring>

namespace pnv::dos {
namespace {

constexpr size_t kNameLength = 8;
constexpr size_t kExtensionLength = 3;

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool allowed_in_name(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && std::strchr("\"*+,./:;<=>?[\\]|", c) == nullptr;
}

EntryName blank() {
  EntryName out;
  out.fill(' ');
  return out;
}

// Fills one part of a pattern from text; answers what is left after it.
std::string_view fill_part(std::string_view text, char* field, size_t length) {
  size_t at = 0;
  while (!text.empty() && text[0] != '.') {
    if (text[0] == '*') {
      while (at < length) field[at++] = '?';
    } else if (at < length) {
      field[at++] = upper(text[0]);
    }
    text.remove_prefix(1);
  }
  return text;
}

}  // namespace

std::optional<EntryName> entry_name_of(std::string_view name) {
  EntryName out = blank();
  if (name == "." || name == "..") {
    std::memcpy(out.data(), name.data(), name.size());
    return out;
  }
  const size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > kNameLength || extension.size() > kExtensionLength) return std::nullopt;
  if (dot != std::string_view::npos && extension.empty()) return std::nullopt;  // "NAME." is no host name of ours
  for (size_t i = 0; i < base.size(); ++i) {
    if (!allowed_in_name(base[i])) return std::nullopt;
    out[i] = upper(base[i]);
  }
  for (size_t i = 0; i < extension.size(); ++i) {
    if (!allowed_in_name(extension[i])) return std::nullopt;
    out[kNameLength + i] = upper(extension[i]);
  }
  return out;
}

EntryName pattern_of(std::string_view pattern) {
  EntryName out = blank();
  if (pattern == "." || pattern == "..") return *entry_name_of(pattern);
  std::string_view rest = fill_part(pattern, out.data(), kNameLength);
  if (!rest.empty()) {
    rest.remove_prefix(1);
    fill_part(rest, out.data() + kNameLength, kExtensionLength);
  }
  return out;
}

bool matches(const EntryName& pattern, const EntryName& name) {
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  return true;
}

}  // namespace pnv::dos
