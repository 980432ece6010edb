// Saving and opening pictures through the file dialogs as a person does:
// naming the file, typing its keywords and notes, finding it again by a
// keyword search, and the picture that comes back.
#include <gtest/gtest.h>

#include <cstring>

#include "commdlg_ids.h"
#include "dialog_items.h"
#include "dos.h"
#include "host_dialog_fixture.h"
#include "host_dialogs.h"
#include "packed_dib.h"
#include "picture_file_controls.h"
#include "testsupport_user.h"

namespace pnv::test {
namespace {

// The keyword search dialog of the library.
constexpr int kSearchText = 3401;

// Each test saves its pictures through the real save dialog first and then works on them in the
// open dialog, so both dialogs and the stored keywords are exercised together.
class PictureDialogsTest : public HostDialogTest {
 protected:
  void SetUp() override {
    HostDialogTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // looked for here before going on.
    if (HasFatalFailure()) return;
    // Names such as rose are typed without a folder, and the tests expect them in C:\PNVHOST. The
    // base SetUp creates that folder, so this must come after it.
    ASSERT_EQ(_chdir("C:\\PNVHOST"), 0);
  }
  // A 6 x 4 picture of one colour, in a block of its own.
  static HGLOBAL picture(BYTE red, BYTE green, BYTE blue) {
    // A 24-bit DIB stores each pixel as blue, green, red, hence the reversed order of the three
    // writes. Six pixels take 18 bytes and a row is padded to 20; the loop sets the pixels only.
    // The caller owns the returned block and frees it.
    PackedDib dib(6, 4, 24);
    for (int row = 0; row < 4; ++row)
      for (int x = 0; x < 6; ++x) {
        dib.stored_row(row)[3 * x] = blue;
        dib.stored_row(row)[3 * x + 1] = green;
        dib.stored_row(row)[3 * x + 2] = red;
      }
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(dib.size()));
    std::memcpy(GlobalLock(block), dib.bytes().data(), dib.size());
    GlobalUnlock(block);
    return block;
  }
  // The pixels follow the header directly only because a 24-bit DIB has no colour table. Rows are
  // normally stored bottom first, so this is a corner of the lowest row, which makes no difference
  // in a picture of one colour.
  static COLORREF first_pixel(HGLOBAL dib) {
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(dib));
    const BYTE* p = bytes + sizeof(BITMAPINFOHEADER);
    const COLORREF colour = RGB(p[2], p[1], p[0]);
    GlobalUnlock(dib);
    return colour;
  }
  // Saves the picture under the name with these keywords and notes.
  bool save(HGLOBAL dib, const char* name, const char* keywords, const char* notes, const char* shot = nullptr) {
    std::string path;
    bool saved = false;
    // The temporary PictureNotes lives until the whole call expression ends, and so for as long as
    // the dialog is open.
    run([&] { saved = host::save_picture(instance(), owner(), dib, path, host::PictureNotes()); },
        {[=](HWND d) { type_into(d, edt1, name); }, [=](HWND d) { type_into(d, IDC_FILE_KEYWORDS, keywords); },
         [=](HWND d) { type_into(d, IDC_FILE_NOTES, notes); },
         [=](HWND d) {
           // The picture must be taken before OK, which closes the window.
           if (shot) check_picture(d, shot);
           click(d, IDOK);
         }});
    return saved;
  }
};

TEST_F(PictureDialogsTest, ASavedPictureIsFoundWithItsKeywordsAndNotesAndOpensAgain) {
  const HGLOBAL red = picture(200, 0, 0);
  ASSERT_TRUE(save(red, "rose", "rose, red", "From the garden.", "save_picture"));
  GlobalFree(red);
  // Read through a new PictureNotes object, so the keywords have outlasted the one that stored
  // them. The name was typed as rose; the extension and the folder were added on the way.
  EXPECT_EQ(host::PictureNotes().keywords("C:\\PNVHOST\\ROSE.BMP"), "rose, red");

  std::string path;
  std::string keywords_shown, notes_shown;
  HGLOBAL opened = 0;
  run([&] { opened = host::open_picture(instance(), owner(), path); },
      {[](HWND d) { check_picture(d, "open_picture"); }, [](HWND d) { type_into(d, edt1, "rose.bmp"); },
       [](HWND d) { click(d, IDC_FILE_OPTIONS); },
       [&](HWND d) {
         // The two fields are read after the options were opened in the step before, and before OK
         // closes the dialog.
         keywords_shown = text_of(d, IDC_FILE_KEYWORDS);
         notes_shown = text_of(d, IDC_FILE_NOTES);
         check_picture(d, "open_picture_options");
         click(d, IDOK);
       }});
  ASSERT_NE(opened, 0);
  EXPECT_EQ(path, "C:\\PNVHOST\\ROSE.BMP");
  EXPECT_EQ(keywords_shown, "rose, red");
  EXPECT_EQ(notes_shown, "From the garden.");
  EXPECT_EQ(first_pixel(opened), RGB(200, 0, 0));
  GlobalFree(opened);
}

TEST_F(PictureDialogsTest, TheKeywordSearchFindsThePicturesByTheirKeywords) {
  // Two of the three pictures have red among their keywords, so a search that finds everything or
  // nothing is caught.
  for (auto [name, keywords] : {std::pair{"rose", "rose, red"}, {"sky", "sky, blue"}, {"poppy", "poppy, red"}}) {
    const HGLOBAL dib = picture(10, 20, 30);
    ASSERT_TRUE(save(dib, name, keywords, ""));
    GlobalFree(dib);
  }
  std::vector<std::string> found;
  run(
      [&] {
        std::string path;
        // A cancelled dialog returns 0, so there is no block to free.
        EXPECT_EQ(host::open_picture(instance(), owner(), path), 0) << "cancelled";
      },
      {[](HWND d) { click(d, IDC_FILE_OPTIONS); }, [](HWND d) { click(d, IDC_FILE_SEARCH); },
       [](HWND search) { type_into(search, kSearchText, "red"); },
       [](HWND search) {
         // While the search is open it is the window in front, so this step and the one before
         // receive it instead of the open dialog. Once OK closes it, the last step gets the open
         // dialog again.
         check_picture(search, "keyword_search");
         click(search, IDOK);
       },
       [&](HWND d) {
         found = list_items(d, IDC_FILE_LIST);
         click(d, IDCANCEL);
       }});
  // The list is in order of name, although rose was saved before poppy; sky is missing because its
  // keywords do not hold red.
  EXPECT_EQ(found, (std::vector<std::string>{"poppy.bmp", "rose.bmp"}));
}

// Notes edited for one file are offered for saving when another is named.
TEST_F(PictureDialogsTest, NotesEditedInTheOpenDialogAreSavedForTheirPicture) {
  // Both pictures are saved without keywords or notes, so any note found at the end was typed in
  // the open dialog.
  for (const char* name : {"rose", "sky"}) {
    const HGLOBAL dib = picture(10, 20, 30);
    ASSERT_TRUE(save(dib, name, "", ""));
    GlobalFree(dib);
  }
  // This replaces the recorder, so boxes seen during the two saves are dropped and the first one
  // recorded below comes from the open dialog.
  answer_boxes_with(IDYES);
  run(
      [&] {
        std::string path;
        host::open_picture(instance(), owner(), path);
      },
      {[](HWND d) { type_into(d, edt1, "rose.bmp"); }, [](HWND d) { click(d, IDC_FILE_OPTIONS); },
       [](HWND d) { type_into(d, IDC_FILE_NOTES, "Needs a frame."); }, [](HWND d) { type_into(d, edt1, "sky.bmp"); },
       [](HWND d) { click(d, IDCANCEL); }});
  ASSERT_FALSE(boxes().boxes().empty());
  EXPECT_EQ(boxes().boxes()[0].text, "Save changes to Keywords/Notes?");
  // The notes are kept although the dialog itself was cancelled: the Yes stored them, not an OK.
  // They go to the picture that was named when they were typed, and the one named next stays
  // without any.
  EXPECT_EQ(host::PictureNotes().notes("C:\\PNVHOST\\ROSE.BMP"), "Needs a frame.");
  EXPECT_EQ(host::PictureNotes().notes("C:\\PNVHOST\\SKY.BMP"), "");
}

}  // namespace
}  // namespace pnv::test
