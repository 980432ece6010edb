// What of a window shows on the screen, and marking what needs painting.
#pragma once

#include "window.h"

namespace pnv::user {

// The part of the window (whole: frame included; else the client area) not
// hidden by ancestors' edges, by siblings above it (top-level windows and
// WS_CLIPSIBLINGS children), and by its own children when it has
// WS_CLIPCHILDREN; screen coordinates. Empty for a window not shown.
Region visible_region(HWND window, bool whole);

// Adds area (screen coordinates) to what the window must paint: its client
// part to the update region (with erase), its frame part as a frame to
// repaint; and, unless the window clips its children (or always, with
// into_children), the same for every shown child beneath the area.
void expose(HWND window, const Rect& area, bool erase, bool into_children);
// An area of the screen that a window no longer covers: everything below
// it in that place repaints.
void expose_below(HWND parent, const Rect& area);
// Sends WM_NCPAINT and WM_ERASEBKGND now to the shown windows whose frame
// or background is pending, as the system does while it moves and shows
// windows; WM_PAINT comes later from the queue.
void sync_paint();

}  // namespace pnv::user
