// The gallery: one picture per style of the table, named by number and
// name, and a contact sheet with a labelled tile for each.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "contact_sheet.h"
#include "gallery.h"
#include "leak_check.h"
#include "test_output.h"
#include "tiny_font.h"

namespace pnv::tool {
namespace {

class Gallery : public pnv::test::LeakCheckedTest {};

TEST_F(Gallery, WritesOnePicturePerStyleAndAContactSheet) {
  const auto dir = pnv::test::test_output_dir("pnvtxr") / "gallery";
  std::filesystem::remove_all(dir);
  std::ostringstream out, err;
  ASSERT_EQ(run_gallery(dir, out, err), 0) << err.str();

  std::set<std::string> expected{"contact_sheet.png"};
  for (const auto& style : pnv::texture::txr_style_catalog()) expected.insert(gallery_file_name(style));
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);

  for (const auto& style : pnv::texture::txr_style_catalog()) {
    const auto picture = pnv::image_io::read_png(dir / gallery_file_name(style));
    ASSERT_TRUE(picture) << style.number;
    EXPECT_EQ(picture->width, 192u);
    EXPECT_EQ(picture->height, 144u);
  }
  const auto sheet = pnv::image_io::read_png(dir / "contact_sheet.png");
  ASSERT_TRUE(sheet);
  const size_t n = pnv::texture::txr_style_catalog().size();
  const size_t columns = std::min<size_t>(n, 8);
  EXPECT_EQ(sheet->width, 8 + columns * 200);
  EXPECT_EQ(sheet->height, 8 + (n + columns - 1) / columns * (144 + 41 + 8));
}

TEST_F(Gallery, FileNamesAreNumberAndNameAndStayInsideTheFolder) {
  struct Case {
    pnv::texture::TxrStyleInfo style;
    const char* file;
  };
  const Case cases[] = {
      /* 0 */ {{13, "clouds", "", {}}, "013_clouds.png"},
      /* 1 */ {{16384, "brightness", "", {}}, "16384_brightness.png"},
      /* 2 */ {{5, "four-corner2", "", {}}, "005_four-corner2.png"},
      /* 3 */ {{7, "../Up Here", "", {}}, "007_---up-here.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(gallery_file_name(c.style), c.file);
}

TEST_F(Gallery, TheFontHasEveryCharacterOfTheLabels) {
  for (const auto& style : pnv::texture::txr_style_catalog()) {
    const std::string label = std::to_string(style.number) + " " + style.name;
    for (char c : label) EXPECT_TRUE(has_glyph(c)) << "'" << c << "' in " << label;
  }
}

TEST_F(Gallery, ContactSheetPlacesTilesInOrderWithLabelsBeneath) {
  // Three flat tiles in distinct colours, one failed; each label is inked in
  // the strip under its own tile and nowhere over a picture.
  std::vector<SheetTile> tiles;
  const Rgb colours[] = {{200, 10, 10}, {10, 200, 10}, {10, 10, 200}};
  for (int i = 0; i < 3; ++i) {
    pnv::image_io::DibImage image(30, 20);
    image.fill_rgb(colours[i].red, colours[i].green, colours[i].blue);
    tiles.push_back({std::to_string(i), image});
  }
  tiles.push_back({"9 x", std::nullopt});
  const auto sheet = make_contact_sheet(tiles, 30, 20);
  ASSERT_EQ(sheet.width(), 8u + 4 * 38);
  ASSERT_EQ(sheet.height(), 8u + 20 + 41 + 8);
  for (uint32_t i = 0; i < 3; ++i) {
    const uint8_t* p = sheet.pixel(8 + 38 * i + 29, 8 + 19);  // bottom-right pixel of tile i
    EXPECT_EQ(p[2], colours[i].red) << i;
    EXPECT_EQ(p[1], colours[i].green) << i;
    EXPECT_EQ(p[0], colours[i].blue) << i;
    int ink = 0;
    for (uint32_t y = 8 + 20; y < 8 + 20 + 41; ++y)
      for (uint32_t x = 8 + 38 * i; x < 8 + 38 * i + 30; ++x) ink += sheet.pixel(x, y)[0] > 200;
    EXPECT_GT(ink, 10) << "label of tile " << i;
  }
}

TEST_F(Gallery, LongLabelsBreakAfterAHyphenOntoASecondLine) {
  auto ink_in_rows = [](const pnv::image_io::DibImage& sheet, uint32_t first, uint32_t last) {
    int ink = 0;
    for (uint32_t y = first; y < last; ++y)
      for (uint32_t x = 0; x < sheet.width(); ++x) ink += sheet.pixel(x, y)[0] > 200;
    return ink;
  };
  const uint32_t label_top = 8 + 20;
  const uint32_t second_line = label_top + 3 + 14 + 3;  // below the first line at twice the font size
  struct Case {
    const char* label;
    bool two_lines;
  };
  const Case cases[] = {{"12 abcd", false}, {"12 abcd-efgh", true}, {"12 abcdefghijkl", false}};
  for (const Case& c : cases) {
    const SheetTile tile{c.label, pnv::image_io::DibImage(100, 20)};
    const auto sheet = make_contact_sheet(std::span(&tile, 1), 100, 20);
    EXPECT_GT(ink_in_rows(sheet, label_top, second_line), 0) << c.label;
    EXPECT_EQ(ink_in_rows(sheet, second_line, sheet.height()) > 0, c.two_lines) << c.label;
  }
}

}  // namespace
}  // namespace pnv::tool
