// Any bytes as a tour script of the suite program: the parser either gives
// commands or one message naming the script and a line, never both and
// never anything else. What it accepts must stay inside what the player
// can do safely: lines that exist, shot names that are plain file names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script/script.h"

namespace {

bool plain_name(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pnv::host::ScriptParse parsed = pnv::host::parse_script(text, "fuzz.pnvs");
  if (!parsed.error.empty()) {
    if (parsed.error.rfind("fuzz.pnvs:", 0) != 0) std::abort();
    return 0;
  }
  size_t lines = 1;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  int previous = 0;
  for (const pnv::host::ScriptCommand& c : parsed.commands) {
    if (c.line < 1 || static_cast<size_t>(c.line) > lines || c.line < previous) std::abort();
    previous = c.line;
    if (c.op == pnv::host::ScriptOp::kShot && !plain_name(c.text)) std::abort();
    if (c.op == pnv::host::ScriptOp::kKey && c.keys.empty()) std::abort();
  }
  return 0;
}
