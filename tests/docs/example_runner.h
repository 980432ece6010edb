// Runs one of the README's example programs as its own process, headless,
// on a fresh machine root, and takes what it prints.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pnv::test {

struct ExampleRun {
  int exit_code = -1;  // the exit status, or -1 when it did not exit normally
  std::string output;  // its standard output
};

// The folder the example programs are taken from: $PNV_DOCS_EXAMPLES_BIN
// when set (the installed-package builds), else this build's own.
std::filesystem::path examples_bin();

// Runs the program with the environment of this process plus the given
// variables, PNV_ROOT set to root (made afresh).
ExampleRun run_example(const std::string& program, const std::filesystem::path& root,
                       const std::map<std::string, std::string>& environment = {});

}  // namespace pnv::test
