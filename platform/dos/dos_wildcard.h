// DOS names and wildcards in their 11-character directory-entry form: an
// 8-character name and a 3-character extension, both padded with blanks.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pnv::dos {

using EntryName = std::array<char, 11>;

// The entry form of a host name, upper case; nullopt for names that do not
// fit 8.3 or hold characters DOS refuses. "." and ".." have forms of their own.
std::optional<EntryName> entry_name_of(std::string_view name);
// A search pattern in entry form: '*' fills the rest of its part with '?';
// characters past a part's length are dropped, as DOS drops them.
EntryName pattern_of(std::string_view pattern);
bool matches(const EntryName& pattern, const EntryName& name);

}  // namespace pnv::dos
