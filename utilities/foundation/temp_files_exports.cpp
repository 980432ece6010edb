// The exported temporary-file functions over the shared table.
#include "export_guard.h"
#include "temp_file_table.h"
#include "tmpfile.h"

#include <optional>

namespace {

using namespace pnv::utl::tmp;

constexpr char kPrefix[] = "WAL";
// Read everything: the count is taken as unsigned by mmioRead.
constexpr LONG kReadToEnd = static_cast<LONG>(0xFFFFFFF0u);

bool create_table() {
  TempFileState& s = state();
  s.table = GlobalAlloc(kTableFlags, table_bytes(kEntriesPerStep));
  if (s.table == 0) return false;
  TableLock lock;
  if (!lock) {
    GlobalFree(s.table);
    s.table = 0;
    return false;
  }
  for (INT16 i = 0; i < kEntriesPerStep; ++i) lock.entry(i).clear();
  s.entry_count = kEntriesPerStep;
  s.current_name[0] = '\0';
  return true;
}

// Locks the table at its first free entry, growing the table by three
// entries when all are taken. The grown count is only proposed in
// entry_count, for the caller to keep once the file exists. Fails with the
// table as it was.
bool lock_free_entry(std::optional<TableLock>& lock, INT16& index, INT16& entry_count) {
  TempFileState& s = state();
  lock.emplace();
  if (!*lock) return false;
  entry_count = s.entry_count;
  for (index = 0; index < entry_count; ++index) {
    if (lock->entry(index).count() == 0) return true;
  }
  lock.reset();
  const INT16 grown = static_cast<INT16>(s.entry_count + kEntriesPerStep);
  const HGLOBAL resized = GlobalReAlloc(s.table, table_bytes(grown), kTableFlags);
  if (resized == 0) return false;
  s.table = resized;
  lock.emplace();
  if (!*lock) return false;
  for (INT16 i = s.entry_count; i < grown; ++i) lock->entry(i).clear();
  index = s.entry_count;
  entry_count = grown;
  return true;
}

HMMIO open_current_name(WORD write) {
  const DWORD mode = write != 0 ? MMIO_READWRITE : MMIO_READ;
  return mmioOpen(state().current_name, nullptr, MMIO_ALLOCBUF | mode);
}

void delete_current_name() { OpenFile(state().current_name, &state().open_record, OF_DELETE); }

}  // namespace

extern "C" {

PNV_API WORD TMPSTARTUPTMPFILEMAN(void) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    TempFileState& s = state();
    if (s.startups == 0 && !create_table()) return 0;
    ++s.startups;
    return 1;
  });
}

PNV_API void TMPSHUTDOWNTMPFILEMAN(void) noexcept {
  pnv::guarded([&] {
    TempFileState& s = state();
    if (s.startups == 0) return;
    if (--s.startups != 0) return;
    GlobalFree(s.table);
    s.table = 0;
    s.entry_count = 0;
  });
}

PNV_API HMMIO TMPCREATETMPFILE(INT16 FAR* id) noexcept {
  return pnv::guarded(0, [&]() -> HMMIO {
    *id = 0;
    TempFileState& s = state();
    if (GetTempFileName(0, kPrefix, 0, s.current_name) == 0) return 0;
    // The file is opened before its entry is taken, so that a failure leaves
    // neither an entry nobody knows the id of nor a file nobody can reach.
    std::optional<TableLock> lock;
    INT16 index = 0;
    INT16 entry_count = 0;
    const HMMIO file = lock_free_entry(lock, index, entry_count) ? open_current_name(1) : 0;
    if (file == 0) {
      lock.reset();
      delete_current_name();
      return 0;
    }
    Entry e = lock->entry(index);
    e.set_code(name_code_position());
    e.set_count(1);
    s.entry_count = entry_count;
    *id = static_cast<INT16>(index + 1);
    return file;
  });
}

PNV_API INT16 TMPDUPLICATETMPFILE(INT16 id) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    Lookup found(id);
    if (!found) return 0;
    Entry e = found.entry();
    if (e.count() == 0) return 0;
    e.set_count(static_cast<INT16>(e.count() + 1));
    return id;
  });
}

PNV_API INT16 TMPDELETETMPFILE(INT16 id) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    Lookup found(id);
    if (!found) return 0;
    Entry e = found.entry();
    if (e.count() <= 0) return 0;
    e.set_count(static_cast<INT16>(e.count() - 1));
    if (e.count() == 0) {
      delete_current_name();
      e.clear();
    }
    return 0;
  });
}

PNV_API HMMIO TMPOPENTMPFILE(INT16 id, WORD write) noexcept {
  return pnv::guarded(0, [&]() -> HMMIO {
    Lookup found(id);
    if (!found) return 0;
    return open_current_name(write);
  });
}

PNV_API WORD TMPGETTMPFILENAME(INT16 id, LPSTR buffer, UINT size) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    Lookup found(id);
    if (!found) return 0;
    const UINT limit = size < kNameSize ? size : kNameSize;
    const char* name = found.name();
    UINT i = 0;
    for (; i < limit && name[i] != '\0'; ++i) buffer[i] = name[i];
    for (; i < limit; ++i) buffer[i] = '\0';
    return 1;
  });
}

PNV_API DWORD TMPREADFILETOMEM(INT16 id, void FAR* buffer, DWORD unused) noexcept {
  return pnv::guarded(0, [&]() -> DWORD {
    const HMMIO file = TMPOPENTMPFILE(id, 0);
    if (file == 0) return 0;
    const LONG read = mmioRead(file, static_cast<HPSTR>(buffer), kReadToEnd);
    mmioClose(file, 0);
    // A failed read (-1) is no success.
    return read > 0 ? 1 : 0;
  });
}

PNV_API INT16 TMPCREATEFILEFROMMEM(const void FAR* data, DWORD length) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    INT16 id = 0;
    const HMMIO file = TMPCREATETMPFILE(&id);
    if (file == 0) return 0;
    const LONG written = TMPWRITEHUGE(file, data, static_cast<LONG>(length));
    // The buffer reaches the disk only at the close, so a failed close means a
    // short file too.
    const bool closed = mmioClose(file, 0) == 0;
    if (written == static_cast<LONG>(length) && closed) return id;
    TMPDELETETMPFILE(id);
    return 0;
  });
}

PNV_API DWORD TMPGETTMPFILELENGTH(INT16 id) noexcept {
  return pnv::guarded(0, [&]() -> DWORD {
    const HMMIO file = TMPOPENTMPFILE(id, 0);
    if (file == 0) return 0;
    const LONG end = mmioSeek(file, 0, SEEK_END);
    mmioClose(file, 0);
    return end < 0 ? 0 : static_cast<DWORD>(end);
  });
}

PNV_API LONG TMPSEEK(HMMIO file, INT16 origin, LONG offset) noexcept {
  mmioFlush(file, 0);
  return mmioSeek(file, offset, origin);
}

PNV_API WORD TMPCLOSEFILE(HMMIO file) noexcept {
  return pnv::guarded(0, [&]() -> WORD { return mmioClose(file, 0) == 0 ? 1 : 0; });
}

PNV_API LONG TMPWRITEHUGE(HMMIO file, const void FAR* data, LONG count) noexcept {
  return mmioWrite(file, static_cast<const char*>(data), count);
}

PNV_API LONG TMPREADHUGE(HMMIO file, void FAR* buffer, LONG count) noexcept {
  return mmioRead(file, static_cast<HPSTR>(buffer), count);
}

PNV_API HFILE TMPOPENDOSTMPFILE(INT16 id, UINT style) noexcept {
  return pnv::guarded(HFILE_ERROR, [&]() -> HFILE {
    Lookup found(id);
    if (!found) return HFILE_ERROR;
    return OpenFile(found.name(), &state().open_record, style);
  });
}

PNV_API HFILE TMPCREATEDOSTMPFILE(INT16 FAR* id, UINT style) noexcept {
  return pnv::guarded(HFILE_ERROR, [&]() -> HFILE {
    const HMMIO file = TMPCREATETMPFILE(id);
    if (file == 0) return HFILE_ERROR;
    mmioClose(file, 0);
    // The current name is the new file's name. A file that cannot be opened
    // is given up again rather than left to a caller who sees only the error.
    const HFILE dos_file = OpenFile(state().current_name, &state().open_record, style);
    if (dos_file == HFILE_ERROR) {
      TMPDELETETMPFILE(*id);
      *id = 0;
    }
    return dos_file;
  });
}

}  // extern "C"
