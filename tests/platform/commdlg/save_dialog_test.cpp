// The save dialog and the checks at OK: the default extension, the prompts
// of the flags, the read-only box, and the extension-different flag.
#include <cstring>

#include "file_dialog_fixture.h"

namespace pnv::test {
namespace {

class SaveDialogTest : public FileDialogTest {};

TEST_F(SaveDialogTest, TypedNamesAndTheDefaultExtension) {
  struct Case {
    const char* typed;
    const char* default_extension;
    const char* file;
    UINT extension_at;
    bool different;
  };
  const Case cases[] = {
      {"letter", "txt", "c:\\docs\\letter.txt", 15, false},
      {"letter", nullptr, "c:\\docs\\letter", 14, false},  // the extension offset is the terminator's
      {"letter.doc", "txt", "c:\\docs\\letter.doc", 15, true},
      {"LETTER.TXT", "txt", "c:\\docs\\letter.txt", 15, false},
      {"letter", "text", "c:\\docs\\letter.tex", 15, false},  // at most three characters
      {"..\\top", "bmp", "c:\\top.bmp", 7, false},
      {"d:memo", "txt", "d:\\memo.txt", 8, false},
      {"sub2\\x.", "txt", "c:\\docs\\sub2\\x.", 0, true},  // a name ending in a dot has no extension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DialogRecord r;
    r.ofn.lpstrDefExt = c.default_extension;
    then([&](HWND d) {
      type_name(d, c.typed);
      key(VK_RETURN);
    });
    ASSERT_TRUE(GetSaveFileName(&r.ofn));
    EXPECT_STREQ(r.file, c.file);
    EXPECT_EQ(r.ofn.nFileExtension, c.extension_at);
    EXPECT_EQ((r.ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.different);
    _chdrive(3);
    _chdir("C:\\DOCS");
  }
}

// The caller's hook may change the text the default extension points to
// while the dialog runs: OK reads it then.
char g_extension[8] = "txt";
UINT CALLBACK extension_changing_hook(HWND, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_COMMAND && wparam == IDOK) std::strcpy(g_extension, "bmp");
  return 0;
}

TEST_F(SaveDialogTest, ReadsTheDefaultExtensionWhenOkIsProcessed) {
  DialogRecord r;
  std::strcpy(g_extension, "txt");
  r.ofn.lpstrDefExt = g_extension;
  r.ofn.Flags = OFN_ENABLEHOOK;
  r.ofn.lpfnHook = extension_changing_hook;
  then([&](HWND d) {
    type_name(d, "image");
    click_control(d, IDOK);
  });
  ASSERT_TRUE(GetSaveFileName(&r.ofn));
  EXPECT_STREQ(r.file, "c:\\docs\\image.bmp");
}

TEST_F(SaveDialogTest, AsksBeforeWritingOverAFileAndStaysOpenOnNo) {
  DialogRecord r;
  r.ofn.Flags = OFN_OVERWRITEPROMPT;
  answer_boxes_with({IDNO, IDYES});
  then([&](HWND d) {
    type_name(d, "notes.txt");
    key(VK_RETURN);
  });
  then([&](HWND d) {
    EXPECT_TRUE(IsWindowVisible(d));
    key(VK_RETURN);
  });
  ASSERT_TRUE(GetSaveFileName(&r.ofn));
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_NE(boxes()[0].text.find("c:\\docs\\notes.txt"), std::string::npos);
  EXPECT_EQ(boxes()[0].caption, "Save As");
  EXPECT_EQ(boxes()[0].style & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
  EXPECT_STREQ(r.file, "c:\\docs\\notes.txt");
}

TEST_F(SaveDialogTest, ChecksOfTheFlagsKeepTheDialogOpen) {
  struct Case {
    const char* typed;
    DWORD flags;
    INT16 answer;
  };
  const Case cases[] = {
      {"missing.txt", OFN_FILEMUSTEXIST, IDOK},
      {"c:\\nowhere\\a.txt", OFN_PATHMUSTEXIST, IDOK},
      {"new.txt", OFN_CREATEPROMPT, IDNO},
      {"bad+name.txt", 0, IDOK},
      {"toolongname.txt", 0, IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DialogRecord r;
    r.ofn.Flags = c.flags;
    answer_boxes_with({c.answer});
    const size_t boxes_before = boxes().size();
    then([&](HWND d) {
      type_name(d, c.typed);
      key(VK_RETURN);
    });
    then([&](HWND d) {
      EXPECT_EQ(boxes().size(), boxes_before + 1);
      EXPECT_TRUE(IsWindowVisible(d));
      EXPECT_EQ(GetFocus(), GetDlgItem(d, edt1));
      click_control(d, IDCANCEL);
    });
    EXPECT_FALSE(GetOpenFileName(&r.ofn));
  }
}

TEST_F(SaveDialogTest, TheReadOnlyBoxGoesInAndComesOut) {
  DialogRecord r;
  r.ofn.Flags = OFN_READONLY;
  then([&](HWND d) {
    EXPECT_EQ(IsDlgButtonChecked(d, chx1), 1u);
    click_control(d, chx1);
    type_name(d, "readme.txt");
    key(VK_RETURN);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(r.ofn.Flags & OFN_READONLY, 0u);
}

TEST_F(SaveDialogTest, ANameTooLongForTheBufferSaysWhatItNeeds) {
  DialogRecord r;
  r.ofn.nMaxFile = 10;
  then([&](HWND d) {
    type_name(d, "readme.txt");
    key(VK_RETURN);
  });
  EXPECT_FALSE(GetSaveFileName(&r.ofn));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  const auto needed =
      static_cast<WORD>(static_cast<unsigned char>(r.file[0]) | (static_cast<unsigned char>(r.file[1]) << 8));
  EXPECT_EQ(needed, sizeof "c:\\docs\\readme.txt");
}

}  // namespace
}  // namespace pnv::test
