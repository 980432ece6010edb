// The slider's arithmetic: its values, the value a mouse point stands for,
// the keyboard's moves and where the track and thumb are drawn.
#pragma once

#include <cstdint>

#include "user.h"

namespace pnv::utl::kit {

struct SliderValues {
  int16_t minimum = 0;
  int16_t maximum = 100;
  int16_t position = 50;
  int16_t step = 10;
};

int16_t slider_clamp(const SliderValues& v, int32_t value);

// The value at x (the slider's own coordinates) of a slider width pixels
// wide: along the width less 4 pixels each side, snapped to multiples of
// the step counted from 0, then clamped.
int16_t slider_value_at(const SliderValues& v, int x, int width);

// The position after key vk; handled false when the key moves nothing.
struct KeyMove {
  bool handled = false;
  int16_t position = 0;
};
KeyMove slider_key_move(const SliderValues& v, UINT vk);

// The track inside a slider of w x h, and the thumb's rectangle on it.
RECT slider_track(int w, int h);
RECT slider_thumb(const SliderValues& v, const RECT& track);

}  // namespace pnv::utl::kit
