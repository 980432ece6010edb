#include "render_options.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

#include "image_io.h"

namespace pnv::tool {
namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool parse_word_list(std::string_view text, std::vector<uint16_t>& out) {
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const auto value = parse_word(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (!value) return false;
    out.push_back(*value);
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

// "K=V" or "NAME=V" into a setting; false when malformed.
bool parse_assignment(std::string_view text, bool by_index, WordSetting& s) {
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  const auto value = parse_word(text.substr(eq + 1));
  if (!value) return false;
  s.value = *value;
  if (by_index) {
    const auto index = parse_integer(text.substr(0, eq), 0, TXR_PARAM_WORDS - 1);
    if (!index) return false;
    s.index = static_cast<unsigned>(*index);
  } else {
    s.name = std::string(text.substr(0, eq));
  }
  return true;
}

class Parser {
 public:
  explicit Parser(std::span<const std::string> args) : m_args(args) {}

  RenderParse run() {
    while (m_pos < m_args.size() && m_error.empty()) step();
    if (m_error.empty()) check_complete();
    if (!m_error.empty()) return {std::nullopt, m_error};
    return {m_options, {}};
  }

 private:
  void step() {
    std::string arg = m_args[m_pos++];
    std::optional<std::string> inline_value;
    if (arg.rfind("--", 0) == 0) {
      if (const size_t eq = arg.find('='); eq != std::string::npos) {
        inline_value = arg.substr(eq + 1);
        arg.resize(eq);
      }
    }
    if (arg == "--block") {
      if (inline_value) return fail(arg + " takes no value");
      once(arg);
      m_options.block = true;
      return;
    }
    if (!is_valued(arg)) return fail(arg + ": unknown option (pnvtxr help shows the options)");
    if (!inline_value) {
      if (m_pos >= m_args.size()) return fail(arg + ": missing value");
      inline_value = m_args[m_pos++];
    }
    take(arg, *inline_value);
  }

  static bool is_valued(const std::string& arg) {
    static const std::set<std::string> kValued{"--style", "--seed",     "--set",  "--word", "--words",
                                               "--size",  "--clr-used", "--fill", "-o"};
    return kValued.count(arg) != 0;
  }

  void take(const std::string& arg, const std::string& value) {
    const std::string shown = arg + " " + value;
    if (arg == "--style") {
      once(arg);
      const auto v = parse_integer(value, 0, 65535);
      if (!v) return fail(shown + ": a style number is 0 to 65535");
      m_options.params.style = static_cast<uint16_t>(*v);
      m_have_style = true;
    } else if (arg == "--seed") {
      const auto v = parse_word(value);
      if (!v) return fail(shown + ": a word is -32768 to 65535");
      m_options.params.settings.push_back(WordSetting{shown, 1u, {}, *v});
    } else if (arg == "--word" || arg == "--set") {
      WordSetting s;
      s.option = shown;
      if (!parse_assignment(value, arg == "--word", s))
        return fail(shown + (arg == "--word" ? ": expected K=V with K 0 to 24" : ": expected NAME=VALUE") +
                    " and V -32768 to 65535");
      m_options.params.settings.push_back(s);
    } else if (arg == "--words") {
      once(arg);
      if (!parse_word_list(value, m_options.params.words))
        return fail(shown + ": expected V0,V1,... with each value -32768 to 65535");
    } else if (arg == "--size") {
      once(arg);
      const auto size = parse_size(value);
      if (!size) return fail(shown + ": expected WxH, each 1 to 65535");
      m_options.size = *size;
    } else if (arg == "--clr-used") {
      once(arg);
      const auto v = parse_integer(value, 0, 65535);
      if (!v) return fail(shown + ": a count 0 to 65535");
      m_options.clr_used = static_cast<uint32_t>(*v);
    } else if (arg == "--fill") {
      once(arg);
      const auto v = parse_integer(value, 0, 255);
      if (!v) return fail(shown + ": a byte is 0 to 255");
      m_options.fill = static_cast<uint8_t>(*v);
    } else if (arg == "-o") {
      once(arg);
      set_output(value);
    }
  }

  void set_output(const std::string& value) {
    const std::string ext = lower(std::filesystem::path(value).extension().string());
    if (ext == ".png") {
      m_options.kind = OutputKind::kPng;
    } else if (ext == ".bmp") {
      m_options.kind = OutputKind::kBmp;
    } else {
      return fail("-o " + value + ": the file name must end in .png or .bmp");
    }
    m_options.output = value;
    m_have_output = true;
  }

  void once(const std::string& arg) {
    if (!m_seen.insert(arg).second) fail(arg + ": given more than once");
  }

  void check_complete() {
    if (!m_have_style) return fail("--style: missing (the style number is required)");
    if (m_options.size.width == 0) return fail("--size: missing (e.g. --size 256x256)");
    if (!m_have_output) return fail("-o: missing (the output file, .png or .bmp)");
    if (m_options.block && m_options.kind != OutputKind::kBmp)
      return fail("--block: the block is written as a BMP file; -o must end in .bmp");
    if (block_size(m_options.size, m_options.clr_used) == 0)
      return fail("--size " + std::to_string(m_options.size.width) + "x" + std::to_string(m_options.size.height) +
                  ": the bitmap block would exceed 4 GB");
  }

  void fail(std::string message) {
    if (m_error.empty()) m_error = std::move(message);
  }

  std::span<const std::string> m_args;
  size_t m_pos = 0;
  std::string m_error;
  std::set<std::string> m_seen;
  bool m_have_style = false;
  bool m_have_output = false;
  RenderOptions m_options;
};

}  // namespace

uint32_t block_size(Size size, uint32_t clr_used) {
  const uint64_t bytes = 40 + 4 * static_cast<uint64_t>(clr_used) + pnv::image_io::dib_stride(size.width) * size.height;
  return bytes > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(bytes);
}

RenderParse parse_render_options(std::span<const std::string> args) { return Parser(args).run(); }

}  // namespace pnv::tool
