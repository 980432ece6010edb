#include "global_block.h"

namespace pnv::tool {

GlobalBlock& GlobalBlock::operator=(GlobalBlock&& other) noexcept {
  if (this != &other) {
    if (m_handle) GlobalFree(m_handle);
    m_handle = other.m_handle;
    other.m_handle = 0;
  }
  return *this;
}

GlobalBlock::~GlobalBlock() {
  if (m_handle) GlobalFree(m_handle);
}

LockedBlock::LockedBlock(HGLOBAL handle)
    : m_handle(handle), m_data(handle ? static_cast<uint8_t*>(GlobalLock(handle)) : nullptr), m_size(0) {
  if (m_data) m_size = GlobalSize(handle);
}

LockedBlock::~LockedBlock() {
  if (m_data) GlobalUnlock(m_handle);
}

}  // namespace pnv::tool
