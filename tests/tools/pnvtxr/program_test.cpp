// The installed program itself: exit statuses and its messages on stderr.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "image_io.h"
#include "test_output.h"

namespace {

struct Outcome {
  int status;
  std::string err;
};

// The arguments are fixed texts of this file, quoted for the shell.
Outcome run_program(const std::string& args) {
  const auto err_file = pnv::test::test_output_dir("pnvtxr") / "program_stderr.txt";
  const std::string command =
      std::string("'") + PNVTXR_PROGRAM + "' " + args + " >/dev/null 2>'" + err_file.string() + "'";
  const int raw = std::system(command.c_str());
  std::ifstream f(err_file);
  std::string err{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err};
}

TEST(Program, ExitStatusesAndMessages) {
  const auto dir = pnv::test::test_output_dir("pnvtxr");
  const std::string png = "'" + (dir / "program.png").string() + "'";
  struct Case {
    std::string args;
    int status;
    const char* needle;  // in stderr; empty text means stderr stays empty
  };
  const Case cases[] = {
      /* 0 */ {"render --style 0 --size 9x4 --fill 200 -o " + png, 0, ""},
      /* 1 */ {"render --style 0 --size 9 -o " + png, 2, "--size 9"},
      /* 2 */ {"render --style 0 --size 9x4 --bogus -o " + png, 2, "--bogus"},
      /* 3 */ {"render --style 22 --size 9x4 -o " + png, 3, "the engine returned 0"},
      /* 4 */ {"", 2, "usage"},
      /* 5 */ {"help", 0, ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Outcome o = run_program(cases[i].args);
    EXPECT_EQ(o.status, cases[i].status) << "case " << i << ": " << o.err;
    if (*cases[i].needle == '\0')
      EXPECT_EQ(o.err, "") << "case " << i;
    else
      EXPECT_NE(o.err.find(cases[i].needle), std::string::npos) << "case " << i << ": " << o.err;
  }
  const auto image = pnv::image_io::read_png(dir / "program.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 9u);
  EXPECT_EQ(image->height, 4u);
  EXPECT_EQ(image->at(8, 3), (std::array<uint8_t, 3>{200, 200, 200}));
}

}  // namespace
