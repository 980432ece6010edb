// Directory listings for the list and combo boxes: what LB_DIR and CB_DIR
// add, what DlgDirList and DlgDirListComboBox do to the current directory
// and their path argument, and how DlgDirSelect reads an entry back. The
// controls send the messages and fill themselves; this is the listing,
// over the DOS find functions and the drive map.
//
// Entries come in lower case, as the platform shows file names: a file as
// its name ("readme.txt"), a folder in brackets ("[data]", and "[..]" below
// a drive's root), a drive as its letter between hyphens in brackets
// ("[-c-]"). Files of the pattern come first, then every folder of the
// pattern's folder (the pattern's file name does not filter them), then
// the drives, A to Z; files and folders in the order the DOS search finds
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wintypes.h"

namespace pnv::user {

// The DDL_ attributes, with their documented values.
inline constexpr UINT kDdlReadWrite = 0x0000;  // files with no further attributes; listed unless exclusive
inline constexpr UINT kDdlReadOnly = 0x0001;
inline constexpr UINT kDdlHidden = 0x0002;
inline constexpr UINT kDdlSystem = 0x0004;
inline constexpr UINT kDdlDirectory = 0x0010;
inline constexpr UINT kDdlArchive = 0x0020;
inline constexpr UINT kDdlPostMsgs = 0x2000;   // DlgDirList posts its messages instead of sending them
inline constexpr UINT kDdlDrives = 0x4000;     // the drives too
inline constexpr UINT kDdlExclusive = 0x8000;  // only entries with one of the attributes asked for

struct DirListing {
  bool ok = false;                   // false: the folder of the pattern does not exist (LB_ERR)
  std::vector<std::string> entries;  // in the order the box adds them
};

// LB_DIR and CB_DIR: the entries for a pattern such as "*.*", "C:\SUITE\*.INI"
// or "..\*.TXT" (relative to the current drive and directory; empty means
// "*.*") and DDL_ attributes.
DirListing list_directory(UINT attributes, std::string_view pattern);

struct DirChange {
  bool ok = false;      // false: no such drive or folder, or a file name without a wildcard
  std::string pattern;  // the file-name part, "*.*" when the path has none; the caller's path becomes it
  std::string current;  // the new current directory in lower case ("c:\suite"), for the path control
};

// The first step of DlgDirList and DlgDirListComboBox:
//   [drive:][[\]folder[\folder]...\][file name with a wildcard]
// A path that names a folder, or ends in a backslash or colon, lists that
// folder with "*.*". The drive and folder become the current ones; a path
// that fails changes nothing. The pattern is the path's last part, or
// "*.*": the caller writes it back into its path buffer, which must hold
// the longer of the two (as DlgDirList has always asked of its callers).
DirChange change_to_dir_path(std::string_view path);

struct DirSelection {
  std::string text;   // ready to go into a path: "c:" for "[-c-]", "data\" for "[data]", a file's name as it is
  bool is_directory;  // a folder or a drive (DlgDirSelect's answer)
};

// DlgDirSelect's reading of the selected entry.
DirSelection read_dir_entry(std::string_view entry);

}  // namespace pnv::user
