// Any stored text of any kind, as a settings file may hold it, with any
// value: formatting never crashes, answers at most 255 characters and writes
// within the destination's size. The input is: kind byte, settings byte,
// size byte, 8 value bytes, then the stored text.
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_format_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 11) return 0;
  pnv::fuzz::FormatEngine engine(data[1]);
  const HFMTTABLE table = engine.table();
  const WORD kind = data[0] & 0x0F;
  const size_t capacity = data[2];
  double value;
  std::memcpy(&value, data + 3, sizeof value);
  const std::string stored = pnv::fuzz::input_text(data + 11, size - 11, 300);
  const FMTID id = FMTADDSTDFORMAT(table, kind, stored.c_str(), 0);
  if (id == 0) return 0;
  auto out = std::make_unique<char[]>(capacity ? capacity : 1);
  char* destination = capacity ? out.get() : nullptr;
  const WORD size_word = static_cast<WORD>(capacity);
  const WORD answers[] = {
      FMTFORMATDOUBLE(table, &value, id, destination, size_word),
      FMTFORMATDATETIME(table, &value, id, destination, size_word),
      FMTGETFORMATSAMPLE(table, id, destination, size_word),
      FMTGETINTERNATIONALFORMATSTRING(table, id, destination, size_word),
  };
  for (WORD a : answers) {
    if (a > 256) std::abort();
  }
  if (capacity != 0 && std::strlen(out.get()) >= capacity) std::abort();
  FMTFORMATSTRING(table, stored.c_str(), id, destination, size_word, 0);
  FMTGETLINEARFORMATFACTOR(table, id);
  char text[64];
  FMTDATETIMETOSTRING(text, sizeof text, &value);
  FMTDOUBLETOSTRING(text, sizeof text, &value);
  INT16 y, m, d, h, mi, s;
  FMTUNPACKDATETIME(&value, &y, &m, &d, &h, &mi, &s);
  return 0;
}
