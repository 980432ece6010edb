#include "worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace pnv::texture {
namespace {

// One call's parts. It lives on the caller's stack; the caller returns only
// once every part has finished, and workers touch the job only under the
// pool's lock, so no worker can see it after that.
struct Job {
  void (*fn)(void*, uint32_t);
  void* context;
  uint32_t parts;
  uint32_t claimed = 0;
  uint32_t finished = 0;
};

thread_local bool t_inside_part = false;

class WorkerPool {
 public:
  static WorkerPool& instance() {
    // Never destroyed: workers may still be waiting when the process ends,
    // and hosts may render from other threads during exit.
    static WorkerPool* pool = new WorkerPool();
    return *pool;
  }

  uint32_t threads() const { return m_workers + 1; }

  void run(Job& job) {
    {
      std::lock_guard lock(m_mutex);
      m_queue.push_back(&job);
    }
    m_work.notify_all();
    while (run_one_part_of(job)) {
    }
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return job.finished == job.parts; });
  }

 private:
  WorkerPool() {
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i + 1 < hardware; ++i) {
      try {
        std::thread(&WorkerPool::work, this).detach();
        ++m_workers;
      } catch (...) {
        break;  // fewer workers; the callers still do all the work
      }
    }
  }

  // Claims the next part of `job` (removing the job from the queue with its
  // last part) and runs it; false when every part was already claimed.
  bool run_one_part_of(Job& job) {
    uint32_t part;
    {
      std::lock_guard lock(m_mutex);
      if (job.claimed == job.parts) return false;
      part = claim(job);
    }
    run_part(job, part);
    return true;
  }

  uint32_t claim(Job& job) {
    const uint32_t part = job.claimed++;
    if (job.claimed == job.parts) m_queue.erase(std::find(m_queue.begin(), m_queue.end(), &job));
    return part;
  }

  void run_part(Job& job, uint32_t part) {
    t_inside_part = true;
    job.fn(job.context, part);
    t_inside_part = false;
    std::lock_guard lock(m_mutex);
    if (++job.finished == job.parts) m_done.notify_all();
  }

  void work() {
    for (;;) {
      Job* job;
      uint32_t part;
      {
        std::unique_lock lock(m_mutex);
        m_work.wait(lock, [&] { return !m_queue.empty(); });
        job = m_queue.front();
        part = claim(*job);
      }
      run_part(*job, part);
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_work;
  std::condition_variable m_done;
  std::deque<Job*> m_queue;
  uint32_t m_workers = 0;
};

}  // namespace

TxrOneThreadScope::TxrOneThreadScope() : m_was_inside(t_inside_part) { t_inside_part = true; }
TxrOneThreadScope::~TxrOneThreadScope() { t_inside_part = m_was_inside; }

uint32_t txr_part_count(uint64_t units, uint64_t min_units_per_part) {
  if (t_inside_part || units < kTxrSplitUnits || units < 2 * min_units_per_part) return 1;
  const uint64_t by_size = units / min_units_per_part;
  return static_cast<uint32_t>(std::min<uint64_t>(by_size, WorkerPool::instance().threads()));
}

uint32_t txr_band_count(uint64_t units, uint64_t min_units_per_part) {
  constexpr uint64_t kBandsPerThread = 4;
  const uint32_t threads = txr_part_count(units, min_units_per_part);
  if (threads <= 1) return threads;
  return static_cast<uint32_t>(std::min<uint64_t>(units / min_units_per_part, kBandsPerThread * threads));
}

void txr_run_parts(uint32_t parts, void (*fn)(void*, uint32_t), void* context) {
  if (parts == 0) return;
  if (parts == 1 || t_inside_part) {
    for (uint32_t p = 0; p < parts; ++p) fn(context, p);
    return;
  }
  Job job{fn, context, parts};
  WorkerPool::instance().run(job);
}

}  // namespace pnv::texture
