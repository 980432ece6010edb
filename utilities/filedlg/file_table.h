// The file list's tables: file records in a heap while they are gathered and
// in list order after a sort, and the sorted table of their directories.
#pragma once

#include <string>

#include "opendlg_state.h"

namespace pnv::utl::filedlg {

// Releases both tables, then makes the file table for file_capacity records
// and the directory table and order for directory_capacity entries (0:
// none). A failure of the directory part releases the file table again.
bool reset_tables(OpenDialogState& state, WORD file_capacity, WORD directory_capacity);
// Unlocks and frees every block; handles, counts and capacities become 0.
void release_tables(OpenDialogState& state);

// The modification time of a file (ANSI name, converted to OEM here); 0
// when it cannot be read.
DWORD file_time(const char* ansi_name);

// Adds one file. With the all-directories flag a name holding a backslash
// is split into its directory and the name after it. False when the
// table cannot take it.
bool add_file(OpenDialogState& state, const char* name, SortKind kind);
// Puts a record at slot count + 1 and lets it rise to its place in the heap;
// the slot must exist.
void heap_insert(OpenDialogState& state, const FileRecord& record, SortKind kind);
// Heap sort of slots 1..count: ascending names, or newest first by date.
void sort_files(OpenDialogState& state, SortKind kind);

// The id of a directory (lower case, with its trailing backslash), entered
// into the table when new; -1 when the table cannot take it.
int directory_id(OpenDialogState& state, const char* path);
// The path of a directory id; empty for an id the table does not hold.
const char* directory_path(const OpenDialogState& state, WORD id);

// Record slot's full name: its directory's path and its name while
// all-directories results are shown, else the name alone.
std::string record_full_name(const OpenDialogState& state, WORD slot);
std::string record_full_name(const OpenDialogState& state, const FileRecord& record);

}  // namespace pnv::utl::filedlg
