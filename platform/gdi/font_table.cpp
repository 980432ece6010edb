#include "font_table.h"

#include "kernel_strings.h"

namespace pnv::gdi {

// Generated from font_faces.tsv by deps_text.cmake.
extern const char kFontFacesTsv[];

namespace {

std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

std::optional<BYTE> family_from_word(std::string_view word) {
  struct Named {
    std::string_view word;
    BYTE family;
  };
  static constexpr Named kFamilies[] = {{"swiss", FF_SWISS},           {"roman", FF_ROMAN},
                                        {"modern", FF_MODERN},         {"script", FF_SCRIPT},
                                        {"decorative", FF_DECORATIVE}, {"dontcare", FF_DONTCARE}};
  for (const Named& named : kFamilies) {
    if (named.word == word) return named.family;
  }
  return std::nullopt;
}

std::string_view strip_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

bool same_face_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AnsiUpperChar(static_cast<BYTE>(a[i])) != AnsiUpperChar(static_cast<BYTE>(b[i]))) return false;
  }
  return true;
}

std::string_view fallback_key(BYTE pitch_and_family) {
  if ((pitch_and_family & 0x03) == FIXED_PITCH) return "fixed";
  switch (pitch_and_family & 0xF0) {
    case FF_SWISS:
      return "swiss";
    case FF_ROMAN:
      return "roman";
    case FF_MODERN:
      return "modern";
    case FF_SCRIPT:
      return "script";
    case FF_DECORATIVE:
      return "decorative";
    default:
      return "dontcare";
  }
}

FontTable FontTable::parse(std::string_view text) {
  FontTable table;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = strip_cr(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;

    std::vector<std::string_view> fields = split_fields(line);
    if (fields[0] == "face" && fields.size() == 7) {
      std::optional<BYTE> family = family_from_word(fields[2]);
      if (!family || fields[3] == "-") continue;
      FaceEntry entry{std::string(fields[1]), *family, {}};
      for (size_t style = 0; style < 4; ++style) {
        if (fields[3 + style] != "-") entry.files[style] = std::string(fields[3 + style]);
      }
      table.m_faces.push_back(std::move(entry));
    } else if (fields[0] == "alias" && fields.size() == 3) {
      table.m_aliases.push_back({std::string(fields[1]), std::string(fields[2])});
    } else if (fields[0] == "fallback" && fields.size() >= 3) {
      Fallback fallback{std::string(fields[1]), {}};
      for (size_t i = 2; i < fields.size(); ++i) fallback.faces.emplace_back(fields[i]);
      table.m_fallbacks.push_back(std::move(fallback));
    }
  }
  return table;
}

const FontTable& FontTable::built_in() {
  static const FontTable table = parse(kFontFacesTsv);
  return table;
}

const FaceEntry* FontTable::find(std::string_view name) const {
  for (const Alias& alias : m_aliases) {
    if (same_face_name(alias.name, name)) {
      name = alias.face;
      break;
    }
  }
  for (const FaceEntry& face : m_faces) {
    if (same_face_name(face.name, name)) return &face;
  }
  return nullptr;
}

const std::vector<std::string>& FontTable::fallbacks(std::string_view key) const {
  static const std::vector<std::string> kNone;
  for (const Fallback& fallback : m_fallbacks) {
    if (fallback.key == key) return fallback.faces;
  }
  return kNone;
}

}  // namespace pnv::gdi
