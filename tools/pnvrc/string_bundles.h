// String tables as the platform stores them: bundles of 16 strings, bundle
// number id / 16 + 1, each string a length byte and its characters.
#pragma once

#include "resource_script.h"

namespace pnv::rc {

// One RT_STRING resource per bundle that holds a string, by bundle number.
std::vector<Resource> make_string_bundles(const Script& script);

}  // namespace pnv::rc
