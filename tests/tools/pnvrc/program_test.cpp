// The pnvrc program: errors on standard error with file and line, no output
// left behind on failure, a dependency file naming the data files read.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class PnvrcProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir =
        fs::temp_directory_path() / ("pnvrc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(m_dir / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) {
    std::ifstream in(m_dir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int run(const std::string& arguments) {
    const std::string command = std::string("\"") + PNVRC_PROGRAM + "\" " + arguments + " >\"" +
                                (m_dir / "stdout.txt").string() + "\" 2>\"" + (m_dir / "stderr.txt").string() + "\"";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string path(const std::string& name) { return "\"" + (m_dir / name).string() + "\""; }

  fs::path m_dir;
};

TEST_F(PnvrcProgram, SyntaxErrorIsReportedWithFileAndLineAndLeavesNoOutput) {
  write("bad.i", "# 1 \"bad.rc\"\nSTRINGTABLE\nBEGIN\n  1 \"fine\"\n  2 \"broken\nEND\n");
  write("out.cpp", "stale output of an earlier run");
  EXPECT_EQ(run("--symbol bad -o " + path("out.cpp") + " " + path("bad.i")), 1);
  EXPECT_EQ(read("stderr.txt"), "bad.rc:4: error: unterminated string\n");
  EXPECT_FALSE(fs::exists(m_dir / "out.cpp")) << "a failed compile must not leave a source the build would use";
}

TEST_F(PnvrcProgram, WritesTheSourceAndADependencyFileNamingDataFiles) {
  fs::create_directories(m_dir / "data");
  write("data/blob.bin", "xyz");
  write("good.i", "# 1 \"" + (m_dir / "good.rc").string() + "\"\n5 RCDATA \"data\\\\blob.bin\"\n");
  EXPECT_EQ(run("--symbol good -d " + path("out.d") + " -o " + path("out.cpp") + " " + path("good.i")), 0)
      << read("stderr.txt");
  const std::string source = read("out.cpp");
  EXPECT_NE(source.find("PNV_DECLARE_RESOURCES(good)"), std::string::npos);
  EXPECT_NE(source.find("0x78, 0x79, 0x7A"), std::string::npos) << source;
  EXPECT_NE(read("out.d").find((m_dir / "data" / "blob.bin").string()), std::string::npos) << read("out.d");
  EXPECT_FALSE(fs::exists(m_dir / "out.cpp.tmp"));
}

TEST_F(PnvrcProgram, MissingArgumentsShowUsage) {
  EXPECT_EQ(run("-o " + path("out.cpp")), 2);
  EXPECT_NE(read("stderr.txt").find("usage: pnvrc"), std::string::npos);
  EXPECT_EQ(read("stdout.txt"), "");
}

// --help and --version answer on standard output and succeed, whatever else
// the command line holds; nothing is compiled or written.
TEST_F(PnvrcProgram, HelpAndVersionAnswerAlone) {
  write("good.i", "1 RCDATA { 1 }\n");
  struct Case {
    std::string arguments;
    const char* expected;
  } cases[] = {
      {"--help", "usage: pnvrc --symbol NAME"},                              // 0
      {"--symbol x --help -o " + path("out.cpp"), "--version      the"},     // 1: among other arguments
      {"--version", "pnvrc "},                                               // 2
      {"-o " + path("out.cpp") + " --version " + path("good.i"), "pnvrc "},  // 3
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(run(cases[i].arguments), 0) << i;
    EXPECT_NE(read("stdout.txt").find(cases[i].expected), std::string::npos) << i << ": " << read("stdout.txt");
    EXPECT_EQ(read("stderr.txt"), "") << i;
  }
  EXPECT_EQ(read("stdout.txt").find('\n'), read("stdout.txt").size() - 1) << "the version is one line";
  EXPECT_FALSE(fs::exists(m_dir / "out.cpp"));
}

}  // namespace
