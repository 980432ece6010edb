#include "welcome_paint.h"

namespace pnv::utl::screens {
namespace {

// Where the mask is black the brush's colour, elsewhere what was there.
constexpr DWORD kPaintMaskWithBrush = 0x00B8074AUL;
constexpr int kShadow = 3;

constexpr COLORREF kBands[6] = {RGB(0, 0, 255),   RGB(0, 255, 255), RGB(0, 255, 0),
                                RGB(255, 255, 0), RGB(255, 0, 0),   RGB(255, 0, 255)};

void blit_mask(HDC dc, HDC mask, int x, int y, int top, int width, int height, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  const HGDIOBJ old = SelectObject(dc, brush);
  BitBlt(dc, x, y + top, width, height, mask, 0, top, kPaintMaskWithBrush);
  SelectObject(dc, old);
  DeleteObject(brush);
}

}  // namespace

void draw_logo(HDC dc, const WelcomeState& s) {
  const RECT& area = s.layout.logo;
  HDC mask = CreateCompatibleDC(dc);
  const HGDIOBJ old_bitmap = SelectObject(mask, s.logo);
  // A one-bit logo maps its 0 bits to the text colour and its 1 bits to the
  // background: black and white, as it was drawn.
  const COLORREF old_text = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF old_back = SetBkColor(dc, RGB(255, 255, 255));
  const int w = s.logo_width;
  const int h = s.logo_height;
  if (s.colours == ColourClass::kTwo) {
    BitBlt(dc, area.left, area.top, w, h, mask, 0, 0, SRCCOPY);
  } else {
    blit_mask(dc, mask, area.left + kShadow, area.top + kShadow, 0, w, h, RGB(128, 128, 128));
    if (!s.bands) {
      blit_mask(dc, mask, area.left, area.top, 0, w, h, s.logo_colour);
    } else {
      for (int band = 0; band < 6; ++band) {
        const int top = h * band / 6;
        const int bottom = h * (band + 1) / 6;
        blit_mask(dc, mask, area.left, area.top, top, w, bottom - top, kBands[band]);
      }
    }
  }
  SetBkColor(dc, old_back);
  SetTextColor(dc, old_text);
  SelectObject(mask, old_bitmap);
  DeleteDC(mask);
}

}  // namespace pnv::utl::screens
