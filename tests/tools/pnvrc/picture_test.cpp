// Pictures in the resource compiler: XPM reading, the bit count a bitmap
// gets, BMP files, and what BITMAP, CURSOR and ICON statements make. Bitmaps
// are checked by loading them through the platform and reading pixels back.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bmp_file.h"
#include "dib_builder.h"
#include "display.h"
#include "gdi.h"
#include "kernel.h"
#include "lexer.h"
#include "parser.h"
#include "xpm_reader.h"

namespace {

namespace fs = std::filesystem;
using pnv::rc::CompileError;
using pnv::rc::Picture;

// An XPM text from its values line, colour lines and rows.
std::string xpm(const std::string& values, const std::vector<std::string>& lines) {
  std::string text = "/* XPM */\nstatic const char* t_xpm[] = {\n\"" + values + "\"";
  for (const std::string& l : lines) text += ",\n\"" + l + "\"";
  return text + "\n};\n";
}

// Loads a packed DIB as a module's bitmap resource and reads its pixels,
// rows top first.
std::vector<COLORREF> load_bitmap_pixels(const std::vector<uint8_t>& dib, int& width, int& height) {
  const PNV_RESOURCE_ENTRY entry{{nullptr, 2}, {nullptr, 1}, 0, static_cast<DWORD>(dib.size()), dib.data()};
  const PNV_RESOURCE_TABLE table{1, &entry};
  const HINSTANCE module = PnvRegisterModule("pictures", &table);
  const HBITMAP bitmap = LoadBitmap(module, MAKEINTRESOURCE(1));
  std::vector<COLORREF> pixels;
  if (bitmap != 0) {
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    width = bm.bmWidth;
    height = bm.bmHeight;
    const HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  PnvUnregisterModule(module);
  return pixels;
}

uint16_t word_at(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
uint32_t dword_at(const std::vector<uint8_t>& b, size_t at) { return word_at(b, at) | (word_at(b, at + 2) << 16u); }

TEST(RcXpm, ReadsColoursHotSpotAndRowsWithSeveralCharactersPerPixel) {
  const std::string text =
      "/* XPM */\n/* a comment */ static char * t[] = {\n"
      "\"3 2 4 2 2 1\",\n"
      "\"a  c #F00\",\n"
      "\".. s bg c None\",\n"
      "\"b. c #0000FFFF0000 m white\",\n"
      "\"xx c yellow\",\n"
      "/* rows */\n"
      "\"a b...\",\n"
      "\"xxa b.\"\n};\n";
  ASSERT_TRUE(pnv::rc::is_xpm(text));
  const Picture p = pnv::rc::read_xpm(text, "t.xpm");
  EXPECT_EQ(p.width, 3);
  EXPECT_EQ(p.height, 2);
  ASSERT_TRUE(p.hot_spot.has_value());
  EXPECT_EQ(p.hot_spot->x, 2);
  EXPECT_EQ(p.hot_spot->y, 1);
  const std::vector<pnv::rc::Rgb> colours = {{255, 0, 0}, {0, 255, 0}, {255, 255, 0}};
  EXPECT_EQ(p.colours, colours);
  const int T = Picture::kTransparent;
  EXPECT_EQ(p.pixels, (std::vector<int>{0, 1, T, 2, 0, 1}));
}

struct XpmFault {
  std::string text;
  int line;
  const char* message_part;
};

TEST(RcXpm, FaultsNameTheLineOfThePicture) {
  const XpmFault cases[] = {
      /* 0 */ {xpm("2 1 1", {"a c #000", "aa"}), 3, "XPM values should read"},
      /* 1 */ {xpm("2 1 1 1", {"a c #12345", "aa"}), 4, "unknown colour '#12345'"},
      /* 2 */ {xpm("2 1 1 1", {"a c chartreuse", "aa"}), 4, "unknown colour 'chartreuse'"},
      /* 3 */ {xpm("2 1 1 1", {"a c #000", "ab"}), 5, "pixel 'b' names no colour"},
      /* 4 */ {xpm("2 1 1 1", {"a c #000", "aaa"}), 5, "row is 3 characters long, not 2"},
      /* 5 */ {xpm("2 2 1 1", {"a c #000", "aa"}), 5, "ends before its 1 colours and 2 rows"},
      /* 6 */ {xpm("2 1 1 1", {"a c #000", "aa", "aa"}), 6, "more rows than its height of 1"},
      /* 7 */ {xpm("2 1 2 1", {"a c #000", "a c #FFF", "aa"}), 5, "colour key 'a' is defined twice"},
      /* 8 */ {xpm("0 1 1 1", {"a c #000", ""}), 3, "width 0 is outside 1 to 4096"},
      /* 9 */ {xpm("2 1 1 1 2 0", {"a c #000", "aa"}), 3, "hot spot x 2 is outside 0 to 1"},
      /* 10 */ {xpm("2 1 1 1", {"a q #000", "aa"}), 4, "'q' is not a colour key"},
      /* 11 */ {"/* XPM */\n{\n\"2 1 1 1\",\n\"a c #000\n", 4, "unterminated string"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    try {
      pnv::rc::read_xpm(cases[i].text, "art/t.xpm");
      ADD_FAILURE() << "case " << i << " was read";
    } catch (const CompileError& e) {
      EXPECT_EQ(e.where().file, "art/t.xpm") << "case " << i;
      EXPECT_EQ(e.where().line, cases[i].line) << "case " << i << ": " << e.message();
      EXPECT_NE(e.message().find(cases[i].message_part), std::string::npos) << "case " << i << ": " << e.message();
    }
  }
}

class RcBitmapLoad : public ::testing::Test {
 protected:
  void SetUp() override { PnvDisplayConfigure(1024, 768, 24); }
};

struct DepthCase {
  int colours;
  int bits;
};

// A one-row picture of n distinct colours, two characters a pixel, and the
// colour each pixel should come back as.
std::string colour_strip(int n, std::vector<COLORREF>& expected) {
  std::vector<std::string> lines;
  std::string row;
  for (int i = 0; i < n; ++i) {
    const int r = (i * 37) % 256, g = (i * 11 + 7) % 256, b = i % 7 == 0 ? 255 : i / 2;
    char key[3] = {static_cast<char>('A' + i % 26), static_cast<char>('a' + i / 26), 0};
    char line[32];
    std::snprintf(line, sizeof line, "%s c #%02X%02X%02X", key, r, g, b);
    lines.push_back(line);
    row += key;
    expected.push_back(RGB(r, g, b));
  }
  lines.push_back(row);
  return xpm(std::to_string(n) + " 1 " + std::to_string(n) + " 2", lines);
}

TEST_F(RcBitmapLoad, BitCountIsTheSmallestThatHoldsTheColoursAndEveryPixelLoadsBack) {
  const DepthCase cases[] = {
      /* 0 */ {1, 1},  /* 1 */ {2, 1},   /* 2 */ {3, 4},    /* 3 */ {16, 4},
      /* 4 */ {17, 8}, /* 5 */ {256, 8}, /* 6 */ {257, 24},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<COLORREF> expected;
    const std::vector<uint8_t> dib =
        pnv::rc::packed_dib(pnv::rc::read_xpm(colour_strip(cases[i].colours, expected), "t.xpm"));
    EXPECT_EQ(dword_at(dib, 0), 40u) << "case " << i;
    EXPECT_EQ(word_at(dib, 14), cases[i].bits) << "case " << i;
    const size_t table = cases[i].bits <= 8 ? 4u << cases[i].bits : 0u;
    const auto stride = static_cast<size_t>(PnvDibRowStride(cases[i].colours, cases[i].bits));
    EXPECT_EQ(dib.size(), 40 + table + stride) << "case " << i;
    int w = 0, h = 0;
    EXPECT_EQ(load_bitmap_pixels(dib, w, h), expected) << "case " << i;
    EXPECT_EQ(w, cases[i].colours) << "case " << i;
  }
}

TEST_F(RcBitmapLoad, RowsKeepTheirOrderAndSides) {
  // 5 x 3, every pixel telling its place: flipped rows or columns show.
  const std::string text =
      xpm("5 3 4 1", {"r c #FF0000", "g c #00FF00", "b c #0000FF", "w c white", "rgbww", "wwwwb", "gwwww"});
  int w = 0, h = 0;
  const std::vector<COLORREF> px = load_bitmap_pixels(pnv::rc::packed_dib(pnv::rc::read_xpm(text, "t.xpm")), w, h);
  ASSERT_EQ(px.size(), 15u);
  const COLORREF R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255), W = RGB(255, 255, 255);
  EXPECT_EQ(px, (std::vector<COLORREF>{R, G, B, W, W, W, W, W, W, B, G, W, W, W, W}));
}

// A BMP file: file header, info header, a table, gap bytes, then rows.
std::vector<uint8_t> bmp(int width, int height, int bits, const std::vector<uint32_t>& table, size_t gap,
                         const std::vector<uint8_t>& rows, uint32_t header_size = 40) {
  std::vector<uint8_t> out;
  const size_t offset = 14 + header_size + 4 * table.size() + gap;
  auto word = [&out](uint32_t v) { pnv::rc::put_word(out, v); };
  auto dword = [&out](uint32_t v) { pnv::rc::put_dword(out, v); };
  out.push_back('B');
  out.push_back('M');
  dword(static_cast<uint32_t>(offset + rows.size()));
  dword(0);
  dword(static_cast<uint32_t>(offset));
  dword(header_size);
  dword(static_cast<uint32_t>(width));
  dword(static_cast<uint32_t>(height));
  word(1);
  word(static_cast<uint32_t>(bits));
  dword(0);
  dword(0);  // size of image: left 0, as many writers do
  dword(0);
  dword(0);
  dword(bits <= 8 && table.size() != (1u << bits) ? static_cast<uint32_t>(table.size()) : 0u);
  dword(0);
  for (size_t i = 40; i < header_size; ++i) out.push_back(0);
  for (uint32_t c : table) dword(c);
  out.resize(out.size() + gap, 0xEE);
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

TEST_F(RcBitmapLoad, BmpFilesLoseTheirFileHeaderAndKeepTheirPixels) {
  const COLORREF R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255);
  struct Case {
    std::vector<uint8_t> file;
    std::vector<COLORREF> expected;
  };
  const Case cases[] = {
      // 0: 24-bit 3 x 2 with gap bytes before the rows; bottom row first in the file
      {bmp(3, 2, 24, {}, 6, {255, 0, 0,   0, 255, 0,   0, 0, 255, 0, 0, 0,  // bottom: B G R
                             0,   0, 255, 0, 0,   255, 0, 0, 255, 0, 0, 0}),
       {R, R, R, B, G, R}},
      // 1: 4-bit with a table of three colours
      {bmp(3, 1, 4, {0x00FF0000, 0x0000FF00, 0x000000FF}, 0, {0x01, 0x20, 0, 0}), {R, G, B}},
      // 2: 8-bit stored top row first (negative height)
      {bmp(1, -2, 8, std::vector<uint32_t>(256, 0x000000FF), 0, {0, 0, 0, 0, 0, 0, 0, 0}), {B, B}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::vector<uint8_t> dib = pnv::rc::packed_dib_from_bmp(cases[i].file, "f.bmp", {"t.rc", 1});
    int w = 0, h = 0;
    EXPECT_EQ(load_bitmap_pixels(dib, w, h), cases[i].expected) << "case " << i;
  }
}

// Scripts naming picture files, compiled from a folder of their own.
class RcPictureScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("pnvrc_pictures_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(m_dir / name, std::ios::binary) << text;
  }
  void write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(m_dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  pnv::rc::Script parse(const std::string& script) {
    return pnv::rc::parse_script(pnv::rc::tokenize(script, "t.rc"), {{m_dir.string()}});
  }

  fs::path m_dir;
};

TEST_F(RcPictureScripts, CursorsAndIconsAreAGroupAndANumberedImage) {
  write("c.xpm", xpm("3 2 3 1 2 1", {". c None", "# c black", "o c white", "#o.", ".o#"}));
  write("i.xpm", xpm("4 3 2 1", {"r c red", ". c None", "r.rr", "rrrr", "...."}));
  const pnv::rc::Script s = parse(
      "1 RCDATA { 1 }\n"
      "5 CURSOR \"c.xpm\"\n"
      "drag CURSOR DISCARDABLE \"c.xpm\"\n"
      "5 ICON \"i.xpm\"\n");
  ASSERT_EQ(s.resources.size(), 7u);
  struct Expect {
    uint16_t type;
    std::string name;
  };
  const Expect expected[] = {{10, "1"}, {12, "5"}, {1, "1"}, {12, "DRAG"}, {1, "2"}, {14, "5"}, {3, "1"}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(s.resources[i].type.id, expected[i].type) << "resource " << i;
    EXPECT_EQ(s.resources[i].name.describe(), expected[i].name) << "resource " << i;
  }

  // Cursor directory: reserved, type 2, one entry of width, twice the
  // height, planes, bits, image size, image number.
  const std::vector<uint8_t>& group = s.resources[3].data;
  const std::vector<uint8_t>& image = s.resources[4].data;
  ASSERT_EQ(group.size(), 20u);
  EXPECT_EQ(word_at(group, 0), 0);
  EXPECT_EQ(word_at(group, 2), 2);
  EXPECT_EQ(word_at(group, 4), 1);
  EXPECT_EQ(word_at(group, 6), 3);
  EXPECT_EQ(word_at(group, 8), 4);
  EXPECT_EQ(word_at(group, 10), 1);
  EXPECT_EQ(word_at(group, 12), 1);
  EXPECT_EQ(dword_at(group, 14), image.size());
  EXPECT_EQ(word_at(group, 18), 2);
  // Image: hot spot from the values line, a header of twice the height,
  // two rows of colours and two of mask at one bit each.
  EXPECT_EQ(word_at(image, 0), 2);
  EXPECT_EQ(word_at(image, 2), 1);
  EXPECT_EQ(dword_at(image, 4 + 8), 4u);
  EXPECT_EQ(image.size(), 4u + 40u + 8u + 2u * 4u + 2u * 4u);
  // Mask rows bottom first: ".o#" has only its first pixel transparent.
  const size_t mask = 4 + 40 + 8 + 8;
  EXPECT_EQ(image[mask], 0x80);
  EXPECT_EQ(image[mask + 4], 0x20);

  // Icon: a byte-sized entry with its colour count; the hot spot defaults
  // to the middle; black joins the table for the transparent pixels.
  const std::vector<uint8_t>& icon_group = s.resources[5].data;
  const std::vector<uint8_t>& icon = s.resources[6].data;
  EXPECT_EQ(word_at(icon_group, 2), 1);
  EXPECT_EQ(icon_group[6], 4);
  EXPECT_EQ(icon_group[7], 3);
  EXPECT_EQ(icon_group[8], 2);
  EXPECT_EQ(word_at(icon, 0), 2);
  EXPECT_EQ(word_at(icon, 2), 1);
  EXPECT_EQ(word_at(icon, 4 + 14), 1);
  EXPECT_EQ(dword_at(icon, 4 + 40), 0x00FF0000u);
  EXPECT_EQ(dword_at(icon, 4 + 44), 0u);
}

TEST_F(RcPictureScripts, FaultsNameTheStatementAndTheFile) {
  write("ok.xpm", xpm("1 1 1 1", {"a c black", "a"}));
  write("holes.xpm", xpm("2 1 2 1", {"a c black", ". c None", "a."}));
  write("bad.xpm", xpm("1 1 1 1", {"a c black", "b"}));
  write("big.xpm", xpm("257 1 1 1", {"a c black", std::string(257, 'a')}));
  write("notes.txt", std::string("just words"));
  const std::vector<uint8_t> row = {0, 0, 0, 0};
  std::vector<uint8_t> rle = bmp(1, 1, 8, std::vector<uint32_t>(256, 0), 0, row);
  rle[14 + 16] = 1;  // BI_RLE8
  std::vector<uint8_t> planes = bmp(1, 1, 24, {}, 0, row);
  planes[14 + 12] = 2;
  std::vector<uint8_t> short_file = bmp(2, 2, 24, {}, 0, row);
  write("core.bmp", bmp(1, 1, 24, {}, 0, row, 12));
  write("v5.bmp", bmp(1, 1, 24, {}, 0, row, 124));
  write("sixteen.bmp", bmp(1, 1, 16, {}, 0, row));
  write("rle.bmp", rle);
  write("planes.bmp", planes);
  write("short.bmp", short_file);
  write("ok.bmp", bmp(1, 1, 24, {}, 0, row));

  const struct {
    const char* script;
    const char* where;
    const char* message_part;
  } cases[] = {
      /* 0 */ {"\n1 BITMAP \"core.bmp\"", "t.rc:2", "\"core.bmp\" has a 12-byte bitmap header"},
      /* 1 */ {"1 BITMAP \"v5.bmp\"", "t.rc:1", "\"v5.bmp\" has a 124-byte bitmap header"},
      /* 2 */ {"1 BITMAP \"sixteen.bmp\"", "t.rc:1", "has 16 bits per pixel"},
      /* 3 */ {"1 BITMAP \"rle.bmp\"", "t.rc:1", "\"rle.bmp\" is compressed"},
      /* 4 */ {"1 BITMAP \"planes.bmp\"", "t.rc:1", "has 2 planes"},
      /* 5 */ {"1 BITMAP \"short.bmp\"", "t.rc:1", "\"short.bmp\" is shorter than its header says"},
      /* 6 */ {"1 BITMAP \"notes.txt\"", "t.rc:1", "\"notes.txt\" is neither an XPM picture nor a BMP file"},
      /* 7 */ {"1 BITMAP \"holes.xpm\"", "t.rc:1", "transparent (None) pixels"},
      /* 8 */ {"1 CURSOR \"ok.bmp\"", "t.rc:1", "\"ok.bmp\" is not an XPM picture"},
      /* 9 */ {"1 ICON \"big.xpm\"", "t.rc:1", "larger than 256 x 256"},
      /* 10 */ {"1 BITMAP { 1 }", "t.rc:1", "BITMAP 1 needs the name of its picture file"},
      /* 11 */ {"1 ICON \"missing.xpm\"", "t.rc:1", "cannot find data file"},
      /* 12 */ {"1 BITMAP \"ok.xpm\"\n\n1 BITMAP \"ok.bmp\"", "t.rc:3", "already defined at t.rc:1"},
      /* 13 */ {"1 1 { 0 }\n7 CURSOR \"ok.xpm\"\n2 1 { 0 }", "t.rc:3", "resource 2 of type 1 is already defined"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    try {
      parse(cases[i].script);
      ADD_FAILURE() << "case " << i << " compiled";
    } catch (const CompileError& e) {
      EXPECT_EQ(e.where().file + ":" + std::to_string(e.where().line), cases[i].where)
          << "case " << i << ": " << e.message();
      EXPECT_NE(e.message().find(cases[i].message_part), std::string::npos) << "case " << i << ": " << e.message();
    }
  }

  // A fault inside the picture names the picture's own line.
  try {
    parse("1 BITMAP \"bad.xpm\"");
    ADD_FAILURE() << "bad.xpm compiled";
  } catch (const CompileError& e) {
    EXPECT_EQ(e.where().file, (m_dir / "bad.xpm").string());
    EXPECT_EQ(e.where().line, 5);
  }
}

}  // namespace
