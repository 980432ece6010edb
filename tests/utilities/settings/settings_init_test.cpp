// Finding the configuration directory and the settings files, and the
// warnings shown when they cannot be found.
#include <gtest/gtest.h>

#include <string>

#include "inifiles.h"
#include "kernel.h"
#include "settings_fixture.h"
#include "user.h"

namespace pnv::test {
namespace {

constexpr UINT kWarningStyle = MB_TASKMODAL | MB_ICONEXCLAMATION;
const char* const kSectionMissing = "\"[VarnoSuite4]\" section or \"Dir=\" key not found in WIN.INI.";

std::string config_dir() {
  char buffer[146];
  INIGETCONFIGDIR(buffer, sizeof buffer);
  return buffer;
}

std::string common_file() {
  char buffer[146];
  INIGETCOMMONINIFILE(buffer, sizeof buffer);
  return buffer;
}

using SettingsInit = SettingsTest;

TEST_F(SettingsInit, FindsTheFilesWithOrWithoutATrailingBackslash) {
  for (const char* dir : {"C:\\Suite\\Config", "C:\\Suite\\Config\\"}) {
    utl::settings::forget_settings_files();
    lay_out_suite("");
    name_config_dir(dir);
    EXPECT_EQ(INIINITCOMMONINIFILE(), 1) << dir;
    EXPECT_EQ(config_dir(), "C:\\SUITE\\CONFIG\\") << dir;
    EXPECT_EQ(common_file(), "C:\\SUITE\\CONFIG\\VARNOAPP.INI") << dir;
    char buffer[146];
    EXPECT_EQ(INIGETVARNOPRNINIFILE(buffer, sizeof buffer), 28);
    EXPECT_STREQ(buffer, "C:\\SUITE\\CONFIG\\VARNOPRN.INI");
    EXPECT_EQ(INIGETFNTINIFILE(buffer, sizeof buffer), 28);
    EXPECT_STREQ(buffer, "C:\\SUITE\\CONFIG\\VARNOFNT.INI");
  }
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(SettingsInit, KeepsTheDirectoryAsWrittenAndUpperCasesOnlyCopies) {
  lay_out_suite("");
  name_config_dir("c:\\suite\\config");
  ASSERT_EQ(INIINITCOMMONINIFILE(), 1);
  EXPECT_STREQ(utl::settings::state().config_dir, "c:\\suite\\config\\");
  char buffer[146];
  EXPECT_EQ(INIGETINIDIR(buffer, sizeof buffer), 16);
  EXPECT_STREQ(buffer, "C:\\SUITE\\CONFIG\\");
}

TEST_F(SettingsInit, WithoutTheWinIniEntryWarnsOnEveryAttempt) {
  put("c/windows/win.ini", "[Other]\r\nDir=C:\\SUITE\r\n");
  EXPECT_EQ(INIINITCOMMONINIFILE(), 0);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  const RecordedBox& box = m_boxes.boxes()[0];
  EXPECT_EQ(box.owner, 0);
  EXPECT_EQ(box.caption, "Varno");
  EXPECT_EQ(box.text, kSectionMissing);
  EXPECT_EQ(box.style, kWarningStyle);
  EXPECT_EQ(box.style, 8240u);

  // Every later query tries again, and warns again.
  EXPECT_EQ(INIGETTEXTUREMAXSIZE(), 257u);
  EXPECT_EQ(INIGETBIGPALETTE(0), 0);
  ASSERT_EQ(m_boxes.boxes().size(), 3u);
  EXPECT_EQ(m_boxes.boxes()[2].text, kSectionMissing);
}

TEST_F(SettingsInit, AnEmptyDirCountsAsMissing) {
  name_config_dir("");
  EXPECT_EQ(INIINITCOMMONINIFILE(), 0);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text, kSectionMissing);
}

TEST_F(SettingsInit, AMissingCommonFileWarnsWithItsPathAndForgetsTheDirectory) {
  name_config_dir("C:\\Suite\\Config");
  put("c/suite/config/varnoprn.ini", "");
  EXPECT_EQ(INIINITCOMMONINIFILE(), 0);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "Varno");
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "Could not open C:\\SUITE\\CONFIG\\VARNOAPP.INI.  Please check [VarnoSuite4] section in WIN.INI.");
  EXPECT_EQ(m_boxes.boxes()[0].style, kWarningStyle);
  m_boxes.clear();

  // Nothing of the failed attempt is kept: queries read no file.
  EXPECT_EQ(config_dir(), "");
  EXPECT_EQ(common_file(), "");
  char buffer[146];
  EXPECT_EQ(INIGETVARNOPRNINIFILE(buffer, sizeof buffer), 0);
  EXPECT_EQ(m_boxes.boxes().size(), 3u) << "each of the three queries tried again";

  // Once the file is there, the next query finds it.
  put("c/suite/config/varnoapp.ini", "[Config]\r\nTextureMaxSize=300\r\n");
  m_boxes.clear();
  EXPECT_EQ(INIGETTEXTUREMAXSIZE(), 300u);
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(SettingsInit, OnceFoundThePathsStayWhenWinIniChanges) {
  lay_out_suite("");
  ASSERT_EQ(INIINITCOMMONINIFILE(), 1);
  name_config_dir("D:\\ELSEWHERE");
  EXPECT_EQ(INIINITCOMMONINIFILE(), 1);
  EXPECT_EQ(config_dir(), "C:\\SUITE\\CONFIG\\");
  put("c/windows/win.ini", "");
  EXPECT_EQ(common_file(), "C:\\SUITE\\CONFIG\\VARNOAPP.INI");
  EXPECT_TRUE(m_boxes.boxes().empty());
}

// A directory whose path with the file name is longer than the 145
// characters a path holds is not cut down to some other file's name.
TEST_F(SettingsInit, ADirectoryTooLongForItsFilesIsRefused) {
  const std::string long_dir = "C:\\" + std::string(130, 'A');  // 133 + 1 + 12 > 145
  name_config_dir(long_dir);
  EXPECT_EQ(INIINITCOMMONINIFILE(), 0);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_NE(m_boxes.boxes()[0].text.find("Could not open C:\\AAAA"), std::string::npos);
  EXPECT_EQ(config_dir(), "");
  EXPECT_EQ(common_file(), "");

  // The platform opens paths of up to 127 characters, so that is the
  // longest a found settings file can be.
  utl::settings::forget_settings_files();
  m_boxes.clear();
  const std::string fitting = "C:\\" + std::string(111, 'B');
  name_config_dir(fitting);
  put("c/" + std::string(111, 'b') + "/varnoapp.ini", "");
  EXPECT_EQ(INIINITCOMMONINIFILE(), 1);
  EXPECT_EQ(common_file(), fitting + "\\VARNOAPP.INI");
  EXPECT_EQ(common_file().size(), 127u);
}

// Copies of the paths take at most size - 1 characters.
TEST_F(SettingsInit, PathCopiesStayInsideTheCallersBuffer) {
  lay_out_suite("");
  struct Case {
    size_t size;
    INT16 length;
    const char* text;
  };
  const Case cases[] = {
      /* 0 */ {1, 0, ""},
      /* 1 */ {5, 4, "C:\\S"},
      /* 2 */ {16, 15, "C:\\SUITE\\CONFIG"},
      /* 3 */ {17, 16, "C:\\SUITE\\CONFIG\\"},
      /* 4 */ {18, 16, "C:\\SUITE\\CONFIG\\"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    GuardedBuffer buffer(cases[i].size);
    EXPECT_EQ(INIGETINIDIR(buffer.data(), buffer.size()), cases[i].length) << "case " << i;
    EXPECT_EQ(buffer.text(), cases[i].text) << "case " << i;
    EXPECT_TRUE(buffer.guards_intact()) << "case " << i;
  }
  GuardedBuffer none(0);
  EXPECT_EQ(INIGETCOMMONINIFILE(none.data(), 0), 0);
  EXPECT_TRUE(none.guards_intact());
}

}  // namespace
}  // namespace pnv::test
