#include "test_output.h"

#include <cstdlib>

namespace pnv::test {

std::filesystem::path test_output_dir(std::string_view group) {
  const char* root = std::getenv("PNV_TEST_OUTPUT");
  std::filesystem::path dir = root && *root ? root : "test-output";
  dir /= group;
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace pnv::test
