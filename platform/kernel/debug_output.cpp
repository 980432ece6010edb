// Debugging output: standard error, or a test's capture on the calling thread.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "kernel.h"
#include "testsupport.h"

namespace {

thread_local std::optional<std::string> t_capture;

}  // namespace

extern "C" {

void OutputDebugString(LPCSTR text) {
  if (text == nullptr) return;
  if (t_capture) {
    t_capture->append(text);
    return;
  }
  std::fputs(text, stderr);
}

void PnvDebugCaptureStart(void) { t_capture.emplace(); }

DWORD PnvDebugCaptureRead(LPSTR out, DWORD size) {
  const std::string& text = t_capture ? *t_capture : std::string();
  if (size > 0) {
    const size_t length = std::min<size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
  }
  return static_cast<DWORD>(text.size());
}

void PnvDebugCaptureStop(void) { t_capture.reset(); }

}  // extern "C"
