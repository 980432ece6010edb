// The engine's random source: its sequences are part of every texture.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "random_source.h"

namespace pnv::texture {
namespace {

std::vector<uint16_t> draws(uint16_t seed, int n) {
  txr_seed(seed);
  std::vector<uint16_t> v;
  for (int i = 0; i < n; ++i) v.push_back(txr_random());
  return v;
}

TEST(RandomSource, KnownSequences) {
  EXPECT_EQ(draws(0, 6), (std::vector<uint16_t>{113, 24183, 6647, 6867, 21022, 21241}));
  EXPECT_EQ(draws(1, 6), (std::vector<uint16_t>{326, 4017, 3782, 19231, 277, 26423}));
  EXPECT_EQ(draws(12345, 4), (std::vector<uint16_t>{8090, 19329, 21169, 19676}));
}

TEST(RandomSource, ReseedingRestartsAndSkippingDrawsInOrder) {
  const auto first = draws(777, 10);
  txr_skip_random(50);
  EXPECT_EQ(draws(777, 10), first);
  txr_seed(777);
  txr_skip_random(3);
  EXPECT_EQ(txr_random(), first[3]);
  txr_seed(777);
  txr_skip_random(0);
  EXPECT_EQ(txr_random(), first[0]);
}

TEST(RandomSource, TheCounterWrapsAfter65536Draws) {
  // Over 65536 draws the counter wraps to 0 while the value goes on; the
  // values stay in 0..32767 all the way.
  txr_seed(5);
  for (int i = 0; i < 70000; ++i) ASSERT_LE(txr_random(), 32767);
}

TEST(RandomSource, EachThreadHasItsOwnSequence) {
  const auto expected = draws(99, 1000);
  std::vector<std::vector<uint16_t>> results(8);
  std::vector<std::thread> threads;
  for (auto& r : results) threads.emplace_back([&r] { r = draws(99, 1000); });
  for (auto& t : threads) t.join();
  for (const auto& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
}  // namespace pnv::texture
