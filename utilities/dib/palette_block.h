// A logical palette being put together in a global block, for
// CreatePalette; the block is freed when this goes.
#pragma once

#include "gdi.h"
#include "kernel.h"

namespace pnv::utl::dib {

class PaletteBlock {
 public:
  explicit PaletteBlock(WORD count);
  ~PaletteBlock();
  PaletteBlock(const PaletteBlock&) = delete;
  PaletteBlock& operator=(const PaletteBlock&) = delete;

  // Allocated and locked.
  explicit operator bool() const { return m_palette != nullptr; }
  PALETTEENTRY* entries() const { return m_palette->palPalEntry; }
  // The palette of these entries, or 0.
  HPALETTE create() const { return CreatePalette(m_palette); }

 private:
  HGLOBAL m_handle = 0;
  LOGPALETTE* m_palette = nullptr;
};

}  // namespace pnv::utl::dib
