#include "example_runner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace pnv::test {

std::filesystem::path examples_bin() {
  if (const char* dir = std::getenv("PNV_DOCS_EXAMPLES_BIN"); dir != nullptr && *dir != '\0') return dir;
  return PNV_EXAMPLES_BIN;
}

ExampleRun run_example(const std::string& program, const std::filesystem::path& root,
                       const std::map<std::string, std::string>& environment) {
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);

  std::map<std::string, std::string> variables = environment;
  variables["PNV_ROOT"] = root.string();
  std::vector<std::string> entries;
  for (char** e = environ; *e != nullptr; ++e) {
    const char* equals = std::strchr(*e, '=');
    const std::string name = equals ? std::string(*e, static_cast<size_t>(equals - *e)) : std::string(*e);
    if (!variables.count(name)) entries.emplace_back(*e);
  }
  for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);

  ExampleRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string path = (examples_bin() / program).string();
  std::vector<char> arg0(path.begin(), path.end());
  arg0.push_back('\0');
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned == 0) {
    char buffer[4096];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(got));
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  }
  close(out[0]);
  return run;
}

}  // namespace pnv::test
