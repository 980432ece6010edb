// A block of the memory interface for the length of one step; a failure to
// get it is reported in the caller's module and line.
#pragma once

#include "foundation/memory_interface.h"

namespace pnv::utl::filedlg {

template <class T>
class ScratchBlock {
 public:
  ScratchBlock() = default;
  ScratchBlock(DWORD size, const char* module, int line) { make(size, module, line); }
  ~ScratchBlock() {
    if (m_handle != 0) unlock_and_free(m_handle);
  }
  ScratchBlock(const ScratchBlock&) = delete;
  ScratchBlock& operator=(const ScratchBlock&) = delete;
  bool make(DWORD size, const char* module, int line) { return alloc_and_lock(m_handle, m_data, size, module, line); }
  T* data() const { return m_data; }
  explicit operator bool() const { return m_data != nullptr; }

 private:
  MEMHANDLE m_handle = 0;
  T* m_data = nullptr;
};

}  // namespace pnv::utl::filedlg
