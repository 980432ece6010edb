// Ownership of a global memory block for the length of a scope, and a lock
// on it that is released with the scope.
#pragma once

#include <cstdint>
#include <span>

#include "kernel.h"

namespace pnv::tool {

class GlobalBlock {
 public:
  GlobalBlock() = default;
  explicit GlobalBlock(HGLOBAL handle) : m_handle(handle) {}
  GlobalBlock(GlobalBlock&& other) noexcept : m_handle(other.m_handle) { other.m_handle = 0; }
  GlobalBlock& operator=(GlobalBlock&& other) noexcept;
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;
  ~GlobalBlock();

  HGLOBAL get() const { return m_handle; }
  // For calls that may replace the handle (the engine writes the current one
  // back); whatever it holds afterwards is freed with this object.
  HGLOBAL* variable() { return &m_handle; }

 private:
  HGLOBAL m_handle = 0;
};

class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL handle);
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  ~LockedBlock();

  bool ok() const { return m_data != nullptr; }
  uint8_t* data() const { return m_data; }
  std::span<uint8_t> bytes() const { return {m_data, m_size}; }

 private:
  HGLOBAL m_handle;
  uint8_t* m_data;
  size_t m_size;
};

}  // namespace pnv::tool
