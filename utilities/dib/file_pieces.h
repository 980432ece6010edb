// Bitmap bytes go to and from DOS files in pieces of 32 KB, the most that a
// 16-bit read or write count took comfortably at once.
#pragma once

#include "kernel.h"

namespace pnv::utl::dib {

constexpr DWORD kPieceSize = 32768;

// Reads count bytes into dest piece by piece, stopping early at the end of
// the file: what the file does not supply keeps its previous value. false
// only when the file cannot be read at all.
bool read_pieces(HFILE file, BYTE* dest, DWORD count);
// Writes count bytes piece by piece; false as soon as a piece is not
// written whole (an error or a full disk). file_offset is where the first
// byte lands in the file: pieces are cut at 32 KB boundaries of the file, so
// that after a short first piece every write covers whole pages (writes that
// straddle pages cost the host twice as much).
bool write_pieces(HFILE file, const BYTE* source, DWORD count, DWORD file_offset);

}  // namespace pnv::utl::dib
