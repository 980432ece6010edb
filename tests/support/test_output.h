// Where tests write pictures for people to look at: $PNV_TEST_OUTPUT (set by
// CTest to <build>/test-output) or ./test-output.
#pragma once

#include <filesystem>
#include <string_view>

namespace pnv::test {

// The folder for one group of outputs, created on first use.
std::filesystem::path test_output_dir(std::string_view group);

}  // namespace pnv::test
