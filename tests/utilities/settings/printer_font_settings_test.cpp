// PostScript printing options of the printer settings file and the font
// maps of the font settings file.
#include <gtest/gtest.h>

#include <string>

#include "inifiles.h"
#include "settings_fixture.h"

namespace pnv::test {
namespace {

using Option = UINT (*)(INT16);

struct NamedOption {
  const char* key;
  Option get;
  UINT default_value;
};

const NamedOption kOptions[] = {
    /* 0 */ {"PSComplexityThreshold", PRNINIGETPSCOMPLEXITYTHRESHOLD, 1500},
    /* 1 */ {"PSBitmapFontLimit", PRNINIGETPSBITMAPFONTLIMIT, 8},
    /* 2 */ {"PSBitmapFontSizeThreshold", PRNINIGETPSBITMAPFONTSIZETHRESHOLD, 75},
    /* 3 */ {"PSOverprintBlackLimit", PRNINIGETPSOVERPRINTBLACKLIMIT, 95},
    /* 4 */ {"WarnBadOrientation", PRNINIGETWARNBADORIENTATION, 1},
    /* 5 */ {"DumpEntireBitmap", PRNINIGETDUMPENTIREBITMAP, 0},
};

using PrinterSettings = SettingsTest;

TEST_F(PrinterSettings, OptionsReadTheirKeysOrTheirDefaults) {
  std::string printer = "[Config]\r\n";
  for (size_t i = 0; i < std::size(kOptions); ++i)
    printer += std::string(kOptions[i].key) + "=" + std::to_string(200 + i) + "\r\n";
  lay_out_suite("[Config]\r\nPSBitmapFontLimit=3\r\n", "[Other]\r\nPSBitmapFontLimit=4\r\n");
  for (size_t i = 0; i < std::size(kOptions); ++i)
    EXPECT_EQ(kOptions[i].get(0), kOptions[i].default_value) << "option " << i << ": read only from its own file";

  put("c/suite/config/varnoprn.ini", printer);
  for (size_t i = 0; i < std::size(kOptions); ++i) EXPECT_EQ(kOptions[i].get(0), 200 + i) << "option " << i;
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(PrinterSettings, DriversAreLookedUpByName) {
  lay_out_suite("", "[PSDrivers]\r\nPSCRIPT=2\r\nLaser Writer=0\r\n");
  EXPECT_EQ(PRNINIGETENTRYPSDRIVERS("PSCRIPT"), 2u);
  EXPECT_EQ(PRNINIGETENTRYPSDRIVERS("laser writer"), 0u);
  EXPECT_EQ(PRNINIGETENTRYPSDRIVERS("UNLISTED"), 99u);
}

TEST_F(PrinterSettings, WithoutTheSuiteEveryOptionIsItsDefault) {
  put("c/suite/config/varnoprn.ini", "[Config]\r\nPSBitmapFontLimit=4\r\n[PSDrivers]\r\nPSCRIPT=2\r\n");
  EXPECT_EQ(PRNINIGETPSBITMAPFONTLIMIT(0), 8u);
  EXPECT_EQ(PRNINIGETENTRYPSDRIVERS("PSCRIPT"), 99u);
  EXPECT_EQ(m_boxes.boxes().size(), 2u);
}

using FontSettings = SettingsTest;

using SectionGetter = INT16 (*)(LPSTR, INT16);
using EntryGetter = INT16 (*)(LPCSTR, LPSTR, INT16);

struct FontSection {
  const char* name;
  SectionGetter keys;  // null where only entries are read
  EntryGetter entry;
};

const FontSection kFontSections[] = {
    /* 0 */ {"FontMapV20", FNTINIGETSECTIONFONTMAPV20, FNTINIGETENTRYFONTMAPV20},
    /* 1 */ {"FontMapV30", FNTINIGETSECTIONFONTMAPV30, FNTINIGETENTRYFONTMAPV30},
    /* 2 */ {"PSResidentFonts", nullptr, FNTINIGETENTRYPSRESIDENTFONTS},
    /* 3 */ {"Fonts", FNTINIGETSECTIONFONTS, FNTINIGETENTRYFONTS},
    /* 4 */ {"Symbols", FNTINIGETSECTIONSYMBOLS, FNTINIGETENTRYSYMBOLS},
};

// Each section gets keys and values of its own, so a getter reading another
// section shows.
TEST_F(FontSettings, EachGetterReadsItsOwnSection) {
  std::string fonts;
  for (size_t i = 0; i < std::size(kFontSections); ++i) {
    const std::string n = std::to_string(i);
    fonts += "[" + std::string(kFontSections[i].name) + "]\r\nA" + n + "=value a" + n + "\r\nB" + n + "=b" + n + "\r\n";
  }
  lay_out_suite("", "", fonts);
  for (size_t i = 0; i < std::size(kFontSections); ++i) {
    const std::string n = std::to_string(i);
    char buffer[64];
    EXPECT_EQ(kFontSections[i].entry(("a" + n).c_str(), buffer, sizeof buffer), 8) << "section " << i;
    EXPECT_EQ(std::string(buffer), "value a" + n) << "section " << i << ": values keep their case";
    EXPECT_EQ(kFontSections[i].entry("Missing", buffer, sizeof buffer), 0) << "section " << i;
    EXPECT_STREQ(buffer, "") << "section " << i;
    if (kFontSections[i].keys == nullptr) continue;
    GuardedBuffer keys(64);
    EXPECT_EQ(kFontSections[i].keys(keys.data(), keys.size()), 6) << "section " << i;
    EXPECT_EQ(keys.bytes(7), "A" + n + std::string(1, '\0') + "B" + n + std::string(2, '\0')) << "section " << i;
  }
}

TEST_F(FontSettings, ASectionOfKeysAAndB) {
  lay_out_suite("", "", "[Fonts]\r\nA=Arial\r\nB=Times\r\n");
  GuardedBuffer keys(16);
  EXPECT_EQ(FNTINIGETSECTIONFONTS(keys.data(), keys.size()), 4);
  EXPECT_EQ(keys.bytes(5), std::string("A\0B\0\0", 5));
}

// A key list cut short still ends in two zero bytes inside the buffer.
TEST_F(FontSettings, KeyListsStayInsideTheCallersBuffer) {
  lay_out_suite("", "", "[Symbols]\r\nAlpha=1\r\nBeta=2\r\n" + std::string(400, 'k') + "=3\r\n");
  const size_t sizes[] = {/* 0 */ 2, /* 1 */ 5, /* 2 */ 7, /* 3 */ 11, /* 4 */ 40};
  for (size_t i = 0; i < std::size(sizes); ++i) {
    GuardedBuffer keys(sizes[i]);
    const INT16 length = FNTINIGETSECTIONSYMBOLS(keys.data(), keys.size());
    EXPECT_EQ(length, keys.size() - 2) << "size " << sizes[i];
    EXPECT_EQ(keys.bytes(sizes[i]).substr(sizes[i] - 2), std::string(2, '\0')) << "size " << sizes[i];
    EXPECT_TRUE(keys.guards_intact()) << "size " << sizes[i];
  }
  GuardedBuffer none(0);
  FNTINIGETSECTIONSYMBOLS(none.data(), 0);
  EXPECT_TRUE(none.guards_intact());
}

TEST_F(FontSettings, WithoutTheSuiteEveryMapIsEmpty) {
  put("c/suite/config/varnofnt.ini", "[Fonts]\r\nA=Arial\r\n");
  char buffer[16] = "junk";
  EXPECT_EQ(FNTINIGETENTRYFONTS("A", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(FNTINIGETSECTIONFONTS(buffer, sizeof buffer), 0);
  EXPECT_EQ(buffer[0], '\0') << "an empty list";
  EXPECT_EQ(m_boxes.boxes().size(), 2u);
}

}  // namespace
}  // namespace pnv::test
