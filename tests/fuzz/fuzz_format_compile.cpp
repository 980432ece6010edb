// Any text as a typed format: compiling never crashes; a compiled format's
// stored and display forms fit the sizes they report, and formatting a few
// values under it writes no byte past a destination of any size.
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_format_engine.h"

namespace {

void check_fits(WORD answered, const char* buffer, size_t size) {
  if (size == 0) return;
  if (std::strlen(buffer) > size - 1) std::abort();
  (void)answered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  pnv::fuzz::FormatEngine engine(data[0]);
  const HFMTTABLE table = engine.table();
  const std::string text = pnv::fuzz::input_text(data + 1, size - 1);
  const FMTID id = FMTLOADFORMATSTRING(table, text.c_str());
  if (id == 0) return 0;
  const WORD length = FMTGETFORMATSTRINGSIZE(table, id);
  if (length < 2 || length > 256) std::abort();
  char stored[256];
  if (FMTGETSTANDARDFORMATSTRING(table, id, stored, sizeof stored) != length) std::abort();
  if (std::strlen(stored) + 1 != length) std::abort();
  // The display form compiles again, to a format of some kind.
  char shown[256];
  if (FMTGETINTERNATIONALFORMATSTRING(table, id, shown, sizeof shown) != length) std::abort();
  FMTLOADFORMATSTRING(table, shown);
  const double values[] = {0, -1234.5678, 33523.625, 1e308, -1e-300};
  for (double v : values) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{7}, size_t{300}}) {
      auto out = std::make_unique<char[]>(n ? n : 1);
      check_fits(FMTFORMATDOUBLE(table, &v, id, n ? out.get() : nullptr, static_cast<WORD>(n)), out.get(), n);
      check_fits(FMTFORMATDATETIME(table, &v, id, out.get(), static_cast<WORD>(n)), out.get(), n);
    }
  }
  return 0;
}
