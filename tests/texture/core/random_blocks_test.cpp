// Runs of draws taken at once, on several threads, against the plain chain.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "random_blocks.h"
#include "random_source.h"

namespace pnv::texture {
namespace {

std::vector<uint16_t> chain_draws(RandomState start, size_t n, RandomState* after) {
  RandomChain chain(start);
  std::vector<uint16_t> v(n);
  for (auto& d : v) d = chain.next();
  *after = chain.state();
  return v;
}

bool same(RandomState a, RandomState b) { return a.value == b.value && a.counter == b.counter; }

TEST(RandomBlocks, StateFarAheadIsTheChainsState) {
  // Steps below, at and far beyond the lookback, from states whose counter
  // wraps on the way.
  const RandomState starts[] = {{0, 0}, {12345, 65000}, {65535, 7}};
  const uint64_t steps[] = {0, 1, 131072, 131073, 200000, 1000003};
  for (const RandomState start : starts) {
    for (const uint64_t n : steps) {
      RandomChain chain(start);
      for (uint64_t i = 0; i < n; ++i) chain.next();
      EXPECT_TRUE(same(state_after(start, n), chain.state())) << start.value << " + " << n;
    }
  }
}

TEST(RandomBlocks, ABlockHoldsTheChainsDrawsAndEndsWhereItEnds) {
  // Small blocks stay on one thread; 3M draws split over the threads.
  for (const size_t n : {size_t{0}, size_t{1}, size_t{70001}, size_t{3000017}}) {
    const RandomState start{4242, 17};
    RandomState expected_after;
    const std::vector<uint16_t> expected = chain_draws(start, n, &expected_after);
    std::vector<uint16_t> block(n);
    const RandomState after = draw_block(start, block.data(), n);
    EXPECT_EQ(block, expected) << n;
    EXPECT_TRUE(same(after, expected_after)) << n;
  }
}

TEST(RandomBlocks, ABufferTakesTheThreadsNextDraws) {
  txr_seed(321);
  txr_skip_random(5);
  std::vector<uint16_t> expected(2000003);
  for (auto& d : expected) d = txr_random();
  const uint16_t next = txr_random();

  txr_seed(321);
  txr_skip_random(5);
  const DrawBuffer buffer(expected.size());
  ASSERT_TRUE(buffer.ok());
  EXPECT_EQ(std::vector<uint16_t>(buffer.data(), buffer.data() + expected.size()), expected);
  EXPECT_EQ(txr_random(), next);
}

}  // namespace
}  // namespace pnv::texture
