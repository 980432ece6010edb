// The family's exports run their bodies through this, so that memory the
// C++ runtime cannot give (the platform's drawing objects are C++ objects)
// ends the call with its failure result instead of crossing the boundary.
#pragma once

#include <exception>

namespace pnv::utl::dib {

template <class Result, class Body>
Result guarded(Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

}  // namespace pnv::utl::dib
