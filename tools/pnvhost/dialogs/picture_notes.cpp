// Keywords and notes of the pictures, one section per picture in the
// program's settings file. A settings line holds one line of text, so the
// notes' line breaks (and the backslash that marks them) are written as
// escapes and read back as they were typed.
#include <cctype>
#include <string>

#include "host_dialogs.h"
#include "kernel_profile.h"

namespace pnv::host {

namespace {

constexpr int kValueSize = 1100;
constexpr const char* kKeywordsKey = "Keywords";
constexpr const char* kNotesKey = "Notes";

std::string section_of(const std::string& picture) {
  std::string section = picture;
  for (char& c : section) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return section;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\r' || c == '\n') {
      out += "\\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// Line breaks come back as the edit control's own: CR LF.
std::string unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? "\r\n" : "\\";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string read_value(const std::string& file, const std::string& picture, const char* key) {
  if (picture.empty()) return {};
  char value[kValueSize] = {};
  GetPrivateProfileString(section_of(picture).c_str(), key, "", value, sizeof value, file.c_str());
  return unescaped(value);
}

}  // namespace

std::string PictureNotes::keywords(const std::string& picture) const {
  return read_value(m_file, picture, kKeywordsKey);
}

std::string PictureNotes::notes(const std::string& picture) const { return read_value(m_file, picture, kNotesKey); }

bool PictureNotes::store(const std::string& picture, const std::string& keywords, const std::string& notes) const {
  if (picture.empty()) return false;
  const std::string section = section_of(picture);
  // Nothing to keep: the picture's section goes.
  if (keywords.empty() && notes.empty())
    return WritePrivateProfileString(section.c_str(), nullptr, nullptr, m_file.c_str()) != 0;
  return WritePrivateProfileString(section.c_str(), kKeywordsKey, escaped(keywords).c_str(), m_file.c_str()) != 0 &&
         WritePrivateProfileString(section.c_str(), kNotesKey, escaped(notes).c_str(), m_file.c_str()) != 0;
}

}  // namespace pnv::host
