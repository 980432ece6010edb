// The menu template fuzz target over its seeds and systematic damage to
// them, so every build checks what the fuzzer checks.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "../../fuzz/fuzz_replay.h"

#define PNV_FUZZ_CHECK_FAILED() throw std::runtime_error("check failed")
#define LLVMFuzzerTestOneInput fuzz_menu_template_one_input
#include "../../fuzz/fuzz_menu_template.cpp"

namespace {

TEST(MenuTemplateReplay, SeedsAndTheirDamageRunClean) {
  size_t inputs = 0;
  for (const pnv::fuzz::Input& seed : pnv::fuzz::seeds_of("fuzz_menu_template")) {
    for (const pnv::fuzz::Input& input : pnv::fuzz::seed_and_damage(seed)) {
      ++inputs;
      try {
        fuzz_menu_template_one_input(input.data(), input.size());
      } catch (const std::runtime_error&) {
        std::string bytes;
        for (const uint8_t b : input) bytes += std::to_string(b) + " ";
        ADD_FAILURE() << "a check failed for the input " << bytes;
      }
    }
  }
  EXPECT_GT(inputs, 500u);
}

}  // namespace
