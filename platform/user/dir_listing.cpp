#include "dir_listing.h"

#include <cctype>
#include <cstring>

#include "dos.h"
#include "kernel_files.h"

namespace pnv::user {
namespace {

constexpr UINT kFileAttributes = kDdlReadOnly | kDdlHidden | kDdlSystem | kDdlArchive;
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

// Files of the pattern. DOS finds hidden and system files only when asked;
// without kDdlExclusive every file it finds is listed (read-write,
// read-only and archived ones alike), with it only those carrying an
// asked-for bit.
UINT add_files(UINT attributes, const std::string& pattern, std::vector<std::string>& entries) {
  find_t info{};
  const UINT error = _dos_findfirst(pattern.c_str(), attributes & (kDdlHidden | kDdlSystem), &info);
  for (UINT result = error; result == 0; result = _dos_findnext(&info)) {
    const auto found = static_cast<unsigned char>(info.attrib);
    if ((attributes & kDdlExclusive) && !(found & attributes & kFileAttributes)) continue;
    entries.push_back(lower(std::string(info.name, strnlen(info.name, sizeof info.name))));
  }
  return error;
}

// Every folder of the pattern's folder, whatever the pattern's file name:
// a list of "*.TXT" files still leads into each folder.
void add_folders(const std::string& pattern, std::vector<std::string>& entries) {
  const size_t cut = pattern.find_last_of("\\:");
  const std::string all = (cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1)) + "*.*";
  find_t info{};
  for (UINT result = _dos_findfirst(all.c_str(), _A_SUBDIR, &info); result == 0; result = _dos_findnext(&info)) {
    const std::string name(info.name, strnlen(info.name, sizeof info.name));
    if ((info.attrib & _A_SUBDIR) && name != ".") entries.push_back("[" + lower(name) + "]");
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
  const std::string wanted = pattern.empty() ? std::string("*.*") : std::string(pattern);
  if (add_files(attributes, wanted, listing.entries) == PNV_DOS_PATH_NOT_FOUND) return DirListing{};
  if (attributes & kDdlDirectory) add_folders(wanted, listing.entries);
  if (attributes & kDdlDrives) add_drives(listing.entries);
  listing.ok = true;
  return listing;
}

DirChange change_to_dir_path(std::string_view path) {
  std::string folder(path);
  std::string name;
  const bool names_folder = folder.empty() || folder.back() == '\\' || folder.back() == ':' || is_folder(folder);
  if (!names_folder) {
    const size_t cut = folder.find_last_of("\\:");
    name = cut == std::string::npos ? folder : folder.substr(cut + 1);
    folder.resize(cut == std::string::npos ? 0 : cut + 1);
    if (!has_wildcard(name)) return DirChange{};
  }
  // A trailing backslash only ends the folder, except in a root ("\", "C:\").
  if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':') folder.pop_back();
  // Everything is checked before anything changes, so a bad path changes nothing.
  if (!folder.empty() && !is_folder(folder)) return DirChange{};
  const bool has_drive = folder.size() >= 2 && folder[1] == ':';
  if (has_drive) {
    const int letter = std::toupper(static_cast<unsigned char>(folder[0]));
    if (letter < 'A' || letter > 'Z' || _chdrive(static_cast<INT16>(letter - 'A' + 1)) != 0) return DirChange{};
  }
  if (folder.size() > (has_drive ? 2u : 0u) && _chdir(folder.c_str()) != 0) return DirChange{};

  char current[kPathBuffer];
  if (!_getcwd(current, sizeof current)) return DirChange{};
  DirChange change;
  change.ok = true;
  change.pattern = name.empty() ? "*.*" : name;
  change.current = lower(current);
  return change;
}

DirSelection read_dir_entry(std::string_view entry) {
  if (entry.size() == 5 && entry.starts_with("[-") && entry.ends_with("-]"))
    return {std::string(1, entry[2]) + ":", true};
  if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']')
    return {std::string(entry.substr(1, entry.size() - 2)) + "\\", true};
  return {std::string(entry), false};
}

}  // namespace pnv::user
