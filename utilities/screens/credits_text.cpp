#include "credits_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/memory_interface.h"

namespace pnv::utl::screens {
namespace {

constexpr uint8_t kKey = 0xA7;
constexpr uint16_t kCheck = 0xE446;

constexpr std::string_view kCredits =
    "PNV\n"
    "the texture engine and the utilities library\n"
    "\n"
    "The texture engine\n"
    "styles, strokes, waves and weaves,\n"
    "fractal fields, grain and filters\n"
    "\n"
    "The utilities library\n"
    "formats, dates and measurements,\n"
    "block lists and property lists,\n"
    "matrices, paths and bitmaps,\n"
    "settings and temporary files,\n"
    "the dialog kit, roll-ups and sliders,\n"
    "open and save dialogs,\n"
    "the progress meter,\n"
    "the welcome and credits screens\n"
    "\n"
    "The memory manager\n"
    "\n"
    "The platform\n"
    "kernel, drawing and display,\n"
    "windows, dialogs and controls\n"
    "\n"
    "The tools\n"
    "the resource compiler,\n"
    "the texture and format tools\n"
    "\n"
    "Built on\n"
    "FreeType\n"
    "libpng\n"
    "SDL2\n"
    "GoogleTest\n"
    "Google Benchmark\n"
    "\n"
    "Thank you for watching";

static_assert(kCredits.size() <= kCreditsTextMax);

constexpr uint16_t sum_of(std::string_view text) {
  uint16_t sum = 0;
  for (char c : text) sum = static_cast<uint16_t>(sum + static_cast<int8_t>(c));
  return sum;
}
// The recorded check value belongs to the text above: a change to one goes
// with a change to the other.
static_assert(sum_of(kCredits) == kCheck);

// Enciphered when the library is compiled: only these bytes are in its data.
constexpr auto kEnciphered = [] {
  std::array<uint8_t, kCredits.size() + 1> out{};
  for (size_t i = 0; i < kCredits.size(); ++i) out[i] = static_cast<uint8_t>(kCredits[i]) ^ kKey;
  out[kCredits.size()] = kKey;  // the terminator
  return out;
}();

}  // namespace

std::span<const uint8_t> enciphered_credits() { return kEnciphered; }

void decipher_credits(std::span<uint8_t> bytes) {
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(b ^ kKey);
}

uint16_t credits_check_sum(std::span<const uint8_t> bytes) {
  uint16_t sum = 0;
  for (uint8_t b : bytes) {
    if (b == 0) break;
    sum = static_cast<uint16_t>(sum + static_cast<int8_t>(b));
  }
  return sum;
}

bool credits_text_sound(std::span<const uint8_t> bytes) {
  return !bytes.empty() && bytes[0] != 0 && credits_check_sum(bytes) == kCheck;
}

MEMHANDLE load_credits_text(std::span<const uint8_t> enciphered) {
  MEMHANDLE handle = mem_alloc(kCreditsTextMax + 1);
  if (handle == 0) return 0;
  bool sound = false;
  {
    MemoryLock lock(handle, MEM_LOCK_WRITE);
    if (lock) {
      std::span<uint8_t> block(lock.get<uint8_t>(), kCreditsTextMax + 1);
      std::fill(block.begin(), block.end(), uint8_t{0});
      const size_t n = std::min(enciphered.size(), kCreditsTextMax);
      std::copy_n(enciphered.begin(), n, block.begin());
      decipher_credits(block.first(n));
      block[kCreditsTextMax] = 0;  // terminated whatever the stored text holds
      sound = credits_text_sound(block);
    }
  }
  if (!sound) {
    MemFree(handle);
    return 0;
  }
  return handle;
}

}  // namespace pnv::utl::screens
