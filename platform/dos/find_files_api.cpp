// DOS find first and find next over host folders.
//
// DOS keeps a search's state in the 21 reserved bytes of the caller's
// record; so do we: the pattern in entry form, the attributes asked for, the
// folder (as a number in a table of folders searched) and the position.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "dos.h"
#include "dos_wildcard.h"
#include "drive_map.h"
#include "export_guard.h"
#include "files_dos_time.h"
#include "host_directory.h"
#include "kernel_files.h"

namespace pnv::dos {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic = 0x5D;
constexpr size_t kFolderLimit = 0xFFFF;

#pragma pack(push, 1)
struct SearchState {
  char magic;
  char attributes;
  EntryName pattern;
  uint16_t folder;
  uint16_t next;
  uint32_t generation;
};
#pragma pack(pop)
static_assert(sizeof(SearchState) <= sizeof(find_t::reserved));
static_assert(sizeof(find_t) == 43, "the disk transfer area of DOS");

// A search reads its folder once, when it starts; find next walks that
// listing, so a long search does not read the folder again for every entry.
struct Listing {
  std::vector<std::string> names;  // "." and ".." first below a root, then host names sorted
  bool valid = false;
};

struct Folder {
  fs::path host;
  bool is_root;
  Listing listing;
};

struct FolderTable {
  std::mutex mutex;
  std::vector<Folder> folders;
  uint32_t generation = 1;
};

FolderTable& table() {
  static FolderTable* t = new FolderTable;
  return *t;
}

// Caller holds the mutex. A full table starts over; searches still running
// in the old one then simply end.
uint16_t folder_number(FolderTable& t, const fs::path& host, bool is_root) {
  for (size_t i = 0; i < t.folders.size(); ++i)
    if (t.folders[i].host == host) return static_cast<uint16_t>(i);
  if (t.folders.size() >= kFolderLimit) {
    t.folders.clear();
    ++t.generation;
  }
  t.folders.push_back(Folder{host, is_root, {}});
  return static_cast<uint16_t>(t.folders.size() - 1);
}

const std::vector<std::string>& names_of(Folder& folder) {
  Listing& l = folder.listing;
  if (l.valid) return l.names;
  l.names.clear();
  kernel::HostDirectory listing(folder.host);
  for (std::string_view name = listing.next(); !name.empty(); name = listing.next())
    if (entry_name_of(name)) l.names.emplace_back(name);
  std::sort(l.names.begin(), l.names.end());
  if (!folder.is_root) l.names.insert(l.names.begin(), {".", ".."});
  l.valid = true;
  return l.names;
}

// Fills info with the entry when it is one the search asked for.
bool take_entry(const fs::path& host, const std::string& name, unsigned attributes, find_t* info) {
  struct stat st {};
  if (::stat((host / name).c_str(), &st) != 0) return false;
  char attrib = 0;
  if (S_ISDIR(st.st_mode)) {
    if (!(attributes & _A_SUBDIR)) return false;
    attrib = _A_SUBDIR;
  } else if (S_ISREG(st.st_mode)) {
    attrib = _A_ARCH;
    if (!(st.st_mode & S_IWUSR)) attrib |= _A_RDONLY;
  } else {
    return false;
  }
  const kernel::DosDateTime words = kernel::dos_date_time_from_host(st.st_mtime);
  info->attrib = attrib;
  info->wr_date = words.date;
  info->wr_time = words.time;
  info->size = S_ISDIR(st.st_mode) ? 0 : static_cast<LONG>(std::min<off_t>(st.st_size, INT32_MAX));
  std::memset(info->name, 0, sizeof info->name);
  const std::string shown = kernel::dos_upper(name);
  std::memcpy(info->name, shown.data(), std::min(shown.size(), sizeof info->name - 1));
  return true;
}

UINT continue_search(SearchState& state, find_t* info) {
  FolderTable& t = table();
  std::lock_guard guard(t.mutex);
  if (state.magic != kMagic || state.generation != t.generation || state.folder >= t.folders.size())
    return PNV_DOS_NO_MORE_FILES;
  Folder& folder = t.folders[state.folder];
  const std::vector<std::string>& names = names_of(folder);
  while (state.next < names.size()) {
    const std::string& name = names[state.next++];
    if (!matches(state.pattern, *entry_name_of(name))) continue;
    if (take_entry(folder.host, name, static_cast<unsigned char>(state.attributes), info)) return 0;
    if (state.next == UINT16_MAX) break;
  }
  return PNV_DOS_NO_MORE_FILES;
}

void save(const SearchState& state, find_t* info) { std::memcpy(info->reserved, &state, sizeof state); }

}  // namespace
}  // namespace pnv::dos

using namespace pnv;

extern "C" {

UINT _dos_findfirst(LPCSTR path, UINT attributes, struct find_t FAR* info) noexcept {
  return pnv::guarded(PNV_DOS_PATH_NOT_FOUND, [&]() -> UINT {
    if (!path || !info) return PNV_DOS_PATH_NOT_FOUND;
    std::memset(info->reserved, 0, sizeof info->reserved);
    const kernel::ParsedPath parsed = kernel::parse_dos_path(path);
    if (parsed.error != kernel::DosError::kNone || parsed.path.is_root()) return PNV_DOS_PATH_NOT_FOUND;
    kernel::DosPath folder = parsed.path;
    const std::string pattern = folder.parts.back();
    folder.parts.pop_back();
    const kernel::HostPath host = kernel::map_to_host(folder);
    std::error_code ec;
    if (host.error != kernel::DosError::kNone || !host.exists || !std::filesystem::is_directory(host.host, ec))
      return PNV_DOS_PATH_NOT_FOUND;

    dos::SearchState state{};
    state.magic = dos::kMagic;
    state.attributes = static_cast<char>(attributes);
    state.pattern = dos::pattern_of(pattern);
    {
      dos::FolderTable& t = dos::table();
      std::lock_guard guard(t.mutex);
      state.folder = dos::folder_number(t, host.host, folder.is_root());
      state.generation = t.generation;
      t.folders[state.folder].listing.valid = false;
    }
    // A search for the volume label alone finds only the label, and these
    // drives have none.
    if (attributes == _A_VOLID) state.magic = 0;
    const UINT result = dos::continue_search(state, info);
    dos::save(state, info);
    return result;
  });
}

UINT _dos_findnext(struct find_t FAR* info) noexcept {
  return pnv::guarded(PNV_DOS_NO_MORE_FILES, [&]() -> UINT {
    if (!info) return PNV_DOS_NO_MORE_FILES;
    dos::SearchState state;
    std::memcpy(&state, info->reserved, sizeof state);
    const UINT result = dos::continue_search(state, info);
    dos::save(state, info);
    return result;
  });
}

}  // extern "C"
