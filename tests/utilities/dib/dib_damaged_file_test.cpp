// Damaged and hostile bitmap files. A file loads only when it holds the
// colour table and pixels its header claims, and the claimed pixels fit the
// rows the header describes; a size that does not fit 32 bits, a table
// that does not fit its 16-bit size, a negative size to compute, or a claim
// the file or the rows cannot back fails with 0 before anything is
// allocated.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "dib_test_support.h"

namespace {

using pnv::test::bmp_file;
using pnv::test::info_header;
using pnv::test::InfoFields;
using pnv::test::pattern_bytes;

class DibDamagedFile : public pnv::test::DibFileTest {};

TEST_F(DibDamagedFile, SizesAndCountsFromHostileHeaders) {
  struct Case {
    const char* what;
    InfoFields fields;
    size_t file_bytes;  // table and pixel bytes the file actually has
    WORD want_result;
    DWORD want_block;  // block size when loaded
  };
  const Case cases[] = {
      /* 0 */ {"image size wraps the block past 32 bits", {3, 3, 24, 0xFFFFFFE0}, 64, 0, 0},
      /* 1 */ {"image size at the 32-bit limit", {3, 3, 24, 0xFFFFFFFF}, 64, 0, 0},
      /* 2 */ {"width times bits overflows", {0x7FFFFFFF, 1, 24}, 64, 0, 0},
      /* 3 */ {"row times height overflows", {0x10000, 0x10000, 24}, 64, 0, 0},
      /* 4 */ {"negative height to compute", {8, -1, 8}, 1024, 0, 0},
      /* 5 */ {"negative width to compute", {-8, 4, 8}, 1024, 0, 0},
      /* 6 */ {"colour count whose table wraps 16 bits", {1, 1, 8, 4, 0x4000}, 4096, 0, 0},
      /* 7 */ {"colour count past 32 bits of table", {1, 1, 8, 4, 0xFFFFFFFF}, 4096, 0, 0},
      /* 8 */ {"colour count past the bit count", {2, 2, 1, 0, 300}, 1200 + 8, 1, 40 + 1200 + 8},
      /* 9 */ {"the same, the file too short for the table", {2, 2, 1, 0, 300}, 1199 + 8, 0, 0},
      /* 10 */ {"largest table that fits 16 bits", {1, 1, 8, 4, 16383}, 65532 + 4, 1, 40 + 65532 + 4},
      /* 11 */ {"negative height with a given size", {8, -2, 8, 16}, 1024 + 16, 1, 40 + 1024 + 16},
      /* 12 */ {"a megabyte promised, a few bytes there", {1024, 1024, 8}, 1030, 0, 0},
      /* 13 */ {"no bit count at all", {5, 3, 0}, 0, 1, 40},
      /* 14 */ {"one pixel byte short", {3, 3, 24}, 35, 0, 0},
      /* 15 */ {"the rows and a tail", {3, 3, 24}, 40, 1, 40 + 36},
      /* 16 */ {"a size past what the rows take, all there", {3, 3, 24, 37}, 37, 0, 0},
      /* 17 */ {"a size short of the rows is kept", {3, 3, 24, 20}, 20, 1, 40 + 20},
  };
  for (const Case& c : cases) {
    const std::string file = bmp_file(info_header(c.fields), pattern_bytes(c.file_bytes), "");
    WORD result = 2;
    const HGLOBAL dib = load_bytes(file, 1, &result);
    EXPECT_EQ(result, c.want_result) << c.what;
    if (c.want_result == 0) {
      EXPECT_EQ(dib, 0) << c.what;
      continue;
    }
    EXPECT_EQ(GlobalSize(dib), c.want_block) << c.what;
    const std::vector<BYTE> bytes = pnv::test::block_bytes(dib);
    const size_t supplied = std::min(bytes.size(), 40 + c.file_bytes);
    EXPECT_EQ(std::string(bytes.begin() + 40, bytes.begin() + supplied), pattern_bytes(supplied - 40)) << c.what;
    EXPECT_EQ(std::string(bytes.begin() + supplied, bytes.end()), std::string(bytes.size() - supplied, '\0'))
        << c.what << ": the rest is zero";
    GlobalFree(dib);
  }
}

TEST_F(DibDamagedFile, FilesCutShortAnywhereLoadOnlyWhatTheyHold) {
  // Every prefix of a small 8-bit file: the whole file loads; a prefix
  // either loads a header whose claims its bytes cover (the missing header
  // bytes read as zero, so the first one alone makes a header of 40 bytes
  // that claims nothing) or is refused.
  const std::string whole = bmp_file(info_header({6, 5, 8, 0, 20}), pattern_bytes(80, 1), pattern_bytes(40, 2));
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    WORD result = 2;
    const HGLOBAL dib = load_bytes(whole.substr(0, cut), 1, &result);
    if (cut == whole.size()) {
      EXPECT_EQ(result, 1) << "the whole file";
    }
    if (cut <= 14) {
      EXPECT_EQ(result, 0) << cut << ": no information header";
    }
    if (result == 0) {
      EXPECT_EQ(dib, 0) << cut;
      continue;
    }
    ASSERT_EQ(result, 1) << cut;
    const std::vector<BYTE> bytes = pnv::test::block_bytes(dib);
    const BITMAPINFOHEADER info = pnv::test::header_of(dib);
    const size_t claims = DIB_PALSIZE(&info) + info.biSizeImage;
    EXPECT_EQ(bytes.size(), 40 + claims) << cut;
    ASSERT_LE(54 + claims, std::max<size_t>(cut, 54)) << cut << ": every claimed byte came from the file";
    EXPECT_EQ(std::string(bytes.begin() + 40, bytes.end()), whole.substr(54, claims)) << cut;
    GlobalFree(dib);
  }
}

// The files that showed the fault: each claims gigabytes in a few bytes.
TEST_F(DibDamagedFile, HostileFixturesAreRefusedBeforeAnythingIsAllocated) {
  const char* const fixtures[] = {"size_image_4g.bmp", "huge_8bit.bmp", "table_64k.bmp", "size_past_rows.bmp",
                                  "rle8_past_runs.bmp"};
  for (const char* name : fixtures) {
    std::ifstream in(std::string(PNV_DIB_HOSTILE_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    for (WORD flag : {WORD{0}, WORD{1}}) {
      WORD result = 2;
      PnvFaultArm(PNV_FAULT_GLOBAL, 0xFFFFFFFFu, FALSE);
      const HGLOBAL dib = load_bytes(bytes, flag, &result);
      const DWORD allocations = PnvFaultCount(PNV_FAULT_ALLOC | PNV_FAULT_RESIZE);
      PnvFaultDisarm();
      EXPECT_EQ(result, 0) << name;
      EXPECT_EQ(dib, 0) << name;
      EXPECT_EQ(allocations, 0u) << name << ": refused before any block was asked for";
    }
  }
}

}  // namespace
