/*
 * Turns a key name from a script into a virtual key, whatever its case: first the named keys, then
 * a single letter or digit, then f1 to f12, and 0 for the rest.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "script.h"
#include "win16.h"

namespace pnv::host {
namespace {

struct NamedKey {
  const char* name;
  uint16_t key;
};

constexpr std::array kNamedKeys{
    NamedKey{"enter", VK_RETURN},  NamedKey{"escape", VK_ESCAPE},  NamedKey{"tab", VK_TAB},
    NamedKey{"space", VK_SPACE},   NamedKey{"backspace", VK_BACK}, NamedKey{"delete", VK_DELETE},
    NamedKey{"insert", VK_INSERT}, NamedKey{"up", VK_UP},          NamedKey{"down", VK_DOWN},
    NamedKey{"left", VK_LEFT},     NamedKey{"right", VK_RIGHT},    NamedKey{"home", VK_HOME},
    NamedKey{"end", VK_END},       NamedKey{"pageup", VK_PRIOR},   NamedKey{"pagedown", VK_NEXT},
    NamedKey{"shift", VK_SHIFT},   NamedKey{"ctrl", VK_CONTROL},   NamedKey{"alt", VK_MENU},
};

}  // namespace

uint16_t script_key(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const NamedKey& k : kNamedKeys)
    if (lower == k.name) return k.key;
  // The virtual keys of letters and digits equal the capital's ASCII code, so a gives 0x41.
  if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0])))
    return static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(lower[0])));
  // A lone f has been taken as a letter above. For f12, n goes 1, then 12, giving VK_F1 + 11; f0
  // and f13 fall through to 0.
  if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
    int n = 0;
    for (size_t i = 1; i < lower.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return 0;
      n = n * 10 + (lower[i] - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<uint16_t>(VK_F1 + n - 1);
  }
  return 0;
}

}  // namespace pnv::host
