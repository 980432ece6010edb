/*
 * Turns the command line into an exit status: the arguments are parsed without the program name,
 * then the host runs, and a standard exception is reported and ends as kExitFailure.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "host_app.h"
#include "host_options.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const pnv::host::OptionsParse parsed = pnv::host::parse_host_options(args, std::cout, std::cerr);
    if (!parsed.options) return parsed.status;
    return pnv::host::run_host(*parsed.options, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "pnvhost: " << e.what() << '\n';
    return pnv::host::kExitFailure;
  }
}
