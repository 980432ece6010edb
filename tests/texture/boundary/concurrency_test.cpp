// Calls on different blocks from several threads at once give the bytes each
// call gives alone: the random source is per thread and the memory the
// styles take for themselves is not shared.
#include <latch>
#include <thread>
#include <vector>

#include "leak_check.h"
#include "style_catalog.h"
#include "style_render.h"

namespace pnv::test {
namespace {

constexpr unsigned kThreads = 6;
// Wide, with a side that is not 2^k + 1, so the square styles resize and
// take index maps while the others draw.
constexpr LONG kWidth = 150;
constexpr LONG kHeight = 61;

class Concurrency : public LeakCheckedTest {};

TEST_F(Concurrency, EveryStyleOnSeveralThreadsGivesItsSerialBytes) {
  std::vector<TXR_PARAMS> jobs;
  for (const auto& style : texture::txr_style_catalog()) jobs.push_back(default_params(style.number));
  std::vector<Rendered> serial;
  for (const TXR_PARAMS& params : jobs) {
    serial.push_back(render(params, kWidth, kHeight));
    ASSERT_EQ(serial.back().result, 1) << "style " << params.w[0];
  }

  // Every thread renders every style, each starting at a different one, so
  // different styles run side by side throughout.
  std::vector<std::vector<Rendered>> parallel(kThreads, std::vector<Rendered>(jobs.size()));
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (size_t k = 0; k < jobs.size(); ++k) {
        const size_t j = (k + t * jobs.size() / kThreads) % jobs.size();
        parallel[t][j] = render(jobs[j], kWidth, kHeight);
      }
    });
  }
  for (auto& thread : threads) thread.join();

  for (unsigned t = 0; t < kThreads; ++t) {
    for (size_t j = 0; j < jobs.size(); ++j) {
      EXPECT_EQ(parallel[t][j].result, 1) << "style " << jobs[j].w[0] << ", thread " << t;
      EXPECT_TRUE(parallel[t][j].block == serial[j].block) << "style " << jobs[j].w[0] << ", thread " << t;
    }
  }
}

}  // namespace
}  // namespace pnv::test
