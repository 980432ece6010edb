// The drive map: DOS paths onto folders of the machine root.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "wintypes.h"

namespace pnv::kernel {

enum class DosError : UINT {
  kNone = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInvalidDrive = 15,
  kNoMoreFiles = 18,
};

// A DOS path reduced to its drive and its components below the drive's root,
// spelled as the caller spelled them.
struct DosPath {
  char drive = 'C';  // upper case
  std::vector<std::string> parts;

  // "C:\DIR\NAME.TXT", upper case (the drive's root is "C:\").
  std::string text() const;
  bool is_root() const { return parts.empty(); }
};

struct ParsedPath {
  DosPath path;
  DosError error = DosError::kNone;
  bool bare_name = false;  // no drive and no folder given
};

// Reads a DOS path against the current drive and directory: "." and ".."
// are applied, ".." stops at the drive's root, '/' counts as '\'.
ParsedPath parse_dos_path(std::string_view text);

struct HostPath {
  std::filesystem::path host;
  DosError error = DosError::kNone;
  bool exists = false;
  // What lstat said of the entry, when the mapping took one of the whole
  // path (a caller about to look at the entry may use it instead of asking
  // again).
  bool has_status = false;
  struct stat status {};
};

// Maps a DOS path onto the host, matching each component to an existing
// entry without regard to case. Folders on the way must exist; the last
// component keeps the caller's spelling when nothing matches it.
HostPath map_to_host(const DosPath& path);

// Both steps; errors from either.
struct ResolvedPath {
  DosPath dos;
  std::filesystem::path host;
  DosError error = DosError::kNone;
  bool exists = false;
  bool bare_name = false;
};
ResolvedPath resolve_dos_path(std::string_view text);

// The machine root (created with its standard folders on first use); empty
// when it cannot be created.
std::filesystem::path machine_root();
bool drive_exists(char drive);

char current_drive();
bool set_current_drive(char drive);
DosPath current_directory(char drive);
DosError set_current_directory(std::string_view text);

DosPath windows_directory();
DosPath system_directory();
DosPath temp_directory();

// Test support and host choice.
bool set_host_root(std::string_view host_folder);
void force_root_for_tests(std::string_view host_folder);

// Case-blind comparison of DOS names (ASCII letters only, as DOS folds).
bool dos_names_equal(std::string_view a, std::string_view b);
std::string dos_upper(std::string_view text);

}  // namespace pnv::kernel
