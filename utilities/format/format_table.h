// Format tables: property lists keyed by format identifiers whose values are
// format records.
#pragma once

#include <optional>
#include <string_view>

#include "format.h"

namespace pnv::utl::format {

inline constexpr WORD kTableSpaOffset = 8;

// The record of id in table, or nothing when it is absent.
std::optional<FMTRECORD> find_record(HFMTTABLE table, WORD id);
// The same into record (left as it was when absent): answers whether found.
bool fetch_record(HFMTTABLE table, WORD id, FMTRECORD& record);
bool store_record(HFMTTABLE table, WORD id, const FMTRECORD& record);
WORD kind_of(const FMTRECORD& record);
// Sets the order number (and the standard flag when asked) of a present
// format.
void set_order(HFMTTABLE table, WORD id, WORD order, bool set_standard);
// Adds a format in its stored form (an existing one is left untouched);
// the identifier, 0 on failure. May throw std::bad_alloc.
WORD add_stored_format(HFMTTABLE table, WORD kind, std::string_view stored, bool standard);
// 1 + the highest order number of the table's formats, 1 when empty.
WORD next_order_number(HFMTTABLE table);

}  // namespace pnv::utl::format
