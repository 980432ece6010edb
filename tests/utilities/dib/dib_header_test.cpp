// Colour counts, table sizes, empty DIBs and the header queries.
#include <cstring>
#include <string>

#include "dib_test_support.h"

namespace {

using pnv::test::block_bytes;
using pnv::test::header_of;
using pnv::test::info_header;

class DibHeader : public pnv::test::LeakCheckedTest {};

struct CoreBytes {
  DWORD size = 12;
  WORD width, height, planes, bits;
};

TEST_F(DibHeader, ColourCountAndTableSizeOfCoreAndInformationHeaders) {
  struct Case {
    bool core;
    WORD bits;
    DWORD colours_used;
    WORD want_colours, want_bytes;
  };
  const Case cases[] = {
      /* 0 */ {false, 1, 0, 2, 8},
      /* 1 */ {false, 4, 0, 16, 64},
      /* 2 */ {false, 8, 0, 256, 1024},
      /* 3 */ {false, 24, 0, 0, 0},
      /* 4 */ {false, 16, 0, 0, 0},
      /* 5 */ {false, 8, 7, 7, 28},           // biClrUsed wins
      /* 6 */ {false, 24, 3, 3, 12},          // even for 24 bits
      /* 7 */ {false, 8, 0x10003, 3, 12},     // answers are 16-bit
      /* 8 */ {false, 8, 0x4001, 0x4001, 4},  // and so is the table size
      /* 9 */ {true, 1, 0, 2, 6},
      /* 10 */ {true, 4, 0, 16, 48},
      /* 11 */ {true, 8, 0, 256, 768},
      /* 12 */ {true, 24, 0, 0, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    BITMAPINFOHEADER info = info_header({5, 5, c.bits, 0, c.colours_used});
    if (c.core) {
      const CoreBytes core{12, 5, 5, 1, c.bits};
      std::memset(&info, 0x77, sizeof info);  // what follows a core header is not looked at
      std::memcpy(&info, &core, sizeof core);
    }
    EXPECT_EQ(DIB_NUMCOLORS(&info), c.want_colours) << i;
    EXPECT_EQ(DIB_PALSIZE(&info), c.want_bytes) << i;
  }
}

TEST_F(DibHeader, CreatedDibsHaveOneFourOrEightBitsAndZeroContents) {
  struct Case {
    INT16 bits;
    WORD want_bits;
  };
  const Case cases[] = {
      /* 0 */ {-3, 4}, /* 1 */ {0, 4}, /* 2 */ {1, 1}, /* 3 */ {2, 4}, /* 4 */ {3, 4},   /* 5 */ {4, 4},
      /* 6 */ {5, 4},  /* 7 */ {7, 4}, /* 8 */ {8, 8}, /* 9 */ {9, 8}, /* 10 */ {24, 8}, /* 11 */ {32767, 8},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const HGLOBAL dib = DIB_CREATEDIB(13, 7, cases[i].bits);
    ASSERT_NE(dib, 0) << i;
    const WORD bits = cases[i].want_bits;
    const DWORD row = bits == 1 ? 4 : bits == 4 ? 8 : 16;
    const DWORD table = 4u << bits;
    const BITMAPINFOHEADER info = header_of(dib);
    EXPECT_EQ(info.biSize, 40u) << i;
    EXPECT_EQ(info.biWidth, 13) << i;
    EXPECT_EQ(info.biHeight, 7) << i;
    EXPECT_EQ(info.biPlanes, 1) << i;
    EXPECT_EQ(info.biBitCount, bits) << i;
    EXPECT_EQ(info.biSizeImage, row * 7) << i;
    EXPECT_EQ(info.biClrUsed, 0u) << i;
    EXPECT_EQ(info.biCompression | info.biXPelsPerMeter | info.biYPelsPerMeter | info.biClrImportant, 0u) << i;
    const std::vector<BYTE> bytes = block_bytes(dib);
    ASSERT_EQ(bytes.size(), 40 + table + row * 7) << i;
    EXPECT_EQ(std::string(bytes.begin() + 40, bytes.end()), std::string(bytes.size() - 40, '\0'))
        << i << ": a black table and zero pixels";
    EXPECT_EQ(DIB_ISDIBVALID(dib), 1) << i;
    GlobalFree(dib);
  }
}

TEST_F(DibHeader, CreatingRefusesSizesThatCannotBeHeld) {
  struct Case {
    LONG width, height;
    INT16 bits;
  };
  const Case cases[] = {
      /* 0 */ {0x7FFFFFFF, 1, 8},     // width times bits overflows
      /* 1 */ {0x10000000, 1, 8},     // exactly 2^31 bits
      /* 2 */ {0x10000, 0x10000, 8},  // 4 GB of pixels
      /* 3 */ {4, 1073741574, 8},     // 40 + 1024 + 2^32 - 1000 would wrap to 64 bytes
      /* 4 */ {-8, 8, 8},
      /* 5 */ {8, -8, 8},
      /* 6 */ {-8, -8, 8},  // two negatives must not make a size
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(DIB_CREATEDIB(cases[i].width, cases[i].height, cases[i].bits), 0) << i;
  }
  const HGLOBAL empty = DIB_CREATEDIB(0, 0, 1);
  ASSERT_NE(empty, 0) << "an empty DIB is still a DIB";
  EXPECT_EQ(GlobalSize(empty), 48u);
  EXPECT_EQ(DIB_ISDIBVALID(empty), 0) << "but not a valid one";
  GlobalFree(empty);
}

TEST_F(DibHeader, CreatingFailsCleanlyWhenMemoryFails) {
  for (unsigned kind : {unsigned{PNV_FAULT_ALLOC}, unsigned{PNV_FAULT_LOCK}}) {
    PnvFaultArm(kind, 1, FALSE);
    EXPECT_EQ(DIB_CREATEDIB(13, 7, 8), 0) << kind;
    PnvFaultDisarm();
  }
}

TEST_F(DibHeader, InfoAndValidityReadOnlyWhatTheBlockHolds) {
  const HGLOBAL dib = DIB_CREATEDIB(13, 7, 4);
  BITMAPINFOHEADER info{};
  ASSERT_EQ(DIB_DIBINFO(dib, &info), 1);
  EXPECT_EQ(std::memcmp(&info, block_bytes(dib).data(), sizeof info), 0);

  struct Case {
    const char* what;
    DWORD block_bytes;
    BITMAPINFOHEADER header;
    WORD want_valid;
  };
  const Case cases[] = {
      /* 0 */ {"valid", 40, info_header({3, 2, 8}), 1},
      /* 1 */ {"negative sizes are non-zero", 40, info_header({-3, -2, 8}), 1},
      /* 2 */ {"zero width", 40, info_header({0, 2, 8}), 0},
      /* 3 */ {"zero height", 40, info_header({3, 0, 8}), 0},
      /* 4 */ {"core header size", 40, info_header({3, 2, 8, 0, 0, 12}), 0},
      /* 5 */ {"block shorter than a header", 39, info_header({3, 2, 8}), 0},
  };
  for (const Case& c : cases) {
    const HGLOBAL block = GlobalAlloc(GHND, c.block_bytes);
    void* data = GlobalLock(block);
    std::memcpy(data, &c.header, c.block_bytes);
    GlobalUnlock(block);
    EXPECT_EQ(DIB_ISDIBVALID(block), c.want_valid) << c.what;
    BITMAPINFOHEADER out{};
    EXPECT_EQ(DIB_DIBINFO(block, &out), c.block_bytes >= 40 ? 1 : 0) << c.what;
    GlobalFree(block);
  }
  EXPECT_EQ(DIB_ISDIBVALID(0), 0);
  EXPECT_EQ(DIB_DIBINFO(0, &info), 0);
  PnvFaultArm(PNV_FAULT_LOCK, 1, TRUE);
  EXPECT_EQ(DIB_ISDIBVALID(dib), 0) << "a block that cannot be locked";
  EXPECT_EQ(DIB_DIBINFO(dib, &info), 0);
  PnvFaultDisarm();
  GlobalFree(dib);
}

TEST_F(DibHeader, ACoreHeaderBecomesAnInformationHeaderInPlace) {
  BYTE buffer[48];
  std::memset(buffer, 0xAA, sizeof buffer);
  const CoreBytes core{12, 0xFFFE, 300, 1, 8};  // a width of -2 as the word reads signed
  std::memcpy(buffer, &core, sizeof core);
  ASSERT_EQ(DIB_BMPCORDTOBMPINFO(buffer), 1);
  BITMAPINFOHEADER info;
  std::memcpy(&info, buffer, sizeof info);
  EXPECT_EQ(info.biSize, 40u);
  EXPECT_EQ(info.biWidth, -2);
  EXPECT_EQ(info.biHeight, 300);
  EXPECT_EQ(info.biPlanes, 1);
  EXPECT_EQ(info.biBitCount, 8);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer) + 16, 24), std::string(24, '\0'));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer) + 40, 8), std::string(8, '\xAA')) << "past the header";
  EXPECT_EQ(DIB_NUMCOLORS(buffer), 256) << "now read as an information header";
}

}  // namespace
