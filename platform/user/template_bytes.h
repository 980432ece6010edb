// Bounded little-endian reading of compiled templates (dialogs, menus). A
// read past the end throws TemplateFault; the parsers catch it and answer
// the failure, so no fault leaves them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "template_result.h"

namespace pnv::user {

class TemplateFault : public std::runtime_error {
 public:
  TemplateFault(size_t offset, const std::string& what) : std::runtime_error(what), m_offset(offset) {}
  size_t offset() const { return m_offset; }

 private:
  size_t m_offset;
};

class TemplateBytes {
 public:
  explicit TemplateBytes(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

  size_t offset() const { return m_pos; }
  size_t remaining() const { return m_bytes.size() - m_pos; }

  [[noreturn]] void fail(const std::string& what) const { throw TemplateFault(m_pos, what); }

  uint8_t byte(const char* what) {
    need(1, what);
    return m_bytes[m_pos++];
  }
  uint8_t peek_byte(const char* what) {
    need(1, what);
    return m_bytes[m_pos];
  }
  uint16_t word(const char* what) {
    need(2, what);
    const uint16_t v = static_cast<uint16_t>(m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8));
    m_pos += 2;
    return v;
  }
  uint32_t dword(const char* what) {
    const uint32_t low = word(what);
    return low | (static_cast<uint32_t>(word(what)) << 16);
  }
  // Characters up to a NUL, which must lie inside the bytes.
  std::string string(const char* what) {
    for (size_t end = m_pos; end < m_bytes.size(); ++end) {
      if (m_bytes[end] != 0) continue;
      std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_pos), end - m_pos);
      m_pos = end + 1;
      return text;
    }
    fail(std::string("the template ends inside ") + what + " (no terminating NUL)");
  }
  std::span<const uint8_t> take(size_t count, const char* what) {
    need(count, what);
    const auto part = m_bytes.subspan(m_pos, count);
    m_pos += count;
    return part;
  }

 private:
  void need(size_t count, const char* what) const {
    if (remaining() < count) fail(std::string("the template ends inside ") + what);
  }

  std::span<const uint8_t> m_bytes;
  size_t m_pos = 0;
};

// Runs read(TemplateBytes&) over the bytes; a fault becomes a failed result.
template <class T, class Read>
TemplateResult<T> parse_template_bytes(std::span<const uint8_t> bytes, Read read) {
  TemplateResult<T> result;
  TemplateBytes in(bytes);
  try {
    result.value = read(in);
    result.ok = true;
  } catch (const TemplateFault& fault) {
    result.value = T{};
    result.error = fault.what();
    result.error_offset = fault.offset();
  }
  return result;
}

}  // namespace pnv::user
