// The registry of window classes: the system's classes first, then each
// program's. Classes never move once registered, so windows keep pointers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "user.h"

namespace pnv::user {

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;  // plain pointer
  int cls_extra = 0;
  int wnd_extra = 0;
  HINSTANCE instance = 0;
  HICON icon = 0;
  HCURSOR cursor = 0;
  HBRUSH background = 0;
  std::string menu_name;  // or "#n" for an ordinal
  std::vector<uint8_t> extra;
  bool system = false;
  int windows = 0;  // windows of the class alive
};

// Finds by name (case-blind) or MAKEINTATOM: the instance's own class
// first, then global and system classes. Null when there is none.
WindowClass* find_class(HINSTANCE instance, LPCSTR name);
// The classes the system registers before any program's: a control's file
// declares a static SystemClass with its WNDCLASS, and the registry takes
// them all in on first use. Their lpfnWndProc must be a plain pointer.
struct SystemClass {
  explicit SystemClass(const WNDCLASS& window_class);
};
LPCSTR desktop_class_name();

}  // namespace pnv::user
