// Debugging dumps of block lists and property lists, one line at a time
// through the debugging output.
#include <cstdint>

#include "export_guard.h"
#include "kernel.h"
#include "list_lock.h"

using namespace pnv::utl::listman;

namespace {

constexpr WORD kBytesPerLine = 16;

// wsprintf never writes more than this, terminator included.
constexpr int kLineSize = 1024;

class DumpWriter {
 public:
  template <class... Args>
  void line(const char* format, Args... args) {
    char text[kLineSize];
    wsprintf(text, format, args...);
    lstrcpyn(text + lstrlen(text), "\r\n", kLineSize - lstrlen(text));
    OutputDebugString(text);
  }

  // The header lines both kinds of list share.
  void list_header(const ListView& v) {
    // Only the low 32 bits of the address fit the dump's field.
    line("&LIST =%-10lx", static_cast<DWORD>(reinterpret_cast<uintptr_t>(v.base())));
    line("NumBlks=%-10x spaOffset=%-10x", v.count(), v.spa_offset());
  }

  // The bytes 16 to a line, the last line filled up with the filler.
  void bytes(const BYTE* data, WORD length, const char* byte_format, const char* filler) {
    for (DWORD row = 0; row < length; row += kBytesPerLine) {
      char text[kLineSize] = "";
      for (DWORD k = row; k < row + kBytesPerLine; ++k) {
        char cell[8];
        if (k < length) {
          wsprintf(cell, byte_format, data[k]);
        } else {
          lstrcpy(cell, filler);
        }
        lstrcat(text, cell);
      }
      line("%s", static_cast<const char*>(text));
    }
  }
};

INT16 dump_list(HLIST list, bool verbose) {
  LockedList locked(list, MEM_LOCK_READ);
  if (!locked) return -1;
  const ListView v = locked.view();
  DumpWriter out;
  out.line("------LIST-DUMP-----------");
  out.list_header(v);
  if (!verbose) return static_cast<INT16>(v.count());
  WORD walked = 0;
  for (; walked < v.count(); ++walked) {
    out.line("%-2u, L=%-2u, O=%-2u:", walked, v.length(walked), v.offset(walked));
    out.bytes(v.element(walked), v.length(walked), "%2X ", "-- ");
  }
  return static_cast<INT16>(walked);
}

INT16 dump_plist(HPLIST plist, bool verbose) {
  LockedList locked(plist, MEM_LOCK_READ, Shape::plist);
  if (!locked) return -1;
  const ListView v = locked.view();
  DumpWriter out;
  out.line(verbose ? "------PLIST DUMP----------" : "------PLIST DUMP summary--");
  out.list_header(v);
  if (!verbose) return static_cast<INT16>(v.count());
  out.line("spaProp=%-10x", v.spa_prop());
  WORD walked = 0;
  for (; walked < v.count(); ++walked) {
    out.line("P#%-4x, L=%-2x, O=%-2x:", v.id(walked), v.length(walked), v.offset(walked));
    out.bytes(v.element(walked), v.length(walked), "%2X", ". ");
  }
  return static_cast<INT16>(walked);
}

}  // namespace

extern "C" {

PNV_API INT16 DBUGSHOWLISTSUMMARY(HLIST list) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 { return dump_list(list, false); });
}
PNV_API INT16 DBUGSHOWLISTVERBOSE(HLIST list) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 { return dump_list(list, true); });
}
PNV_API INT16 DBUGSHOWPLISTSUMMARY(HPLIST plist) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 { return dump_plist(plist, false); });
}
PNV_API INT16 DBUGSHOWPLISTVERBOSE(HPLIST plist) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 { return dump_plist(plist, true); });
}

}  // extern "C"
