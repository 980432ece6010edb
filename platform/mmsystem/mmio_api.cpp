// mmioOpen and the calls on an open HMMIO.
#include <map>
#include <memory>
#include <mutex>

#include "export_guard.h"
#include "kernel.h"
#include "mmio_file.h"
#include "mmsystem.h"

namespace pnv::mmsystem {
namespace {

struct OpenMmio {
  std::unique_ptr<MmioFile> file;
  HGLOBAL buffer = 0;
};

struct MmioTable {
  std::mutex mutex;
  std::map<HMMIO, OpenMmio> files;
};

MmioTable& table() {
  static MmioTable* t = new MmioTable;
  return *t;
}

HMMIO fail(LPMMIOINFO info, UINT error) {
  if (info) info->wErrorRet = error;
  return 0;
}

UINT open_style(DWORD flags) {
  UINT style = static_cast<UINT>(flags & MMIO_RWMODE);
  if (flags & MMIO_CREATE) style |= OF_CREATE;
  return style;
}

void free_block(HGLOBAL block, bool locked) {
  if (!block) return;
  if (locked) GlobalUnlock(block);
  GlobalFree(block);
}

}  // namespace
}  // namespace pnv::mmsystem

using namespace pnv::mmsystem;

extern "C" {

HMMIO mmioOpen(LPSTR file_name, LPMMIOINFO info, DWORD flags) noexcept {
  return pnv::guarded(0, [&]() -> HMMIO {
    const DWORD mode = flags & MMIO_RWMODE;
    if (!file_name || mode == MMIO_RWMODE) return fail(info, MMIOERR_CANNOTOPEN);
    OFSTRUCT record{};
    const HFILE file = OpenFile(file_name, &record, open_style(flags));
    if (file == HFILE_ERROR)
      return fail(info, record.nErrCode == PNV_DOS_FILE_NOT_FOUND ? MMIOERR_FILENOTFOUND : MMIOERR_CANNOTOPEN);

    // The handle is a global block, as the platform's own records are, so
    // that it counts among the live handles and can be made to fail.
    const HMMIO handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(MMIOINFO));
    if (!handle) {
      _lclose(file);
      return fail(info, MMIOERR_OUTOFMEMORY);
    }
    HGLOBAL buffer = 0;
    char* bytes = nullptr;
    size_t capacity = 0;
    if (flags & MMIO_ALLOCBUF) {
      capacity = (info && info->cchBuffer > 0) ? static_cast<size_t>(info->cchBuffer) : MMIO_DEFAULTBUFFER;
      buffer = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(capacity));
      bytes = buffer ? static_cast<char*>(GlobalLock(buffer)) : nullptr;
      if (!bytes) {
        free_block(buffer, false);
        free_block(handle, false);
        _lclose(file);
        return fail(info, MMIOERR_OUTOFMEMORY);
      }
    }
    const bool readable = mode != MMIO_WRITE;
    const bool writable = mode != MMIO_READ;
    {
      MmioTable& t = table();
      std::lock_guard guard(t.mutex);
      t.files[handle] = OpenMmio{std::make_unique<MmioFile>(file, readable, writable, bytes, capacity), buffer};
    }
    if (info) {
      info->wErrorRet = 0;
      info->hmmio = handle;
    }
    return handle;
  });
}

LONG mmioRead(HMMIO file, HPSTR buffer, LONG count) noexcept {
  return pnv::guarded(-1, [&]() -> LONG {
    MmioTable& t = table();
    std::lock_guard guard(t.mutex);
    const auto it = t.files.find(file);
    if (it == t.files.end() || (!buffer && count != 0)) return -1;
    return it->second.file->read(buffer, static_cast<uint32_t>(count));
  });
}

LONG mmioWrite(HMMIO file, const char FAR* buffer, LONG count) noexcept {
  return pnv::guarded(-1, [&]() -> LONG {
    MmioTable& t = table();
    std::lock_guard guard(t.mutex);
    const auto it = t.files.find(file);
    if (it == t.files.end() || count < 0 || (!buffer && count != 0)) return -1;
    return it->second.file->write(buffer, static_cast<uint32_t>(count));
  });
}

LONG mmioSeek(HMMIO file, LONG offset, INT16 origin) noexcept {
  return pnv::guarded(-1, [&]() -> LONG {
    MmioTable& t = table();
    std::lock_guard guard(t.mutex);
    const auto it = t.files.find(file);
    return it == t.files.end() ? -1 : it->second.file->seek(offset, origin);
  });
}

UINT mmioFlush(HMMIO file, UINT flags) noexcept {
  return pnv::guarded(MMIOERR_CANNOTWRITE, [&]() -> UINT {
    MmioTable& t = table();
    std::lock_guard guard(t.mutex);
    const auto it = t.files.find(file);
    if (it == t.files.end()) return MMIOERR_CANNOTWRITE;
    return it->second.file->flush() ? 0 : MMIOERR_CANNOTWRITE;
  });
}

UINT mmioClose(HMMIO file, UINT flags) noexcept {
  return pnv::guarded(MMIOERR_CANNOTWRITE, [&]() -> UINT {
    OpenMmio open;
    {
      MmioTable& t = table();
      std::lock_guard guard(t.mutex);
      const auto it = t.files.find(file);
      if (it == t.files.end()) return MMIOERR_CANNOTCLOSE;
      open = std::move(it->second);
      t.files.erase(it);
    }
    const bool flushed = open.file->flush();
    const bool closed = _lclose(open.file->file()) == 0;
    free_block(open.buffer, true);
    GlobalFree(file);
    if (!flushed) return MMIOERR_CANNOTWRITE;
    return closed ? 0 : MMIOERR_CANNOTCLOSE;
  });
}

}  // extern "C"
