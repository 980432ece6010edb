// Damaged and hostile bitmap files. What can be held loads, with whatever
// the file does not supply left zero; a size that does not fit 32 bits, a
// table that does not fit its 16-bit size, or a negative size to compute
// fails with 0 and leaves nothing allocated.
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
      /* 8 */ {"colour count past the bit count, short file", {2, 2, 1, 0, 300}, 100, 1, 40 + 1200 + 8},
      /* 9 */ {"largest table that fits 16 bits", {1, 1, 8, 4, 16383}, 100, 1, 40 + 65532 + 4},
      /* 10 */ {"negative height with a given size", {8, -2, 8, 16}, 1024 + 16, 1, 40 + 1024 + 16},
      /* 11 */ {"a megabyte promised, a few bytes there", {1024, 1024, 8}, 1030, 1, 40 + 1024 + 1048576},
      /* 12 */ {"no bit count at all", {5, 3, 0}, 0, 1, 40},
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

TEST_F(DibDamagedFile, FilesCutShortAnywhereNeverReadOrWriteOutsideTheirBlocks) {
  // Every prefix of a small 8-bit file: each either loads into a block of
  // the size its header says, with the bytes past the cut zero, or fails.
  const std::string whole = bmp_file(info_header({6, 5, 8, 0, 20}), pattern_bytes(80, 1), pattern_bytes(40, 2));
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    WORD result = 2;
    const HGLOBAL dib = load_bytes(whole.substr(0, cut), 1, &result);
    // Until one byte of the information header is there, there is no
    // header to read; from then on the missing bytes read as zero, and the
    // first byte alone makes the header size 40.
    if (cut <= 14) {
      EXPECT_EQ(result, 0) << cut;
      EXPECT_EQ(dib, 0) << cut;
      continue;
    }
    ASSERT_EQ(result, 1) << cut;
    const std::vector<BYTE> bytes = pnv::test::block_bytes(dib);
    const BITMAPINFOHEADER info = pnv::test::header_of(dib);
    EXPECT_EQ(bytes.size(), 40 + DIB_PALSIZE(&info) + info.biSizeImage) << cut;
    const size_t supplied = cut - 14;
    const std::string expected = whole.substr(14, std::min(supplied, bytes.size()));
    if (supplied >= 40) {
      EXPECT_EQ(std::string(bytes.begin() + 40, bytes.begin() + static_cast<long>(expected.size())),
                expected.substr(40))
          << cut;
      EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(expected.size()), bytes.end()),
                std::string(bytes.size() - expected.size(), '\0'))
          << cut;
    }
    GlobalFree(dib);
  }
}

}  // namespace
