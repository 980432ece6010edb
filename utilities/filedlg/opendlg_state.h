// The state of one open or save dialog: the caller's record fields the hook
// needs, what the dialog shows, and the file list's tables. One block of the
// memory interface per call, locked from the call until the platform dialog
// returns; the dialog's DWL_USER holds its handle.
#pragma once

#include <cstdint>

#include "filedlg.h"
#include "pnvmem40.h"
#include "win16.h"

namespace pnv::utl::filedlg {

#pragma pack(push, 1)
// One file of the list. The table never exceeds 64 KB, which at 19 bytes a
// record allows 3449 of them.
struct FileRecord {
  DWORD time;      // last change in seconds; 0 when not read or unreadable
  char name[13];   // 8.3 name, lower case
  WORD directory;  // id in the directory table (all-directories results), else 0
};

// One directory of all-directories results: sorted by path in the table;
// the order block tells where each id sits now.
struct DirectoryEntry {
  char path[144];  // with its trailing backslash, lower case
  WORD id;         // number in order of insertion, from 0
};
#pragma pack(pop)
static_assert(sizeof(FileRecord) == 19);
static_assert(sizeof(DirectoryEntry) == 146);

constexpr DWORD kTableBytesMax = 65536;
constexpr WORD kFileRecordsMax = static_cast<WORD>(kTableBytesMax / sizeof(FileRecord));      // 3449
constexpr WORD kDirectoriesMax = static_cast<WORD>(kTableBytesMax / sizeof(DirectoryEntry));  // 448
constexpr WORD kFileGrowth = 64;
constexpr WORD kDirectoryGrowth = 8;

constexpr int kPatternSize = 128;
constexpr int kExtensionSize = 4;
constexpr int kKeywordTextSize = 256;
// The current-file buffer holds nMaxFile + this many bytes.
constexpr WORD kCurrentFileExtra = 260;

struct OpenDialogState {
  // File table (slots 1..count; slot 0 unused).
  MEMHANDLE file_block;
  FileRecord* files;
  WORD file_count;
  WORD file_capacity;
  // Directory table and its order.
  MEMHANDLE directory_block;
  DirectoryEntry* directories;
  MEMHANDLE order_block;
  WORD* order;
  WORD directory_count;
  WORD directory_capacity;
  WORD all_directories;
  RECT saved_list_rect;  // screen coordinates, before the wide layout
  RECT saved_edit_rect;
  WORD path_width;
  char filter_pattern[kPatternSize];
  char default_extension[kExtensionSize];
  char keyword_text[kKeywordTextSize];
  MEMHANDLE current_block;
  char* current_file;  // nMaxFile + 260 bytes
  WORD search_results;
  WORD sort_selection;  // 0 name, 1 date
  WORD open_dialog;
  WORD modified;
  WORD kit_look;
  LPOFNHOOKPROC host_hook;
  LPCSTR title;
  WORD browser;
  LPCSTR filter;
  LPARAM custom_data;
  WORD max_file;
  WORD multi_select;
  WORD file_type;
  WORD expanded;
  WORD full_width;
  WORD full_height;
  // The state's own block, for DWL_USER.
  MEMHANDLE self;
};

// Control identifiers of the platform's dialog the hook works with.
constexpr WORD kIdDirectoryLabel = stc1;  // 1088
constexpr WORD kIdPlatformFiles = lst1;   // 1120
constexpr WORD kIdDirectories = lst2;     // 1121
constexpr WORD kIdFileTypes = cmb1;       // 1136
constexpr WORD kIdDrives = cmb2;          // 1137
constexpr WORD kIdFileName = edt1;        // 1152

// Sort kinds of the file table.
enum SortKind : WORD { kByDate = 0, kByNameThenDirectory = 1, kByName = 2 };

// A call's state is known while the call runs.
void register_state(OpenDialogState& state);
void unregister_state(OpenDialogState& state);
// The state stored in a dialog's DWL_USER (null before WM_INITDIALOG).
OpenDialogState* state_of(HWND dialog);
void attach_state(HWND dialog, OpenDialogState& state);

inline bool has_control(HWND dialog, WORD id) { return GetDlgItem(dialog, id) != 0; }

}  // namespace pnv::utl::filedlg
