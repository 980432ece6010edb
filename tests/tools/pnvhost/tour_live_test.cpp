// The tour played twice: headless, and in the live window on an X server of
// its own (xvfb-run). Both runs give the same input on the same clock, so
// every screenshot must be the same, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "program_runner.h"

namespace pnv::test {
namespace {

constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";

std::set<std::string> pictures_in(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".png") names.insert(e.path().filename().string());
  return names;
}

// The session-bus library SDL talks to on an X display keeps one buffer to
// the end of the process; that is the system library's, not ours. The leak
// checker of a sanitizer build is told so through the environment the
// program inherits.
void allow_the_session_bus_buffer(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / "lsan.supp";
  std::ofstream(file) << "leak:libdbus-1.so\n";
  std::string options = std::getenv("LSAN_OPTIONS") != nullptr ? std::getenv("LSAN_OPTIONS") : "";
  if (!options.empty()) options += ":";
  options += "suppressions=" + file.string();
  setenv("LSAN_OPTIONS", options.c_str(), 1);
}

TEST(PnvhostTourTest, TheLiveWindowShowsTheSamePixelsAsTheHeadlessScreen) {
  if (!std::filesystem::exists(kXvfbRun)) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  const std::filesystem::path dir = fresh_folder("tour");
  const ProgramRun headless = run_program(
      {}, PNVHOST_PROGRAM,
      {"--script", PNVHOST_TOUR, "--shots", (dir / "headless").string(), "--root", (dir / "root-headless").string()},
      dir);
  ASSERT_EQ(headless.status, 0) << headless.err;

  allow_the_session_bus_buffer(dir);
  const ProgramRun live = run_program({kXvfbRun, "-a", "-s", "-screen 0 800x600x24"}, PNVHOST_PROGRAM,
                                      {"--window", "--script", PNVHOST_TOUR, "--shots", (dir / "live").string(),
                                       "--root", (dir / "root-live").string()},
                                      dir);
  if (live.status != 0 && live.err.find("cannot open a live window") != std::string::npos) GTEST_SKIP() << live.err;
  ASSERT_EQ(live.status, 0) << live.err;

  const std::set<std::string> names = pictures_in(dir / "headless");
  EXPECT_GE(names.size(), 16u);
  EXPECT_EQ(pictures_in(dir / "live"), names);
  for (const std::string& name : names)
    EXPECT_EQ(read_bytes(dir / "headless" / name), read_bytes(dir / "live" / name)) << name;
}

}  // namespace
}  // namespace pnv::test
