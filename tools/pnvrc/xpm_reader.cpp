#include "xpm_reader.h"

#include <cctype>
#include <map>

namespace pnv::rc {
namespace {

struct XpmString {
  std::string text;
  int line = 0;
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The string literals of the file in order; everything between them (the
// declaration, commas, comments) is ignored.
class StringScanner {
 public:
  StringScanner(std::string_view text, const std::string& file) : m_text(text), m_file(file) {}

  std::vector<XpmString> run() {
    std::vector<XpmString> out;
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos];
      if (c == '"') {
        out.push_back(literal());
      } else if (c == '/' && peek(1) == '*') {
        comment();
      } else {
        advance();
      }
    }
    return out;
  }

 private:
  char peek(size_t ahead) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0'; }
  void advance() {
    if (m_text[m_pos] == '\n') ++m_line;
    ++m_pos;
  }

  void comment() {
    const int start = m_line;
    m_pos += 2;
    while (m_pos < m_text.size() && !(m_text[m_pos] == '*' && peek(1) == '/')) advance();
    if (m_pos >= m_text.size()) fail({m_file, start}, "unterminated comment");
    m_pos += 2;
  }

  XpmString literal() {
    XpmString s;
    s.line = m_line;
    ++m_pos;
    for (;;) {
      if (m_pos >= m_text.size() || m_text[m_pos] == '\n') fail({m_file, s.line}, "unterminated string");
      const char c = m_text[m_pos++];
      if (c == '"') return s;
      if (c == '\\' && m_pos < m_text.size() && m_text[m_pos] != '\n') {
        s.text += m_text[m_pos++];
      } else {
        s.text += c;
      }
    }
  }

  std::string_view m_text;
  const std::string& m_file;
  size_t m_pos = 0;
  int m_line = 1;
};

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_blank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// #RGB, #RRGGBB or #RRRRGGGGBBBB; each channel's top byte counts.
std::optional<Rgb> hex_colour(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 6 && digits.size() != 12) return std::nullopt;
  for (char c : digits)
    if (hex_digit(c) < 0) return std::nullopt;
  const size_t per = digits.size() / 3;
  auto channel = [&](size_t i) {
    const int high = hex_digit(digits[i * per]);
    const int low = per == 1 ? high : hex_digit(digits[i * per + 1]);
    return static_cast<uint8_t>(high * 16 + low);
  };
  return Rgb{channel(0), channel(1), channel(2)};
}

// The few names art is commonly written with, at their X11 values.
std::optional<Rgb> named_colour(const std::string& name) {
  static const std::map<std::string, Rgb> kNames = {
      {"black", {0, 0, 0}},      {"white", {255, 255, 255}}, {"red", {255, 0, 0}},    {"green", {0, 255, 0}},
      {"blue", {0, 0, 255}},     {"yellow", {255, 255, 0}},  {"cyan", {0, 255, 255}}, {"magenta", {255, 0, 255}},
      {"gray", {190, 190, 190}}, {"grey", {190, 190, 190}},
  };
  auto it = kNames.find(name);
  if (it == kNames.end()) return std::nullopt;
  return it->second;
}

bool is_colour_key(const std::string& word) {
  return word == "c" || word == "m" || word == "g" || word == "g4" || word == "s";
}

class XpmReader {
 public:
  XpmReader(std::string_view text, const std::string& file) : m_file(file) {
    m_strings = StringScanner(text, file).run();
  }

  Picture run() {
    if (m_strings.empty()) fail({m_file, 1}, "XPM file holds no strings");
    values(m_strings[0]);
    if (m_strings.size() < 1 + static_cast<size_t>(m_colour_count) + static_cast<size_t>(m_picture.height))
      fail(where(m_strings.back()), "XPM file ends before its " + std::to_string(m_colour_count) + " colours and " +
                                        std::to_string(m_picture.height) + " rows");
    for (int i = 0; i < m_colour_count; ++i) colour(m_strings[1 + i]);
    for (int y = 0; y < m_picture.height; ++y) row(m_strings[1 + m_colour_count + y]);
    const size_t used = 1 + static_cast<size_t>(m_colour_count) + static_cast<size_t>(m_picture.height);
    if (m_strings.size() > used && !m_extensions)
      fail(where(m_strings[used]), "XPM file has more rows than its height of " + std::to_string(m_picture.height));
    return std::move(m_picture);
  }

 private:
  SourceLocation where(const XpmString& s) const { return {m_file, s.line}; }

  int number(const std::string& word, const XpmString& s, const char* what, int low, int high) {
    int value = 0;
    for (char c : word) {
      if (c < '0' || c > '9') fail(where(s), std::string(what) + " '" + word + "' is not a number");
      value = value * 10 + (c - '0');
      if (value > high) break;
    }
    if (value < low || value > high)
      fail(where(s),
           std::string(what) + " " + word + " is outside " + std::to_string(low) + " to " + std::to_string(high));
    return value;
  }

  void values(const XpmString& s) {
    std::vector<std::string> w = words(s.text);
    if (!w.empty() && w.back() == "XPMEXT") {
      m_extensions = true;
      w.pop_back();
    }
    if (w.size() != 4 && w.size() != 6)
      fail(where(s), "XPM values should read \"width height colours characters-per-pixel [hot-x hot-y]\"");
    m_picture.width = number(w[0], s, "width", 1, kMaxPictureSide);
    m_picture.height = number(w[1], s, "height", 1, kMaxPictureSide);
    m_colour_count = number(w[2], s, "colour count", 1, 1 << 24);
    m_chars_per_pixel = number(w[3], s, "characters per pixel", 1, 8);
    if (w.size() == 6) {
      HotSpot hot{number(w[4], s, "hot spot x", 0, m_picture.width - 1),
                  number(w[5], s, "hot spot y", 0, m_picture.height - 1)};
      m_picture.hot_spot = hot;
    }
  }

  // Prefers the colour visual (c), then mono (m) and grey scales; a value
  // can be several words ("None" or a name or a number).
  std::string colour_value(const std::vector<std::string>& w, const XpmString& s) {
    std::map<std::string, std::string> by_key;
    for (size_t i = 0; i < w.size();) {
      if (!is_colour_key(w[i])) fail(where(s), "'" + w[i] + "' is not a colour key (c, m, g, g4 or s)");
      const std::string key = w[i++];
      std::string value;
      while (i < w.size() && !is_colour_key(w[i])) value += (value.empty() ? "" : " ") + w[i++];
      if (value.empty()) fail(where(s), "colour key '" + key + "' has no value");
      by_key[key] = value;
    }
    for (const char* key : {"c", "m", "g", "g4"})
      if (by_key.count(key)) return by_key[key];
    fail(where(s), "colour has no c, m or g value");
  }

  void colour(const XpmString& s) {
    if (s.text.size() < static_cast<size_t>(m_chars_per_pixel))
      fail(where(s), "colour line is shorter than its " + std::to_string(m_chars_per_pixel) + " key characters");
    const std::string key = s.text.substr(0, m_chars_per_pixel);
    const std::string value = colour_value(words(std::string_view(s.text).substr(m_chars_per_pixel)), s);
    int index = Picture::kTransparent;
    if (lower(value) != "none") {
      std::optional<Rgb> rgb =
          value[0] == '#' ? hex_colour(std::string_view(value).substr(1)) : named_colour(lower(value));
      if (!rgb) fail(where(s), "unknown colour '" + value + "' (write it as #RRGGBB)");
      index = distinct_index(*rgb);
    }
    if (!m_keys.emplace(key, index).second) fail(where(s), "colour key '" + key + "' is defined twice");
  }

  int distinct_index(const Rgb& rgb) {
    for (size_t i = 0; i < m_picture.colours.size(); ++i)
      if (m_picture.colours[i] == rgb) return static_cast<int>(i);
    m_picture.colours.push_back(rgb);
    return static_cast<int>(m_picture.colours.size() - 1);
  }

  void row(const XpmString& s) {
    const size_t expected = static_cast<size_t>(m_picture.width) * static_cast<size_t>(m_chars_per_pixel);
    if (s.text.size() != expected)
      fail(where(s), "row is " + std::to_string(s.text.size()) + " characters long, not " + std::to_string(expected));
    for (size_t x = 0; x < expected; x += m_chars_per_pixel) {
      const std::string key = s.text.substr(x, m_chars_per_pixel);
      auto it = m_keys.find(key);
      if (it == m_keys.end()) fail(where(s), "pixel '" + key + "' names no colour");
      m_picture.pixels.push_back(it->second);
    }
  }

  const std::string& m_file;
  std::vector<XpmString> m_strings;
  Picture m_picture;
  int m_colour_count = 0;
  int m_chars_per_pixel = 1;
  bool m_extensions = false;
  std::map<std::string, int> m_keys;
};

}  // namespace

bool Picture::has_transparency() const {
  for (int p : pixels)
    if (p == kTransparent) return true;
  return false;
}

bool is_xpm(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  const std::string_view rest = text.substr(i);
  const size_t end = rest.find("*/");
  if (!rest.starts_with("/*") || end == std::string_view::npos) return false;
  const std::vector<std::string> w = words(rest.substr(2, end - 2));
  return w.size() == 1 && w[0] == "XPM";
}

Picture read_xpm(std::string_view text, const std::string& file_name) { return XpmReader(text, file_name).run(); }

}  // namespace pnv::rc
