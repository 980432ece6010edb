// The font mapper's table of faces, aliases and fallbacks, read from the
// text of font_faces.tsv (compiled into the library at build time).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gdi.h"

namespace pnv::gdi {

enum class FontStyle { kRegular = 0, kBold, kItalic, kBoldItalic };

struct FaceEntry {
  std::string name;
  BYTE family = FF_DONTCARE;  // FF_SWISS, FF_ROMAN, ...
  // Files by FontStyle; empty where the style is simulated.
  std::array<std::string, 4> files;
};

class FontTable {
 public:
  // Rows that cannot be read are skipped; the table keeps the rest.
  static FontTable parse(std::string_view text);
  // The table built into the library.
  static const FontTable& built_in();

  // The face of that name or alias (any case), null when the table has none.
  const FaceEntry* find(std::string_view name) const;
  // The faces to try, in order, for a request of this family
  // ("swiss", ... or "fixed", "dontcare").
  const std::vector<std::string>& fallbacks(std::string_view key) const;

  const std::vector<FaceEntry>& faces() const { return m_faces; }

 private:
  struct Alias {
    std::string name;
    std::string face;
  };
  struct Fallback {
    std::string key;
    std::vector<std::string> faces;
  };

  std::vector<FaceEntry> m_faces;
  std::vector<Alias> m_aliases;
  std::vector<Fallback> m_fallbacks;
};

// The key fallbacks() takes for a LOGFONT's pitch and family byte.
std::string_view fallback_key(BYTE pitch_and_family);

// Compares face names the way the platform does: ANSI letters without
// regard to case.
bool same_face_name(std::string_view a, std::string_view b);

}  // namespace pnv::gdi
