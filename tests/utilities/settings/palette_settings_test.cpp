// Palette and texture-library choices in a settings file the caller names.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "inifiles.h"
#include "settings_fixture.h"

namespace pnv::test {
namespace {

using PaletteSettings = SettingsTest;

TEST_F(PaletteSettings, AbsentKeysGiveTheirDefaults) {
  lay_out_suite("");
  put("c/work/pictures.ini", "[Config]\r\nOther=x\r\n");
  char buffer[64];
  EXPECT_EQ(PINIGETCMYKPALETTE(buffer, sizeof buffer, "C:\\WORK\\PICTURES.INI"), 12);
  EXPECT_STREQ(buffer, "VARNOZRN.PAL");
  EXPECT_EQ(PINIGETINKPALETTE(buffer, sizeof buffer, "C:\\WORK\\PICTURES.INI"), 12);
  EXPECT_STREQ(buffer, "VARNOZRN.IPL");
  EXPECT_EQ(PINIGETTEXTURELIB_TEXTURE(buffer, sizeof buffer, "C:\\WORK\\PICTURES.INI"), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(PaletteSettings, WrittenValuesReadBack) {
  lay_out_suite("");
  const char* file = "C:\\WORK\\PICTURES.INI";
  put("c/work/keep.txt", "");  // the folder
  EXPECT_NE(PINIWRITEINKPALETTE("my inks.ipl", file), 0);
  EXPECT_NE(PINIWRITECMYKPALETTE("Press.pal", file), 0);
  EXPECT_NE(PINIWRITETEXTURELIB_TEXTURE("Marble Library.tlb", file), 0);
  char buffer[64];
  EXPECT_EQ(PINIGETINKPALETTE(buffer, sizeof buffer, file), 11);
  EXPECT_STREQ(buffer, "MY INKS.IPL");
  EXPECT_EQ(PINIGETCMYKPALETTE(buffer, sizeof buffer, file), 9);
  EXPECT_STREQ(buffer, "PRESS.PAL");
  EXPECT_EQ(PINIGETTEXTURELIB_TEXTURE(buffer, sizeof buffer, file), 18);
  EXPECT_STREQ(buffer, "Marble Library.tlb") << "a library name keeps its case";

  char host[512];
  ASSERT_NE(PnvHostPathOf(file, host, sizeof host), 0u);
  std::ifstream in(host, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(bytes.find("[Config]"), std::string::npos);
  EXPECT_NE(bytes.find("INKPalette=my inks.ipl"), std::string::npos) << "written as given";
  EXPECT_NE(bytes.find("CMYKPalette=Press.pal"), std::string::npos);
  EXPECT_NE(bytes.find("[Texture]"), std::string::npos);
  EXPECT_NE(bytes.find("TextureLib=Marble Library.tlb"), std::string::npos);
}

// The caller's file is used even when the suite's own files cannot be
// found (after the warning).
TEST_F(PaletteSettings, WorkWithoutTheSuite) {
  const char* file = "C:\\PICTURES.INI";
  EXPECT_NE(PINIWRITECMYKPALETTE("a.pal", file), 0);
  char buffer[16];
  EXPECT_EQ(PINIGETCMYKPALETTE(buffer, sizeof buffer, file), 5);
  EXPECT_STREQ(buffer, "A.PAL");
  EXPECT_EQ(m_boxes.boxes().size(), 2u);
}

TEST_F(PaletteSettings, RefusedWritesReportFailure) {
  lay_out_suite("");
  EXPECT_EQ(PINIWRITEINKPALETTE("two\r\nlines", "C:\\PICTURES.INI"), 0);
  EXPECT_EQ(PINIWRITEINKPALETTE("x.ipl", ""), 0) << "no file named";
  EXPECT_FALSE(host_exists("c/pictures.ini"));
}

// A palette file from elsewhere may hold anything; a value longer than the
// buffer is cut inside it and only what was read is upper-cased.
TEST_F(PaletteSettings, LongOrOddValuesStayInsideTheBuffer) {
  lay_out_suite("");
  put("c/odd.ini",
      "[Config]\r\nCMYKPalette=" + std::string(500, 'q') + "\x01\xff" + "\r\nINKPalette=\xe9t\xe9.ipl\r\n");
  struct Case {
    size_t size;
    INT16 length;
  };
  const Case cases[] = {/* 0 */ {1, 0}, /* 1 */ {2, 1}, /* 2 */ {13, 12}, /* 3 */ {146, 145}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    GuardedBuffer buffer(cases[i].size);
    EXPECT_EQ(PINIGETCMYKPALETTE(buffer.data(), buffer.size(), "C:\\ODD.INI"), cases[i].length) << "case " << i;
    EXPECT_EQ(buffer.text(), std::string(static_cast<size_t>(cases[i].length), 'Q')) << "case " << i;
    EXPECT_TRUE(buffer.guards_intact()) << "case " << i;
  }
  GuardedBuffer none(0);
  EXPECT_EQ(PINIGETCMYKPALETTE(none.data(), 0, "C:\\ODD.INI"), 0);
  EXPECT_TRUE(none.guards_intact());

  char buffer[16];
  EXPECT_EQ(PINIGETINKPALETTE(buffer, sizeof buffer, "C:\\ODD.INI"), 7);
  EXPECT_STREQ(buffer, "\xc9T\xc9.IPL") << "upper case of the ANSI character set";
}

}  // namespace
}  // namespace pnv::test
