// The window: everything the layer keeps about one window.
//
// Geometry: rect is the window rectangle in the parent's client coordinates
// (the screen's for top-level windows, whose parent is the desktop);
// client is the client area relative to rect's top-left. The update region
// is in client coordinates.
//
// A Window* is only good until the next message is sent: a procedure may
// destroy any window. Code that sends keeps the handle and looks it up again.
#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "region.h"
#include "user.h"

namespace pnv::user {

using raster::Rect;
using raster::Region;

struct WindowClass;

struct Window {
  HWND handle = 0;
  WindowClass* window_class = nullptr;
  WNDPROC proc = nullptr;  // plain pointer
  HWND parent = 0;         // the desktop for top-level windows
  HWND owner = 0;
  std::vector<HWND> children;  // z-order, top first
  DWORD style = 0;
  DWORD ex_style = 0;
  WORD id = 0;
  HMENU menu = 0;
  HINSTANCE instance = 0;
  std::string text;
  Rect rect;
  Rect client;
  std::vector<uint8_t> extra;
  std::vector<std::pair<std::string, HANDLE>> props;
  std::thread::id thread;

  Region update;
  bool erase_pending = false;
  bool frame_pending = false;
  bool redraw_off = false;  // WM_SETREDRAW FALSE
  bool is_dialog = false;   // made by the dialog manager

  bool destroying = false;
  bool minimized = false;
  bool maximized = false;
  Rect normal_rect;  // where a minimised or maximised window goes back to

  bool is_child() const { return (style & WS_CHILD) != 0; }
  bool visible_bit() const { return (style & WS_VISIBLE) != 0; }
};

// ---- The window table ----

// Stores the window and answers its new handle (0 when the table is full).
HWND add_window(std::unique_ptr<Window> window);
Window* find_window(HWND handle);
// Drops the window from the table (its parent's child list is the caller's).
void remove_window(HWND handle);
DWORD window_count();
// The desktop: the screen's own window, made on first use.
HWND desktop_handle();
Window* desktop();

// ---- Geometry helpers ----

// Top-left of the window rectangle / client area on the screen.
POINT window_origin(const Window& w);
POINT client_origin(const Window& w);
Rect window_on_screen(const Window& w);
Rect client_on_screen(const Window& w);
// Shown on the screen: it and every ancestor have WS_VISIBLE.
bool is_shown(HWND handle);
// Top-level ancestor (the window itself for a top-level one).
HWND top_level_of(HWND handle);
bool is_descendant(HWND ancestor, HWND window);

}  // namespace pnv::user
