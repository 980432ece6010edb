// What a compiled script holds, before it is written out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace pnv::rc {

// A type or name: a string (kept in upper case, as lookups ignore case) or a number.
struct ResourceId {
  std::string name;
  uint16_t id = 0;

  bool is_name() const { return !name.empty(); }
  bool operator==(const ResourceId&) const = default;
  std::string describe() const { return is_name() ? name : std::to_string(id); }
};

inline constexpr uint16_t kTypeString = 6;
inline constexpr uint16_t kTypeRcData = 10;

// Memory options as the platform's PNV_RES_ flags.
inline constexpr uint16_t kResMoveable = 0x0010;
inline constexpr uint16_t kResPure = 0x0020;
inline constexpr uint16_t kResPreload = 0x0040;
inline constexpr uint16_t kResDiscardable = 0x1000;

struct Resource {
  ResourceId type;
  ResourceId name;
  uint16_t flags = 0;
  std::vector<uint8_t> data;
  SourceLocation where;
};

struct StringEntry {
  std::string text;
  SourceLocation where;
};

struct Script {
  std::vector<Resource> resources;          // in the order written
  std::map<uint16_t, StringEntry> strings;  // every STRINGTABLE of the script
  uint16_t string_flags = kResMoveable | kResPure | kResDiscardable;
  std::vector<std::string> files_read;  // data files the script named, for the build's dependencies
};

}  // namespace pnv::rc
