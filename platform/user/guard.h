// The guard every windowing export runs its body through: a failure inside
// (an allocation that could not be made) becomes the export's documented
// failure result instead of an exception crossing the C boundary.
#pragma once

#include <exception>
#include <utility>

namespace pnv::user {

template <typename Result, typename Body>
Result guarded(Result failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception&) {
    return failure;
  }
}

template <typename Body>
void guarded_void(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (const std::exception&) {
  }
}

}  // namespace pnv::user
