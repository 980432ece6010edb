// The guard every export of the library runs its body in: an exception
// (std::bad_alloc from a container that could not grow) ends the body and
// the export answers its documented failure result instead, so nothing
// thrown ever reaches the calling program.
#pragma once

#include <type_traits>

namespace pnv::utl {

template <class Body>
std::invoke_result_t<Body&> guarded(std::invoke_result_t<Body&> failed, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failed;
  }
}

// For exports that answer nothing.
template <class Body>
requires std::is_void_v<std::invoke_result_t<Body&>>
void guarded(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

}  // namespace pnv::utl
