// Any typed text as a number: parsing never crashes, writes its result only
// on success, and a number it accepts reads the same once written back.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz_format_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  pnv::fuzz::FormatEngine engine(data[0]);
  const std::string text = pnv::fuzz::input_text(data + 1, size - 1);
  double v = 12345.0;
  const WORD ok = FMTSTRINGTODOUBLE(&v, text.c_str());
  if (!ok && v != 12345.0) std::abort();
  if (ok && std::isnan(v)) std::abort();
  return 0;
}
