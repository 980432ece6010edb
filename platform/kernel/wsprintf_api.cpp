// Formatted output in the 16-bit conventions: arguments without the l prefix
// are 16-bit values, and the output is limited to 1024 bytes.
//
//   conversion := '%' flag* width? ('.' precision)? 'l'? type
//   flag       := '-' | '#' | '0'
//   type       := d | i | u | x | X | c | s        (anything else is written as is)
#include <cstring>

#include "export_guard.h"
#include "kernel.h"

namespace {

constexpr size_t kOutputLimit = 1024;  // bytes, with the terminating zero
constexpr int kFieldLimit = 1024;      // wider fields could never be stored

// 16-bit and 32-bit readings of one integer argument.
int32_t low_word_signed(int value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }
uint32_t low_word_unsigned(int value) { return static_cast<uint16_t>(value); }

struct Conversion {
  bool left_align = false;
  bool alternate = false;
  bool zero_pad = false;
  int width = 0;
  int precision = -1;  // none
  bool long_size = false;
  char type = '\0';
};

// Collects characters up to the limit and drops the rest.
class Output {
 public:
  explicit Output(LPSTR buffer) : m_buffer(buffer) {}

  void put(char c) {
    if (m_length + 1 < kOutputLimit) m_buffer[m_length++] = c;
  }
  void put(const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) put(text[i]);
  }
  void repeat(char c, int count) {
    for (int i = 0; i < count; ++i) put(c);
  }
  INT16 finish() {
    m_buffer[m_length] = '\0';
    return static_cast<INT16>(m_length);
  }

 private:
  LPSTR m_buffer;
  size_t m_length = 0;
};

int parse_number(LPCSTR& p) {
  int value = 0;
  while (*p >= '0' && *p <= '9') {
    if (value < kFieldLimit) value = value * 10 + (*p - '0');
    ++p;
  }
  return value < kFieldLimit ? value : kFieldLimit;
}

// Reads the conversion that follows a '%'; p is left after its type.
Conversion parse_conversion(LPCSTR& p) {
  Conversion c;
  for (;; ++p) {
    if (*p == '-')
      c.left_align = true;
    else if (*p == '#')
      c.alternate = true;
    else if (*p == '0')
      c.zero_pad = true;
    else
      break;
  }
  c.width = parse_number(p);
  if (*p == '.') {
    ++p;
    c.precision = parse_number(p);
  }
  if (*p == 'l') {
    c.long_size = true;
    ++p;
  }
  c.type = *p;
  if (*p != '\0') ++p;
  return c;
}

// Writes body (with its sign or 0x prefix kept in front of zero padding)
// into the field of the conversion.
void put_field(Output& out, const Conversion& c, const char* prefix, const char* body, size_t body_length) {
  const size_t prefix_length = std::strlen(prefix);
  const int padding = c.width - static_cast<int>(prefix_length + body_length);
  if (c.left_align) {
    out.put(prefix, prefix_length);
    out.put(body, body_length);
    out.repeat(' ', padding);
  } else if (c.zero_pad) {
    out.put(prefix, prefix_length);
    out.repeat('0', padding);
    out.put(body, body_length);
  } else {
    out.repeat(' ', padding);
    out.put(prefix, prefix_length);
    out.put(body, body_length);
  }
}

void put_number(Output& out, const Conversion& c, uint32_t magnitude, bool negative) {
  const bool hex = c.type == 'x' || c.type == 'X';
  const char* digits = c.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  const uint32_t base = hex ? 16 : 10;
  char reversed[16];
  size_t count = 0;
  do {
    reversed[count++] = digits[magnitude % base];
    magnitude /= base;
  } while (magnitude != 0);
  // Leading zeros up to the precision, then the digits in order.
  char body[kFieldLimit + 16];
  size_t length = 0;
  for (int i = static_cast<int>(count); i < c.precision; ++i) body[length++] = '0';
  while (count > 0) body[length++] = reversed[--count];
  const char* prefix = negative ? "-" : (hex && c.alternate) ? (c.type == 'X' ? "0X" : "0x") : "";
  put_field(out, c, prefix, body, length);
}

void put_integer(Output& out, const Conversion& c, va_list& args) {
  const int raw = va_arg(args, int);
  if (c.type == 'd' || c.type == 'i') {
    const int32_t value = c.long_size ? static_cast<int32_t>(raw) : low_word_signed(raw);
    // The magnitude of -2^31 still fits in 32 unsigned bits.
    const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    put_number(out, c, magnitude, value < 0);
  } else {
    put_number(out, c, c.long_size ? static_cast<uint32_t>(raw) : low_word_unsigned(raw), false);
  }
}

void put_string(Output& out, const Conversion& c, LPCSTR text) {
  if (text == nullptr) text = "(null)";
  size_t length = 0;
  while (text[length] != '\0' && (c.precision < 0 || length < static_cast<size_t>(c.precision))) ++length;
  put_field(out, c, "", text, length);
}

void put_conversion(Output& out, const Conversion& c, va_list& args) {
  switch (c.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
      put_integer(out, c, args);
      break;
    case 'c': {
      const char ch = static_cast<char>(va_arg(args, int));
      put_field(out, c, "", &ch, 1);
      break;
    }
    case 's':
      put_string(out, c, va_arg(args, LPCSTR));
      break;
    case '\0':
      break;  // a lone % at the end
    default:
      out.put(c.type);
      break;
  }
}

}  // namespace

extern "C" {

INT16 wvsprintf(LPSTR out_buffer, LPCSTR format, va_list args) noexcept {
  Output out(out_buffer);
  va_list own;
  va_copy(own, args);
  for (LPCSTR p = format; *p != '\0';) {
    if (*p != '%') {
      out.put(*p++);
      continue;
    }
    ++p;
    const Conversion c = parse_conversion(p);
    put_conversion(out, c, own);
  }
  va_end(own);
  return out.finish();
}

INT16 wsprintf(LPSTR out, LPCSTR format, ...) noexcept {
  va_list args;
  va_start(args, format);
  const INT16 length = wvsprintf(out, format, args);
  va_end(args);
  return length;
}

}  // extern "C"
