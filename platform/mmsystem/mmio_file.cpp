// Buffered reads, writes and seeks of one mmio file.
#include "mmio_file.h"

#include <algorithm>
#include <cstring>

#include "kernel_files.h"

namespace pnv::mmsystem {
namespace {

constexpr int64_t kLongMax = INT32_MAX;

LONG clamp_count(uint64_t n) { return static_cast<LONG>(std::min<uint64_t>(n, kLongMax)); }

}  // namespace

LONG MmioFile::read_disk(int64_t at, char* out, uint32_t count) const {
  if (_llseek(m_file, static_cast<LONG>(at), 0) < 0) return -1;
  return _hread(m_file, out, clamp_count(count));
}

LONG MmioFile::write_disk(int64_t at, const char* in, uint32_t count) const {
  if (_llseek(m_file, static_cast<LONG>(at), 0) < 0) return -1;
  const LONG n = _hwrite(m_file, in, clamp_count(count));
  return n == static_cast<LONG>(count) ? n : -1;
}

int64_t MmioFile::disk_size() const { return _llseek(m_file, 0, 2); }

int64_t MmioFile::size() const {
  const int64_t on_disk = disk_size();
  if (on_disk < 0) return -1;
  return buffered() ? std::max(on_disk, m_window + int64_t(m_filled)) : on_disk;
}

bool MmioFile::flush() {
  if (m_dirty_to <= m_dirty_from) return true;
  const uint32_t n = static_cast<uint32_t>(m_dirty_to - m_dirty_from);
  if (write_disk(m_window + int64_t(m_dirty_from), m_buffer + m_dirty_from, n) < 0) return false;
  m_dirty_from = m_dirty_to = 0;
  return true;
}

// Moves the window to the current position and fills it from the disk.
bool MmioFile::refill() {
  if (!flush()) return false;
  m_window = m_position;
  m_filled = 0;
  const LONG n = read_disk(m_position, m_buffer, static_cast<uint32_t>(m_capacity));
  if (n < 0) return false;
  m_filled = static_cast<size_t>(n);
  return true;
}

LONG MmioFile::read(char* out, uint32_t count) {
  if (!m_readable) return -1;
  const int64_t end = size();
  if (end < 0) return -1;
  // A count larger than what is left (such as 0xFFFFFFF0) reads to the end.
  uint64_t left = static_cast<uint64_t>(std::max<int64_t>(0, end - m_position));
  left = std::min<uint64_t>({left, count, uint64_t(kLongMax)});
  uint64_t done = 0;
  while (done < left) {
    if (buffered() && in_window(m_position)) {
      const size_t at = static_cast<size_t>(m_position - m_window);
      const size_t n = static_cast<size_t>(std::min<uint64_t>(m_filled - at, left - done));
      std::memcpy(out + done, m_buffer + at, n);
      m_position += int64_t(n);
      done += n;
      continue;
    }
    if (buffered() && left - done < m_capacity) {
      if (!refill()) return done ? LONG(done) : -1;
      if (m_filled == 0) break;
      continue;
    }
    if (buffered() && !flush()) return done ? LONG(done) : -1;
    const LONG n = read_disk(m_position, out + done, static_cast<uint32_t>(left - done));
    if (n < 0) return done ? LONG(done) : -1;
    m_position += n;
    done += uint64_t(n);
    if (n == 0) break;
  }
  return static_cast<LONG>(done);
}

LONG MmioFile::write(const char* in, uint32_t count) {
  if (!m_writable || count > uint32_t(kLongMax)) return -1;
  uint64_t done = 0;
  while (done < count) {
    if (buffered() && can_extend_window(m_position)) {
      const size_t at = static_cast<size_t>(m_position - m_window);
      const size_t n = static_cast<size_t>(std::min<uint64_t>(m_capacity - at, count - done));
      std::memcpy(m_buffer + at, in + done, n);
      m_dirty_from = m_dirty_to > m_dirty_from ? std::min(m_dirty_from, at) : at;
      m_dirty_to = std::max(m_dirty_to, at + n);
      m_filled = std::max(m_filled, at + n);
      m_position += int64_t(n);
      done += n;
      continue;
    }
    if (buffered()) {
      if (!flush()) return -1;
      if (count - done < m_capacity) {
        m_window = m_position;
        m_filled = 0;
        continue;
      }
      m_filled = 0;  // the disk write below may overlap the old window
    }
    const LONG n = write_disk(m_position, in + done, static_cast<uint32_t>(count - done));
    if (n < 0) return -1;
    m_position += n;
    done += uint64_t(n);
  }
  return static_cast<LONG>(done);
}

LONG MmioFile::seek(LONG offset, int origin) {
  int64_t base = 0;
  switch (origin) {
    case 0:
      base = 0;
      break;
    case 1:
      base = m_position;
      break;
    case 2:
      base = size();
      break;
    default:
      return -1;
  }
  if (base < 0) return -1;
  const int64_t target = base + offset;
  if (target < 0 || target > kLongMax) return -1;
  m_position = target;
  return static_cast<LONG>(target);
}

}  // namespace pnv::mmsystem
