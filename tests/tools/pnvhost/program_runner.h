// Runs the program as a person would from a shell, with its output caught.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pnv::test {

struct ProgramRun {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs program with args; wrapper (e.g. {"/usr/bin/xvfb-run", "-a"}) goes
// in front when given. Its output is kept in work (stdout.txt, stderr.txt).
ProgramRun run_program(const std::vector<std::string>& wrapper, const std::string& program,
                       const std::vector<std::string>& args, const std::filesystem::path& work);

// A fresh empty folder for one test under the build's test output.
std::filesystem::path fresh_folder(const std::string& name);

std::string read_bytes(const std::filesystem::path& file);

}  // namespace pnv::test
