// Running ImageMagick's convert and identify from the tests that compare
// with it.
#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

namespace pnv::test {

struct CommandResult {
  int status;
  std::string out;
};

// Runs a shell command, answering its exit status and standard output.
inline CommandResult run_command(const std::string& command) {
  CommandResult result{-1, {}};
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Whether ImageMagick's convert answers on the PATH.
inline bool have_imagemagick() {
  const CommandResult version = run_command("convert -version");
  return version.status == 0 && version.out.find("ImageMagick") != std::string::npos;
}

}  // namespace pnv::test
