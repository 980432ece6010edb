// GetTempFileName: "~" + three prefix characters + four hexadecimal digits +
// ".TMP", in the temporary directory C:\WINDOWS\TEMP (the TEMP of this
// machine's DOS environment).
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "drive_map.h"
#include "export_guard.h"
#include "host_directory.h"
#include "kernel_files.h"

namespace pnv::kernel {
namespace {

// The caller's buffer is documented to hold 144 bytes.
constexpr size_t kNameBufferSize = 144;

DosPath folder_for(BYTE drive) {
  const char letter = static_cast<char>(drive & ~TF_FORCEDRIVE);
  if ((drive & TF_FORCEDRIVE) && drive_exists(letter)) return current_directory(letter);
  return temp_directory();
}

DosPath name_in(DosPath folder, LPCSTR prefix, UINT unique) {
  char name[16];
  const std::string short_prefix = prefix ? std::string(prefix, strnlen(prefix, 3)) : std::string();
  std::snprintf(name, sizeof name, "~%s%04X.TMP", short_prefix.c_str(), static_cast<unsigned>(unique));
  folder.parts.emplace_back(name);
  return folder;
}

// Where the search for a free number starts: different in each process and
// each call, so that programs sharing the folder rarely collide.
UINT next_start() {
  static std::atomic<unsigned> counter{static_cast<unsigned>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ (static_cast<unsigned>(::getpid()) << 7))};
  return static_cast<UINT>(counter.fetch_add(1) & 0xFFFFu);
}

// The names already in the folder, upper case, read once per call so that a
// crowded folder is not read again for every number tried.
std::unordered_set<std::string> names_in(const std::filesystem::path& folder) {
  std::unordered_set<std::string> names;
  HostDirectory listing(folder);
  for (std::string_view name = listing.next(); !name.empty(); name = listing.next()) names.insert(dos_upper(name));
  return names;
}

// Creates the file only when nobody else has it (in any spelling), so two
// callers never get the same name.
enum class Claim { kCreated, kTaken, kFailed };
Claim claim(const std::filesystem::path& folder, const std::unordered_set<std::string>& taken,
            const std::string& name) {
  if (taken.count(dos_upper(name))) return Claim::kTaken;
  const int fd = ::open((folder / name).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? Claim::kTaken : Claim::kFailed;
  ::close(fd);
  return Claim::kCreated;
}

bool copy_name(const DosPath& path, LPSTR buffer) {
  const std::string text = path.text();
  if (text.size() >= kNameBufferSize) return false;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace
}  // namespace pnv::kernel

using namespace pnv::kernel;

extern "C" UINT GetTempFileName(BYTE drive, LPCSTR prefix, UINT unique, LPSTR buffer) noexcept {
  return pnv::guarded(0, [&]() -> UINT {
    if (!buffer) return 0;
    const DosPath folder = folder_for(drive);
    if (unique != 0) return copy_name(name_in(folder, prefix, unique), buffer) ? unique : 0;
    const HostPath host = map_to_host(folder);
    std::error_code ec;
    if (host.error != DosError::kNone || !host.exists || !std::filesystem::is_directory(host.host, ec)) return 0;
    const std::unordered_set<std::string> taken = names_in(host.host);
    UINT number = next_start();
    for (DWORD tries = 0; tries < 0x10000; ++tries, number = static_cast<UINT>(number + 1)) {
      if (number == 0) continue;
      const DosPath path = name_in(folder, prefix, number);
      // Everything the answer needs is made before the file is: once it
      // exists, nothing may fail and leave it behind unnamed.
      const std::string text = path.text();
      if (text.size() >= kNameBufferSize) return 0;
      switch (claim(host.host, taken, path.parts.back())) {
        case Claim::kCreated:
          std::memcpy(buffer, text.c_str(), text.size() + 1);
          return number;
        case Claim::kTaken:
          continue;
        case Claim::kFailed:
          return 0;
      }
    }
    return 0;
  });
}
