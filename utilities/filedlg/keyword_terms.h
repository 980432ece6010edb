// Keyword expressions of the keyword search: alternatives separated by
// commas, each a conjunction of terms joined by '+', matched against the
// comma-separated keywords the host keeps for a file.
#pragma once

#include "wintypes.h"

namespace pnv::utl::filedlg {

// How many terms a trimmed, upper-cased expression has: one more than its
// separators.
WORD count_terms(const char* expression);

// Splits the expression in place: term i starts at offsets[i] and ends at
// the zero written over the separator after it (spaces around separators
// removed); operators[i] is the separator in front of term i, ',' for the
// first.
void split_terms(char* expression, WORD* offsets, BYTE* operators, WORD count);

// 1 when the file's keywords satisfy the split expression.
bool keywords_match(const char* file_keywords, const char* expression, const WORD* offsets, const BYTE* operators,
                    WORD count);

}  // namespace pnv::utl::filedlg
