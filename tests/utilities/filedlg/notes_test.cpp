// Keywords and notes of the current file: shown by the host when the file
// named changes, offered for saving when they were edited, and the names the
// dialog makes of what the user types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filedlg_fixture.h"

namespace pnv::test {
namespace {

std::vector<HostCall> texts_calls(const std::vector<HostCall>& calls) {
  std::vector<HostCall> out;
  for (const HostCall& call : calls)
    if (call.message == OPEDLG_HOST_SHOW_FILE || call.message == OPEDLG_HOST_SAVE_FILE) out.push_back(call);
  return out;
}

class NotesTest : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    make_tree();
    m_host.texts["C:\\PICTURES\\A.BMP"] = {"sky", "first"};
    m_host.texts["C:\\PICTURES\\B.BMP"] = {"sea", "second"};
  }
};

struct SaveCase {
  INT16 answer;
  UINT host_saves;
  std::vector<HostCall> calls;
  std::vector<std::string> boxes;
  std::string notes_of_a;
};

TEST_F(NotesTest, EditedNotesAreOfferedForSavingOnceWhenAnotherFileIsChosen) {
  const SaveCase cases[] = {
      {IDYES,
       1,
       {{OPEDLG_HOST_SAVE_FILE, "C:\\PICTURES\\A.BMP"}, {OPEDLG_HOST_SHOW_FILE, "C:\\PICTURES\\B.BMP"}},
       {"Save changes to Keywords/Notes?"},
       "first, edited"},
      {IDNO,
       1,
       {{OPEDLG_HOST_SHOW_FILE, "C:\\PICTURES\\B.BMP"}, {OPEDLG_HOST_SHOW_FILE, "C:\\PICTURES\\B.BMP"}},
       {"Save changes to Keywords/Notes?"},
       "first"},
      {IDYES,
       0,
       {{OPEDLG_HOST_SAVE_FILE, "C:\\PICTURES\\A.BMP"}, {OPEDLG_HOST_SHOW_FILE, "C:\\PICTURES\\B.BMP"}},
       {"Save changes to Keywords/Notes?", "Could not write Keyword/Notes."},
       "first"},
  };
  for (const SaveCase& c : cases) {
    m_host.calls.clear();
    m_host.texts["C:\\PICTURES\\A.BMP"].notes = "first";
    m_host.save_answer = c.host_saves;
    m_boxes.clear();
    answer_boxes_with({c.answer});
    OPENFILENAME record = make_record(IDD_HOST_OPEN);
    then([&](HWND dialog) { click_control(dialog, OPEDLG_ID_OPTIONS); });
    then([&](HWND dialog) { click_item(dialog, OPEDLG_ID_FILES, 0); });
    then([&](HWND dialog) {
      EXPECT_EQ(text_of(dialog, OPEDLG_ID_NOTES), "first");
      EXPECT_EQ(text_of(dialog, OPEDLG_ID_KEYWORDS), "sky");
      click_control(dialog, OPEDLG_ID_NOTES);
      SendDlgItemMessage(dialog, OPEDLG_ID_NOTES, EM_SETSEL, 0, MAKELPARAM(32767, 32767));
      PnvInputText(", edited");
      pump_now();
      m_host.calls.clear();
      click_item(dialog, OPEDLG_ID_FILES, 1);
    });
    then([&](HWND dialog) {
      EXPECT_EQ(text_of(dialog, OPEDLG_ID_NOTES), "second");
      click_control(dialog, IDCANCEL);
    });
    EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
    EXPECT_EQ(texts_calls(m_host.library_calls()), c.calls) << c.answer << " " << c.host_saves;
    std::vector<std::string> texts;
    for (const ShownBox& box : m_boxes) texts.push_back(box.text);
    EXPECT_EQ(texts, c.boxes);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes[0].caption, "Open Picture");
    EXPECT_EQ(m_boxes[0].style, UINT{MB_YESNO | MB_ICONQUESTION});
    if (m_boxes.size() > 1) {
      EXPECT_EQ(m_boxes[1].style, UINT{MB_OK | MB_ICONEXCLAMATION});
    }
    EXPECT_EQ(m_host.texts["C:\\PICTURES\\A.BMP"].notes, c.notes_of_a);
  }
}

TEST_F(NotesTest, EditsAreOfferedAgainWhenTheDialogEnds) {
  answer_boxes_with({IDYES});
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  then([&](HWND dialog) { click_control(dialog, OPEDLG_ID_OPTIONS); });
  then([&](HWND dialog) { click_item(dialog, OPEDLG_ID_FILES, 1); });
  then([&](HWND dialog) {
    type_into(dialog, OPEDLG_ID_KEYWORDS, "sea, blue");
    click_control(dialog, IDOK);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 2);
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_host.texts["C:\\PICTURES\\B.BMP"].keywords, "sea, blue");
  const std::vector<HostCall> calls = m_host.library_calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], (HostCall{OPEDLG_HOST_PREVIEW_STATE, "1"}));
  EXPECT_EQ(calls.back(), (HostCall{OPEDLG_HOST_OK, "C:\\PICTURES\\B.BMP"}));
}

struct TypedCase {
  int file_type;  // 1-based, as nFilterIndex
  const char* typed;
  const char* current;
};

TEST_F(NotesTest, TypedNamesKeepTheDefaultExtensionUnlessOnlyTheBareNameExists) {
  make_file("C:\\PICTURES\\REPORT", 10);
  make_file("C:\\PICTURES\\NOTE.TIF", 10);
  const TypedCase cases[] = {
      {4, "report", "C:\\PICTURES\\REPORT"},      // *.*: only the bare name exists
      {4, "summary", "C:\\PICTURES\\SUMMARY.*"},  // nothing exists: the star stays
      {1, "photo", "C:\\PICTURES\\PHOTO.BMP"},    // the first extension of the type
      {1, " art\\red ", "C:\\PICTURES\\ART\\RED.BMP"},
      {2, "note", "C:\\PICTURES\\NOTE.TIF"},
      {1, "c:scan.pcx", "C:\\PICTURES\\SCAN.PCX"},
      {1, "\\docs\\letter.txt", "C:\\DOCS\\LETTER.TXT"},
      {1, "*.pcx", ""},  // a pattern names no file
  };
  for (const TypedCase& c : cases) {
    m_host.calls.clear();
    OPENFILENAME record = make_record(IDD_HOST_OPEN);
    record.nFilterIndex = static_cast<DWORD>(c.file_type);
    then([&](HWND dialog) {
      type_into(dialog, edt1, c.typed);
      click_control(dialog, IDCANCEL);
    });
    EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
    std::vector<HostCall> shown;
    for (const HostCall& call : m_host.library_calls())
      if (call.message == OPEDLG_HOST_SHOW_FILE) shown.push_back(call);
    ASSERT_FALSE(shown.empty() && c.current[0] != '\0') << c.typed;
    if (c.current[0] != '\0') {
      EXPECT_EQ(shown.back().text, c.current) << c.typed;
    }
  }
}

TEST_F(NotesTest, ASaveDialogAppendsTheTypesExtensionOnlyWhenTheNameHasNone) {
  const struct {
    const char* typed;
    const char* chosen;
    const char* told;
  } cases[] = {
      {"newpic", "c:\\pictures\\newpic.bmp", "C:\\PICTURES\\NEWPIC.BMP"},
      {"newpic.pcx", "c:\\pictures\\newpic.pcx", "C:\\PICTURES\\NEWPIC.PCX"},
  };
  for (const auto& c : cases) {
    m_host.calls.clear();
    OPENFILENAME record = make_record(IDD_HOST_PLAIN);
    record.lpstrTitle = "Save Picture";
    then([&](HWND dialog) {
      // Without the library's list the platform's own stays.
      EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, lst1)));
      EXPECT_EQ(items(dialog, lst1), (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp", "scan.pcx"}));
      type_into(dialog, edt1, c.typed);
      click_control(dialog, IDOK);
    });
    EXPECT_NE(UI_GETSAVEFILENAME(&record, 1), 0) << c.typed;
    EXPECT_STREQ(m_file, c.chosen);
    ASSERT_FALSE(m_host.library_calls().empty());
    EXPECT_EQ(m_host.library_calls().back(), (HostCall{OPEDLG_HOST_OK, c.told}));
  }
}

}  // namespace
}  // namespace pnv::test
