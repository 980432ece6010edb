// The drive map: where the machine root is, how DOS paths read, and how they
// meet host folders.
#include "drive_map.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include "host_directory.h"

namespace pnv::kernel {
namespace fs = std::filesystem;
namespace {

constexpr int kDriveCount = 26;

struct DriveState {
  std::mutex mutex;
  std::optional<fs::path> test_root;
  std::optional<fs::path> host_root;
  std::optional<fs::path> root;  // the one in use, once settled
  char drive = 'C';
  std::array<std::vector<std::string>, kDriveCount> current;
};

DriveState& state() {
  // Never destroyed: file handles may be closed from other static destructors.
  static DriveState* s = new DriveState;
  return *s;
}

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool is_separator(char c) { return c == '\\' || c == '/'; }
bool is_drive_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int drive_index(char drive) { return ascii_upper(drive) - 'A'; }

fs::path default_root() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "pnv" / "machine";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "pnv" / "machine";
  return fs::temp_directory_path() / "pnv-machine";
}

fs::path chosen_root(const DriveState& s) {
  if (s.test_root) return *s.test_root;
  if (const char* env = std::getenv("PNV_ROOT"); env && *env) return fs::path(env);
  if (s.host_root) return *s.host_root;
  return default_root();
}

// Drive C with the Windows directory, its system folder and the temporary
// directory; a missing root is made here.
bool make_standard_folders(const fs::path& root) {
  std::error_code ec;
  fs::create_directories(root / "c" / "windows" / "system", ec);
  if (ec) return false;
  fs::create_directories(root / "c" / "windows" / "temp", ec);
  return !ec;
}

// Caller holds the mutex.
const fs::path* settled_root(DriveState& s) {
  if (!s.root) {
    fs::path root = chosen_root(s);
    if (!make_standard_folders(root)) return nullptr;
    s.root = root;
  }
  return &*s.root;
}

// The host entry of folder whose name matches name without regard to case;
// an exact match wins over a case-blind one.
std::optional<fs::path> find_entry(const fs::path& folder, std::string_view name, bool folders_only) {
  std::error_code ec;
  const fs::path exact = folder / std::string(name);
  if (fs::exists(fs::symlink_status(exact, ec)) && (!folders_only || fs::is_directory(exact, ec))) return exact;
  HostDirectory listing(folder);
  std::optional<std::string> best;
  for (std::string_view entry = listing.next(); !entry.empty(); entry = listing.next()) {
    if (!dos_names_equal(entry, name)) continue;
    if (folders_only && !listing.is_directory(entry)) continue;
    if (!best || entry < *best) best = std::string(entry);  // stable choice among spellings
  }
  if (!best) return std::nullopt;
  return folder / *best;
}

char drive_folder_letter(char drive) { return static_cast<char>(ascii_upper(drive) - 'A' + 'a'); }

std::optional<fs::path> drive_folder(const fs::path& root, char drive) {
  const char letter[2] = {drive_folder_letter(drive), 0};
  return find_entry(root, letter, true);
}

// One name more, as fs::path's operator/ adds a relative name without a root.
void append_name(std::string& host, std::string_view name) {
  if (!host.empty() && host.back() != '/') host += '/';
  host += name;
}

// Most paths name entries spelled on the host as the caller spells them:
// then one lstat of the whole path answers what the walk would, for every
// folder on the way has resolved as a folder and the last entry is there.
// Anything else (a different case, a missing entry, a bare drive) is walked.
std::optional<fs::path> spelled_as_on_host(const fs::path& root, const DosPath& path, struct stat& info) {
  if (path.parts.empty()) return std::nullopt;
  size_t length = root.native().size() + 2;
  for (const std::string& part : path.parts) length += part.size() + 1;
  std::string host;
  host.reserve(length);
  host = root.native();
  const char letter = drive_folder_letter(path.drive);
  append_name(host, std::string_view(&letter, 1));
  for (const std::string& part : path.parts) append_name(host, part);
  if (::lstat(host.c_str(), &info) != 0) return std::nullopt;
  return fs::path(std::move(host));
}

}  // namespace

bool dos_names_equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
  return true;
}

std::string dos_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ascii_upper(c);
  return out;
}

std::string DosPath::text() const {
  std::string out{drive, ':', '\\'};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\\';
    out += dos_upper(parts[i]);
  }
  return out;
}

ParsedPath parse_dos_path(std::string_view text) {
  ParsedPath out;
  if (text.empty()) {
    out.error = DosError::kFileNotFound;
    return out;
  }
  bool has_drive = false;
  if (text.size() >= 2 && text[1] == ':') {
    if (!is_drive_letter(text[0])) {
      out.error = DosError::kInvalidDrive;
      return out;
    }
    out.path.drive = ascii_upper(text[0]);
    text.remove_prefix(2);
    has_drive = true;
  } else {
    out.path.drive = current_drive();
  }
  const bool absolute = !text.empty() && is_separator(text[0]);
  if (absolute) {
    text.remove_prefix(1);
  } else {
    out.path.parts = current_directory(out.path.drive).parts;
  }
  bool has_folder = false;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = start;
    while (end < text.size() && !is_separator(text[end])) ++end;
    const std::string_view part = text.substr(start, end - start);
    if (end < text.size()) has_folder = true;
    if (part == "..") {
      if (!out.path.parts.empty()) out.path.parts.pop_back();
    } else if (!part.empty() && part != ".") {
      out.path.parts.emplace_back(part);
    }
    start = end + 1;
  }
  out.bare_name = !has_drive && !absolute && !has_folder;
  return out;
}

HostPath map_to_host(const DosPath& path) {
  HostPath out;
  const fs::path root = machine_root();
  if (root.empty()) {
    out.error = DosError::kPathNotFound;
    return out;
  }
  if (std::optional<fs::path> spelled = spelled_as_on_host(root, path, out.status)) {
    out.host = std::move(*spelled);
    out.exists = true;
    out.has_status = true;
    return out;
  }
  const std::optional<fs::path> drive = drive_folder(root, path.drive);
  if (!drive) {
    out.error = DosError::kInvalidDrive;
    return out;
  }
  fs::path host = *drive;
  for (size_t i = 0; i + 1 < path.parts.size(); ++i) {
    const std::optional<fs::path> folder = find_entry(host, path.parts[i], true);
    if (!folder) {
      out.error = DosError::kPathNotFound;
      return out;
    }
    host = *folder;
  }
  if (path.parts.empty()) {
    out.host = host;
    out.exists = true;
    return out;
  }
  if (const std::optional<fs::path> last = find_entry(host, path.parts.back(), false)) {
    out.host = *last;
    out.exists = true;
  } else {
    out.host = host / path.parts.back();
  }
  return out;
}

ResolvedPath resolve_dos_path(std::string_view text) {
  ResolvedPath out;
  ParsedPath parsed = parse_dos_path(text);
  out.dos = std::move(parsed.path);
  out.bare_name = parsed.bare_name;
  out.error = parsed.error;
  if (out.error != DosError::kNone) return out;
  HostPath host = map_to_host(out.dos);
  out.host = std::move(host.host);
  out.error = host.error;
  out.exists = host.exists;
  return out;
}

fs::path machine_root() {
  DriveState& s = state();
  std::lock_guard guard(s.mutex);
  const fs::path* root = settled_root(s);
  return root ? *root : fs::path();
}

bool drive_exists(char drive) {
  if (!is_drive_letter(drive)) return false;
  const fs::path root = machine_root();
  return !root.empty() && drive_folder(root, drive).has_value();
}

char current_drive() {
  DriveState& s = state();
  std::lock_guard guard(s.mutex);
  return s.drive;
}

bool set_current_drive(char drive) {
  if (!drive_exists(drive)) return false;
  DriveState& s = state();
  std::lock_guard guard(s.mutex);
  s.drive = ascii_upper(drive);
  return true;
}

DosPath current_directory(char drive) {
  DosPath out;
  out.drive = ascii_upper(drive);
  if (!is_drive_letter(drive)) return out;
  DriveState& s = state();
  std::lock_guard guard(s.mutex);
  out.parts = s.current[drive_index(drive)];
  return out;
}

DosError set_current_directory(std::string_view text) {
  const ResolvedPath resolved = resolve_dos_path(text);
  if (resolved.error != DosError::kNone) return resolved.error;
  std::error_code ec;
  if (!resolved.exists || !fs::is_directory(resolved.host, ec)) return DosError::kPathNotFound;
  DriveState& s = state();
  std::lock_guard guard(s.mutex);
  s.current[drive_index(resolved.dos.drive)] = resolved.dos.parts;
  return DosError::kNone;
}

DosPath windows_directory() { return DosPath{'C', {"WINDOWS"}}; }
DosPath system_directory() { return DosPath{'C', {"WINDOWS", "SYSTEM"}}; }
DosPath temp_directory() { return DosPath{'C', {"WINDOWS", "TEMP"}}; }

bool set_host_root(std::string_view host_folder) {
  if (host_folder.empty()) return false;
  if (const char* env = std::getenv("PNV_ROOT"); env && *env) return false;
  const fs::path root{std::string(host_folder)};
  if (!make_standard_folders(root)) return false;
  DriveState& s = state();
  std::lock_guard guard(s.mutex);
  s.host_root = root;
  s.root.reset();
  return true;
}

void force_root_for_tests(std::string_view host_folder) {
  DriveState& s = state();
  std::lock_guard guard(s.mutex);
  if (host_folder.empty()) {
    s.test_root.reset();
    s.host_root.reset();  // a test that played host leaves no choice behind
  } else {
    s.test_root = fs::path(std::string(host_folder));
  }
  s.root.reset();
  s.drive = 'C';
  for (auto& dir : s.current) dir.clear();
}

}  // namespace pnv::kernel
