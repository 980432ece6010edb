// The font mapper and font objects: which face and strike a request gets,
// the metrics it reports, and the objects' life.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "leak_check.h"
#include "win16.h"

namespace {

class FontTest : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    m_objects_before = PnvGdiObjectCount();
    m_dc = CreateCompatibleDC(0);
    ASSERT_NE(m_dc, 0);
  }
  void TearDown() override {
    DeleteDC(m_dc);
    EXPECT_EQ(PnvGdiObjectCount(), m_objects_before) << "the test left drawing objects behind";
    LeakCheckedTest::TearDown();
  }

  struct Realized {
    std::string face;
    TEXTMETRIC tm{};
  };

  Realized realize(HFONT font) {
    Realized result;
    const HGDIOBJ previous = SelectObject(m_dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFace(m_dc, sizeof face, face);
    result.face = face;
    EXPECT_TRUE(GetTextMetrics(m_dc, &result.tm));
    SelectObject(m_dc, previous);
    return result;
  }

  Realized realize(const char* face, int height, int weight = FW_NORMAL, BYTE pitch_and_family = 0, BYTE italic = 0) {
    const HFONT font = CreateFont(height, 0, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitch_and_family, face);
    EXPECT_NE(font, 0);
    Realized result = realize(font);
    EXPECT_TRUE(DeleteObject(font));
    return result;
  }

  HDC m_dc = 0;

 private:
  DWORD m_objects_before = 0;
};

constexpr BYTE kSwiss = VARIABLE_PITCH | FF_SWISS;

// Bitmap faces: the strike chosen and the metrics its file gives.
struct BitmapCase {
  const char* face;
  int height;
  int weight;
  const char* answered;
  int cell;
  int ascent;
  int internal_leading;
  int average_width;
  int answered_weight;
};

const BitmapCase kBitmapCases[] = {
    /* 0 */ {"MS Sans Serif", -11, FW_NORMAL, "MS Sans Serif", 13, 11, 2, 5, 400},  // 8 points
    /* 1 */ {"MS Sans Serif", 13, FW_NORMAL, "MS Sans Serif", 13, 11, 2, 5, 400},
    /* 2 */ {"MS Sans Serif", 15, FW_NORMAL, "MS Sans Serif", 13, 11, 2, 5, 400},   // largest not above
    /* 3 */ {"MS Sans Serif", -13, FW_NORMAL, "MS Sans Serif", 16, 13, 3, 7, 400},  // 10 points
    /* 4 */ {"MS Sans Serif", 20, FW_NORMAL, "MS Sans Serif", 20, 16, 4, 8, 400},
    /* 5 */ {"MS Sans Serif", 9, FW_NORMAL, "MS Sans Serif", 13, 11, 2, 5, 400},  // smaller than any: smallest
    /* 6 */ {"Helv", -11, FW_NORMAL, "MS Sans Serif", 13, 11, 2, 5, 400},
    /* 7 */ {"hELV", 13, FW_NORMAL, "MS Sans Serif", 13, 11, 2, 5, 400},
    /* 8 */ {"Small Fonts", -9, FW_NORMAL, "Small Fonts", 11, 9, 2, 5, 400},
    /* 9 */ {"System", 0, FW_NORMAL, "System", 16, 13, 3, 7, 700},
    /* 10 */ {"MS Sans Serif", -11, FW_BOLD, "MS Sans Serif", 13, 11, 2, 6, 700},  // double struck
    /* 11 */ {"System", 16, FW_BOLD, "System", 16, 13, 3, 7, 700},                 // bold already: not struck again
};

TEST_F(FontTest, BitmapFacesGetTheirStrikesAndTheFilesMetrics) {
  for (size_t i = 0; i < std::size(kBitmapCases); ++i) {
    const BitmapCase& c = kBitmapCases[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    const Realized r = realize(c.face, c.height, c.weight, kSwiss);
    EXPECT_EQ(r.face, c.answered);
    EXPECT_EQ(r.tm.tmHeight, c.cell);
    EXPECT_EQ(r.tm.tmAscent, c.ascent);
    EXPECT_EQ(r.tm.tmDescent, c.cell - c.ascent);
    EXPECT_EQ(r.tm.tmInternalLeading, c.internal_leading);
    EXPECT_EQ(r.tm.tmAveCharWidth, c.average_width);
    EXPECT_EQ(r.tm.tmWeight, c.answered_weight);
    EXPECT_EQ(r.tm.tmPitchAndFamily & TMPF_TRUETYPE, 0);
  }
}

TEST_F(FontTest, EightPointSansSerifReportsTheStrikesOwnMetrics) {
  const Realized r = realize("MS Sans Serif", -11, FW_NORMAL, kSwiss);
  EXPECT_EQ(r.tm.tmExternalLeading, 0);
  EXPECT_EQ(r.tm.tmMaxCharWidth, 11);
  EXPECT_EQ(r.tm.tmFirstChar, 32);
  EXPECT_EQ(r.tm.tmLastChar, 255);
  EXPECT_EQ(r.tm.tmDefaultChar, 129);  // kept relative to the first character in the file
  EXPECT_EQ(r.tm.tmBreakChar, ' ');
  EXPECT_EQ(r.tm.tmPitchAndFamily, FF_SWISS | TMPF_FIXED_PITCH);  // the bit means variable pitch
  EXPECT_EQ(r.tm.tmCharSet, ANSI_CHARSET);
  EXPECT_EQ(r.tm.tmDigitizedAspectX, 96);
  EXPECT_EQ(r.tm.tmDigitizedAspectY, 96);
}

// Faces the table does not have are replaced by family, and the caller
// sees the replacement's name.
struct SubstitutionCase {
  const char* face;
  BYTE pitch_and_family;
  const char* answered;
};

const SubstitutionCase kSubstitutionCases[] = {
    /* 0 */ {"Arial", kSwiss, "Arial"},
    /* 1 */ {"AvantGarde Md BT", kSwiss, "Arial"},
    /* 2 */ {"No Such Face", VARIABLE_PITCH | FF_ROMAN, "Times New Roman"},
    /* 3 */ {"No Such Face", FIXED_PITCH | FF_SWISS, "Courier New"},  // pitch before family
    /* 4 */ {"No Such Face", FF_DONTCARE, "System"},
    /* 5 */ {"", FF_DONTCARE, "System"},
    /* 6 */ {"", kSwiss, "Arial"},
    /* 7 */ {"Tms Rmn", FF_ROMAN, "Times New Roman"},
    /* 8 */ {"courier new", FF_DONTCARE, "Courier New"},
};

TEST_F(FontTest, MissingFacesAreSubstitutedVisibly) {
  for (size_t i = 0; i < std::size(kSubstitutionCases); ++i) {
    const SubstitutionCase& c = kSubstitutionCases[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    EXPECT_EQ(realize(c.face, 20, FW_NORMAL, c.pitch_and_family).face, c.answered);
  }
}

TEST_F(FontTest, TrueTypeFacesScaleToTheCellOrTheEm) {
  struct Case {
    const char* face;
    int height;
  };
  const Case cases[] = {
      /* 0 */ {"Arial", 20},       /* 1 */ {"Arial", -20},
      /* 2 */ {"Arial", 47},       /* 3 */ {"Times New Roman", -11},
      /* 4 */ {"Courier New", 13}, /* 5 */ {"DejaVu Sans", -9},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    const Realized r = realize(cases[i].face, cases[i].height, FW_NORMAL, kSwiss);
    EXPECT_EQ(r.face, cases[i].face);
    EXPECT_NE(r.tm.tmPitchAndFamily & TMPF_TRUETYPE, 0);
    EXPECT_EQ(r.tm.tmHeight, r.tm.tmAscent + r.tm.tmDescent);
    if (cases[i].height > 0) {
      EXPECT_EQ(r.tm.tmHeight, cases[i].height);
    } else {
      EXPECT_EQ(r.tm.tmHeight - r.tm.tmInternalLeading, -cases[i].height);
    }
    EXPECT_GT(r.tm.tmAveCharWidth, 0);
    EXPECT_GE(r.tm.tmMaxCharWidth, r.tm.tmAveCharWidth);
  }
}

TEST_F(FontTest, TrueTypeStylesComeFromTheirFilesAndPitchFromTheFace) {
  const Realized regular = realize("Arial", -16, FW_NORMAL, kSwiss);
  const Realized bold = realize("Arial", -16, FW_BOLD, kSwiss);
  const Realized italic = realize("Arial", -16, FW_NORMAL, kSwiss, 1);
  const Realized mono = realize("Courier New", -16, FW_NORMAL, FIXED_PITCH | FF_MODERN);
  EXPECT_EQ(regular.tm.tmWeight, FW_NORMAL);
  EXPECT_EQ(regular.tm.tmItalic, 0);
  EXPECT_EQ(bold.tm.tmWeight, FW_BOLD);
  EXPECT_GT(bold.tm.tmAveCharWidth, regular.tm.tmAveCharWidth);
  EXPECT_EQ(italic.tm.tmItalic, 1);
  EXPECT_EQ(regular.tm.tmPitchAndFamily & TMPF_FIXED_PITCH, TMPF_FIXED_PITCH);
  EXPECT_EQ(mono.tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
  EXPECT_EQ(mono.tm.tmPitchAndFamily & 0xF0, FF_MODERN);
}

TEST_F(FontTest, CharacterWidthsAndExtentsAreTheStrikesAdvances) {
  const HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, kSwiss, "MS Sans Serif");
  const HGDIOBJ previous = SelectObject(m_dc, font);
  // Advances of these characters as the 13-pixel strike of sserife.fon has them.
  const char* const text = "AWim &g1";
  const INT16 expected[] = {7, 11, 2, 8, 3, 6, 6, 6};
  for (size_t i = 0; i < std::strlen(text); ++i) {
    const auto code = static_cast<BYTE>(text[i]);
    INT16 width = -1;
    ASSERT_TRUE(GetCharWidth(m_dc, code, code, &width));
    EXPECT_EQ(width, expected[i]) << "'" << text[i] << "'";
  }
  INT16 run[3] = {};
  ASSERT_TRUE(GetCharWidth(m_dc, 'A', 'C', run));
  EXPECT_EQ(run[0], 7);
  EXPECT_FALSE(GetCharWidth(m_dc, 'C', 'A', run));

  EXPECT_EQ(GetTextExtent(m_dc, "Hello, World!", 13), static_cast<DWORD>(MAKELONG(61, 13)));
  EXPECT_EQ(GetTextExtent(m_dc, "Hello, World!", 5), static_cast<DWORD>(MAKELONG(24, 13)));
  EXPECT_EQ(GetTextExtent(m_dc, "", 0), static_cast<DWORD>(MAKELONG(0, 13)));
  // The character extra goes after every character.
  SetTextCharacterExtra(m_dc, 2);
  EXPECT_EQ(LOWORD(GetTextExtent(m_dc, "Hello", 5)), 24 + 5 * 2);
  SetTextCharacterExtra(m_dc, 0);

  SelectObject(m_dc, previous);
  DeleteObject(font);
}

TEST_F(FontTest, GetTextFaceCopiesWithinTheBuffer) {
  const HFONT font = CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, kSwiss, "Helv");
  const HGDIOBJ previous = SelectObject(m_dc, font);
  struct Case {
    int size;
    int copied;
    const char* text;
  };
  const Case cases[] = {
      /* 0 */ {32, 13, "MS Sans Serif"},
      /* 1 */ {14, 13, "MS Sans Serif"},  // exactly long enough
      /* 2 */ {13, 12, "MS Sans Seri"},   // one short
      /* 3 */ {1, 0, ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    char buffer[40];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetTextFace(m_dc, cases[i].size, buffer), cases[i].copied);
    EXPECT_STREQ(buffer, cases[i].text);
    EXPECT_EQ(buffer[cases[i].copied + 1], 'x');
  }
  char untouched[4] = "abc";
  EXPECT_EQ(GetTextFace(m_dc, 0, untouched), 0);
  EXPECT_STREQ(untouched, "abc");
  SelectObject(m_dc, previous);
  DeleteObject(font);
}

TEST_F(FontTest, FontObjectsKeepTheirLogicalFontWithABoundedFaceName) {
  const char* const long_face = "A face name far longer than the thirty-two bytes";
  const HFONT font = CreateFont(-12, 3, 0, 0, FW_BOLD, 1, 1, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, kSwiss, long_face);
  LOGFONT lf;
  std::memset(&lf, 0x55, sizeof lf);
  EXPECT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(lf.lfWidth, 3);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
  EXPECT_EQ(lf.lfPitchAndFamily, kSwiss);
  EXPECT_EQ(std::string(lf.lfFaceName), std::string(long_face, LF_FACESIZE - 1));
  EXPECT_EQ(GetObject(font, 4, &lf), 4);
  EXPECT_TRUE(DeleteObject(font));

  // A record whose face name fills the field without a terminator.
  LOGFONT unterminated{};
  unterminated.lfHeight = 13;
  std::memset(unterminated.lfFaceName, 'Q', LF_FACESIZE);
  const HFONT from_record = CreateFontIndirect(&unterminated);
  ASSERT_NE(from_record, 0);
  GetObject(from_record, sizeof lf, &lf);
  EXPECT_EQ(std::strlen(lf.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
  EXPECT_EQ(realize(from_record).face, "System");  // no such face, no family
  EXPECT_TRUE(DeleteObject(from_record));
  EXPECT_EQ(CreateFontIndirect(nullptr), 0);
}

TEST_F(FontTest, SelectedFontsAreNotDeletedAndStockFontsStay) {
  const HFONT font = CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, kSwiss, "MS Sans Serif");
  const HGDIOBJ previous = SelectObject(m_dc, font);
  EXPECT_NE(previous, 0);
  EXPECT_FALSE(DeleteObject(font));
  EXPECT_EQ(SelectObject(m_dc, previous), font);
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_FALSE(DeleteObject(font));

  const HGDIOBJ system = GetStockObject(SYSTEM_FONT);
  EXPECT_EQ(previous, system);  // a new context starts with the system font
  EXPECT_TRUE(DeleteObject(system));
  EXPECT_EQ(realize(static_cast<HFONT>(system)).face, "System");
}

TEST_F(FontTest, StockFonts) {
  struct Case {
    int index;
    const char* face;
    int cell;
    bool fixed;
  };
  const Case cases[] = {
      /* 0 */ {SYSTEM_FONT, "System", 16, false},
      /* 1 */ {DEVICE_DEFAULT_FONT, "System", 16, false},
      /* 2 */ {ANSI_VAR_FONT, "MS Sans Serif", 13, false},
      /* 3 */ {ANSI_FIXED_FONT, "Courier", 13, true},
      /* 4 */ {SYSTEM_FIXED_FONT, "Fixedsys", 15, true},
      /* 5 */ {OEM_FIXED_FONT, "Fixedsys", 15, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    const Realized r = realize(static_cast<HFONT>(GetStockObject(cases[i].index)));
    EXPECT_EQ(r.face, cases[i].face);
    EXPECT_EQ(r.tm.tmHeight, cases[i].cell);
    EXPECT_EQ((r.tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, cases[i].fixed);
  }
}

}  // namespace
