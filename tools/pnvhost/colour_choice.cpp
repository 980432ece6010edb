#include "colour_choice.h"

#include <array>
#include <cstdlib>

#include "quickpicker.h"

namespace pnv::host {
namespace {

constexpr std::array<PercentColour, kColourChoices> kChoices{{
    {0, 0, 0},
    {50, 0, 0},
    {0, 50, 0},
    {50, 50, 0},
    {0, 0, 50},
    {50, 0, 50},
    {0, 50, 50},
    {75, 75, 75},
    {50, 50, 50},
    {100, 0, 0},
    {0, 100, 0},
    {100, 100, 0},
    {0, 0, 100},
    {100, 0, 100},
    {0, 100, 100},
    {100, 100, 100},
}};

BYTE to_byte(uint16_t percent) { return static_cast<BYTE>(percent * 255u / 100u); }

void CALLBACK draw_choice(HDC dc, RECT FAR* rect, INT16 index, DWORD) {
  if (index < 0 || index >= kColourChoices) return;
  RECT r = *rect;
  InflateRect(&r, -2, -2);
  draw_swatch(dc, r, colour_to_rgb(kChoices[static_cast<size_t>(index)]));
}

}  // namespace

PercentColour colour_choice(int index) {
  return kChoices[static_cast<size_t>(index < 0 || index >= kColourChoices ? 0 : index)];
}

COLORREF colour_to_rgb(PercentColour c) { return RGB(to_byte(c.red), to_byte(c.green), to_byte(c.blue)); }

PercentColour colour_of(const TXR_PARAMS& params, uint8_t first) {
  return PercentColour{params.w[first], params.w[first + 1], params.w[first + 2]};
}

void set_colour(TXR_PARAMS& params, uint8_t first, PercentColour c) {
  params.w[first] = c.red;
  params.w[first + 1] = c.green;
  params.w[first + 2] = c.blue;
}

int nearest_choice(PercentColour c) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < kColourChoices; ++i) {
    const PercentColour& k = kChoices[static_cast<size_t>(i)];
    const long d =
        std::labs(long{k.red} - c.red) + std::labs(long{k.green} - c.green) + std::labs(long{k.blue} - c.blue);
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}

void draw_swatch(HDC dc, const RECT& rect, COLORREF colour) {
  const HBRUSH frame = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RECT r = rect;
  FrameRect(dc, &r, frame);
  InflateRect(&r, -1, -1);
  const HBRUSH fill = CreateSolidBrush(colour);
  FillRect(dc, &r, fill);
  DeleteObject(fill);
}

int pick_colour(HWND dialog, int anchor_control, int selection) {
  RECT anchor;
  GetWindowRect(GetDlgItem(dialog, anchor_control), &anchor);
  POINT tl{anchor.left, anchor.top};
  POINT br{anchor.right, anchor.bottom};
  ScreenToClient(dialog, &tl);
  ScreenToClient(dialog, &br);
  const RECT a{tl.x, tl.y, br.x, br.y};
  const INT16 chosen = UI_QUICKPICKER(dialog, 0, &a, 96, 96, 4, 4, draw_choice, 0, kColourChoices,
                                      static_cast<INT16>(selection), FALSE, FALSE, 0, 0, 0, 1);
  return chosen >= 0 && chosen < kColourChoices ? chosen : -1;
}

}  // namespace pnv::host
