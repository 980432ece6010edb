// The profile functions over WIN.INI and private settings files.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "drive_map.h"
#include "export_guard.h"
#include "kernel_profile.h"
#include "profile_cache.h"
#include "profile_store.h"
#include "testsupport.h"

namespace pnv::kernel {
namespace {

constexpr const char* kWinIni = "WIN.INI";

// A name without a drive or folder lives in the Windows directory; an empty
// name is no file at all.
std::optional<HostPath> settings_file(LPCSTR file_name) {
  if (!file_name || !*file_name) return std::nullopt;
  const ParsedPath parsed = parse_dos_path(file_name);
  if (parsed.error != DosError::kNone || parsed.path.is_root()) return std::nullopt;
  DosPath path = parsed.path;
  if (parsed.bare_name) {
    path = windows_directory();
    path.parts.push_back(parsed.path.parts.back());
  }
  HostPath host = map_to_host(path);
  if (host.error != DosError::kNone) return std::nullopt;
  return host;
}

std::shared_ptr<const ProfileDocument> read_settings(LPCSTR file_name) {
  static const auto empty = std::make_shared<const ProfileDocument>();
  const std::optional<HostPath> host = settings_file(file_name);
  if (!host) return empty;
  std::shared_ptr<const ProfileDocument> doc = load_profile(host->host, host->has_status ? &host->status : nullptr);
  return doc ? doc : empty;
}

INT16 to_int16(size_t n) { return static_cast<INT16>(n); }

// Plain text: at most size - 1 characters and a terminator.
INT16 copy_text(std::string_view text, LPSTR buffer, INT16 size) {
  const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return to_int16(n);
}

// A list of names, each ending in a zero byte, the list in another one; cut
// short, it still ends in two zero bytes and answers size - 2. Names past
// the buffer are not looked at.
INT16 copy_list(const std::vector<std::string_view>& names, LPSTR buffer, INT16 size) {
  const size_t room = static_cast<size_t>(size);
  size_t at = 0;
  for (std::string_view name : names) {
    // This name, its zero and the list's closing zero must fit.
    if (at + name.size() + 2 > room) {
      if (room < 2) {
        buffer[0] = '\0';
        return 0;
      }
      if (at < room - 2) std::memcpy(buffer + at, name.data(), room - 2 - at);  // as much of it as fits
      buffer[room - 2] = '\0';
      buffer[room - 1] = '\0';
      return to_int16(room - 2);
    }
    std::memcpy(buffer + at, name.data(), name.size());
    at += name.size();
    buffer[at++] = '\0';
  }
  buffer[at] = '\0';
  return to_int16(at);
}

INT16 get_string(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, INT16 size, LPCSTR file_name) {
  if (!buffer || size <= 0) return 0;
  const std::shared_ptr<const ProfileDocument> doc = read_settings(file_name);
  if (!section) return copy_list(doc->section_names(), buffer, size);
  const std::string_view wanted_section = trim_profile_blanks(section);
  if (!key) return copy_list(doc->keys(wanted_section).value_or(std::vector<std::string_view>{}), buffer, size);
  if (const std::optional<std::string_view> value = doc->value(wanted_section, trim_profile_blanks(key)))
    return copy_text(*value, buffer, size);
  return copy_text(default_value ? default_value : "", buffer, size);
}

// Leading decimal digits in 16 bits, wrapping as the original's arithmetic did.
UINT leading_number(std::string_view text) {
  UINT n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = static_cast<UINT>(n * 10u + static_cast<unsigned>(c - '0'));
  }
  return n;
}

UINT get_int(LPCSTR section, LPCSTR key, INT16 default_value, LPCSTR file_name) {
  const UINT fallback = static_cast<UINT>(default_value);
  if (!section || !key) return fallback;
  const std::shared_ptr<const ProfileDocument> doc = read_settings(file_name);
  const std::optional<std::string_view> value = doc->value(trim_profile_blanks(section), trim_profile_blanks(key));
  if (!value || value->empty()) return fallback;
  return leading_number(*value);
}

bool has_line_break(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Only what reads back as it was written may be written.
bool writable(std::string_view section, LPCSTR key, LPCSTR value) {
  if (has_line_break(section) || section.find(']') != std::string_view::npos) return false;
  if (key) {
    const std::string_view k = trim_profile_blanks(key);
    if (k.empty() || has_line_break(k) || k.find('=') != std::string_view::npos || k[0] == ';' || k[0] == '[')
      return false;
  }
  return !value || !has_line_break(value);
}

std::mutex& write_mutex() {
  static std::mutex* m = new std::mutex;
  return *m;
}

BOOL write_string(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file_name) {
  if (!section) return (!key && !value) ? TRUE : FALSE;  // all null: flush, and writes never wait
  const std::string_view s = trim_profile_blanks(section);
  if (!writable(s, key, value)) return FALSE;
  const std::optional<HostPath> found = settings_file(file_name);
  if (!found) return FALSE;
  const std::filesystem::path& host = found->host;

  std::lock_guard guard(write_mutex());
  const FolderWriteLock folder_lock(host.parent_path());
  // As the file is now, under the lock, not as the mapping saw it before.
  const std::shared_ptr<const ProfileDocument> current = load_profile(host);
  if (!current) return FALSE;  // there but unreadable: never replace what we could not read
  auto next = std::make_shared<ProfileDocument>(*current);
  bool changed = false;
  if (!key)
    changed = next->remove_section(s);
  else if (!value)
    changed = next->remove_key(s, trim_profile_blanks(key));
  else
    changed = next->set(s, trim_profile_blanks(key), value);
  if (!changed) return TRUE;
  struct stat written {};
  if (!replace_file(host, next->serialize(), written)) return FALSE;
  remember_profile(host, std::move(next), written);
  return TRUE;
}

}  // namespace
}  // namespace pnv::kernel

using namespace pnv::kernel;

extern "C" {

INT16 GetProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return get_string(section, key, default_value, buffer, size, kWinIni); });
}

INT16 GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, INT16 size,
                              LPCSTR file_name) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return get_string(section, key, default_value, buffer, size, file_name); });
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, INT16 default_value) noexcept {
  return pnv::guarded(static_cast<UINT>(default_value),
                      [&]() -> UINT { return get_int(section, key, default_value, kWinIni); });
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT16 default_value, LPCSTR file_name) noexcept {
  return pnv::guarded(static_cast<UINT>(default_value),
                      [&]() -> UINT { return get_int(section, key, default_value, file_name); });
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL { return write_string(section, key, value, kWinIni); });
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file_name) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL { return write_string(section, key, value, file_name); });
}

DWORD PnvProfileParseCount(void) noexcept { return static_cast<DWORD>(profile_parse_count()); }

}  // extern "C"
