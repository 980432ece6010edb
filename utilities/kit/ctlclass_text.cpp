#include "ctlclass_text.h"

#include <algorithm>

namespace pnv::utl::kit {

void draw_kit_text(HDC dc, HWND control, std::string_view text, RECT rect, UINT format, unsigned flags) {
  const HFONT font = static_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0));
  const HGDIOBJ old_font = font != 0 ? SelectObject(dc, font) : 0;
  SetBkColor(dc, RGB(192, 192, 192));
  SetBkMode(dc, OPAQUE);
  // The painted texts are short (a caption, a label); longer ones are cut.
  char copy[256];
  const size_t length_kept = std::min(text.size(), sizeof copy - 1);
  std::copy_n(text.data(), length_kept, copy);
  copy[length_kept] = '\0';
  const int length = static_cast<int>(length_kept);
  if ((flags & (kTextWhiteUpLeft | kTextWhiteDownRight)) != 0) {
    RECT white = rect;
    const int step = (flags & kTextWhiteUpLeft) != 0 ? -1 : 1;
    OffsetRect(&white, step, step);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawText(dc, copy, length, &white, format);
    SetBkMode(dc, TRANSPARENT);
  }
  COLORREF colour = RGB(0, 0, 0);
  if ((flags & kTextGrey) != 0) {
    colour = RGB(128, 128, 128);
  } else if ((flags & kTextNavy) != 0) {
    colour = RGB(0, 0, 128);
  }
  SetTextColor(dc, colour);
  DrawText(dc, copy, length, &rect, format);
  if (old_font != 0) SelectObject(dc, old_font);
}

unsigned enabled_text_flags(HWND control) { return IsWindowEnabled(control) ? kTextBlack : kTextGrey; }

LRESULT call_previous(WNDPROC previous, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (previous == nullptr || !IsWindow(window)) return 0;
  return CallWindowProc(previous, window, message, wparam, lparam);
}

int window_text(HWND window, char* buffer, int size) {
  buffer[0] = '\0';
  return GetWindowText(window, buffer, size);
}

}  // namespace pnv::utl::kit
