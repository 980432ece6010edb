#include "keyboard_layout.h"

#include <array>

#include "user_input.h"

namespace pnv::display {
namespace {

struct KeyChars {
  UINT key;
  char plain;
  char shifted;
};

// Keys beyond the letters, as a US keyboard has them.
constexpr std::array<KeyChars, 27> kKeys{{
    {'0', '0', ')'},       {'1', '1', '!'},         {'2', '2', '@'},         {'3', '3', '#'},
    {'4', '4', '$'},       {'5', '5', '%'},         {'6', '6', '^'},         {'7', '7', '&'},
    {'8', '8', '*'},       {'9', '9', '('},         {0xBA, ';', ':'},        {0xBB, '=', '+'},
    {0xBC, ',', '<'},      {0xBD, '-', '_'},        {0xBE, '.', '>'},        {0xBF, '/', '?'},
    {0xC0, '`', '~'},      {0xDB, '[', '{'},        {0xDC, '\\', '|'},       {0xDD, ']', '}'},
    {0xDE, '\'', '"'},     {VK_SPACE, ' ', ' '},    {VK_RETURN, '\r', '\r'}, {VK_TAB, '\t', '\t'},
    {VK_BACK, '\b', '\b'}, {VK_ESCAPE, 0x1B, 0x1B}, {VK_DECIMAL, '.', '.'},
}};

}  // namespace

int layout_character(UINT key, bool shift, bool caps_lock) {
  if (key >= 'A' && key <= 'Z') return shift != caps_lock ? static_cast<int>(key) : static_cast<int>(key - 'A' + 'a');
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<int>('0' + (key - VK_NUMPAD0));
  switch (key) {
    case VK_MULTIPLY:
      return '*';
    case VK_ADD:
      return '+';
    case VK_SUBTRACT:
      return '-';
    case VK_DIVIDE:
      return '/';
    default:
      break;
  }
  for (const KeyChars& k : kKeys) {
    if (k.key == key) return static_cast<unsigned char>(shift ? k.shifted : k.plain);
  }
  return 0;
}

KeyStroke layout_key_for(unsigned char c) {
  if (c >= 'a' && c <= 'z') return KeyStroke{static_cast<UINT>(c - 'a' + 'A'), false};
  if (c >= 'A' && c <= 'Z') return KeyStroke{c, true};
  if (c == '\n') c = '\r';
  for (const KeyChars& k : kKeys) {
    if (static_cast<unsigned char>(k.plain) == c) return KeyStroke{k.key, false};
    if (static_cast<unsigned char>(k.shifted) == c) return KeyStroke{k.key, true};
  }
  return KeyStroke{};
}

}  // namespace pnv::display
