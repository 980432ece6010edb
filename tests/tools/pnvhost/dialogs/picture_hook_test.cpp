// The program's answers to the file dialogs' questions, asked as the
// utilities library asks them (by direct call of the hook) in a dialog made
// from the program's open template; what the user types gets there through
// the input driver.
#include <gtest/gtest.h>

#include <cstring>

#include "host_dialog_fixture.h"
#include "host_dialog_ids.h"
#include "packed_dib.h"
#include "picture_file_controls.h"
#include "picture_hook.h"
#include "testsupport_user.h"

namespace pnv::test {
namespace {

using namespace host;

constexpr const char* kRose = "C:\\PNVHOST\\ROSE.BMP";
// No test here saves a picture under this name, so it also serves as the name with nothing behind
// it.
constexpr const char* kSky = "C:\\PNVHOST\\SKY.BMP";

// Leaves all messages but the first to the dialog manager, so what the program does in this dialog
// comes only from the tests' direct calls of the hook. TRUE for WM_INITDIALOG lets the manager set
// the focus.
BOOL CALLBACK plain_dialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The hook is a plain function that works on the state handed to begin_picture_dialog. The tests
// put their notes in m_state, send the hook a question through ask() or ask_about(), and then look
// at its answer, the dialog's fields or m_state.
class PictureHookTest : public HostDialogTest {
 protected:
  void SetUp() override {
    HostDialogTest::SetUp();
    if (HasFatalFailure()) return;
    // The state needs its notes before the dialog begins, and the dialog must exist before the
    // hook is asked. WM_INITDIALOG is passed on by hand because plain_dialog does not forward it.
    m_state.notes = &m_notes;
    begin_picture_dialog(m_state);
    m_dialog = CreateDialogParam(instance(), MAKEINTRESOURCE(IDD_OPEN_PICTURE), owner(), plain_dialog, 0);
    ASSERT_NE(m_dialog, 0);
    ShowWindow(m_dialog, SW_SHOWNORMAL);
    PnvPumpAddDialog(m_dialog);
    ask(WM_INITDIALOG, nullptr);
    PnvPumpMessages(10000);
  }
  void TearDown() override {
    // googletest calls TearDown even after a failed SetUp, so the dialog may never have been made.
    // It is removed before the base class destroys the owner window and shuts the kit down.
    end_picture_dialog();
    if (m_dialog) {
      PnvPumpRemoveDialog(m_dialog);
      DestroyWindow(m_dialog);
    }
    HostDialogTest::TearDown();
  }
  UINT ask(UINT message, const void* parameter) {
    return picture_hook(m_dialog, message, 0, reinterpret_cast<LPARAM>(parameter));
  }
  // The hook receives the address of a pointer to the name, not the name itself. That pointer is a
  // local, valid for the length of the call.
  UINT ask_about(UINT message, const char* file) {
    LPCSTR name = file;
    return ask(message, &name);
  }
  // There is no modal loop here to take the input in, so it is pumped before the test goes on.
  void type(int id, const char* text) {
    type_into(m_dialog, id, text);
    PnvPumpMessages(10000);
  }
  // Reads from the screen instead of the window's own drawing, so the test sees what really
  // arrived on the display.
  COLORREF screen_pixel(HWND window, int x, int y) {
    POINT p{static_cast<INT16>(x), static_cast<INT16>(y)};
    ClientToScreen(window, &p);
    HDC screen = GetDC(0);
    const COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(0, screen);
    return colour;
  }

  PictureNotes m_notes;
  PictureDialogState m_state;
  HWND m_dialog = 0;
};

TEST_F(PictureHookTest, TheFileNamedShowsItsKeywordsAndNotes) {
  ASSERT_TRUE(m_notes.store(kRose, "rose, red", "First line.\r\nSecond line."));
  ask_about(OPEDLG_HOST_SHOW_FILE, kRose);
  EXPECT_EQ(text_of(m_dialog, IDC_FILE_KEYWORDS), "rose, red");
  EXPECT_EQ(text_of(m_dialog, IDC_FILE_NOTES), "First line.\r\nSecond line.");
  // Asking about the second file right after the first shows that the old texts are cleared, not
  // just left standing.
  ask_about(OPEDLG_HOST_SHOW_FILE, kSky);
  EXPECT_EQ(text_of(m_dialog, IDC_FILE_KEYWORDS), "") << "a file without keywords shows none";
  EXPECT_EQ(text_of(m_dialog, IDC_FILE_NOTES), "");
}

TEST_F(PictureHookTest, TypedKeywordsAndNotesAreSavedForTheFileTheyBelongTo) {
  type(IDC_FILE_KEYWORDS, "sky, blue");
  type(IDC_FILE_NOTES, "Taken at noon.");
  // The fields do not say which picture they belong to; the name sent with the question decides
  // it.
  EXPECT_EQ(ask_about(OPEDLG_HOST_SAVE_FILE, kSky), 1u);
  EXPECT_EQ(m_notes.keywords(kSky), "sky, blue");
  EXPECT_EQ(m_notes.notes(kSky), "Taken at noon.");

  const PictureNotes unwritable("C:\\NOWHERE\\PICTURES.INI");
  // The hook reaches the notes through m_state, so changing the pointer redirects it in
  // mid-dialog. The folder of this settings file does not exist, and the store fails.
  m_state.notes = &unwritable;
  EXPECT_EQ(ask_about(OPEDLG_HOST_SAVE_FILE, kSky), 0u) << "a save that failed says so";
}

TEST_F(PictureHookTest, TheKeywordSearchGetsEachFilesKeywords) {
  ASSERT_TRUE(m_notes.store(kRose, "rose, red", ""));
  char buffer[256] = "stale";
  buffer[0] = '\0';
  OPEDLGKEYWORDS request{kRose, buffer};
  EXPECT_EQ(ask(OPEDLG_HOST_KEYWORDS, &request), 1u);
  EXPECT_STREQ(buffer, "rose, red");
  request.lpszFile = kSky;
  EXPECT_EQ(ask(OPEDLG_HOST_KEYWORDS, &request), 0u) << "a file without keywords is skipped";

  // 400 characters meet a buffer of 256: 255 are copied and the last place holds the terminating
  // zero, without which strlen would run on.
  const std::string many(400, 'k');
  ASSERT_TRUE(m_notes.store(kSky, many, ""));
  EXPECT_EQ(ask(OPEDLG_HOST_KEYWORDS, &request), 1u);
  EXPECT_EQ(std::strlen(buffer), 255u) << "the request's buffer is not overrun";
}

TEST_F(PictureHookTest, OkTakesTheNameAndWhatWasTypedForIt) {
  type(IDC_FILE_KEYWORDS, "new");
  type(IDC_FILE_NOTES, "A new picture.");
  // The answer to OK is the other way round from saving: 0 lets the dialog close, whereas 1 meant
  // that a save worked. The name and both texts are left in m_state for the code that opened the
  // dialog.
  EXPECT_EQ(ask_about(OPEDLG_HOST_OK, kSky), 0u) << "the dialog may close";
  EXPECT_EQ(m_state.chosen, kSky);
  EXPECT_EQ(m_state.keywords, "new");
  EXPECT_EQ(m_state.notes_text, "A new picture.");
}

// The preview fits the picture into the frame with its proportions, on the
// face; a name with no picture behind it leaves only the face.
TEST_F(PictureHookTest, ThePreviewShowsThePictureInTheFrame) {
  // Four times as wide as high, so fitting it by width must leave free space above and below. A
  // frame 100 wide and 80 high would show it at most 25 high.
  PackedDib wide(8, 2, 24);
  for (int row = 0; row < 2; ++row)
    for (int x = 0; x < 8; ++x) {
      wide.stored_row(row)[3 * x] = 0;        // blue
      wide.stored_row(row)[3 * x + 1] = 0;    // green
      wide.stored_row(row)[3 * x + 2] = 200;  // red
    }
  const HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(wide.size()));
  std::memcpy(GlobalLock(dib), wide.bytes().data(), wide.size());
  GlobalUnlock(dib);
  ASSERT_TRUE(save_picture_file(kRose, dib));
  GlobalFree(dib);

  const HWND frame = GetDlgItem(m_dialog, IDC_FILE_PREVIEW);
  RECT r;
  GetClientRect(frame, &r);
  OPEDLGPREVIEW record{kRose, 0, frame, 0};
  ask(OPEDLG_HOST_PREVIEW_DRAW, &record);
  // The centre lies within the picture wherever it is fitted, while a point 3 pixels from the top
  // lies above it.
  EXPECT_EQ(screen_pixel(frame, r.right / 2, r.bottom / 2), RGB(200, 0, 0));
  EXPECT_EQ(screen_pixel(frame, r.right / 2, 3), RGB(192, 192, 192)) << "above the wide picture: the face";
  check_picture(m_dialog, "open_template_preview");

  // The same frame is drawn again for a name without a picture, so the red from before has to be
  // painted over with the face.
  record.lpszFile = kSky;
  ask(OPEDLG_HOST_PREVIEW_DRAW, &record);
  EXPECT_EQ(screen_pixel(frame, r.right / 2, r.bottom / 2), RGB(192, 192, 192));
}

TEST_F(PictureHookTest, ThePreviewSwitchIsRememberedFromOneDialogToTheNext) {
  EXPECT_EQ(ask(OPEDLG_HOST_PREVIEW_INIT, nullptr), 1u);
  // The new state travels as a plain number in the last parameter, so the hook is called directly;
  // ask() takes a pointer. The switch starts on, is turned off and is on again at the end.
  picture_hook(m_dialog, OPEDLG_HOST_PREVIEW_STATE, 0, 0);
  EXPECT_EQ(ask(OPEDLG_HOST_PREVIEW_INIT, nullptr), 0u);
  picture_hook(m_dialog, OPEDLG_HOST_PREVIEW_STATE, 0, 1);
  EXPECT_EQ(ask(OPEDLG_HOST_PREVIEW_INIT, nullptr), 1u);
}

}  // namespace
}  // namespace pnv::test
