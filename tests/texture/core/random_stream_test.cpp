// The local random stream against the thread's generator it stands in for.
#include <gtest/gtest.h>

#include "random_source.h"

namespace pnv::texture {
namespace {

TEST(RandomStream, DrawsWhatTheGeneratorDrawsAndHandsTheStateBack) {
  // Seeds with values that exercise the division and the product; 70000
  // draws take the counter through its wrap.
  for (const uint16_t seed : {0, 1, 178, 179, 12345, 65535}) {
    txr_seed(seed);
    txr_skip_random(7);
    std::vector<uint16_t> expected(70000);
    for (auto& v : expected) v = txr_random();
    const uint16_t after = txr_random();

    txr_seed(seed);
    txr_skip_random(7);
    {
      RandomStream stream;
      for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(stream.next(), expected[i]) << "seed " << seed << " draw " << i;
    }
    EXPECT_EQ(txr_random(), after) << "seed " << seed;
  }
}

}  // namespace
}  // namespace pnv::texture
