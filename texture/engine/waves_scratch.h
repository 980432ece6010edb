// The scratch block of a weave: a moveable global block, locked while the
// generator runs and freed by the destructor.
#pragma once

#include <cstdint>

#include "kernel.h"
#include "random_source.h"

namespace pnv::texture {

class TxrScratchBlock {
 public:
  // Zero-filled, so a profile that a generator fails to write (a fractal line
  // without its index map) reads the same bytes on every run.
  explicit TxrScratchBlock(uint32_t bytes) : m_handle(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes)) {
    if (m_handle != 0) m_data = static_cast<uint8_t*>(GlobalLock(m_handle));
  }
  ~TxrScratchBlock() { txr_free_block(&m_handle); }
  TxrScratchBlock(const TxrScratchBlock&) = delete;
  TxrScratchBlock& operator=(const TxrScratchBlock&) = delete;

  bool ok() const { return m_data != nullptr; }
  uint8_t* data() const { return m_data; }

 private:
  HGLOBAL m_handle = 0;
  uint8_t* m_data = nullptr;
};

}  // namespace pnv::texture
