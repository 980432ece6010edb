// The system's "Button" class: push buttons, check boxes, radio buttons,
// group boxes and owner-drawn buttons.
//
// A button keeps its state in its window bytes, as the system's own did:
// word 0 the state (check state in the low two bits, then pressed, focus
// and the tracking bits below), word 2 its font.
#pragma once

#include "user.h"

namespace pnv::user::controls {

inline constexpr int kButtonStateWord = 0;
inline constexpr int kButtonFontWord = 2;
inline constexpr int kButtonExtraBytes = 4;

inline constexpr WORD kButtonCheckMask = 0x0003;
inline constexpr WORD kButtonPressed = BST_PUSHED;  // 0x0004
inline constexpr WORD kButtonFocus = BST_FOCUS;     // 0x0008
inline constexpr WORD kButtonTracking = 0x0040;     // the mouse is held down on it
inline constexpr WORD kButtonSpaceDown = 0x0080;    // the space bar is held down on it

inline UINT button_kind(DWORD style) { return static_cast<UINT>(style & 0x0F); }

// Paints the button into dc; an owner-drawn button asks its parent to draw
// it with this action (ODA_DRAWENTIRE, ODA_SELECT or ODA_FOCUS).
void paint_button(HWND button, HDC dc, UINT action);
// Repaints the button at once after its pressed or focus state changed.
void repaint_button(HWND button, UINT action);

LRESULT CALLBACK button_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pnv::user::controls
