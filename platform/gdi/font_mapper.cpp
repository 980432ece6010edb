#include "font_mapper.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace pnv::gdi {

namespace {

bool readable_file(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool installed(const FaceEntry* face) { return face != nullptr && readable_file(face->files[0]); }

// The face name of a LOGFONT, which need not be terminated within its field.
std::string_view requested_name(const LOGFONT& request) {
  return {request.lfFaceName, strnlen(request.lfFaceName, LF_FACESIZE)};
}

const FaceEntry* first_installed(const FontTable& table, std::string_view key) {
  for (const std::string& name : table.fallbacks(key)) {
    const FaceEntry* face = table.find(name);
    if (installed(face)) return face;
  }
  return nullptr;
}

bool is_bitmap_font_file(const std::string& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".fon";
}

std::string cache_key(const FontChoice& choice, const LOGFONT& request) {
  return choice.face->name + '\t' + choice.file + '\t' + std::to_string(request.lfHeight) + '\t' +
         std::to_string(choice.bold) + std::to_string(choice.italic) + std::to_string(choice.simulate) +
         std::to_string(request.lfUnderline != 0) + std::to_string(request.lfStrikeOut != 0);
}

}  // namespace

FontChoice choose_font(const LOGFONT& request, const FontTable& table) {
  const std::string_view name = requested_name(request);
  const FaceEntry* face = name.empty() ? nullptr : table.find(name);
  if (!installed(face)) face = first_installed(table, fallback_key(request.lfPitchAndFamily));
  if (face == nullptr) face = first_installed(table, "dontcare");
  if (face == nullptr) return {};

  FontChoice choice;
  choice.face = face;
  choice.bold = request.lfWeight >= FW_SEMIBOLD;
  choice.italic = request.lfItalic != 0;
  const auto style = static_cast<size_t>(choice.bold ? (choice.italic ? FontStyle::kBoldItalic : FontStyle::kBold)
                                                     : (choice.italic ? FontStyle::kItalic : FontStyle::kRegular));
  if (readable_file(face->files[style])) {
    choice.file = face->files[style];
  } else {
    choice.file = face->files[0];
    choice.simulate = style != 0;
  }
  return choice;
}

std::shared_ptr<RealizedFont> realize_font(const LOGFONT& request) {
  const FontChoice choice = choose_font(request, FontTable::built_in());
  if (choice.face == nullptr) return nullptr;

  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<RealizedFont>> realized;
  std::lock_guard lock(mutex);
  const std::string key = cache_key(choice, request);
  auto found = realized.find(key);
  if (found != realized.end()) return found->second;
  std::shared_ptr<RealizedFont> font =
      is_bitmap_font_file(choice.file) ? realize_bitmap_font(choice, request) : realize_outline_font(choice, request);
  if (font) realized.emplace(key, font);
  return font;
}

}  // namespace pnv::gdi
