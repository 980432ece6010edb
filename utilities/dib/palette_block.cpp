#include "palette_block.h"

#include <cstddef>

namespace pnv::utl::dib {

namespace {

constexpr WORD kPaletteVersion = 0x300;

}  // namespace

PaletteBlock::PaletteBlock(WORD count) {
  const DWORD bytes = offsetof(LOGPALETTE, palPalEntry) + sizeof(PALETTEENTRY) * DWORD{count};
  m_handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (m_handle == 0) return;
  m_palette = static_cast<LOGPALETTE*>(GlobalLock(m_handle));
  if (m_palette == nullptr) return;
  m_palette->palVersion = kPaletteVersion;
  m_palette->palNumEntries = count;
}

PaletteBlock::~PaletteBlock() {
  if (m_palette != nullptr) GlobalUnlock(m_handle);
  if (m_handle != 0) GlobalFree(m_handle);
}

}  // namespace pnv::utl::dib
