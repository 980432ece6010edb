// A generator's scratch block: a moveable global block, locked while the
// generator runs and freed by the destructor, however the generator ends.
#pragma once

#include <cstdint>

#include "kernel.h"

namespace pnv::texture {

class ScratchBlock {
 public:
  explicit ScratchBlock(uint32_t bytes, UINT flags = GMEM_MOVEABLE) : m_handle(GlobalAlloc(flags, bytes)) {
    if (m_handle != 0) m_data = static_cast<uint8_t*>(GlobalLock(m_handle));
    if (m_data == nullptr) release();
  }
  ~ScratchBlock() { release(); }
  ScratchBlock(const ScratchBlock&) = delete;
  ScratchBlock& operator=(const ScratchBlock&) = delete;

  bool ok() const { return m_data != nullptr; }
  uint8_t* data() const { return m_data; }

 private:
  void release() {
    if (m_handle == 0) return;
    if (m_data != nullptr) GlobalUnlock(m_handle);
    GlobalFree(m_handle);
    m_handle = 0;
  }

  HGLOBAL m_handle = 0;
  uint8_t* m_data = nullptr;
};

}  // namespace pnv::texture
