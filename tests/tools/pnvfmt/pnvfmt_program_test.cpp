// The formatting tool as users run it: its output, messages and exit
// statuses, with "Intl" settings from WIN.INI and from --intl.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class PnvfmtProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pnvfmt-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    std::filesystem::create_directories(m_root / "c" / "windows");
  }
  void TearDown() override { std::filesystem::remove_all(m_root); }

  void win_ini(const std::string& text) { std::ofstream(m_root / "c" / "windows" / "win.ini") << text; }

  // The arguments are fixed texts of this file, quoted for the shell.
  Outcome run(const std::string& args) {
    const std::string out_file = (m_root / "out.txt").string(), err_file = (m_root / "err.txt").string();
    const std::string command = "PNV_ROOT='" + m_root.string() + "' '" + PNVFMT_PROGRAM + "' " + args + " >'" +
                                out_file + "' 2>'" + err_file + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out_file), slurp(err_file)};
  }

 private:
  static std::string slurp(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path m_root;
};

TEST_F(PnvfmtProgram, CommandsAndExitStatuses) {
  const struct {
    const char* args;
    int status;
    const char* out;     // null: not checked
    const char* needle;  // in stderr; empty: stderr stays empty
  } cases[] = {
      /* 0 */ {"format '#,##0.00' 1234.5", 0, "1,234.50\n", ""},
      /* 1 */ {"date 'dddd, MMMM d, yyyy' 2027-01-02T10:30", 0, "Saturday, January 2, 2027\n", ""},
      /* 2 */ {"date 'h:mm am' '2027-01-02 22:05'", 0, "10:05 pm\n", ""},
      /* 3 */ {"format '#,##0 ft 0 /32 in' 150.5", 0, "12 ft 6 1/2 in\n", ""},
      /* 4 */ {"format '\"Total: \"&' twelve", 0, "Total: twelve\n", ""},
      /* 5 */ {"parse number '  -12.5e2 '", 0, "-1250\n", ""},
      /* 6 */ {"parse date '5/6/93 13:45:10'", 0, "1993-05-06T13:45:10 (date value 34095.57303)\n", ""},
      /* 7 */ {"parse number '1,234'", 3, "", "not a number"},
      /* 8 */ {"format '%%%' 1", 3, "", "not a format"},
      /* 9 */ {"format '0.0'", 2, "", "expected FORMAT VALUE"},
      /* 10 */ {"format '0.0' abc", 2, "", "no number"},
      /* 11 */ {"date M/d/yy 2027-13-01", 2, "", "no date"},
      /* 12 */ {"frobnicate", 2, "", "unknown command"},
      /* 13 */ {"", 2, "", "usage"},
      /* 14 */ {"--help", 0, nullptr, ""},
      /* 15 */ {"--version", 0, "pnvfmt " PNVFMT_VERSION_TEXT "\n", ""},
      /* 16 */ {"--intl", 2, "", "KEY=VALUE"},
      /* 17 */ {"parse nothing 1", 2, "", "expected 'number' or 'date'"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Outcome o = run(cases[i].args);
    EXPECT_EQ(o.status, cases[i].status) << "case " << i << ": " << o.err;
    if (cases[i].out) {
      EXPECT_EQ(o.out, cases[i].out) << "case " << i;
    }
    if (*cases[i].needle == '\0') {
      EXPECT_EQ(o.err, "") << "case " << i;
    } else {
      EXPECT_NE(o.err.find(cases[i].needle), std::string::npos) << "case " << i << ": " << o.err;
    }
  }
}

TEST_F(PnvfmtProgram, IntlFromWinIniOrFromOptions) {
  win_ini("[intl]\r\nsDecimal=,\r\nsThousand=.\r\niDate=1\r\nsList=;\r\n");
  EXPECT_EQ(run("format '#.##0,00' 1234,5").out, "1.234,50\n");
  EXPECT_EQ(run("parse number '1234,5'").out, "1234.5\n");
  EXPECT_EQ(run("parse date 31/12/1999").out, "1999-12-31T00:00:00 (date value 36525)\n");
  // --intl replaces WIN.INI's settings altogether, and leaves WIN.INI alone.
  EXPECT_EQ(run("--intl iTLZero=1 --intl s1159=AM date 'hh:mm am' 2027-01-02T09:05").out, "09:05 am\n");
  EXPECT_EQ(run("--intl sDecimal=. format '#,##0.00' 1234.5").out, "1,234.50\n");
  EXPECT_EQ(run("format '#.##0,00' 1234,5").out, "1.234,50\n") << "WIN.INI unchanged";
}

TEST_F(PnvfmtProgram, ListsFormatsAndUnits) {
  const Outcome list = run("list");
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out.substr(0, 8), "General\n");
  EXPECT_NE(list.out.find("    1  dddd, MMMM dd, yyyy      Saturday, October 12, 1991\n"), std::string::npos);
  EXPECT_NE(list.out.find("   20  0.00 e+00                3.35 e+04\n"), std::string::npos);
  const Outcome units = run("units");
  EXPECT_EQ(units.status, 0);
  EXPECT_NE(units.out.find("picas        0x2012  typographic  6\n"), std::string::npos);
  EXPECT_NE(units.out.find("centimeters  0x4041  metric       2.54\n"), std::string::npos);
  size_t lines = 0;
  for (char c : units.out) lines += c == '\n';
  EXPECT_EQ(lines, 22u) << "a heading and 21 units";
}

}  // namespace
