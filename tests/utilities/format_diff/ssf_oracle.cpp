#include "ssf_oracle.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace pnv::test {

namespace {

namespace fs = std::filesystem;

std::string oracle_dir() { return PNV_SSF_ORACLE_DIR; }

std::optional<std::string> on_path(const char* name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    const fs::path candidate = fs::path(dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

std::optional<std::string> find_node() {
  if (const char* chosen = std::getenv("PNV_NODE"); chosen && *chosen) {
    if (access(chosen, X_OK) == 0) return std::string(chosen);
    return std::nullopt;
  }
  if (auto node = on_path("node")) return node;
  return on_path("nodejs");  // older Debian releases name it so
}

// The case list as the script reads it, one JSON array a line.
std::string request_of(const std::vector<OracleCase>& cases) {
  std::string lines;
  char number[64];
  for (const OracleCase& c : cases) {
    // Seventeen significant digits name every double exactly.
    std::snprintf(number, sizeof number, "%.17g", c.value);
    lines += "[" + json_quote(c.format) + "," + number + "]\n";
  }
  return lines;
}

std::optional<OracleAnswer> answer_of(const std::string& line) {
  // {"text":"..."} or {"error":"..."}
  const bool ok = line.rfind("{\"text\":", 0) == 0;
  if (!ok && line.rfind("{\"error\":", 0) != 0) return std::nullopt;
  size_t at = line.find(':') + 1;
  std::optional<std::string> text = json_unquote(line, at);
  if (!text || at + 1 != line.size() || line[at] != '}') return std::nullopt;
  return OracleAnswer{ok, *text};
}

}  // namespace

std::string json_quote(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::optional<std::string> json_unquote(const std::string& text, size_t& at) {
  if (at >= text.size() || text[at] != '"') return std::nullopt;
  std::string out;
  for (++at; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      ++at;
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++at >= text.size()) return std::nullopt;
    switch (text[at]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'u': {
        if (at + 4 >= text.size()) return std::nullopt;
        const unsigned long code = std::strtoul(text.substr(at + 1, 4).c_str(), nullptr, 16);
        at += 4;
        // The formatter's texts are plain ASCII; anything else is kept
        // visible rather than decoded.
        if (code < 0x80)
          out += static_cast<char>(code);
        else
          out += "\\u" + text.substr(at - 3, 4);
        break;
      }
      default:
        out += text[at];
        break;
    }
  }
  return std::nullopt;
}

std::optional<SsfOracle> SsfOracle::find(std::string& why) {
  const std::optional<std::string> node = find_node();
  if (!node) {
    why =
        "Node.js not found (neither node nor nodejs on PATH, nor PNV_NODE): install Debian's nodejs, or run make deps";
    return std::nullopt;
  }
  const fs::path dir = oracle_dir();
  if (!fs::exists(dir / "node_modules" / "ssf" / "package.json")) {
    why = "the ssf package is not installed in " + (dir / "node_modules").string() +
          ": run make deps (it runs npm ci there from the checked-in lockfile)";
    return std::nullopt;
  }
  return SsfOracle(*node, (dir / "ssf_oracle.js").string());
}

std::vector<OracleAnswer> SsfOracle::run(const std::vector<OracleCase>& cases, std::string& why) const {
  // The whole request goes to a file first, so that writing it can never
  // wait on the reader of the answers.
  char request_path[] = "/tmp/pnv-ssf-request-XXXXXX";
  const int request_fd = mkstemp(request_path);
  if (request_fd < 0) {
    why = "cannot create the request file";
    return {};
  }
  const std::string request = request_of(cases);
  const bool written = write(request_fd, request.data(), request.size()) == static_cast<ssize_t>(request.size());
  close(request_fd);
  int answers[2];
  if (!written || pipe(answers) != 0) {
    unlink(request_path);
    why = "cannot write the request";
    return {};
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, request_path, O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, answers[1], 1);
  posix_spawn_file_actions_addclose(&actions, answers[0]);
  posix_spawn_file_actions_addclose(&actions, answers[1]);
  // The program and script are passed as arguments, never through a shell.
  std::string node = m_node, script = m_script;
  char* argv[] = {node.data(), script.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, node.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(answers[1]);

  std::string output;
  if (spawned == 0) {
    char buffer[65536];
    ssize_t n;
    while ((n = read(answers[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(n));
  }
  close(answers[0]);
  int status = 0;
  if (spawned == 0) waitpid(child, &status, 0);
  unlink(request_path);
  if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = "the formatter's process failed (" + m_node + " " + m_script + "): " + output.substr(0, 300);
    return {};
  }

  std::vector<OracleAnswer> result;
  std::stringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::optional<OracleAnswer> answer = answer_of(line);
    if (!answer) {
      why = "unreadable answer line: " + line;
      return {};
    }
    result.push_back(std::move(*answer));
  }
  if (result.size() != cases.size()) {
    why = "expected " + std::to_string(cases.size()) + " answers, got " + std::to_string(result.size());
    return {};
  }
  return result;
}

}  // namespace pnv::test
