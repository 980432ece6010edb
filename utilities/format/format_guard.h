// The one guard of the engine's exports: whatever the body throws (the
// engine's caches take C++ memory) becomes the export's failure result.
#pragma once

#include <utility>

namespace pnv::utl::format {

template <class R, class F>
R guarded(R failure, F&& body) noexcept {
  try {
    return std::forward<F>(body)();
  } catch (...) {
    return failure;
  }
}

}  // namespace pnv::utl::format
