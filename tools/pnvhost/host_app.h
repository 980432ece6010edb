// The program from its command line to its exit status: the screen, the
// script, the module's resources, then the program itself (host_main.cpp).
#pragma once

#include <ostream>

#include "host_options.h"

namespace pnv::host {

int run_host(const HostOptions& options, std::ostream& err);

}  // namespace pnv::host
