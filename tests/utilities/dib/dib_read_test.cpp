// Reading bitmap files into DIBs: header completion, colour tables, pixels
// in pieces, refused files, and what a failure leaves behind.
#include <string>

#include "dib_test_support.h"

namespace {

using pnv::test::bmp_file;
using pnv::test::header_of;
using pnv::test::info_header;
using pnv::test::pattern_bytes;

class DibRead : public pnv::test::DibFileTest {};

TEST_F(DibRead, LoadsHeaderTableAndPixelsOfAFourBitFile) {
  // 5 x 3 at 4 bits: rows of 4 bytes, a 16-entry table; bfOffBits is wrong
  // on purpose, since the pixels are taken from just after the table.
  const std::string table = pattern_bytes(64, 3);
  const std::string pixels = pattern_bytes(12, 9);
  WORD result = 0;
  const HGLOBAL dib = load_bytes(bmp_file(info_header({5, 3, 4}), table, pixels, 999), 1, &result);
  ASSERT_EQ(result, 1);
  const std::vector<BYTE> bytes = pnv::test::block_bytes(dib);
  ASSERT_EQ(bytes.size(), 40u + 64 + 12);
  const BITMAPINFOHEADER info = header_of(dib);
  EXPECT_EQ(info.biSizeImage, 12u) << "computed from the size rules";
  EXPECT_EQ(info.biClrUsed, 16u) << "filled in from the bit count";
  EXPECT_EQ(std::string(bytes.begin() + 40, bytes.begin() + 104), table);
  EXPECT_EQ(std::string(bytes.begin() + 104, bytes.end()), pixels);
  GlobalFree(dib);
}

TEST_F(DibRead, WithTheLowByteOfTheFlagClearOnlyTheHeaderAndTableAreRead) {
  const std::string table = pattern_bytes(8);
  const std::string file = bmp_file(info_header({9, 4, 1}), table, pattern_bytes(16, 1));
  for (WORD flag : {WORD{0}, WORD{0x0100}, WORD{0xFF00}}) {
    WORD result = 0;
    const HGLOBAL dib = load_bytes(file, flag, &result);
    ASSERT_EQ(result, 1) << flag;
    EXPECT_EQ(GlobalSize(dib), 40u + 8) << flag;
    EXPECT_EQ(header_of(dib).biSizeImage, 16u) << "says how large the pixels will be";
    GlobalFree(dib);
  }
}

TEST_F(DibRead, CompletesTheImageSizeAndColourCount) {
  struct Case {
    LONG width, height;
    WORD bits;
    DWORD size_image, colours_used;
    DWORD want_size_image, want_colours;
  };
  const Case cases[] = {
      /* 0 */ {3, 2, 24, 0, 0, 24, 0},    // rows of 12 bytes
      /* 1 */ {1, 5, 1, 0, 0, 20, 2},     // rows of 4 bytes
      /* 2 */ {7, 3, 8, 0, 0, 24, 256},   // biClrUsed 0 becomes 256
      /* 3 */ {7, 3, 8, 0, 5, 24, 5},     // a short table stays short
      /* 4 */ {7, 3, 8, 20, 0, 20, 256},  // a given size within the rows is kept
      /* 5 */ {33, 1, 1, 0, 0, 8, 2},     // 33 bits round up to 8 bytes
      /* 6 */ {0, 9, 8, 0, 0, 0, 256},    // nothing to read
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const DWORD table_bytes = c.want_colours * 4;
    const std::string file = bmp_file(info_header({c.width, c.height, c.bits, c.size_image, c.colours_used}),
                                      pattern_bytes(table_bytes), pattern_bytes(c.want_size_image, 5));
    put("c/test.bmp", file);
    const HFILE handle = _lopen("C:\\TEST.BMP", READ);
    BITMAPFILEHEADER file_header{};
    BITMAPINFOHEADER info{};
    HGLOBAL palette = 0;
    ASSERT_EQ(DIB_READBMPINFOFROMFILE(handle, 0, &file_header, &info, &palette), 1) << i;
    EXPECT_EQ(info.biSizeImage, c.want_size_image) << i;
    EXPECT_EQ(info.biClrUsed, c.want_colours) << i;
    EXPECT_EQ(GlobalSize(palette), table_bytes) << i;
    EXPECT_EQ(_llseek(handle, 0, 1), static_cast<LONG>(14 + 40 + table_bytes)) << i << ": just after the table";
    if (table_bytes != 0) {
      const std::vector<BYTE> colours = pnv::test::block_bytes(palette);
      EXPECT_EQ(std::string(colours.begin(), colours.end()), pattern_bytes(table_bytes)) << i;
    }
    GlobalFree(palette);
    _lclose(handle);
  }
}

TEST_F(DibRead, ATwentyFourBitFileHasNoTable) {
  const std::string pixels = pattern_bytes(3 * 12);
  WORD result = 0;
  const HGLOBAL dib = load_bytes(bmp_file(info_header({3, 3, 24}), "", pixels), 1, &result);
  ASSERT_EQ(result, 1);
  const std::vector<BYTE> bytes = pnv::test::block_bytes(dib);
  ASSERT_EQ(bytes.size(), 40u + 36);
  EXPECT_EQ(std::string(bytes.begin() + 40, bytes.end()), pixels);
  GlobalFree(dib);
}

TEST_F(DibRead, RefusesWhatIsNotAFortyByteHeaderFile) {
  std::string not_bm = bmp_file(info_header({4, 4, 8}), pattern_bytes(1024), pattern_bytes(16));
  not_bm[1] = 'A';
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      /* 0 */ {"empty file", ""},
      /* 1 */ {"file header only", bmp_file(info_header({}), "", "").substr(0, 14)},
      /* 2 */ {"BA instead of BM", not_bm},
      /* 3 */ {"core header", bmp_file(info_header({4, 4, 8, 0, 0, 12}), pattern_bytes(768), pattern_bytes(16))},
      /* 4 */ {"108-byte header", bmp_file(info_header({4, 4, 8, 0, 0, 108}), pattern_bytes(1092), "")},
      /* 5 */ {"124-byte header", bmp_file(info_header({4, 4, 8, 0, 0, 124}), pattern_bytes(1108), "")},
      /* 6 */ {"a single B", "B"},
  };
  for (const Case& c : cases) {
    WORD result = 1;
    const HGLOBAL dib = load_bytes(c.bytes, 1, &result);
    EXPECT_EQ(result, 0) << c.what;
    EXPECT_EQ(dib, 0) << c.what;
  }
  HGLOBAL dib = 0xBEEF;
  EXPECT_EQ(DIB_LOADFILE_BMP(HFILE_ERROR, &dib, 1), 0);
  EXPECT_EQ(dib, 0);
  BITMAPFILEHEADER file_header{};
  BITMAPINFOHEADER info{};
  HGLOBAL palette = 0;
  EXPECT_EQ(DIB_READBMPINFOFROMFILE(HFILE_ERROR, 0, &file_header, &info, &palette), 0);
  const HFILE closed = _lopen("C:\\TEST.BMP", READ);
  _lclose(closed);
  EXPECT_EQ(DIB_READBMPINFOFROMFILE(closed, 0, &file_header, &info, &palette), 0) << "a handle that is not open";
  EXPECT_EQ(palette, 0);
}

TEST_F(DibRead, AFileShorterThanItsClaimsIsRefusedButPixelsReadIntoABlockMayStopShort) {
  // 11 x 9 at 8 bits promises 108 bytes; the file stops after 50.
  const std::string pixels = pattern_bytes(50, 2);
  const std::string file = bmp_file(info_header({11, 9, 8}), pattern_bytes(1024), pixels);
  for (WORD flag : {WORD{0}, WORD{1}}) {
    WORD result = 2;
    EXPECT_EQ(load_bytes(file, flag, &result), 0) << flag;
    EXPECT_EQ(result, 0) << flag << ": the file cannot hold what its header claims";
  }
  // A caller's own block, read into from the same place: what the file does
  // not supply stays zero.
  const HGLOBAL dib = DIB_CREATEDIB(11, 9, 8);
  const HFILE handle = _lopen("C:\\TEST.BMP", READ);
  _llseek(handle, 14 + 40 + 1024, 0);
  EXPECT_EQ(DIB_READDIBBITS(dib, handle, 0), dib);
  _lclose(handle);
  const std::vector<BYTE> bytes = pnv::test::block_bytes(dib);
  ASSERT_EQ(bytes.size(), 40u + 1024 + 108);
  EXPECT_EQ(std::string(bytes.begin() + 1064, bytes.begin() + 1114), pixels);
  EXPECT_EQ(std::string(bytes.begin() + 1114, bytes.end()), std::string(58, '\0'));
  GlobalFree(dib);
}

TEST_F(DibRead, PixelsPastSixtyFourKilobytesArriveWhole) {
  // 301 x 233 at 8 bits: 304-byte rows, 70832 bytes, read in three pieces.
  const std::string pixels = pattern_bytes(304 * 233, 4);
  WORD result = 0;
  const HGLOBAL dib = load_bytes(bmp_file(info_header({301, 233, 8}), pattern_bytes(1024), pixels), 1, &result);
  ASSERT_EQ(result, 1);
  const std::vector<BYTE> bytes = pnv::test::block_bytes(dib);
  ASSERT_EQ(bytes.size(), 40u + 1024 + pixels.size());
  EXPECT_EQ(std::string(bytes.begin() + 1064, bytes.end()), pixels);
  GlobalFree(dib);
}

TEST_F(DibRead, ReadingPixelsNeedsABlockThatHoldsThem) {
  put("c/pixels.bin", pattern_bytes(64));
  const HFILE file = _lopen("C:\\PIXELS.BIN", READ);
  const HGLOBAL dib = DIB_CREATEDIB(8, 8, 8);  // 64 pixel bytes after 1064
  ASSERT_NE(dib, 0);
  EXPECT_EQ(DIB_READDIBBITS(dib, file, 0), dib);
  EXPECT_EQ(pnv::test::block_bytes(dib)[1064 + 63], static_cast<BYTE>(pattern_bytes(64)[63]));

  // A header that claims more pixels than the block has is not read into.
  auto* info = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  info->biSizeImage = 65;
  GlobalUnlock(dib);
  _llseek(file, 0, 0);
  EXPECT_EQ(DIB_READDIBBITS(dib, file, 0), 0);
  EXPECT_EQ(_llseek(file, 0, 1), 0) << "nothing was read";
  EXPECT_EQ(DIB_READDIBBITS(0, file, 0), 0) << "no block";
  GlobalFree(dib);
  _lclose(file);
}

// Every allocation, resize and lock a load makes, failed in turn: each time
// the answer is 0, the handle 0 and nothing is left allocated.
TEST_F(DibRead, EachFailedAllocationResizeOrLockFailsTheLoadCleanly) {
  const std::string file = bmp_file(info_header({5, 3, 4}), pattern_bytes(64), pattern_bytes(12));
  WORD result = 0;
  PnvFaultArm(PNV_FAULT_GLOBAL, 0, FALSE);
  HGLOBAL dib = load_bytes(file, 1, &result);
  const DWORD operations = PnvFaultCount(PNV_FAULT_GLOBAL);
  PnvFaultDisarm();
  ASSERT_EQ(result, 1);
  GlobalFree(dib);
  ASSERT_GE(operations, 5u) << "palette alloc and lock, block alloc, locks, resize";
  for (DWORD nth = 1; nth <= operations; ++nth) {
    for (BOOL persistent : {FALSE, TRUE}) {
      PnvFaultArm(PNV_FAULT_GLOBAL, nth, persistent);
      dib = load_bytes(file, 1, &result);
      PnvFaultDisarm();
      EXPECT_EQ(result, 0) << "operation " << nth << (persistent ? " onwards" : "");
      EXPECT_EQ(dib, 0) << nth;
    }
  }
}

}  // namespace
