#include "welcome_paint.h"

#include "dibtypes.h"
#include "kernel.h"
#include "user.h"

namespace pnv::utl::screens {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

void fill(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  const HGDIOBJ old = SelectObject(dc, pen);
  MoveTo(dc, x0, y0);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// A black outline, then two raised bevels: white above and left, dark grey
// below and right.
void frame(HDC dc, int width, int height) {
  const RECT outline{0, 0, static_cast<INT16>(width), static_cast<INT16>(height)};
  HBRUSH black = CreateSolidBrush(kBlack);
  FrameRect(dc, &outline, black);
  DeleteObject(black);
  for (int i = 1; i <= 2; ++i) {
    const int r = width - 1 - i;
    const int b = height - 1 - i;
    line(dc, i, i, r, i, kWhite);
    line(dc, i, i, i, b, kWhite);
    line(dc, i, b, r + 1, b, kDarkGrey);
    line(dc, r, i, r, b, kDarkGrey);
  }
}

void draw_picture(HDC dc, const WelcomeState& s) {
  if (s.picture == 0) return;
  const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(s.picture));
  if (header != nullptr) {
    const auto* info = reinterpret_cast<const BITMAPINFO*>(header);
    DWORD colours = header->biBitCount <= 8 ? DWORD{1} << header->biBitCount : 0;
    if (header->biClrUsed != 0 && header->biBitCount <= 8) colours = header->biClrUsed;
    const BYTE* bits = reinterpret_cast<const BYTE*>(header) + header->biSize + colours * sizeof(RGBQUAD);
    const RECT& r = s.layout.picture;
    SetDIBitsToDevice(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, 0,
                      static_cast<UINT>(r.bottom - r.top), bits, info, DIB_RGB_COLORS);
  }
  GlobalUnlock(s.picture);
}

void draw_text(HDC dc, HFONT font, const std::string& text, RECT r, UINT format) {
  if (text.empty() || font == 0) return;
  const HGDIOBJ old = SelectObject(dc, font);
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX);
  SelectObject(dc, old);
}

// The rule across the column with the heading centred on it, the rule
// stopping short of the text on both sides.
void draw_heading(HDC dc, const WelcomeState& s, COLORREF background) {
  const RECT& r = s.layout.heading;
  const int middle = (r.top + r.bottom) / 2;
  line(dc, r.left, middle, r.right, middle, kBlack);
  if (s.heading.empty()) return;
  const std::string padded = " " + s.heading + " ";
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, background);
  draw_text(dc, s.text_font, padded, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SetBkMode(dc, TRANSPARENT);
}

}  // namespace

void paint_welcome(HDC dc, WelcomeState& s) {
  const WelcomeLayout& l = s.layout;
  const COLORREF background = s.colours == ColourClass::kTwo ? kWhite : kLightGrey;
  if (s.palette != 0) {
    SelectPalette(dc, s.palette, FALSE);
    RealizePalette(dc);
  }
  fill(dc, RECT{0, 0, l.width, l.height}, background);
  frame(dc, l.width, l.height);
  draw_picture(dc, s);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kBlack);
  if (s.logo != 0) {
    draw_logo(dc, s);
  } else {
    draw_text(dc, s.text_font, s.logo_text, l.logo, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  draw_heading(dc, s, background);
  draw_text(dc, s.product_font, s.product, l.product, DT_CENTER | DT_SINGLELINE);
  draw_text(dc, s.text_font, s.text_block, l.text, DT_LEFT | DT_WORDBREAK);
  draw_text(dc, s.small_font, s.small_print, l.small, DT_LEFT | DT_WORDBREAK);
}

}  // namespace pnv::utl::screens
