#include "worker_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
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
  std::exception_ptr error;  // the first part that threw; the caller rethrows it
};

thread_local bool t_inside_part = false;

std::atomic<bool> g_pool_started{false};

class WorkerPool {
 public:
  static WorkerPool& instance() {
    // Built in static storage and never destroyed: a host may still render
    // from another thread while the process ends, and an unloaded library
    // must leave no heap block behind. The workers are stopped at unload.
    alignas(WorkerPool) static unsigned char storage[sizeof(WorkerPool)];
    static WorkerPool* pool = new (storage) WorkerPool();
    g_pool_started = true;
    return *pool;
  }

  uint32_t threads() const {
    std::lock_guard lock(m_mutex);
    return static_cast<uint32_t>(m_threads.size()) + 1;
  }

  // Ends the workers, so that none is left running the library's code once
  // it is unloaded. Later calls do all their parts on the calling thread.
  void stop() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(m_mutex);
      m_stopping = true;
      threads.swap(m_threads);
    }
    m_work.notify_all();
    for (std::thread& t : threads) t.join();
    std::lock_guard lock(m_mutex);
    std::vector<Job*>().swap(m_queue);
  }

  void run(Job& job) {
    bool stopped;
    {
      std::lock_guard lock(m_mutex);
      stopped = m_stopping;
      if (!stopped) m_queue.push_back(&job);
    }
    if (stopped) {  // no workers any more: the caller does every part itself
      for (uint32_t p = 0; p < job.parts; ++p) job.fn(job.context, p);
      return;
    }
    m_work.notify_all();
    while (run_one_part_of(job)) {
    }
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return job.finished == job.parts; });
    if (job.error) std::rethrow_exception(job.error);
  }

 private:
  WorkerPool() {
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i + 1 < hardware; ++i) {
      try {
        m_threads.emplace_back(&WorkerPool::work, this);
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

  // A part that throws (out of memory) must not end a worker or leave the
  // caller waiting: the job still counts it finished, and the caller rethrows
  // once every part has run.
  void run_part(Job& job, uint32_t part) {
    std::exception_ptr error;
    t_inside_part = true;
    try {
      job.fn(job.context, part);
    } catch (...) {
      error = std::current_exception();
    }
    t_inside_part = false;
    std::lock_guard lock(m_mutex);
    if (error && !job.error) job.error = error;
    if (++job.finished == job.parts) m_done.notify_all();
  }

  void work() {
    for (;;) {
      Job* job;
      uint32_t part;
      {
        std::unique_lock lock(m_mutex);
        m_work.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) return;  // stopping, and nothing left to help with
        job = m_queue.front();
        part = claim(*job);
      }
      run_part(*job, part);
    }
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_work;
  std::condition_variable m_done;
  std::vector<Job*> m_queue;  // a vector, so that stopping can release its storage
  std::vector<std::thread> m_threads;
  bool m_stopping = false;
};

}  // namespace

OneThreadScope::OneThreadScope() : m_was_inside(t_inside_part) { t_inside_part = true; }
OneThreadScope::~OneThreadScope() { t_inside_part = m_was_inside; }

uint32_t part_count(uint64_t units, uint64_t min_units_per_part) {
  if (t_inside_part || units < kSplitUnits || units < 2 * min_units_per_part) return 1;
  const uint64_t by_size = units / min_units_per_part;
  return static_cast<uint32_t>(std::min<uint64_t>(by_size, WorkerPool::instance().threads()));
}

uint32_t band_count(uint64_t units, uint64_t min_units_per_part) {
  constexpr uint64_t kBandsPerThread = 4;
  const uint32_t threads = part_count(units, min_units_per_part);
  if (threads <= 1) return threads;
  return static_cast<uint32_t>(std::min<uint64_t>(units / min_units_per_part, kBandsPerThread * threads));
}

void stop_worker_pool() {
  if (g_pool_started) WorkerPool::instance().stop();
}

void run_parts(uint32_t parts, void (*fn)(void*, uint32_t), void* context) {
  if (parts == 0) return;
  if (parts == 1 || t_inside_part) {
    for (uint32_t p = 0; p < parts; ++p) fn(context, p);
    return;
  }
  Job job{fn, context, parts, 0, 0, nullptr};
  WorkerPool::instance().run(job);
}

}  // namespace pnv::texture
