#include "name_text.h"

#include <vector>

#include "dos.h"
#include "keyboard.h"
#include "win16.h"

namespace pnv::utl::filedlg {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

bool short_pattern(std::string_view entry) {
  const std::size_t dot = entry.find('.');
  if (dot == std::string_view::npos) return entry.size() <= 8;
  const std::string_view extension = entry.substr(dot + 1);
  return dot <= 8 && extension.find('.') == std::string_view::npos && extension.size() <= 3;
}

bool status_of(std::string_view ansi_name, PNV_FILE_STATUS& status) {
  const std::string oem = to_oem(ansi_name);
  return PnvGetFileStatus(oem.c_str(), &status) == 0;
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view trim_spaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string normalise_patterns(std::string_view patterns) {
  std::string joined;
  for (std::string_view entry : split(patterns, ';')) {
    entry = trim_blanks(entry);
    if (entry.empty()) continue;
    // An entry already present as a whole entry adds nothing.
    const std::string bounded = ";" + joined + ";";
    if (bounded.find(";" + std::string(entry) + ";") != std::string::npos) continue;
    if (!joined.empty()) joined += ';';
    joined += entry;
  }
  return joined;
}

std::string default_extension(std::string_view patterns) {
  const std::size_t dot = patterns.find('.');
  if (dot == std::string_view::npos) return {};
  std::string extension;
  for (std::size_t i = dot + 1; i < patterns.size() && extension.size() < 3; ++i) {
    if (patterns[i] == ';' || patterns[i] == '\0') break;
    extension += patterns[i];
  }
  return extension;
}

bool all_short_patterns(std::string_view patterns) {
  for (std::string_view entry : split(patterns, ';'))
    if (!short_pattern(trim_blanks(entry))) return false;
  return true;
}

bool has_wildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::string upper(std::string_view text) {
  std::string out(text);
  AnsiUpperBuff(out.data(), static_cast<UINT>(out.size()));
  return out;
}

std::string lower(std::string_view text) {
  std::string out(text);
  AnsiLowerBuff(out.data(), static_cast<UINT>(out.size()));
  return out;
}

std::string to_oem(std::string_view ansi) {
  std::string out(ansi);
  AnsiToOemBuff(out.data(), out.data(), static_cast<UINT>(out.size()));
  return out;
}

std::string to_ansi(std::string_view oem) {
  std::string out(oem);
  OemToAnsiBuff(out.data(), out.data(), static_cast<UINT>(out.size()));
  return out;
}

std::string with_backslash(std::string text) {
  if (text.empty() || text.back() != '\\') text += '\\';
  return text;
}

std::string current_directory(int drive) {
  char buffer[260] = {};
  const char* got =
      drive == 0 ? _getcwd(buffer, sizeof buffer) : _getdcwd(static_cast<INT16>(drive), buffer, sizeof buffer);
  return got != nullptr ? std::string(buffer) : std::string();
}

std::string absolute_name(std::string_view typed, std::string_view drive_text) {
  const std::string t(typed);
  if (t.size() >= 2 && t[1] == ':') {
    if (t.find('\\', 2) != std::string::npos) return t;
    const int drive = static_cast<unsigned char>(AnsiUpperChar(static_cast<BYTE>(t[0]))) - 'A' + 1;
    const std::string directory = drive >= 1 && drive <= 26 ? current_directory(drive) : std::string();
    if (directory.empty()) return t;
    return with_backslash(upper(to_ansi(directory))) + t.substr(2);
  }
  if (!t.empty() && t[0] == '\\') return upper(drive_text.substr(0, 2)) + t;
  return upper(with_backslash(to_ansi(current_directory()))) + t;
}

bool file_exists(std::string_view ansi_name) {
  PNV_FILE_STATUS status{};
  return status_of(ansi_name, status) && (status.attributes & _A_SUBDIR) == 0;
}

bool directory_exists(std::string_view ansi_name) {
  PNV_FILE_STATUS status{};
  return status_of(ansi_name, status) && (status.attributes & _A_SUBDIR) != 0;
}

}  // namespace pnv::utl::filedlg
