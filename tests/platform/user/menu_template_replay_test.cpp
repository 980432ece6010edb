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
  const pnv::fuzz::ReplayResult result = pnv::fuzz::replay("fuzz_menu_template", fuzz_menu_template_one_input);
  for (const std::string& bytes : result.failed) ADD_FAILURE() << "a check failed for the input " << bytes;
  EXPECT_GT(result.inputs, 500u);
}

}  // namespace
