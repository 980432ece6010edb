// Any bytes as a settings file: reading never crashes, and the answers agree
// with one another: every section listed lists keys, every key listed is
// found and reads as a number its leading digits, a short buffer gets the
// documented cut, and a write keeps every other value as it was (of the
// sections and keys read back, see read_back).
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_machine_root.h"
#include "kernel_files.h"
#include "kernel_profile.h"
#include "testsupport.h"

namespace {

constexpr const char* kFile = "C:\\FUZZ.INI";
constexpr INT16 kBig = 32767;
constexpr const char* kFuzzKey = "pnv.fuzz.key";

std::string g_host_file;

void setup_once() {
  if (g_host_file.empty()) g_host_file = pnv::fuzz::host_path_in_fresh_root(kFile);
}

// A new file each time, so that the reader sees a new file, not a cached one.
void install(const uint8_t* data, size_t size) {
  const std::string scratch = g_host_file + ".in";
  FILE* f = std::fopen(scratch.c_str(), "wb");
  if (!f) abort();
  if (size && std::fwrite(data, 1, size, f) != size) abort();
  std::fclose(f);
  if (std::rename(scratch.c_str(), g_host_file.c_str()) != 0) abort();
}

// One buffer for every call: a fresh 32 KB block per call would cost the
// fuzzer more than the reads it checks. Each answer is copied out at once.
std::vector<char>& answer_buffer() {
  static std::vector<char> buffer(kBig);
  return buffer;
}

std::vector<std::string> split_list(const std::vector<char>& buffer, INT16 n) {
  if (n < 0 || n > kBig - 2) abort();
  if (buffer[static_cast<size_t>(n)] != '\0') abort();  // the list ends in a zero
  std::vector<std::string> names;
  size_t at = 0;
  while (at < static_cast<size_t>(n)) {
    const std::string name(&buffer[at]);
    if (name.empty()) abort();  // an empty name would end the list early
    names.push_back(name);
    at += name.size() + 1;
  }
  return names;
}

std::vector<std::string> list(const char* section) {
  std::vector<char>& buffer = answer_buffer();
  const INT16 n = GetPrivateProfileString(section, nullptr, "", buffer.data(), kBig, kFile);
  return split_list(buffer, n);
}

std::string value(const char* section, const char* key, const char* fallback) {
  std::vector<char>& buffer = answer_buffer();
  const INT16 n = GetPrivateProfileString(section, key, fallback, buffer.data(), kBig, kFile);
  if (n < 0 || static_cast<size_t>(n) != std::strlen(buffer.data())) abort();
  return std::string(buffer.data(), static_cast<size_t>(n));
}

struct Entry {
  std::string section, key, value;
};

// No value can hold a line break, so a default of one shows a key not found.
constexpr const char* kNotFound = "\n";
constexpr INT16 kIntDefault = 7;

// What an integer read makes of a value: its leading digits, in 16 bits.
UINT leading_number(const std::string& text) {
  UINT n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = static_cast<UINT>(n * 10u + static_cast<unsigned>(c - '0'));
  }
  return n;
}

// A file of a few kilobytes can hold hundreds of keys, and reading each back
// costs a few calls, each of which finds and checks the file: a file is
// read back at up to kSectionsRead of its sections and kEntriesRead of its
// keys, spread over it from its first to its last, so that one input costs
// at most a few hundred calls. The list of sections is still read whole,
// and every key gets its turn in a smaller file.
constexpr size_t kSectionsRead = 16;
constexpr size_t kEntriesRead = 64;

// Up to most of the positions 0 .. n - 1, evenly apart, the first and the last among them.
std::vector<size_t> spread(size_t n, size_t most) {
  std::vector<size_t> at;
  if (n <= most || most < 2) {
    if (n > most) n = most;
    for (size_t i = 0; i < n; ++i) at.push_back(i);
  } else {
    for (size_t i = 0; i < most; ++i) at.push_back(i * (n - 1) / (most - 1));
  }
  return at;
}

std::vector<Entry> read_back() {
  std::vector<Entry> entries;
  const std::vector<std::string> sections = list(nullptr);
  const std::vector<size_t> chosen = spread(sections.size(), kSectionsRead);
  for (size_t s : chosen) {
    const std::string& section = sections[s];
    const std::vector<std::string> keys = list(section.c_str());
    for (size_t k : spread(keys.size(), kEntriesRead / chosen.size())) {
      const std::string& key = keys[k];
      const std::string one = value(section.c_str(), key.c_str(), kNotFound);
      if (one == kNotFound) abort();  // a listed key is found
      const UINT number = GetPrivateProfileInt(section.c_str(), key.c_str(), kIntDefault, kFile);
      if (number != (one.empty() ? kIntDefault : leading_number(one))) abort();
      entries.push_back({section, key, one});
    }
  }
  return entries;
}

void check_cut(const Entry& e) {
  const size_t length = e.value.size();
  for (size_t size : {size_t{1}, size_t{2}, size_t{3}, length - 1, length, length + 1, size_t{63}}) {
    if (size < 1 || size > length + 1 || size >= 64) continue;
    std::vector<char> buffer(size + 1, '#');
    const INT16 n =
        GetPrivateProfileString(e.section.c_str(), e.key.c_str(), "", buffer.data(), static_cast<INT16>(size), kFile);
    const size_t expected = std::min(e.value.size(), size - 1);
    if (static_cast<size_t>(n) != expected || buffer[size] != '#' || buffer[expected] != '\0') abort();
    if (std::memcmp(buffer.data(), e.value.data(), expected) != 0) abort();
  }
}

bool same_name(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

void check_write(const std::vector<Entry>& before) {
  const std::string& section = before.front().section;
  const BOOL ok = WritePrivateProfileString(section.c_str(), kFuzzKey, "written", kFile);
  if (!ok) {
    if (section.find_first_of("\r\n") == std::string::npos) abort();  // only a name with a line break is refused
    return;
  }
  if (value(section.c_str(), kFuzzKey, "") != "written") abort();
  for (const Entry& e : before) {
    if (same_name(e.section, section) && same_name(e.key, kFuzzKey)) continue;
    if (value(e.section.c_str(), e.key.c_str(), kNotFound) != e.value) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  setup_once();
  install(data, size);
  const std::vector<Entry> entries = read_back();
  if (!entries.empty()) {
    check_cut(entries.front());
    if (size > 0 && (data[0] & 1)) check_write(entries);
  }
  return 0;
}
