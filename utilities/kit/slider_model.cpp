#include "slider_model.h"

#include <algorithm>

namespace pnv::utl::kit {

int16_t slider_clamp(const SliderValues& v, int32_t value) {
  // A range given upside down keeps the minimum, as the stored words say.
  if (value > v.maximum) value = v.maximum;
  if (value < v.minimum) value = v.minimum;
  return static_cast<int16_t>(value);
}

int16_t slider_value_at(const SliderValues& v, int x, int width) {
  const int32_t usable = width - 8;
  // A slider narrower than its margins has no track to point at.
  if (usable <= 0) return slider_clamp(v, v.minimum);
  int32_t value = (static_cast<int32_t>(v.maximum) - v.minimum) * (x - 4) / usable + v.minimum;
  if (v.step != 0 && v.step != 1) value = ((value + v.step / 2) / v.step) * v.step;
  return slider_clamp(v, value);
}

KeyMove slider_key_move(const SliderValues& v, UINT vk) {
  const int32_t p = v.position;
  const int32_t s = v.step;
  int32_t next = p;
  switch (vk) {
    case VK_PRIOR:
      next = p - 2 * s;
      break;
    case VK_NEXT:
      next = p + 2 * s;
      break;
    case VK_END:
      next = v.maximum;
      break;
    case VK_HOME:
      next = v.minimum;
      break;
    case VK_LEFT:
    case VK_DOWN:
      next = p - s;
      break;
    case VK_UP:
    case VK_RIGHT:
      next = p + s;
      break;
    default:
      return {};
  }
  return {true, slider_clamp(v, next)};
}

RECT slider_track(int w, int h) {
  RECT r{0, 0, static_cast<INT16>(w), static_cast<INT16>(h)};
  // The vertical inset is (6 - h) / 2 - 1, truncated toward zero, which
  // leaves a track about 4 pixels high in the middle.
  InflateRect(&r, -5, (6 - h) / 2 - 1);
  return r;
}

RECT slider_thumb(const SliderValues& v, const RECT& track) {
  int32_t x = track.right;
  if (v.maximum != v.minimum)
    x = (static_cast<int32_t>(track.right) - track.left) * (v.position - v.minimum) / (v.maximum - v.minimum) +
        track.left;
  return RECT{static_cast<INT16>(x - 4), static_cast<INT16>(track.top - 7), static_cast<INT16>(x + 4),
              static_cast<INT16>(track.bottom + 7)};
}

}  // namespace pnv::utl::kit
