#include "file_pieces.h"

namespace pnv::utl::dib {

namespace {

constexpr UINT kFileError = static_cast<UINT>(HFILE_ERROR);

UINT next_piece(DWORD remaining) { return static_cast<UINT>(remaining > kPieceSize ? kPieceSize : remaining); }

}  // namespace

bool read_pieces(HFILE file, BYTE* dest, DWORD count) {
  while (count != 0) {
    const UINT piece = next_piece(count);
    const UINT got = _lread(file, dest, piece);
    if (got == kFileError) return false;
    if (got == 0) break;
    dest += piece;
    count -= piece;
  }
  return true;
}

bool write_pieces(HFILE file, const BYTE* source, DWORD count, DWORD file_offset) {
  DWORD room = kPieceSize - file_offset % kPieceSize;
  while (count != 0) {
    const UINT piece = next_piece(count < room ? count : room);
    room = kPieceSize;
    if (_lwrite(file, source, piece) != piece) return false;
    source += piece;
    count -= piece;
  }
  return true;
}

}  // namespace pnv::utl::dib
