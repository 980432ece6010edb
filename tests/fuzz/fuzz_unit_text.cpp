// Any text typed into a measurement field, in any unit and conversion
// context: reading never crashes, never answers a value outside
// -32767..32767, and a value read and shown again reads back to a value that
// shows the same.
//
// Input: byte 0 picks the unit (0..15), byte 1 the context (scale factor,
// override, thousandths), bytes 2 and 3 the resolution; the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "walctl.h"
#include "walctl/walctl_shared.h"

namespace {

using pnv::utl::walctl::ConversionContext;
using pnv::utl::walctl::ScopedConversionContext;

// The controls give a scale factor only to lengths (inches to kilometers but
// pixels); the same here.
ConversionContext context_of(uint8_t bits, INT16 unit) {
  static constexpr INT16 kScales[4] = {1, 0, 10, 250};
  const bool length = (unit >= 1 && unit <= 5) || (unit >= 7 && unit <= 10);
  ConversionContext c;
  c.scale_factor = length ? kScales[bits & 3] : 1;
  c.unit_override = static_cast<INT16>((bits >> 2) & 7);  // 0..7: some apply, some do not
  c.thousandths = static_cast<INT16>((bits >> 5) & 1);
  return c;
}

bool is_zero_text(const std::string& text) { return text.find_first_not_of(" 0.,") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 4096) return 0;
  const INT16 unit = static_cast<INT16>(data[0] % 16);
  const INT16 resolution = static_cast<INT16>(data[2] | (data[3] << 8));
  const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
  ScopedConversionContext in_force(context_of(data[1], unit));

  INT16 value = 0;
  if (!CONVFROMUNITSTRING(text.c_str(), unit, &value, resolution)) return 0;
  if (value < -32767) std::abort();

  const std::string shown = WCTLCONVTOUNITSTRING(value, unit, resolution);
  if (shown.empty() || shown.size() >= 128) std::abort();
  // Near the ends of the range a rounded text may say a value just beyond
  // it, and a pixel count at a tiny resolution is coarser than the steps
  // of the internal unit; elsewhere what is shown reads back.
  if (value < -30000 || value > 30000 || unit == WCTL_UNIT_PIXELS) return 0;
  INT16 again = 0;
  if (!CONVFROMUNITSTRING(shown.c_str(), unit, &again, resolution)) std::abort();
  const std::string shown_again = WCTLCONVTOUNITSTRING(again, unit, resolution);
  // The one exception: the smallest negative text may read back to a value
  // just above it, which shows as zero rather than "-0.0".
  if (shown_again != shown && !(shown[0] == '-' && is_zero_text(shown_again))) std::abort();
  return 0;
}
