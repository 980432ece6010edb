// Loading and unloading the engine the way a host does with dlopen: after a
// render large enough to use the worker threads, unloading must end them, so
// that no thread is left running code that is no longer mapped.
#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "dibtypes.h"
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
  const DWORD stride = 4 * ((24 * width + 31) / 32);
  HGLOBAL block = GlobalAlloc(GHND, 40 + stride * height);
  BITMAPINFOHEADER header{};
  header.biSize = 40;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  std::memcpy(GlobalLock(block), &header, sizeof header);
  GlobalUnlock(block);
  TXR_PARAMS params{};
  params.w[0] = 13;
  params.w[1] = 7;
  ASSERT_EQ(engine(&block, &params), 1);
  GlobalFree(block);

  ASSERT_EQ(dlclose(library), 0);
  EXPECT_EQ(thread_count(), threads_before);
}

}  // namespace
