// The README's example programs run headless: the texture fill leaves the
// picture the engine is known to give for its words, the measurement dialog
// takes a width in range and refuses one out of range with the warning.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "example_runner.h"
#include "sha256.h"
#include "test_output.h"

namespace pnv::test {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// The checked-in hash of the pixel rows a style leaves, by its key in the
// texture engine's list ("style width height colour-entries seed").
std::string listed_style_hash(const std::string& key) {
  std::ifstream in(PNV_STYLE_HASHES);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

TEST(TextureFillExample, SavesTheCloudsOfStyle13Seed4242AsABitmapFile) {
  const fs::path root = test_output_dir("docs") / "texture_fill_root";
  const ExampleRun run = run_example("texture_fill", root);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const fs::path saved = root / "c" / "CLOUDS.BMP";
  EXPECT_EQ(run.output, "saved C:\\CLOUDS.BMP as " + saved.string() + "\n");

  const std::vector<uint8_t> file = read_bytes(saved);
  constexpr uint32_t kWidth = 200, kHeight = 77, kStride = 600, kOffset = 14 + 40;
  ASSERT_EQ(file.size(), kOffset + kStride * kHeight);
  EXPECT_EQ(le16(file, 0), 0x4D42) << "\"BM\"";
  EXPECT_EQ(le32(file, 2), file.size()) << "bfSize";
  EXPECT_EQ(le32(file, 10), kOffset) << "bfOffBits";
  EXPECT_EQ(le32(file, 14), 40u) << "biSize";
  EXPECT_EQ(le32(file, 18), kWidth);
  EXPECT_EQ(le32(file, 22), kHeight);
  EXPECT_EQ(le16(file, 28), 24) << "biBitCount";
  EXPECT_EQ(le32(file, 34), kStride * kHeight) << "biSizeImage";
  // The rows are the engine's: the texture tests hold every style to this list.
  const std::string expected = listed_style_hash("13 200 77 0 4242");
  ASSERT_FALSE(expected.empty()) << "style 13 at 200 x 77, seed 4242, is not in " << PNV_STYLE_HASHES;
  EXPECT_EQ(sha256_hex(file.data() + kOffset, kStride * kHeight), expected);
  fs::copy_file(saved, test_output_dir("docs") / "clouds.bmp", fs::copy_options::overwrite_existing);
}

// What the person types before each Enter, and what they read meanwhile.
struct Session {
  const char* name;
  const char* typed;  // texts separated by "|"; nullptr: nobody there
  std::string output;
  int exit_code;
};

const std::string kOutOfRange = "box \"Invalid Width\": Value must be between  0.00 and  10.00 inches.\n";

const Session kSessions[] = {
    {"with_a_unit", "2.5 in", "width 2500 thousandths of an inch\n", 0},
    {"enter_at_once", "", "width 1000 thousandths of an inch\n", 0},  // the width the dialog opened with
    {"too_wide_then_in_range", "12|9.5", kOutOfRange + "width 9500 thousandths of an inch\n", 0},
    {"unreadable_negative_then_fraction", "abc|-1|.5", kOutOfRange + kOutOfRange + "width 500 thousandths of an inch\n",
     0},
    {"too_wide_then_gone", "10.01", kOutOfRange + "cancelled\n", 2},
    {"nobody_there", nullptr, "cancelled\n", 2},
};

TEST(MeasureWidthExample, TakesAWidthInRangeAndRefusesOneOutOfRangeWithTheWarning) {
  for (const Session& s : kSessions) {
    std::map<std::string, std::string> environment;
    if (s.typed != nullptr) environment["PNV_TYPED"] = s.typed;
    const fs::path picture = test_output_dir("docs") / "measure_width.png";
    if (&s == kSessions) {
      fs::remove(picture);
      environment["PNV_SCREENSHOT"] = picture.string();  // for people to look at
    }
    const ExampleRun run =
        run_example("measure_width", test_output_dir("docs") / (std::string("measure_") + s.name), environment);
    EXPECT_EQ(run.exit_code, s.exit_code) << s.name;
    EXPECT_EQ(run.output, s.output) << s.name;
    if (&s == kSessions) {
      EXPECT_TRUE(fs::is_regular_file(picture));
    }
  }
}

}  // namespace
}  // namespace pnv::test
