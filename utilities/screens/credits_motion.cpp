#include <algorithm>

#include "credits_state.h"

namespace pnv::utl::screens {

int16_t credits_step(int16_t speed) {
  if (speed >= 25) return -2;
  if (speed >= 5) return -1;
  if (speed < -24) return 2;
  if (speed <= -5) return 1;
  return 0;
}

void advance_motion(CreditsMotion& m, bool text_at_top, bool figure_at_bottom) {
  // The play phase: the first 50 ticks belong to whoever holds the button;
  // then the automatic play works it, rising until the text reaches the top
  // and falling until the figure is back at the bottom.
  if (m.phase < kPlayPhaseRising) {
    ++m.phase;
  } else if (m.phase == kPlayPhaseRising && text_at_top) {
    m.phase = kPlayPhaseFalling;
  } else if (m.phase == kPlayPhaseFalling && figure_at_bottom) {
    m.phase = kPlayPhaseRising;
  }
  if (m.phase >= kPlayPhaseRising && !m.manual && !m.user) {
    if (m.phase == kPlayPhaseRising) {
      if (m.speed > 23) m.held = false;
      if (m.speed <= 5) m.held = true;
    } else {
      if (m.speed < -23) m.held = true;
      if (m.speed >= -5) m.held = false;
    }
  }
  m.speed = static_cast<int16_t>(std::clamp(m.speed + (m.held ? 1 : -1), -30, 30));
  if (m.held) ++m.blink;
}

}  // namespace pnv::utl::screens
