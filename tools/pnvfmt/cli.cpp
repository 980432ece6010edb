#include "cli.h"

#include <utility>
#include <vector>

#include "commands.h"
#include "exit_status.h"
#include "format.h"
#include "intl_root.h"

namespace pnv::fmt_tool {
namespace {

// The project's version, the same for every tool.
constexpr const char* kVersion = "pnvfmt " PNVFMT_VERSION "\n";

constexpr const char* kUsage =
    "usage:\n"
    "  pnvfmt [--intl KEY=VALUE]... format FORMAT VALUE\n"
    "  pnvfmt [--intl KEY=VALUE]... date FORMAT YYYY-MM-DD[THH:MM[:SS]]\n"
    "  pnvfmt [--intl KEY=VALUE]... parse number|date TEXT\n"
    "  pnvfmt [--intl KEY=VALUE]... list\n"
    "  pnvfmt [--intl KEY=VALUE]... units\n"
    "  pnvfmt --help | --version\n"
    "\n"
    "FORMAT is typed as a user types it (in the \"Intl\" notation) and compiled as a Date/Time,\n"
    "Numeric, Linear or General format, the first that takes it. VALUE is a number in the user's\n"
    "notation or in plain \".\" notation (inches for Linear formats), a date for Date/Time formats,\n"
    "any text for General ones. \"list\" shows the built-in formats by kind and order with their\n"
    "sample, \"units\" the unit names of Linear formats with their factors.\n"
    "The \"Intl\" settings come from WIN.INI of the machine root (PNV_ROOT); with --intl options\n"
    "they are exactly those options (sDecimal=, iDate=1 ...), on a fresh machine root.\n"
    "Exit status: 0 done, 1 memory or file error, 2 bad arguments, 3 the engine refused\n"
    "(no format of any kind, a text that does not parse, a date that cannot be shown).\n";

int bad_arguments(std::ostream& err, const std::string& message) {
  err << "pnvfmt: " << message << '\n';
  return kExitBadArguments;
}

// Starts the engine for one command and stops it again.
class Engine {
 public:
  Engine() { FMTFORMATINIT(); }
  ~Engine() { FMTFORMATSHUTDOWN(); }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
};

int dispatch(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const std::string& command = args[0];
  const auto rest = args.subspan(1);
  auto expect = [&](size_t n, const char* shape) {
    if (rest.size() == n) return true;
    bad_arguments(err, command + ": expected " + shape);
    return false;
  };
  CommandResult r{kExitBadArguments, ""};
  if (command == "format") {
    if (!expect(2, "FORMAT VALUE")) return kExitBadArguments;
    Engine engine;
    r = run_format(rest[0], rest[1], out);
  } else if (command == "date") {
    if (!expect(2, "FORMAT YYYY-MM-DD[THH:MM[:SS]]")) return kExitBadArguments;
    Engine engine;
    r = run_date(rest[0], rest[1], out);
  } else if (command == "parse") {
    if (!expect(2, "number|date TEXT")) return kExitBadArguments;
    Engine engine;
    r = run_parse(rest[0], rest[1], out);
  } else if (command == "list" || command == "units") {
    if (!expect(0, "no arguments")) return kExitBadArguments;
    Engine engine;
    r = command == "list" ? run_list(out) : run_units(out);
  } else {
    return bad_arguments(err, command + ": unknown command (format, date, parse, list, units, --help)");
  }
  if (r.status != kExitOk) err << "pnvfmt: " << r.error << '\n';
  return r.status;
}

}  // namespace

int run_cli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::vector<std::pair<std::string, std::string>> intl;
  size_t i = 0;
  for (; i < args.size() && args[i] == "--intl"; i += 2) {
    if (i + 1 >= args.size()) return bad_arguments(err, "--intl needs KEY=VALUE");
    const std::string& setting = args[i + 1];
    const size_t eq = setting.find('=');
    if (eq == std::string::npos || eq == 0) return bad_arguments(err, "--intl " + setting + ": expected KEY=VALUE");
    intl.emplace_back(setting.substr(0, eq), setting.substr(eq + 1));
  }
  const auto rest = args.subspan(i);
  if (rest.empty()) {
    err << kUsage;
    return kExitBadArguments;
  }
  if (rest[0] == "--help" || rest[0] == "-h" || rest[0] == "help") {
    out << kUsage;
    return kExitOk;
  }
  if (rest[0] == "--version") {
    out << kVersion;
    return kExitOk;
  }
  IntlRoot root;
  if (!intl.empty()) {
    std::string error;
    if (!root.install(intl, error)) {
      err << "pnvfmt: " << error << '\n';
      return kExitFailure;
    }
  }
  return dispatch(rest, out, err);
}

}  // namespace pnv::fmt_tool
