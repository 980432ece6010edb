// Pictures written as BMP files and read back, and the keywords and notes
// the program keeps for them in its settings file.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host_dialog_fixture.h"
#include "host_dialogs.h"
#include "kernel_files.h"
#include "packed_dib.h"
#include "testsupport.h"

namespace pnv::test {
namespace {

// The folder is made by the fixture's SetUp; the file itself is absent until a test saves it.
constexpr const char* kPicture = "C:\\PNVHOST\\ROSE.BMP";

// The block of a packed DIB, as the program holds its pictures.
HGLOBAL global_copy(PackedDib& dib) {
  // The block is movable, so its bytes are reachable only between lock and unlock. The caller
  // frees it; 0 means there was no memory for it.
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(dib.size()));
  if (block == 0) return 0;
  std::memcpy(GlobalLock(block), dib.bytes().data(), dib.size());
  GlobalUnlock(block);
  return block;
}

// Copies the bytes out while the block is locked, since the pointer is not to be used after the
// unlock. The range from offset to offset plus count must lie within the block.
std::vector<uint8_t> pixels_of(HGLOBAL dib, size_t offset, size_t count) {
  const auto* bytes = static_cast<const uint8_t*>(GlobalLock(dib));
  std::vector<uint8_t> out(bytes + offset, bytes + offset + count);
  GlobalUnlock(dib);
  return out;
}

// Small, odd-sized, every pixel its own colour: a stride or a flipped row
// shows at once.
PackedDib odd_picture(int bits) {
  // Only the 8-bit picture has a colour table. Its 256 entries all differ: entry 10, for example,
  // is blue 10, green 245, red 5.
  std::vector<RGBQUAD> table;
  if (bits == 8)
    for (int i = 0; i < 256; ++i)
      table.push_back({static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i / 2), 0});
  // Five pixels do not fill whole groups of four bytes, so rows are padded: 15 bytes to 16 at 24
  // bits, 5 to 8 at 8 bits. Code that forgets the padding shifts the later rows.
  PackedDib dib(5, 3, bits, table);
  // Padding bytes are filled as well. Byte 2 of row 1 becomes 40 + 14 + 1 = 55, and the largest
  // value, 186 at byte 15 of row 2, still fits in a byte.
  for (int row = 0; row < 3; ++row)
    for (size_t i = 0; i < dib.stride(); ++i) dib.stored_row(row)[i] = static_cast<uint8_t>(row * 40 + i * 7 + 1);
  return dib;
}

using PictureFilesTest = HostDialogTest;

TEST_F(PictureFilesTest, ASavedPictureLoadsBackAsItWas) {
  // 24 bits covers a picture without a colour table, 8 bits one with a full table of 256 entries.
  for (int bits : {24, 8}) {
    SCOPED_TRACE(bits);
    PackedDib picture = odd_picture(bits);
    const HGLOBAL dib = global_copy(picture);
    ASSERT_NE(dib, 0);
    ASSERT_TRUE(host::save_picture_file(kPicture, dib));
    const HGLOBAL loaded = host::load_picture_file(kPicture);
    ASSERT_NE(loaded, 0);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(loaded));
    EXPECT_EQ(header->biWidth, 5);
    EXPECT_EQ(header->biHeight, 3);
    EXPECT_EQ(header->biBitCount, bits);
    EXPECT_EQ(header->biSizeImage, picture.pixel_bytes()) << "the size left open is worked out before saving";
    GlobalUnlock(loaded);
    // Taking off the rows and the table, at 4 bytes an entry, leaves the header's length. At 8
    // bits that is 1088 - 24 - 1024 = 40. The comparison starts behind the header because its
    // image size may differ between the block saved and the one loaded.
    const size_t start = picture.size() - picture.pixel_bytes() - 4 * (bits == 8 ? 256 : 0);
    EXPECT_EQ(pixels_of(loaded, start, picture.size() - start), pixels_of(dib, start, picture.size() - start))
        << "colour table and rows";
    const std::string file = dos_file_bytes(kPicture);
    EXPECT_EQ(file.substr(0, 2), "BM");
    // A BMP file is a 14-byte file header, which starts with the letters BM, followed by the
    // packed DIB unchanged.
    EXPECT_EQ(file.size(), 14 + picture.size());
    GlobalFree(loaded);
    GlobalFree(dib);
  }
}

TEST_F(PictureFilesTest, WhatCannotBeReadOrWrittenIsAFailure) {
  PackedDib picture = odd_picture(24);
  const HGLOBAL dib = global_copy(picture);
  // The folder in this name does not exist, so the file cannot be created; the next call has a
  // usable name but no picture.
  EXPECT_FALSE(host::save_picture_file("C:\\NOWHERE\\ROSE.BMP", dib));
  EXPECT_FALSE(host::save_picture_file(kPicture, 0));
  // The file is made before the picture is written into it; a picture that
  // cannot be read out of its block leaves no half-written file behind.
  PnvFaultArm(PNV_FAULT_LOCK, 2, TRUE);
  const bool saved = host::save_picture_file(kPicture, dib);
  // Disarmed before anything is checked, so that the fault cannot strike a later lock in this
  // test.
  PnvFaultDisarm();
  EXPECT_FALSE(saved);
  OFSTRUCT record{};
  // OF_EXIST only asks whether the file is there, and the error value means it is not. That also
  // covers the earlier call with no picture.
  EXPECT_EQ(OpenFile(kPicture, &record, OF_EXIST), HFILE_ERROR);
  GlobalFree(dib);

  // This file exists but does not begin with BM; the other name has no file at all. Both load as
  // 0.
  put("c/pnvhost/notes.bmp", "these are not the bytes of a bitmap");
  EXPECT_EQ(host::load_picture_file("C:\\PNVHOST\\NOTES.BMP"), 0);
  EXPECT_EQ(host::load_picture_file("C:\\PNVHOST\\ABSENT.BMP"), 0);
}

TEST_F(PictureFilesTest, KeywordsAndNotesAreKeptPerPicture) {
  const host::PictureNotes notes;
  // The text holds a real line break and also a typed backslash followed by n. A settings entry is
  // a single line, so breaks have to be stored in another form, and the two must not be confused
  // when read back.
  const std::string typed_notes = "From the garden.\r\nSee C:\\OLD\\ROSE.PCX\\n for the first one.";
  ASSERT_TRUE(notes.store(kPicture, "rose, red, garden", typed_notes));
  // A second picture is needed for the end of the test, where clearing the first must leave this
  // one alone.
  ASSERT_TRUE(notes.store("C:\\PNVHOST\\SKY.BMP", "blue", ""));

  EXPECT_EQ(notes.keywords(kPicture), "rose, red, garden");
  EXPECT_EQ(notes.notes(kPicture), typed_notes) << "line breaks and backslashes come back as typed";
  EXPECT_EQ(notes.keywords("c:\\pnvhost\\rose.bmp"), "rose, red, garden") << "DOS names are the same in any case";
  EXPECT_EQ(notes.keywords("C:\\PNVHOST\\SKY.BMP"), "blue");
  EXPECT_EQ(notes.keywords("C:\\PNVHOST\\OTHER.BMP"), "");

  const std::string file = dos_file_bytes(host::kPictureNotesFile);
  EXPECT_NE(file.find("[C:\\PNVHOST\\ROSE.BMP]"), std::string::npos) << file;
  EXPECT_NE(file.find("Keywords=rose, red, garden"), std::string::npos) << file;

  // Storing two empty texts removes the picture's entry. The search for ROSE would find a
  // left-over section name and also left-over notes, since the typed notes name a ROSE file too.
  ASSERT_TRUE(notes.store(kPicture, "", ""));
  EXPECT_EQ(dos_file_bytes(host::kPictureNotesFile).find("ROSE"), std::string::npos) << "nothing left to keep";
  EXPECT_EQ(notes.keywords("C:\\PNVHOST\\SKY.BMP"), "blue");
}

}  // namespace
}  // namespace pnv::test
