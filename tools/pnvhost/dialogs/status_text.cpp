// The status bar's read-out of the picture: its size in a measurement
// format and its file's date in a date format, both from the program's
// format table; the formats' first choice and their keeping in a settings
// file.
#include <cstdlib>
#include <cstring>
#include <string>

#include "host_dialogs.h"
#include "plist.h"

namespace pnv::host {

namespace {

constexpr WORD kDefaultDpi = 96;
constexpr int kTextSize = 256;
constexpr const char* kSizeKey = "SizeFormat";
constexpr const char* kDateKey = "DateFormat";

// The first format of each kind in the table's order, gathered by one
// enumeration (its context is 32 bits: the search is reached through here).
struct FirstOfKinds {
  FMTID linear = 0;
  WORD linear_order = 0xFFFF;
  FMTID date = 0;
  WORD date_order = 0xFFFF;
};
FirstOfKinds* g_search = nullptr;

INT16 CALLBACK note_format(void FAR* value, WORD id, WORD length, DWORD) {
  if (length < sizeof(FMTRECORD) || g_search == nullptr) return 1;
  FMTRECORD record;
  std::memcpy(&record, value, sizeof record);
  const int kind = record.bKind & FMT_KIND_MASK;
  if (kind == FMT_KIND_LINEAR && record.wOrder < g_search->linear_order) {
    g_search->linear = id;
    g_search->linear_order = record.wOrder;
  } else if (kind == FMT_KIND_DATETIME && record.wOrder < g_search->date_order) {
    g_search->date = id;
    g_search->date_order = record.wOrder;
  }
  return 1;
}

std::string formatted_length(const StatusFormats& formats, double inches) {
  char text[kTextSize] = {};
  FMTFORMATDOUBLE(formats.table, &inches, formats.size_format, text, sizeof text);
  return text;
}

bool save_one(HFMTTABLE table, FMTID id, LPCSTR key, LPCSTR file, LPCSTR section) {
  char stored[kTextSize] = {};
  if (id == 0 || FMTGETSTANDARDFORMATSTRING(table, id, stored, sizeof stored) == 0) return false;
  const std::string value = std::to_string(FMTGETFORMATTYPE(table, id)) + "," + stored;
  return WritePrivateProfileString(section, key, value.c_str(), file) != 0;
}

// "kind,stored text": the format added to the table as it was stored.
FMTID load_one(HFMTTABLE table, LPCSTR key, LPCSTR file, LPCSTR section) {
  char value[kTextSize] = {};
  GetPrivateProfileString(section, key, "", value, sizeof value, file);
  char* comma = std::strchr(value, ',');
  if (comma == nullptr || comma[1] == '\0') return 0;
  *comma = '\0';
  const long kind = std::strtol(value, nullptr, 10);
  if (kind < FMT_KIND_GENERAL || kind > FMT_KIND_NUMERIC) return 0;
  return FMTADDSTDFORMAT(table, static_cast<WORD>(kind), comma + 1, 0);
}

}  // namespace

void default_status_formats(StatusFormats& formats) {
  FirstOfKinds found;
  g_search = &found;
  PLIST_ENUM(formats.table, note_format, 0);
  g_search = nullptr;
  if (formats.size_format == 0) formats.size_format = found.linear;
  if (formats.date_format == 0) formats.date_format = found.date;
}

std::string format_status_text(const StatusFormats& formats, const PictureFacts& picture) {
  const double dpi = picture.dpi != 0 ? picture.dpi : kDefaultDpi;
  const std::string width = formatted_length(formats, picture.width / dpi);
  const std::string height = formatted_length(formats, picture.height / dpi);
  // Without a size format the picture still has its size in pixels.
  std::string text = !width.empty() && !height.empty()
                         ? width + " x " + height
                         : std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels";
  if (picture.date > 0 && formats.date_format != 0) {
    char date[kTextSize] = {};
    double value = picture.date;
    FMTFORMATDATETIME(formats.table, &value, formats.date_format, date, sizeof date);
    if (date[0] != '\0') text += std::string("  ") + date;
  }
  return text;
}

bool save_status_formats(const StatusFormats& formats, LPCSTR settings_file, LPCSTR section) {
  const bool size = save_one(formats.table, formats.size_format, kSizeKey, settings_file, section);
  const bool date = save_one(formats.table, formats.date_format, kDateKey, settings_file, section);
  return size && date;
}

bool load_status_formats(StatusFormats& formats, LPCSTR settings_file, LPCSTR section) {
  const FMTID size = load_one(formats.table, kSizeKey, settings_file, section);
  const FMTID date = load_one(formats.table, kDateKey, settings_file, section);
  if (size != 0) formats.size_format = size;
  if (date != 0) formats.date_format = date;
  return size != 0 && date != 0;
}

}  // namespace pnv::host
