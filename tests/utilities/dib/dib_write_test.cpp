// Writing DIBs to files: the file header, whole files read back unchanged,
// header-only files, and writes that cannot be made.
#include <cstring>
#include <string>

#include "dib_test_support.h"

namespace {

using pnv::test::block_bytes;
using pnv::test::bmp_file;
using pnv::test::info_header;
using pnv::test::pattern_bytes;

class DibWrite : public pnv::test::DibFileTest {
 protected:
  // A new DIB whose table and pixels hold a pattern.
  static HGLOBAL patterned_dib(LONG width, LONG height, INT16 bits) {
    const HGLOBAL dib = DIB_CREATEDIB(width, height, bits);
    auto* data = static_cast<char*>(GlobalLock(dib));
    const std::string fill = pattern_bytes(GlobalSize(dib) - 40, 11);
    std::memcpy(data + 40, fill.data(), fill.size());
    GlobalUnlock(dib);
    return dib;
  }
  WORD save_to(const char* dos_path, HGLOBAL dib, WORD (*save)(HFILE, HGLOBAL)) {
    const HFILE file = _lcreat(dos_path, 0);
    EXPECT_NE(file, HFILE_ERROR);
    const WORD result = save(file, dib);
    _lclose(file);
    return result;
  }
};

BITMAPFILEHEADER file_header_in(const std::string& bytes) {
  BITMAPFILEHEADER header{};
  std::memcpy(&header, bytes.data(), sizeof header);
  return header;
}

TEST_F(DibWrite, TheFileHeaderCountsHeaderTableAndPixels) {
  const HGLOBAL dib = DIB_CREATEDIB(100, 100, 8);
  BITMAPFILEHEADER header;
  std::memset(&header, 0x55, sizeof header);
  ASSERT_EQ(DIB_GETFILEHEADER(&header, dib), 1);
  EXPECT_EQ(header.bfType, 19778);
  EXPECT_EQ(header.bfReserved1, 0);
  EXPECT_EQ(header.bfReserved2, 0);
  EXPECT_EQ(DWORD{header.bfOffBits}, 14u + 40 + 1024);
  EXPECT_EQ(DWORD{header.bfSize}, 1078u + 10000);

  PnvFaultArm(PNV_FAULT_LOCK, 1, FALSE);
  EXPECT_EQ(DIB_GETFILEHEADER(&header, dib), 0) << "a block that cannot be locked";
  PnvFaultDisarm();
  GlobalFree(dib);
}

TEST_F(DibWrite, HeaderSaveWritesOnlyTheHeadersAndTable) {
  const HGLOBAL dib = patterned_dib(100, 100, 8);
  ASSERT_EQ(save_to("C:\\HEAD.BMP", dib, DIB_HEADERSAVE), 1);
  const std::string bytes = host_bytes("c/HEAD.BMP");
  ASSERT_EQ(bytes.size(), 14u + 40 + 1024);
  EXPECT_EQ(DWORD{file_header_in(bytes).bfSize}, 1078u + 10000) << "still counts the pixels";
  const std::vector<BYTE> block = block_bytes(dib);
  EXPECT_EQ(bytes.substr(14), std::string(block.begin(), block.begin() + 1064));
  GlobalFree(dib);
}

// Each DIB goes to a file and back; the block must come back byte for byte,
// and the file must be exactly the file header and the block.
TEST_F(DibWrite, SavedFilesLoadBackUnchanged) {
  struct Case {
    LONG width, height;
    INT16 bits;
  };
  const Case cases[] = {
      /* 0 */ {13, 7, 1},
      /* 1 */ {13, 7, 4},
      /* 2 */ {13, 7, 8},
      /* 3 */ {517, 131, 8},  // 68644 pixel bytes: several pieces and a short last one
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const HGLOBAL dib = patterned_dib(cases[i].width, cases[i].height, cases[i].bits);
    ASSERT_EQ(save_to("C:\\OUT.BMP", dib, DIB_SAVE), 1) << i;
    const std::vector<BYTE> block = block_bytes(dib);
    const std::string file = host_bytes("c/OUT.BMP");
    ASSERT_EQ(file.size(), 14 + block.size()) << i;
    EXPECT_EQ(file.substr(14), std::string(block.begin(), block.end())) << i;
    BITMAPFILEHEADER expected_header;
    DIB_GETFILEHEADER(&expected_header, dib);
    EXPECT_EQ(std::memcmp(file.data(), &expected_header, 14), 0) << i;

    WORD result = 0;
    const HGLOBAL back = load("C:\\OUT.BMP", 1, &result);
    ASSERT_EQ(result, 1) << i;
    // Reading fills in the colour count the new DIB left 0.
    BITMAPINFOHEADER info = pnv::test::header_of(dib);
    info.biClrUsed = DIB_NUMCOLORS(&info);
    std::vector<BYTE> expected = block;
    std::memcpy(expected.data(), &info, sizeof info);
    EXPECT_EQ(block_bytes(back), expected) << i;
    GlobalFree(back);
    GlobalFree(dib);
  }
}

TEST_F(DibWrite, ATwentyFourBitFileIsWrittenBackAsItWasRead) {
  const std::string original = bmp_file(info_header({5, 3, 24, 48}), "", pattern_bytes(48, 8));
  WORD result = 0;
  const HGLOBAL dib = load_bytes(original, 1, &result);
  ASSERT_EQ(result, 1);
  ASSERT_EQ(save_to("C:\\AGAIN.BMP", dib, DIB_SAVE), 1);
  EXPECT_EQ(host_bytes("c/AGAIN.BMP"), original);
  GlobalFree(dib);
}

TEST_F(DibWrite, WritesThatCannotBeMadeAnswerZero) {
  const HGLOBAL dib = patterned_dib(13, 7, 4);
  put("c/readonly.bmp", "");
  for (auto save : {DIB_SAVE, DIB_HEADERSAVE}) {
    const HFILE read_only = _lopen("C:\\READONLY.BMP", READ);
    EXPECT_EQ(save(read_only, dib), 0) << "a handle open for reading";
    _lclose(read_only);
    EXPECT_EQ(save(HFILE_ERROR, dib), 0);
    EXPECT_EQ(save_to("C:\\NONE.BMP", 0, save), 0) << "no block";
    PnvFaultArm(PNV_FAULT_LOCK, 1, FALSE);
    EXPECT_EQ(save_to("C:\\LOCK.BMP", dib, save), 0) << "a block that cannot be locked";
    PnvFaultDisarm();
    EXPECT_EQ(host_bytes("c/LOCK.BMP"), "") << "nothing written";
  }

  // A header that claims more pixels than the block holds is not written
  // from beyond the block.
  auto* info = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  info->biSizeImage += 1;
  GlobalUnlock(dib);
  EXPECT_EQ(save_to("C:\\LONG.BMP", dib, DIB_SAVE), 0);
  EXPECT_EQ(host_bytes("c/LONG.BMP"), "");
  EXPECT_EQ(save_to("C:\\LONG.BMP", dib, DIB_HEADERSAVE), 1) << "the header and table are all there";
  GlobalFree(dib);
}

}  // namespace
