// The open and save dialogs as they look, for people to compare with the
// system they stand in for; their pixels are held by the checked-in list.
#include "file_dialog_fixture.h"

namespace pnv::test {
namespace {

class DialogPictures : public FileDialogTest {};

TEST_F(DialogPictures, OpenAndSaveAs) {
  struct Case {
    const char* picture;
    bool save;
    DWORD flags;
  };
  const Case cases[] = {
      {"open_dialog", false, OFN_SHOWHELP},
      {"save_dialog", true, OFN_HIDEREADONLY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    DialogRecord r;
    r.ofn.lpstrFilter = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
    r.ofn.nFilterIndex = 1;
    r.ofn.Flags = c.flags;
    then([&](HWND d) {
      check_dialog_picture(c.picture, d);
      click_control(d, IDCANCEL);
    });
    EXPECT_FALSE(c.save ? GetSaveFileName(&r.ofn) : GetOpenFileName(&r.ofn));
  }
}

}  // namespace
}  // namespace pnv::test
