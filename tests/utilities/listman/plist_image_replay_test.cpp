// The flat-image fuzz target run over its seeds and systematic damage to
// them, so every build checks what the fuzzer checks.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "leak_check.h"

#define PNV_FUZZ_CHECK_FAILED() throw std::runtime_error("check failed")
#include "../../fuzz/fuzz_plist_image.cpp"

namespace pnv::test {
namespace {

using Input = std::vector<uint8_t>;

std::vector<Input> seeds() {
  const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../fuzz/seeds/fuzz_plist_image";
  std::vector<Input> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return out;
}

// Each byte of a seed set to a few telling values, each word of its header
// and arrays nudged, and every cut of it.
std::vector<Input> damaged(const Input& seed) {
  std::vector<Input> out;
  for (size_t i = 0; i < seed.size(); ++i) {
    for (const uint8_t value : {uint8_t{0}, uint8_t{1}, uint8_t{0x7F}, uint8_t{0xFF}}) {
      Input copy = seed;
      copy[i] = value;
      out.push_back(copy);
    }
    for (const int delta : {-2, -1, 1, 2}) {
      Input copy = seed;
      copy[i] = static_cast<uint8_t>(copy[i] + delta);
      out.push_back(copy);
    }
    out.emplace_back(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

class PlistImageReplayTest : public LeakCheckedTest {};

TEST_F(PlistImageReplayTest, SeedsAndTheirDamageRunClean) {
  const std::vector<Input> all_seeds = seeds();
  ASSERT_GE(all_seeds.size(), 4u);
  size_t inputs = 0;
  for (const Input& seed : all_seeds) {
    std::vector<Input> inputs_of_seed = damaged(seed);
    inputs_of_seed.push_back(seed);
    for (const Input& input : inputs_of_seed) {
      ++inputs;
      try {
        LLVMFuzzerTestOneInput(input.data(), input.size());
      } catch (const std::runtime_error&) {
        PnvDebugCaptureStop();
        PnvSetMessageBoxResponder(nullptr, nullptr);
        std::string bytes;
        for (const uint8_t b : input) bytes += std::to_string(b) + " ";
        ADD_FAILURE() << "a check failed for the input " << bytes;
      }
    }
  }
  EXPECT_GT(inputs, 500u);
}

}  // namespace
}  // namespace pnv::test
