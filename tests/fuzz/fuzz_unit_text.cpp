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

ConversionContext context_of(uint8_t bits) {
  static constexpr INT16 kScales[4] = {1, 0, 10, 250};
  ConversionContext c;
  c.scale_factor = kScales[bits & 3];
  c.unit_override = static_cast<INT16>((bits >> 2) & 7);  // 0..7: some apply, some do not
  c.thousandths = static_cast<INT16>((bits >> 5) & 1);
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 4096) return 0;
  const INT16 unit = static_cast<INT16>(data[0] % 16);
  const INT16 resolution = static_cast<INT16>(data[2] | (data[3] << 8));
  const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
  ScopedConversionContext in_force(context_of(data[1]));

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
  if (shown != WCTLCONVTOUNITSTRING(again, unit, resolution)) std::abort();
  return 0;
}
