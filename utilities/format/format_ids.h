// Format identifiers: the engine's own table of interned stored texts.
//
// The platform's global atoms would do the job but compare without regard
// to case, which gives "MM/dd/yy" (months) and "mm/dd/yy" (minutes) one
// identifier and so one format. This table compares byte for byte. Like
// atoms, identifiers lie in 0xC000-0xFFFF, are shared by every table of the
// process and are never released.
#pragma once

#include <string_view>

#include "wintypes.h"

namespace pnv::utl::format {

inline constexpr WORD kFirstFormatId = 0xC000;
inline constexpr size_t kMaxStoredLength = 255;

// The identifier of text, added when new; 0 for an empty text, a text
// longer than 255 characters, or a full table. May throw std::bad_alloc.
WORD intern_format_text(std::string_view text);
// The text of an identifier; empty when it names none.
std::string_view format_text_of(WORD id);
// Index of an identifier (0 for the first), or -1 when it names none.
int format_id_index(WORD id);
// How many texts are interned.
size_t format_text_count();
// Forgets every text, for fuzzing processes that run through more texts
// than there are identifiers; no table may hold an identifier then.
void forget_format_texts();
// Changes whenever the texts are forgotten.
DWORD format_texts_epoch();

}  // namespace pnv::utl::format
