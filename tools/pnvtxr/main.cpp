#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "exit_status.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return pnv::tool::run_cli(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    // Out of memory for a very large picture, in the writers' own buffers.
    std::cerr << "pnvtxr: " << e.what() << '\n';
    return pnv::tool::kExitFailure;
  }
}
