// The windowing exports run in the platform's export guard (export_guard.h):
// a failure inside (an allocation that could not be made) becomes the
// export's documented failure result instead of an exception crossing the C
// boundary. These two spell the result type out, as most bodies here are
// lambdas with several returns.
#pragma once

#include <utility>

#include "export_guard.h"

namespace pnv::user {

template <typename Result, typename Body>
Result guarded(Result failure, Body&& body) noexcept {
  return pnv::guarded(failure, [&]() -> Result { return body(); });
}

template <typename Body>
void guarded_void(Body&& body) noexcept {
  pnv::guarded([&] { body(); });
}

}  // namespace pnv::user
