// The guard every export of the project's libraries runs its body in (C++
// only: the libraries' C boundary is built on it, C callers never see it).
//
// Exports are called from C and from programs that know nothing of C++
// exceptions: nothing may leave them. The body runs inside the guard; an
// exception (std::bad_alloc above all, from a vector, a string or a region
// that could not grow) ends it and the export answers its documented failure
// result instead. Each library and each part of the platform builds its own
// lookups on this one: with_dc (drawing), with_global (global memory); the
// utilities' exports use it as it is; the windowing layer's window lookup
// takes the same shape,
//   with_window(hwnd, failed, [&](Window& w) { ... })
// answering failed for a handle that names no window and for a body that
// throws.
#pragma once

#ifdef __cplusplus

#include <type_traits>

namespace pnv {

// The failure result takes the type the body answers.
template <class Body>
std::invoke_result_t<Body&> guarded(std::invoke_result_t<Body&> failed, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failed;
  }
}

// For exports that answer nothing: a failed body just stops.
template <class Body>
requires std::is_void_v<std::invoke_result_t<Body&>>
void guarded(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

}  // namespace pnv

#endif
