#include "host_app.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "host_main.h"
#include "kernel_resources.h"
#include "script/script.h"
#include "script/script_player.h"
#include "testsupport.h"
#include "win16.h"

PNV_DECLARE_RESOURCES(pnvhost);

namespace pnv::host {
namespace {

// A VGA screen, as the suite's programs were made for.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// A script runs on the virtual clock from here, so every run shows the same
// pictures. Every reading of the tick count moves it on by a millisecond:
// the roll-up animation waits for the next tick without letting the loop
// run.
constexpr DWORD kScriptClockStart = 1000000;
constexpr DWORD kScriptClockStep = 1;

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace

int run_host(const HostOptions& options, std::ostream& err) {
  std::unique_ptr<ScriptPlayer> player;
  if (!options.script.empty()) {
    std::string text;
    if (!read_file(options.script, text)) {
      err << "pnvhost: cannot read the script " << options.script << '\n';
      return kExitBadArguments;
    }
    ScriptParse parsed = parse_script(text, options.script);
    if (!parsed.error.empty()) {
      err << "pnvhost: " << parsed.error << '\n';
      return kExitBadArguments;
    }
    player = std::make_unique<ScriptPlayer>(std::move(parsed.commands), options.script, options.shots, options.window);
  }
  if (!options.root.empty()) PnvSetMachineRoot(options.root.c_str());
  PnvDisplayConfigure(kScreenWidth, kScreenHeight, 24);
  if (player) {
    PnvClockSetVirtual(kScriptClockStart);
    PnvClockSetStep(kScriptClockStep);
  }
  if (options.window && !PnvLiveOpen("Texture Studio", options.scale)) {
    err << "pnvhost: cannot open a live window (no SDL2 in this build, or no display)\n";
    return kExitFailure;
  }
  const HINSTANCE instance = PNV_RESOURCE_HOOK(pnvhost)("PNVHOST");
  int status = instance != 0 ? host_main(instance, SW_SHOWNORMAL, player.get()) : kExitFailure;
  if (PnvLiveIsOpen()) PnvLiveClose();
  if (player && player->failed()) {
    err << "pnvhost: " << player->error() << '\n';
    status = kExitFailure;
  }
  return status;
}

}  // namespace pnv::host
