// One open mmio file: a DOS file handle and, when buffered, a window of the
// file held in a global memory buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "wintypes.h"

namespace pnv::mmsystem {

class MmioFile {
 public:
  MmioFile(HFILE file, bool readable, bool writable, char* buffer, size_t capacity)
      : m_file(file), m_readable(readable), m_writable(writable), m_buffer(buffer), m_capacity(capacity) {}

  // Bytes read (to the end of the file at most), -1 on error.
  LONG read(char* out, uint32_t count);
  // Bytes written, -1 on error.
  LONG write(const char* in, uint32_t count);
  // The new position, -1 on error or before the start.
  LONG seek(LONG offset, int origin);
  bool flush();
  HFILE file() const { return m_file; }

 private:
  bool buffered() const { return m_capacity > 0; }
  int64_t disk_size() const;
  int64_t size() const;
  bool in_window(int64_t position) const { return position >= m_window && position < m_window + int64_t(m_filled); }
  bool can_extend_window(int64_t position) const {
    return position >= m_window && position <= m_window + int64_t(m_filled) &&
           position < m_window + int64_t(m_capacity);
  }
  bool refill();
  LONG read_disk(int64_t at, char* out, uint32_t count) const;
  LONG write_disk(int64_t at, const char* in, uint32_t count) const;

  HFILE m_file;
  bool m_readable;
  bool m_writable;
  char* m_buffer;
  size_t m_capacity;
  int64_t m_position = 0;
  int64_t m_window = 0;                     // file offset of m_buffer[0]
  size_t m_filled = 0;                      // bytes of the window that hold file data
  size_t m_dirty_from = 0, m_dirty_to = 0;  // the part not yet on disk
};

}  // namespace pnv::mmsystem
