// The zoom, the half-turn and the colour table against ImageMagick, on BMP
// files both read: each picture is written with DIB_SAVE, ImageMagick works
// on that file, and its pixels are compared with what DIB_ZOOMIN,
// DIB_ZOOMOUT and DIB_FLIPBITS made of the same DIB, decoded by ImageMagick
// too. Skipped where ImageMagick is not installed.
#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dib_picture_support.h"
#include "imagemagick_support.h"
#include "test_output.h"

namespace {

using pnv::test::quoted;
using pnv::test::run_command;

constexpr WORD kDepths[] = {1, 4, 8, 24};

class DibAgainstImageMagick : public pnv::test::DibFileTest {
 protected:
  void SetUp() override {
    DibFileTest::SetUp();
    if (!pnv::test::have_imagemagick())
      GTEST_SKIP() << "ImageMagick's convert is not on the PATH (Debian package imagemagick): cross-checks skipped";
  }

  std::filesystem::path host(const std::string& name) const {
    char path[1024];
    return PnvHostPathOf(("C:\\" + name).c_str(), path, sizeof path) != 0 ? std::filesystem::path(path)
                                                                          : root() / "c" / name;
  }
  void save(HGLOBAL dib, const std::string& name) {
    const HFILE file = _lcreat(("C:\\" + name).c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    ASSERT_EQ(DIB_SAVE(file, dib), 1) << name;
    _lclose(file);
  }
  // ImageMagick's pixels of a file after its operations, as RGB triples.
  std::string pixels(const std::string& name, const std::string& operations = "") {
    const pnv::test::CommandResult rgb =
        run_command("convert " + quoted(host(name)) + " " + operations + " -depth 8 rgb:-");
    EXPECT_EQ(rgb.status, 0) << name << " " << operations;
    return rgb.out;
  }
  // Saves ours, has ImageMagick work on the source, and compares.
  void compare(HGLOBAL source, HGLOBAL ours, const std::string& operations, const std::string& what) {
    ASSERT_NE(ours, 0) << what;
    save(source, "source.bmp");
    save(ours, "ours.bmp");
    const std::string theirs = pixels("source.bmp", operations);
    ASSERT_FALSE(theirs.empty()) << what;
    EXPECT_TRUE(pixels("ours.bmp") == theirs) << what << ": differs from convert " << operations;
    GlobalFree(ours);
    // Kept for people to look at, beside the picture it was made from.
    std::string name = what;
    for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    const std::filesystem::path out = pnv::test::test_output_dir("dib");
    std::error_code ignored;
    std::filesystem::copy_file(host("ours.bmp"), out / (name + ".bmp"),
                               std::filesystem::copy_options::overwrite_existing, ignored);
    std::filesystem::copy_file(host("source.bmp"), out / (name + "_source.bmp"),
                               std::filesystem::copy_options::overwrite_existing, ignored);
  }
};

TEST_F(DibAgainstImageMagick, EnlargingIsSampling) {
  for (WORD bits : kDepths) {
    const HGLOBAL source = pnv::test::make_asymmetric(13, 7, bits);
    compare(source, DIB_ZOOMIN(source, 2, 2), "-sample 200%", "enlarged " + std::to_string(bits) + " bits by 2");
    compare(source, DIB_ZOOMIN(source, 3, 1), "-sample 300%x100%",
            "enlarged " + std::to_string(bits) + " bits by 3 across");
    GlobalFree(source);
  }
}

TEST_F(DibAgainstImageMagick, ReducingIsSampling) {
  // ImageMagick samples the pixels 0, 2, 4, ... from the top-left; the kept
  // rows here are 0, 2, 4, ... as stored, from the bottom, so the picture is
  // turned upside down around its sampling. 1-bit pictures are stretched as
  // device bitmaps, top row first, as ImageMagick does.
  for (WORD bits : kDepths) {
    const HGLOBAL source = pnv::test::make_asymmetric(14, 10, bits);
    const std::string operations = bits == 1 ? "-sample 50%" : "-flip -sample 50% -flip";
    compare(source, DIB_ZOOMOUT(source, 2, 2), operations, "reduced " + std::to_string(bits) + " bits by 2");
    GlobalFree(source);
  }
}

TEST_F(DibAgainstImageMagick, TheHalfTurnIsARotationBy180Degrees) {
  for (WORD bits : kDepths) {
    for (LONG width : {LONG{13}, LONG{16}}) {
      const HGLOBAL source = pnv::test::make_asymmetric(width, 7, bits);
      const WORD row = static_cast<WORD>(pnv::test::stride_of(width, bits));
      compare(source, DIB_FLIPBITS(source, static_cast<WORD>(width), 7, row, bits), "-rotate 180",
              "turned " + std::to_string(bits) + " bits " + std::to_string(width) + " wide");
      GlobalFree(source);
    }
  }
}

TEST_F(DibAgainstImageMagick, TheColourTableOfAnEightBitFile) {
  const HGLOBAL dib = pnv::test::make_asymmetric(13, 7, 8);
  save(dib, "table.bmp");
  GlobalFree(dib);
  WORD result = 0;
  const HGLOBAL loaded = load("C:\\TABLE.BMP", 1, &result);
  ASSERT_EQ(result, 1);
  const HPALETTE palette = DIB_GETPALETTE(loaded);
  std::vector<PALETTEENTRY> ours(256);
  ASSERT_EQ(GetPaletteEntries(palette, 0, 256, ours.data()), 256u);
  DeleteObject(palette);
  GlobalFree(loaded);

  const pnv::test::CommandResult verbose = run_command("identify -verbose " + quoted(host("table.bmp")));
  ASSERT_EQ(verbose.status, 0);
  const std::regex entry(R"(^\s+(\d+): \(\s*(\d+),\s*(\d+),\s*(\d+)\))");
  std::istringstream lines(verbose.out);
  std::string line;
  int seen = 0;
  bool in_colormap = false;
  while (std::getline(lines, line)) {
    if (line.find("Colormap:") != std::string::npos) {
      in_colormap = true;
      continue;
    }
    std::smatch m;
    if (!in_colormap || !std::regex_search(line, m, entry)) {
      if (in_colormap && seen > 0) break;
      continue;
    }
    const int i = std::stoi(m[1]);
    ASSERT_LT(i, 256);
    EXPECT_TRUE(ours[i].peRed == std::stoi(m[2]) && ours[i].peGreen == std::stoi(m[3]) &&
                ours[i].peBlue == std::stoi(m[4]))
        << "entry " << i << ": ImageMagick reads " << line;
    ++seen;
  }
  EXPECT_EQ(seen, 256) << "ImageMagick lists every entry of the table";
}

}  // namespace
