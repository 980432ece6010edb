/*
 * Turns the argument list into HostOptions in one pass from left to right. A pass that ends early
 * leaves the options empty and gives an exit status instead: 0 after the help or version text, 2
 * through bad() after a message on err. Whether a script or a window was asked for is checked
 * after the loop, so --window and --script may come in either order.
 */
#include "host_options.h"

namespace pnv::host {
namespace {

constexpr const char* kUsage =
    "usage: pnvhost --script FILE [--shots DIR]\n"
    "       pnvhost --window [--scale N] [--script FILE [--shots DIR]]\n"
    "\n"
    "Texture Studio, the suite program that shows every family of the two libraries at work.\n"
    "Without --window it runs on the headless screen and plays the script's input events,\n"
    "writing its screenshots into DIR (default: the current folder); --window shows the screen\n"
    "in a window of the desktop, for a person or, with --script, to watch the script play.\n"
    "\n"
    "  --script FILE   play the input events of FILE (see the tour, tour/tour.pnvs)\n"
    "  --shots DIR     where `shot NAME` writes NAME.png\n"
    "  --root DIR      the machine root that DOS paths live on (PNV_ROOT, when set, wins)\n"
    "  --window        show the screen live (SDL2)\n"
    "  --scale N       pixels of the live window per screen pixel (1 to 4)\n"
    "  -h, --help      this text\n"
    "  -V, --version   the version\n"
    "\n"
    "Script lines: move, click, dblclick, press, release [in \"Caption\"] X Y [right];\n"
    "key NAME[+NAME...]; type \"TEXT\"; wait MS; shot NAME; expect \"Caption\"; # comments.\n"
    "Exit status: 0 done, 1 start-up or script failure, 2 bad arguments or a script that does not parse.\n";

// Answers the status so that a caller can write the message and build its OptionsParse in one
// expression.
int bad(std::ostream& err, const std::string& message) {
  err << "pnvhost: " << message << "\n(pnvhost --help describes the options)\n";
  return kExitBadArguments;
}

}  // namespace

OptionsParse parse_host_options(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  HostOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "-h" || a == "--help") {
      out << kUsage;
      // Empty options with the default kExitOk: the program stops with 0, and arguments after this
      // one are not looked at.
      return {};
    }
    if (a == "-V" || a == "--version") {
      out << "pnvhost " << PNVHOST_VERSION << '\n';
      return {};
    }
    if (a == "--window") {
      o.window = true;
    } else if (a == "--script" || a == "--shots" || a == "--scale" || a == "--root") {
      if (!has_value) return {std::nullopt, bad(err, a + " needs a value")};
      // Stepping i here keeps the loop from reading the value as an option. When an option is
      // given twice, the later value wins.
      const std::string& v = args[++i];
      if (a == "--script") {
        o.script = v;
      } else if (a == "--shots") {
        o.shots = v;
      } else if (a == "--root") {
        o.root = v;
      } else if (v.size() == 1 && v[0] >= '1' && v[0] <= '4') {
        // Exactly one digit from 1 to 4 gets here, so '3' - '0' gives 3; a value of 10 fails the
        // length test.
        o.scale = v[0] - '0';
      } else {
        return {std::nullopt, bad(err, "--scale takes 1 to 4, not '" + v + "'")};
      }
    } else {
      return {std::nullopt, bad(err, "unknown argument '" + a + "'")};
    }
  }
  if (o.script.empty() && !o.window) return {std::nullopt, bad(err, "give a script to play, or --window")};
  return {o, kExitOk};
}

}  // namespace pnv::host
