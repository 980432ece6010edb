// The program from its command line: options, scripts that do not parse,
// scripts that fail while they play, and a short script's screenshots.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "program_runner.h"

namespace pnv::test {
namespace {

const std::string kProgram = PNVHOST_PROGRAM;

std::filesystem::path write_script(const std::filesystem::path& dir, const std::string& text) {
  const std::filesystem::path file = dir / "script.pnvs";
  std::ofstream(file) << text;
  return file;
}

ProgramRun play(const std::filesystem::path& dir, const std::string& script, const std::string& shots = "shots") {
  const std::filesystem::path file = write_script(dir, script);
  return run_program({}, kProgram,
                     {"--script", file.string(), "--shots", (dir / shots).string(), "--root", (dir / "root").string()},
                     dir);
}

// Width and height from a PNG file's header.
std::pair<unsigned, unsigned> png_size(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](size_t at) {
    return (unsigned{static_cast<unsigned char>(bytes[at])} << 24) |
           (unsigned{static_cast<unsigned char>(bytes[at + 1])} << 16) |
           (unsigned{static_cast<unsigned char>(bytes[at + 2])} << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return {word(16), word(20)};
}

TEST(PnvhostProgramTest, HelpVersionAndBadArguments) {
  const std::filesystem::path dir = fresh_folder("arguments");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;  // expected start of standard output
    const char* err;  // expected part of standard error
  };
  const std::string version = "pnvhost " PNVHOST_VERSION_TEXT "\n";
  const Case cases[] = {
      /* 0 */ {{"--help"}, 0, "usage: pnvhost --script FILE", ""},
      /* 1 */ {{"--version"}, 0, version.c_str(), ""},
      /* 2 */ {{"--frobnicate"}, 2, "", "pnvhost: unknown argument '--frobnicate'"},
      /* 3 */ {{}, 2, "", "pnvhost: give a script to play, or --window"},
      /* 4 */ {{"--script"}, 2, "", "pnvhost: --script needs a value"},
      /* 5 */ {{"--window", "--scale", "9"}, 2, "", "pnvhost: --scale takes 1 to 4, not '9'"},
      /* 6 */ {{"--script", (dir / "missing.pnvs").string()}, 2, "", "pnvhost: cannot read the script"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ProgramRun r = run_program({}, kProgram, cases[i].args, dir);
    EXPECT_EQ(r.status, cases[i].status) << "case " << i;
    EXPECT_EQ(r.out.substr(0, std::string(cases[i].out).size()), cases[i].out) << "case " << i;
    EXPECT_NE(r.err.find(cases[i].err), std::string::npos) << "case " << i << ": " << r.err;
  }
}

TEST(PnvhostProgramTest, AScriptThatDoesNotParseStopsBeforeTheProgramStarts) {
  const std::filesystem::path dir = fresh_folder("parse-error");
  const ProgramRun r = play(dir, "wait 3600\nshot main\nclik 1 2\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "pnvhost: " + (dir / "script.pnvs").string() + ":3: unknown command 'clik'\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "main.png"));
}

TEST(PnvhostProgramTest, AScriptThatFailsWhilePlayingNamesTheLineAndExitsWithOne) {
  struct Case {
    const char* script;
    const char* error;  // after "pnvhost: <script>"
  };
  const Case cases[] = {
      /* 0 */ {"wait 3600\nexpect \"Page Setup\"\n", ":2: expected a window \"Page Setup\", there is none"},
      /* 1 */ {"wait 3600\n\nclick in \"Nowhere\" 1 2\n", ":3: no window \"Nowhere\" is open"},
      /* 2 */ {"wait 3600\nkey alt+h\nkey a\n", ": the script ended with \"About Texture Studio\" still open"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::filesystem::path dir = fresh_folder("play-error-" + std::to_string(i));
    const ProgramRun r = play(dir, cases[i].script);
    EXPECT_EQ(r.status, 1) << "case " << i;
    EXPECT_EQ(r.err, "pnvhost: " + (dir / "script.pnvs").string() + cases[i].error + "\n") << "case " << i;
  }
}

// The welcome screen, its end, and the picture zoomed from the View menu:
// the same pictures on every run, the screen's size, and a zoom that shows.
TEST(PnvhostProgramTest, AShortScriptWritesTheSameScreenshotsEveryRun) {
  const std::string script =
      "shot welcome\n"
      "wait 3600\n"
      "shot main\n"
      "key alt+v\n"
      "key 4\n"
      "shot zoomed\n"
      "key alt+f\n"
      "key x\n";
  const std::filesystem::path dir = fresh_folder("short-script");
  const ProgramRun first = play(dir, script, "first");
  ASSERT_EQ(first.status, 0) << first.err;
  const ProgramRun second = play(dir, script, "second");
  ASSERT_EQ(second.status, 0) << second.err;
  for (const char* name : {"welcome.png", "main.png", "zoomed.png"}) {
    const std::string a = read_bytes(dir / "first" / name);
    EXPECT_EQ(png_size(a), std::make_pair(640u, 480u)) << name;
    EXPECT_EQ(a, read_bytes(dir / "second" / name)) << name;
  }
  EXPECT_NE(read_bytes(dir / "first" / "welcome.png"), read_bytes(dir / "first" / "main.png"));
  EXPECT_NE(read_bytes(dir / "first" / "main.png"), read_bytes(dir / "first" / "zoomed.png"));
}

// Cancel in the meter of a large fill: the stages stop and the picture stays
// as it was, so the screen afterwards is the screen before.
TEST(PnvhostProgramTest, ACancelledLargeFillLeavesThePictureAsItWas) {
  const std::filesystem::path dir = fresh_folder("cancelled-fill");
  const ProgramRun r = play(dir,
                            "wait 3600\n"
                            "shot before\n"
                            "key alt+t\n"
                            "key l\n"
                            "wait 70\n"
                            "expect \"Filling the picture\"\n"
                            "click in \"Filling the picture\" 120 135\n"
                            "wait 500\n"
                            "shot after\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read_bytes(dir / "shots" / "before.png"), read_bytes(dir / "shots" / "after.png"));
}

}  // namespace
}  // namespace pnv::test
