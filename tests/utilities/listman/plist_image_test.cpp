#include "list_invariants.h"

namespace pnv::test {
namespace {

class PlistImageTest : public ListmanTest {
 protected:
  // An image as hosts store it: the 32-bit length, then the block.
  static Bytes image_of(const Bytes& block) {
    Bytes image(4, 0);
    const auto length = static_cast<DWORD>(block.size());
    for (int i = 0; i < 4; ++i) image[i] = static_cast<BYTE>(length >> (8 * i));
    image.insert(image.end(), block.begin(), block.end());
    return image;
  }
  static DWORD length_field(const Bytes& image) {
    return image[0] | image[1] << 8 | image[2] << 16 | static_cast<DWORD>(image[3]) << 24;
  }
};

TEST_F(PlistImageTest, RoundTripGivesAnEqualListTwoBytesLonger) {
  const HPLIST plist = PLIST_CTOR(PLIST_SPAOFFSET);
  PLIST_PUTPROP(plist, 40, "forty", 5);
  PLIST_PUTPROP(plist, 2, "two", 3);
  const Bytes block = block_bytes(plist);
  Bytes image(4 + block.size() + 3, 0xEE);
  auto* end = static_cast<BYTE*>(PLIST_COPYTOADDRESS(image.data(), plist));
  EXPECT_EQ(end, image.data() + 4 + block.size());
  EXPECT_EQ(length_field(image), block.size());
  EXPECT_EQ(Bytes(image.begin() + 4, image.begin() + 4 + block.size()), block);
  EXPECT_EQ(image.back(), 0xEE);  // nothing written past the image

  HPLIST rebuilt = 0;
  const auto* next = static_cast<const BYTE*>(PLIST_READFROMADDRESS(image.data(), &rebuilt));
  ASSERT_NE(rebuilt, 0u);
  EXPECT_EQ(next, image.data() + 4 + block.size());
  const Bytes rebuilt_block = block_bytes(rebuilt);
  ASSERT_EQ(rebuilt_block.size(), block.size() + 2);
  EXPECT_EQ(Bytes(rebuilt_block.begin(), rebuilt_block.end() - 2), block);
  char buffer[8] = {};
  EXPECT_EQ(PLIST_UGETPROP(rebuilt, 40, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "forty");

  // Copied again, the longer block shows in the length field; the next
  // change fits the block to the list again.
  Bytes again(4 + rebuilt_block.size());
  PLIST_COPYTOADDRESS(again.data(), rebuilt);
  EXPECT_EQ(length_field(again), block.size() + 2);
  PLIST_PUTPROP(rebuilt, 7, "7", 1);
  EXPECT_TRUE(compact_plist(rebuilt));
  EXPECT_TRUE(conditions().empty());
  PLIST_DTOR(rebuilt);
  PLIST_DTOR(plist);
}

TEST_F(PlistImageTest, ImagesWithReservedBytesAndEmptyLists) {
  for (const WORD spa_offset : {WORD{8}, WORD{13}}) {
    const HPLIST plist = PLIST_CTOR(spa_offset);
    Bytes image(4 + spa_offset + 2);
    PLIST_COPYTOADDRESS(image.data(), plist);
    HPLIST rebuilt = 0;
    EXPECT_NE(PLIST_READFROMADDRESS(image.data(), &rebuilt), nullptr) << spa_offset;
    EXPECT_EQ(PLIST_PUTPROP(rebuilt, 1, "x", 1), 0);
    EXPECT_TRUE(compact_plist(rebuilt));
    PLIST_DTOR(rebuilt);
    PLIST_DTOR(plist);
  }
}

TEST_F(PlistImageTest, OnlyTheLowWordOfTheLengthCounts) {
  const Bytes block{10, 0, 0, 0, 8, 0, 10, 0, 10, 0};
  Bytes image = image_of(block);
  image[2] = 1;  // 0x1000A
  HPLIST rebuilt = 0;
  EXPECT_EQ(PLIST_READFROMADDRESS(image.data(), &rebuilt), image.data() + 14);
  EXPECT_NE(rebuilt, 0u);
  PLIST_DTOR(rebuilt);
}

TEST_F(PlistImageTest, DamagedImagesAreRefused) {
  // 9 -> "nine", 3 -> "three": offsets at 8, ids at 14, values from 18 to
  // 27, and 4 bytes past the list that the image carries along.
  const Bytes sound{27, 0, 2,   0,   8,   0,   14,  0,   18,  0,   22,  0, 27, 0, 3, 0,
                    9,  0, 'n', 'i', 'n', 'e', 't', 'h', 'r', 'e', 'e', 0, 0,  0, 0};
  struct Case {
    size_t offset;  // where a word of the block is changed; SIZE_MAX: the image's length
    DWORD value;
  };
  const Case cases[] = {
      /* 0 */ {SIZE_MAX, 26},  // shorter than the list it holds
      /* 1 */ {SIZE_MAX, 7},   // not even a header
      /* 2 */ {SIZE_MAX, 0},
      /* 3 */ {0, 32},  // total length past the image
      /* 4 */ {0, 26},  // total length before the last value's end
      /* 5 */ {2, 3},
      /* 6 */ {2, 0x7FFF},  // arrays far past the image
      /* 7 */ {4, 6},       // offsets over the header
      /* 8 */ {4, 0xFFF0},
      /* 9 */ {6, 16},    // ids not right after the offsets
      /* 10 */ {8, 17},   // value 0 not right after the ids
      /* 11 */ {10, 28},  // value 0 ends past value 1
      /* 12 */ {12, 26},  // the end is not the total length
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    Bytes block = sound;
    DWORD length = static_cast<DWORD>(block.size());
    if (cases[k].offset == SIZE_MAX) {
      length = cases[k].value;
    } else {
      put_word(block, cases[k].offset, static_cast<WORD>(cases[k].value));
    }
    Bytes image = image_of(block);
    for (int i = 0; i < 4; ++i) image[i] = static_cast<BYTE>(length >> (8 * i));
    // Only the bytes the length covers are there: the rest would be outside.
    image.resize(4 + std::min<size_t>(length, block.size()));
    HPLIST rebuilt = 12345;
    EXPECT_EQ(PLIST_READFROMADDRESS(image.data(), &rebuilt), nullptr) << "case " << k;
    EXPECT_EQ(rebuilt, 0u) << "case " << k;
  }
  EXPECT_TRUE(conditions().empty());
  // The undamaged image reads.
  const Bytes image = image_of(sound);
  HPLIST rebuilt = 0;
  ASSERT_NE(PLIST_READFROMADDRESS(image.data(), &rebuilt), nullptr);
  EXPECT_EQ(PLIST_PROPSIZE(rebuilt, 3), 5);
  PLIST_DTOR(rebuilt);
}

TEST_F(PlistImageTest, MissingPointersAndFailures) {
  HPLIST rebuilt = 5;
  EXPECT_EQ(PLIST_READFROMADDRESS(nullptr, &rebuilt), nullptr);
  EXPECT_EQ(rebuilt, 0u);
  const Bytes image = image_of({10, 0, 0, 0, 8, 0, 10, 0, 10, 0});
  EXPECT_EQ(PLIST_READFROMADDRESS(image.data(), nullptr), nullptr);
  const HPLIST plist = PLIST_CTOR(PLIST_SPAOFFSET);
  EXPECT_EQ(PLIST_COPYTOADDRESS(nullptr, plist), nullptr);
  Bytes out(16, 0);
  EXPECT_EQ(PLIST_COPYTOADDRESS(out.data(), 0), nullptr);
  EXPECT_EQ(out, Bytes(16, 0));  // nothing written for a list that cannot be locked
  EXPECT_EQ(conditions(), (std::vector<int>{1001}));
  PLIST_DTOR(plist);
}

}  // namespace
}  // namespace pnv::test
