// The C++ object behind each window of one control class, found by handle.
// A control makes its object on WM_NCCREATE and drops it on WM_NCDESTROY, so
// a program that subclasses the control and passes messages on to the old
// procedure still reaches it.
#pragma once

#include <memory>
#include <unordered_map>

#include "user.h"

namespace pnv::user::controls {

template <class Object>
class ControlObjects {
 public:
  Object* find(HWND window) {
    const auto it = m_objects.find(window);
    return it == m_objects.end() ? nullptr : it->second.get();
  }
  Object* make(HWND window) {
    auto& slot = m_objects[window];
    slot = std::make_unique<Object>();
    return slot.get();
  }
  void drop(HWND window) { m_objects.erase(window); }

 private:
  std::unordered_map<HWND, std::unique_ptr<Object>> m_objects;
};

}  // namespace pnv::user::controls
