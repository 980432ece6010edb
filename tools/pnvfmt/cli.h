// The formatting tool's command line.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace pnv::fmt_tool {

// Runs one command; answers the exit status. --intl options (before the
// command) make the process use a fresh machine root of its own, so call it
// once per process and before anything touches a file.
int run_cli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace pnv::fmt_tool
