// The command line of the texture tool: render, styles, gallery.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace pnv::tool {

// args excludes the program name. Returns the exit status (exit_status.h).
int run_cli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace pnv::tool
