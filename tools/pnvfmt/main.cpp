#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "exit_status.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return pnv::fmt_tool::run_cli(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "pnvfmt: " << e.what() << '\n';
    return pnv::fmt_tool::kExitFailure;
  }
}
