#include "screen_colours.h"

#include <cstdint>

#include "gdi.h"

namespace pnv::utl::settings {
namespace {

constexpr uint16_t kFewestColours = 16;

uint16_t as_unsigned16(int value) { return static_cast<uint16_t>(value); }

}  // namespace

bool enough_colours_for_3d_look(int reported_colours) { return as_unsigned16(reported_colours) >= kFewestColours; }

bool screen_shows_3d_look() {
  // An information context is all it takes to ask the display; should none
  // be had, the setting stands.
  const HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  if (screen == 0) return true;
  const int colours = GetDeviceCaps(screen, NUMCOLORS);
  DeleteDC(screen);
  return enough_colours_for_3d_look(colours);
}

}  // namespace pnv::utl::settings
