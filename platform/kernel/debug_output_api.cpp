// Debugging output: standard error, or a test's capture on the calling thread.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "export_guard.h"
#include "kernel.h"
#include "testsupport.h"

namespace {

thread_local std::optional<std::string> t_capture;

}  // namespace

extern "C" {

void OutputDebugString(LPCSTR text) noexcept {
  pnv::guarded([&] {
    if (text == nullptr) return;
    if (t_capture) {
      t_capture->append(text);
      return;
    }
    std::fputs(text, stderr);
  });
}

void PnvDebugCaptureStart(void) noexcept {
  pnv::guarded([&] { t_capture.emplace(); });
}

DWORD PnvDebugCaptureRead(LPSTR out, DWORD size) noexcept {
  return pnv::guarded(0, [&]() -> DWORD {
    const std::string& text = t_capture ? *t_capture : std::string();
    if (size > 0) {
      const size_t length = std::min<size_t>(text.size(), size - 1);
      std::memcpy(out, text.data(), length);
      out[length] = '\0';
    }
    return static_cast<DWORD>(text.size());
  });
}

void PnvDebugCaptureStop(void) noexcept {
  pnv::guarded([&] { t_capture.reset(); });
}

}  // extern "C"
