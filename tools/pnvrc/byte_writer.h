// Little-endian bytes of compiled resources, as the 16-bit layouts store them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pnv::rc {

class ByteWriter {
 public:
  void byte(uint32_t v) { m_bytes.push_back(static_cast<uint8_t>(v)); }
  void word(uint32_t v) {
    byte(v);
    byte(v >> 8);
  }
  void dword(uint32_t v) {
    word(v);
    word(v >> 16);
  }
  // The characters and their terminating NUL.
  void string(std::string_view text) {
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    byte(0);
  }
  void bytes(std::string_view raw) { m_bytes.insert(m_bytes.end(), raw.begin(), raw.end()); }

  std::vector<uint8_t>& data() { return m_bytes; }
  std::vector<uint8_t> take() { return std::move(m_bytes); }

 private:
  std::vector<uint8_t> m_bytes;
};

}  // namespace pnv::rc
