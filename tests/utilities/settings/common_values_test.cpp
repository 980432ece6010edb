// Options, directories and names read from section Config of the common
// settings file, with and without the files in place.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display.h"
#include "inifiles.h"
#include "settings/screen_colours.h"
#include "settings_fixture.h"

namespace pnv::test {
namespace {

using Getter = INT16 (*)(LPSTR, INT16);
using Flag = INT16 (*)(INT16);

struct NamedGetter {
  const char* key;
  Getter get;
};

const NamedGetter kDirectories[] = {
    /* 0 */ {"CustomDir", INIGETCUSTOMDIR},    /* 1 */ {"DataDir", INIGETDATADIR},
    /* 2 */ {"ZarinDir", INIGETZARINDIR},      /* 3 */ {"MolvekDir", INIGETMOLVEKDIR},
    /* 4 */ {"TescaDir", INIGETTESCADIR},      /* 5 */ {"BrivoDir", INIGETBRIVODIR},
    /* 6 */ {"KandelDir", INIGETKANDELDIR},    /* 7 */ {"LumetDir", INIGETLUMETDIR},
    /* 8 */ {"MoveDir", INIGETMOVEDIR},        /* 9 */ {"ProgramsDir", INIGETPROGRAMSDIR},
    /* 10 */ {"FontsDir", INIGETFONTSDIR},     /* 11 */ {"FiltersDir", INIGETFILTERSDIR},
    /* 12 */ {"TextureDir", INIGETTEXTUREDIR},
};

struct NamedText {
  const char* key;
  Getter get;
  const char* default_value;
};

const NamedText kTexts[] = {
    /* 0 */ {"INKPalette", INIGETINKPALETTE, "VARNOZRN.IPL"},
    /* 1 */ {"SpellLanguage", INIGETSPELLLANGUAGE, "ENGLISH"},
    /* 2 */ {"SpellDict", INIGETSPELLDICT, "IENM9150.DAT"},
    /* 3 */ {"HyphenateDict", INIGETHYPHENATEDICT, "HECRP301.DAT"},
    /* 4 */ {"ThesaurusDict", INIGETTHESAURUSDICT, "COM_THES.DIS"},
};

struct NamedFlag {
  const char* key;
  Flag get;
  INT16 default_value;
};

const NamedFlag kFlags[] = {
    /* 0 */ {"BigPalette", INIGETBIGPALETTE, 0},
    /* 1 */ {"BigToolbox", INIGETBIGTOOLBOX, 0},
    /* 2 */ {"FontRasterizer", INIGETFONTRASTERIZER, 1},
    /* 3 */ {"3DLook", INIGET3DLOOK, 1},
    /* 4 */ {"TTFOptimization", INIGETTTFOPTIMIZATION, 1},
};

std::string read(Getter get, INT16* length = nullptr) {
  char buffer[146] = {};
  const INT16 n = get(buffer, sizeof buffer);
  if (length) *length = n;
  return buffer;
}

class CommonValues : public SettingsTest {
 protected:
  void TearDown() override {
    PnvDisplayConfigure(1024, 768, 24);
    SettingsTest::TearDown();
  }
};

TEST_F(CommonValues, AbsentKeysGiveTheirDefaults) {
  lay_out_suite("[Config]\r\nOther=1\r\n");
  for (size_t i = 0; i < std::size(kFlags); ++i) EXPECT_EQ(kFlags[i].get(0), kFlags[i].default_value) << "flag " << i;
  EXPECT_EQ(INIGETTEXTUREMAXSIZE(), 257u);
  for (size_t i = 0; i < std::size(kDirectories); ++i) {
    INT16 length = -1;
    EXPECT_EQ(read(kDirectories[i].get, &length), "C:\\SUITE\\CONFIG\\") << "directory " << i;
    EXPECT_EQ(length, 16) << "directory " << i;
  }
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    INT16 length = -1;
    EXPECT_EQ(read(kTexts[i].get, &length), kTexts[i].default_value) << "text " << i;
    EXPECT_EQ(length, static_cast<INT16>(std::strlen(kTexts[i].default_value))) << "text " << i;
  }
  EXPECT_TRUE(m_boxes.boxes().empty());
}

// Each getter reads its own key: every key gets a value no other key has.
TEST_F(CommonValues, EachGetterReadsItsOwnKey) {
  std::string file = "[Config]\r\n";
  for (size_t i = 0; i < std::size(kDirectories); ++i)
    file += std::string(kDirectories[i].key) + "=d:\\dir" + std::to_string(i) + "\r\n";
  for (size_t i = 0; i < std::size(kTexts); ++i)
    file += std::string(kTexts[i].key) + "=name" + std::to_string(i) + ".x\r\n";
  for (const NamedFlag& flag : kFlags) file += std::string(flag.key) + "=" + (flag.default_value ? "0" : "7") + "\r\n";
  file += "TextureMaxSize=65535\r\n";
  lay_out_suite(file);

  for (size_t i = 0; i < std::size(kDirectories); ++i) {
    const std::string written = "d:\\dir" + std::to_string(i);
    INT16 length = -1;
    EXPECT_EQ(read(kDirectories[i].get, &length), "D:\\DIR" + std::to_string(i) + "\\") << "directory " << i;
    EXPECT_EQ(length, static_cast<INT16>(written.size())) << "directory " << i << ": the backslash is not counted";
  }
  for (size_t i = 0; i < std::size(kTexts); ++i)
    EXPECT_EQ(read(kTexts[i].get), "NAME" + std::to_string(i) + ".X") << "text " << i;
  for (size_t i = 0; i < std::size(kFlags); ++i)
    EXPECT_EQ(kFlags[i].get(0), kFlags[i].default_value ? 0 : 1) << "flag " << i;
  EXPECT_EQ(INIGETTEXTUREMAXSIZE(), 65535u);
}

TEST_F(CommonValues, DirectoriesKeepASingleBackslash) {
  lay_out_suite("[Config]\r\nZarinDir=d:\\zarin\r\nDataDir=d:\\data\\\r\nMoveDir=\r\n");
  INT16 length = -1;
  EXPECT_EQ(read(INIGETZARINDIR, &length), "D:\\ZARIN\\");
  EXPECT_EQ(length, 8);
  EXPECT_EQ(read(INIGETDATADIR, &length), "D:\\DATA\\");
  EXPECT_EQ(length, 8);
  // Present but empty: the read gives nothing, and the backslash makes it
  // the root of the current drive.
  EXPECT_EQ(read(INIGETMOVEDIR, &length), "\\");
  EXPECT_EQ(length, 0);
}

TEST_F(CommonValues, FlagsAreAnyNonZeroValue) {
  lay_out_suite("[Config]\r\nBigPalette=2\r\nBigToolbox=abc\r\nFontRasterizer=0\r\nTTFOptimization=-1\r\n");
  EXPECT_EQ(INIGETBIGPALETTE(0), 1);
  EXPECT_EQ(INIGETBIGTOOLBOX(0), 0) << "no leading digits reads as 0";
  EXPECT_EQ(INIGETFONTRASTERIZER(0), 0);
  EXPECT_EQ(INIGETTTFOPTIMIZATION(0), 0) << "a minus sign reads as 0";
}

TEST_F(CommonValues, ThreeDLookNeedsSixteenColours) {
  lay_out_suite("[Config]\r\n3DLook=1\r\n");
  const int depths[] = {/* 0 */ 4, /* 1 */ 8, /* 2 */ 24};
  for (size_t i = 0; i < std::size(depths); ++i) {
    ASSERT_TRUE(PnvDisplayConfigure(640, 480, depths[i]));
    EXPECT_EQ(INIGET3DLOOK(0), 1) << "depth " << depths[i];
  }
  put("c/suite/config/varnoapp.ini", "[Config]\r\n3DLook=0\r\n");
  EXPECT_EQ(INIGET3DLOOK(0), 0);

  // The screen offers no depth below sixteen colours; the count it would
  // report is judged as an unsigned number.
  struct Count {
    int reported;
    bool enough;
  };
  const Count counts[] = {/* 0 */ {8, false}, /* 1 */ {15, false}, /* 2 */ {16, true},
                          /* 3 */ {20, true}, /* 4 */ {-1, true},  /* 5 */ {0, false}};
  for (size_t i = 0; i < std::size(counts); ++i)
    EXPECT_EQ(utl::settings::enough_colours_for_3d_look(counts[i].reported), counts[i].enough) << "count " << i;
}

TEST_F(CommonValues, BrowserPathIsTheProgramsDirectoryAndItsProgram) {
  lay_out_suite("[Config]\r\nProgramsDir=C:\\P\r\n");
  char buffer[146];
  EXPECT_EQ(INIGETLUMETEXEPATH(buffer, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "C:\\P\\VARNOLUM.EXE");

  // A short buffer takes what fits of the program name, counted from the
  // backslash that was added, never past the buffer's end.
  struct Case {
    size_t size;
    const char* text;
  };
  const Case cases[] = {
      /* 0 */ {1, ""},
      /* 1 */ {4, "C:\\"},
      /* 2 */ {5, "C:\\P"},
      /* 3 */ {6, "C:\\P\\"},
      /* 4 */ {7, "C:\\P\\V"},
      /* 5 */ {17, "C:\\P\\VARNOLUM.EX"},
      /* 6 */ {18, "C:\\P\\VARNOLUM.EXE"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    GuardedBuffer guarded(cases[i].size);
    EXPECT_EQ(INIGETLUMETEXEPATH(guarded.data(), guarded.size()), guarded.data());
    EXPECT_EQ(guarded.text(), cases[i].text) << "case " << i;
    EXPECT_TRUE(guarded.guards_intact()) << "case " << i;
  }
}

// A long value in a small buffer: the value is cut, the backslash goes in
// only where there is room for it.
TEST_F(CommonValues, DirectoriesStayInsideTheCallersBuffer) {
  lay_out_suite("[Config]\r\nFontsDir=c:\\fonts\r\nInkPalette=" + std::string(300, 'p') + "\r\n");
  struct Case {
    size_t size;
    INT16 length;
    const char* text;
  };
  const Case cases[] = {
      /* 0 */ {1, 0, ""},
      /* 1 */ {8, 7, "C:\\FONT"},
      /* 2 */ {9, 8, "C:\\FONTS"},
      /* 3 */ {10, 8, "C:\\FONTS\\"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    GuardedBuffer guarded(cases[i].size);
    EXPECT_EQ(INIGETFONTSDIR(guarded.data(), guarded.size()), cases[i].length) << "case " << i;
    EXPECT_EQ(guarded.text(), cases[i].text) << "case " << i;
    EXPECT_TRUE(guarded.guards_intact()) << "case " << i;
  }
  GuardedBuffer none(0);
  INIGETFONTSDIR(none.data(), 0);
  EXPECT_TRUE(none.guards_intact());

  GuardedBuffer name(40);
  EXPECT_EQ(INIGETINKPALETTE(name.data(), name.size()), 39);
  EXPECT_EQ(name.text(), std::string(39, 'P'));
  EXPECT_TRUE(name.guards_intact());
}

// With no WIN.INI entry the reads use no file: defaults come back, a
// directory is the empty configuration directory with its backslash, and
// every query warns.
TEST_F(CommonValues, WithoutTheSuiteEverythingIsADefault) {
  put("c/suite/config/varnoapp.ini", "[Config]\r\nBigPalette=1\r\nZarinDir=d:\\zarin\r\n");
  EXPECT_EQ(INIGETBIGPALETTE(0), 0);
  EXPECT_EQ(INIGETFONTRASTERIZER(0), 1);
  EXPECT_EQ(INIGETTEXTUREMAXSIZE(), 257u);
  INT16 length = -1;
  EXPECT_EQ(read(INIGETZARINDIR, &length), "\\");
  EXPECT_EQ(length, 0);
  EXPECT_EQ(read(INIGETSPELLDICT), "IENM9150.DAT");
  EXPECT_EQ(read(INIGETCONFIGDIR), "");
  char buffer[146];
  EXPECT_STREQ(INIGETLUMETEXEPATH(buffer, sizeof buffer), "\\VARNOLUM.EXE");
  EXPECT_EQ(m_boxes.boxes().size(), 7u) << "one warning per query";
}

}  // namespace
}  // namespace pnv::test
