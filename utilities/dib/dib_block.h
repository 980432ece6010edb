// A DIB block locked for the length of one call, with its header and the
// bounds that every read or write through it must stay within.
#pragma once

#include <cstddef>
#include <optional>

#include "dib_layout.h"

namespace pnv::utl::dib {

class DibBlock {
 public:
  explicit DibBlock(HGLOBAL handle);
  ~DibBlock();
  DibBlock(const DibBlock&) = delete;
  DibBlock& operator=(const DibBlock&) = delete;

  // Locked, and large enough to hold an information header.
  bool has_header() const { return m_data != nullptr && m_size >= kInfoHeaderSize; }
  BITMAPINFOHEADER header() const;
  BYTE* data() const { return m_data; }
  DWORD size() const { return m_size; }
  // Where the pixels start (after the header and its colour table), when
  // that many bytes plus the header's biSizeImage lie inside the block.
  std::optional<DWORD> pixel_offset() const;

 private:
  HGLOBAL m_handle;
  BYTE* m_data;
  DWORD m_size;
};

// Frees a new block unless released; keeps failure paths from leaking.
class NewBlock {
 public:
  explicit NewBlock(HGLOBAL handle) : m_handle(handle) {}
  ~NewBlock() {
    if (m_handle != 0) GlobalFree(m_handle);
  }
  NewBlock(const NewBlock&) = delete;
  NewBlock& operator=(const NewBlock&) = delete;

  HGLOBAL get() const { return m_handle; }
  explicit operator bool() const { return m_handle != 0; }
  // Takes the handle a resize answered, which owns the bytes from now on.
  void adopt(HGLOBAL handle) { m_handle = handle; }
  HGLOBAL release() {
    const HGLOBAL handle = m_handle;
    m_handle = 0;
    return handle;
  }

 private:
  HGLOBAL m_handle;
};

// Copies bytes into a block, which is locked only for the copy.
bool copy_into_block(HGLOBAL handle, DWORD offset, const void* bytes, DWORD count);

}  // namespace pnv::utl::dib
