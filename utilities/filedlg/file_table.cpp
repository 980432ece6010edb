// The file table is a heap while files are added (a min-heap of times for
// the date order, a max-heap of names otherwise) so that the sort after the
// listing is a plain heap sort. Directories of all-directories results are
// kept apart, sorted by path, and records name them by id.
#include "file_table.h"

#include <cstring>
#include <utility>

#include "dos.h"
#include "foundation/fatal_report.h"
#include "foundation/memory_interface.h"
#include "keyboard.h"
#include "text_bounds.h"

namespace pnv::utl::filedlg {

namespace {

constexpr const char* kModule = "opendlg2";
// Source lines the table's fatal conditions name.
constexpr int kLineFileAlloc = 1110;
constexpr int kLineFileResize = 1127;
constexpr int kLineFileLock = 1142;
constexpr int kLineDirectoryAlloc = 1184;
constexpr int kLineOrderAlloc = 1195;
constexpr int kLineDirectoryResize = 1213;
constexpr int kLineOrderResize = 1228;
constexpr int kLineDirectoryLock = 1245;
constexpr int kLineOrderLock = 1259;

template <class T>
T* lock_for_writing(MEMHANDLE handle, int line) {
  void* pointer = MemLock(handle, MEM_LOCK_WRITE);
  if (pointer == nullptr) report_fatal(UIMSG_COND_LOCK, kModule, line, true);
  return static_cast<T*>(pointer);
}

// A new block of size bytes locked for writing, or a block resized to it
// and locked again. A block that cannot be resized keeps its contents and is
// locked again as it was; false then, or when it cannot be had at all.
template <class T>
bool size_block(MEMHANDLE& handle, T*& pointer, DWORD size, int alloc_line, int resize_line, int lock_line) {
  if (handle == 0) {
    handle = mem_alloc(size);
    if (handle == 0) {
      report_fatal(UIMSG_COND_ALLOC, kModule, alloc_line, true);
      return false;
    }
    pointer = lock_for_writing<T>(handle, lock_line);
    if (pointer == nullptr) {
      MemFree(handle);
      handle = 0;
      return false;
    }
    return true;
  }
  MemUnlock(handle);
  pointer = nullptr;
  const MEMHANDLE resized = mem_realloc(handle, size);
  bool ok = true;
  if (resized == 0) {
    report_fatal(UIMSG_COND_RESIZE, kModule, resize_line, true);
    ok = false;
  } else {
    handle = resized;
  }
  pointer = lock_for_writing<T>(handle, lock_line);
  if (pointer == nullptr) {
    MemFree(handle);
    handle = 0;
    return false;
  }
  return ok;
}

void free_block(MEMHANDLE& handle) {
  if (handle != 0) unlock_and_free(handle);
  handle = 0;
}

void release_files(OpenDialogState& state) {
  free_block(state.file_block);
  state.files = nullptr;
  state.file_count = 0;
  state.file_capacity = 0;
}

void release_directories(OpenDialogState& state) {
  free_block(state.directory_block);
  free_block(state.order_block);
  state.directories = nullptr;
  state.order = nullptr;
  state.directory_count = 0;
  state.directory_capacity = 0;
}

bool size_files(OpenDialogState& state, WORD capacity) {
  if (capacity > kFileRecordsMax) return false;
  if (!size_block(state.file_block, state.files, DWORD{capacity} * sizeof(FileRecord), kLineFileAlloc, kLineFileResize,
                  kLineFileLock)) {
    if (state.file_block == 0) release_files(state);
    return false;
  }
  state.file_capacity = capacity;
  return true;
}

bool size_directories(OpenDialogState& state, WORD capacity) {
  if (capacity > kDirectoriesMax) return false;
  const bool ok = size_block(state.directory_block, state.directories, DWORD{capacity} * sizeof(DirectoryEntry),
                             kLineDirectoryAlloc, kLineDirectoryResize, kLineDirectoryLock) &&
                  size_block(state.order_block, state.order, DWORD{capacity} * sizeof(WORD), kLineOrderAlloc,
                             kLineOrderResize, kLineOrderLock);
  if (!ok) {
    release_directories(state);
    return false;
  }
  state.directory_capacity = capacity;
  return true;
}

WORD directory_position(const OpenDialogState& state, WORD id) {
  return id < state.directory_count ? state.order[id] : 0;
}

// True when a must come before b in the heap of the kind: the smaller time
// (the date heap is a min-heap), else the greater name, then the directory
// further down the alphabet.
bool precedes(const OpenDialogState& state, const FileRecord& a, const FileRecord& b, SortKind kind) {
  if (kind == kByDate) return a.time < b.time;
  const int names = lstrcmp(a.name, b.name);
  if (names != 0 || kind == kByName) return names > 0;
  return directory_position(state, a.directory) > directory_position(state, b.directory);
}

void sift_down(OpenDialogState& state, WORD last, SortKind kind) {
  FileRecord* files = state.files;
  DWORD at = 1;
  while (2 * at <= last) {
    DWORD child = 2 * at;
    if (child + 1 <= last && precedes(state, files[child + 1], files[child], kind)) child += 1;
    if (!precedes(state, files[child], files[at], kind)) break;
    std::swap(files[at], files[child]);
    at = child;
  }
}

}  // namespace

bool reset_tables(OpenDialogState& state, WORD file_capacity, WORD directory_capacity) {
  release_tables(state);
  if (file_capacity != 0 && !size_files(state, file_capacity)) return false;
  if (directory_capacity != 0 && !size_directories(state, directory_capacity)) {
    release_files(state);
    return false;
  }
  return true;
}

void release_tables(OpenDialogState& state) {
  release_files(state);
  release_directories(state);
}

DWORD file_time(const char* ansi_name) {
  char oem[260];
  bounded_copy(oem, ansi_name);
  AnsiToOem(oem, oem);
  PNV_FILE_STATUS status{};
  if (PnvGetFileStatus(oem, &status) != 0) return 0;
  return status.modified;
}

void heap_insert(OpenDialogState& state, const FileRecord& record, SortKind kind) {
  FileRecord* files = state.files;
  state.file_count += 1;
  DWORD at = state.file_count;
  files[at] = record;
  while (at / 2 >= 1 && precedes(state, files[at], files[at / 2], kind)) {
    std::swap(files[at], files[at / 2]);
    at /= 2;
  }
}

bool add_file(OpenDialogState& state, const char* name, SortKind kind) {
  FileRecord record{};
  record.time = kind == kByDate ? file_time(name) : 0;
  const char* file_part = name;
  const char* slash = state.all_directories ? std::strrchr(name, '\\') : nullptr;
  if (slash != nullptr) {
    file_part = slash + 1;
    const std::string directory(name, slash + 1);
    // A folder too deep for the table's path cannot be listed; that one
    // file is left out rather than the gathering stopped.
    if (directory.size() >= sizeof(DirectoryEntry::path)) return true;
    const int id = directory_id(state, directory.c_str());
    if (id < 0) return false;
    record.directory = static_cast<WORD>(id);
  }
  // The DOS services give 8.3 names only; a longer one has no record.
  if (std::strlen(file_part) >= sizeof record.name) return true;
  bounded_copy(record.name, file_part);
  if (state.file_count + 1 >= state.file_capacity && !size_files(state, state.file_capacity + kFileGrowth))
    return false;
  heap_insert(state, record, kind);
  return true;
}

void sort_files(OpenDialogState& state, SortKind kind) {
  for (WORD n = state.file_count; n >= 2; --n) {
    std::swap(state.files[1], state.files[n]);
    sift_down(state, static_cast<WORD>(n - 1), kind);
  }
}

int directory_id(OpenDialogState& state, const char* path) {
  int lo = 0;
  int hi = static_cast<int>(state.directory_count) - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int compared = lstrcmp(path, state.directories[mid].path);
    if (compared == 0) return state.directories[mid].id;
    if (compared < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  if (state.directory_count == state.directory_capacity &&
      !size_directories(state, static_cast<WORD>(state.directory_capacity + kDirectoryGrowth)))
    return -1;
  DirectoryEntry* entries = state.directories;
  for (int i = state.directory_count - 1; i >= lo; --i) {
    entries[i + 1] = entries[i];
    state.order[entries[i + 1].id] = static_cast<WORD>(i + 1);
  }
  const WORD id = state.directory_count;
  DirectoryEntry& entry = entries[lo];
  std::memset(&entry, 0, sizeof entry);
  bounded_copy(entry.path, path);
  entry.id = id;
  state.order[id] = static_cast<WORD>(lo);
  state.directory_count += 1;
  return id;
}

const char* directory_path(const OpenDialogState& state, WORD id) {
  if (id >= state.directory_count) return "";
  return state.directories[state.order[id]].path;
}

std::string record_full_name(const OpenDialogState& state, WORD slot) {
  if (slot < 1 || slot > state.file_count) return {};
  return record_full_name(state, state.files[slot]);
}

std::string record_full_name(const OpenDialogState& state, const FileRecord& record) {
  std::string name(record.name, strnlen(record.name, sizeof record.name));
  if (!state.all_directories) return name;
  return directory_path(state, record.directory) + name;
}

}  // namespace pnv::utl::filedlg
