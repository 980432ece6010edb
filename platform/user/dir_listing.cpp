#include "dir_listing.h"

#include <cctype>
#include <cstring>

#include "dos.h"
#include "kernel_files.h"
#include "user_dir_list.h"

namespace pnv::user {
namespace {

constexpr UINT kFileAttributes = DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE;
constexpr int kLastDrive = 26;
constexpr size_t kPathBuffer = 260;  // more than any DOS path

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool has_wildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool is_folder(const std::string& path) {
  PNV_FILE_STATUS status{};
  return PnvGetFileStatus(path.c_str(), &status) == 0 && (status.attributes & _A_SUBDIR);
}

// Whether a found entry is one the attributes ask for. DOS finds hidden,
// system and folder entries only when asked; without DDL_EXCLUSIVE every
// file it finds is listed, with it only those carrying an asked-for bit.
bool wanted(UINT attributes, unsigned found) {
  if (found & _A_SUBDIR) return (attributes & DDL_DIRECTORY) != 0;
  if (!(attributes & (DDL_EXCLUSIVE | DDL_DRIVES))) return true;
  return (found & attributes & kFileAttributes) != 0;
}

void add_found(UINT attributes, const std::string& pattern, std::vector<std::string>& entries, UINT& error) {
  find_t info{};
  const UINT searched = attributes & (DDL_HIDDEN | DDL_SYSTEM | DDL_DIRECTORY);
  error = _dos_findfirst(pattern.c_str(), searched, &info);
  for (UINT result = error; result == 0; result = _dos_findnext(&info)) {
    const std::string name(info.name, strnlen(info.name, sizeof info.name));
    const auto found = static_cast<unsigned char>(info.attrib);
    if (name == "." || !wanted(attributes, found)) continue;
    entries.push_back(found & _A_SUBDIR ? "[" + lower(name) + "]" : lower(name));
  }
}

void add_drives(std::vector<std::string>& entries) {
  for (int drive = 1; drive <= kLastDrive; ++drive) {
    char folder[kPathBuffer];
    if (!_getdcwd(static_cast<INT16>(drive), folder, sizeof folder)) continue;
    entries.push_back(std::string("[-") + static_cast<char>('a' + drive - 1) + "-]");
  }
}

}  // namespace

DirListing list_directory(UINT attributes, std::string_view pattern) {
  DirListing listing;
  const std::string spec = pattern.empty() ? std::string("*.*") : std::string(pattern);
  UINT error = 0;
  add_found(attributes, spec, listing.entries, error);
  if (error == PNV_DOS_PATH_NOT_FOUND) return DirListing{};
  if (attributes & DDL_DRIVES) add_drives(listing.entries);
  listing.ok = true;
  return listing;
}

DirSpec apply_dir_spec(std::string_view path) {
  std::string folder(path);
  std::string name;
  const bool names_folder = folder.empty() || folder.back() == '\\' || folder.back() == ':' || is_folder(folder);
  if (!names_folder) {
    const size_t cut = folder.find_last_of("\\:");
    name = cut == std::string::npos ? folder : folder.substr(cut + 1);
    folder.resize(cut == std::string::npos ? 0 : cut + 1);
    if (!has_wildcard(name)) return DirSpec{};
  }
  // A trailing backslash only ends the folder, except in a root ("\", "C:\").
  if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':') folder.pop_back();
  // Everything is checked before anything changes, so a bad path changes nothing.
  if (!folder.empty() && !is_folder(folder)) return DirSpec{};
  const bool has_drive = folder.size() >= 2 && folder[1] == ':';
  if (has_drive) {
    const int letter = std::toupper(static_cast<unsigned char>(folder[0]));
    if (letter < 'A' || letter > 'Z' || _chdrive(static_cast<INT16>(letter - 'A' + 1)) != 0) return DirSpec{};
  }
  if (folder.size() > (has_drive ? 2u : 0u) && _chdir(folder.c_str()) != 0) return DirSpec{};

  char current[kPathBuffer];
  if (!_getcwd(current, sizeof current)) return DirSpec{};
  DirSpec spec;
  spec.ok = true;
  spec.pattern = name.empty() ? "*.*" : name;
  spec.current = lower(current);
  return spec;
}

DirSelection read_dir_entry(std::string_view entry) {
  if (entry.size() == 5 && entry.starts_with("[-") && entry.ends_with("-]"))
    return {std::string(1, entry[2]) + ":", true};
  if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']')
    return {std::string(entry.substr(1, entry.size() - 2)) + "\\", true};
  return {std::string(entry), false};
}

}  // namespace pnv::user
