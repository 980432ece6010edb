// Any typed text as a date and time: parsing never crashes, writes its
// result only on success, and what it accepts is a date value that unpacks
// into fields within their ranges.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz_format_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  pnv::fuzz::FormatEngine engine(data[0]);
  const std::string text = pnv::fuzz::input_text(data + 1, size - 1);
  double v = -7.0;
  const WORD ok = FMTSTRINGTODATETIME(&v, text.c_str());
  if (!ok) {
    if (v != -7.0) std::abort();
    return 0;
  }
  if (!std::isfinite(v)) std::abort();
  INT16 y, m, d, h, mi, s;
  if (FMTUNPACKDATETIME(&v, &y, &m, &d, &h, &mi, &s) == 1) {
    if (m < 1 || m > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 60 || s < 0 || s > 60) std::abort();
  }
  char shown[64];
  FMTDATETIMETOSTRING(shown, sizeof shown, &v);
  return 0;
}
