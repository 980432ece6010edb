// Loading and unloading the engine the way a host does with dlopen: after a
// render large enough to use the worker threads, unloading must end them, so
// that no thread is left running code that is no longer mapped.
#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "bitmap_block.h"
#include "kernel.h"
#include "pnvtxr.h"

namespace {

size_t thread_count() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

using EngineProc = WORD (*)(HGLOBAL*, const TXR_PARAMS*);

TEST(EngineUnload, UnloadingEndsTheWorkerThreads) {
  // A sanitizer starts a thread of its own with the process's first new one;
  // starting one here first leaves only the engine's threads to count.
  std::thread([] {}).join();
  const size_t threads_before = thread_count();
  void* library = dlopen(PNV_TEXTURE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto engine = reinterpret_cast<EngineProc>(dlsym(library, "TXR_ENGINEPROC"));
  ASSERT_NE(engine, nullptr);

  const LONG width = 1537, height = 1400;
  HGLOBAL block = pnv::test::make_texture_block(width, height, 0, 24, GHND, [](DWORD) { return uint8_t{0}; });
  ASSERT_NE(block, 0);
  TXR_PARAMS params{};
  params.w[0] = 13;
  params.w[1] = 7;
  ASSERT_EQ(engine(&block, &params), 1);
  GlobalFree(block);

  ASSERT_EQ(dlclose(library), 0);
  EXPECT_EQ(thread_count(), threads_before);
}

}  // namespace
