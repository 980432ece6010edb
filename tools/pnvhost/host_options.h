// The program's command line.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace pnv::host {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;       // start-up failed, or the script failed while it played
inline constexpr int kExitBadArguments = 2;  // bad command line, or a script that does not parse

struct HostOptions {
  std::string script;  // empty: none
  std::string shots = ".";
  std::string root;  // machine root for DOS paths; empty: the platform's choice
  bool window = false;
  int scale = 1;
};

struct OptionsParse {
  std::optional<HostOptions> options;  // empty: stop with `status` (help, version or an error)
  int status = kExitOk;
};

// args excludes the program name; help, version and errors are written here.
OptionsParse parse_host_options(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace pnv::host
