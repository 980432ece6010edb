// The Format Definition dialog as a person uses it: picking a kind and a
// format, creating one by typing it, dragging formats into another order,
// deleting one, OK and Cancel; what the owner window hears; and pictures of
// the dialog under a decimal point and a decimal comma.
#include <algorithm>
#include <cstring>

#include "display_input.h"
#include "format_dialog_fixture.h"
#include "testsupport.h"

namespace pnv::test {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kGeneral = 1201;
constexpr int kLinear = 1203;
constexpr int kNumeric = 1204;
constexpr int kCreate = 1221;
constexpr int kList = 1222;
constexpr int kSample = 1223;
constexpr int kDelete = 1224;
constexpr LPARAM kHelp = 8403;

const std::vector<OwnerNote> kOpenedAndClosed = {{false, kHelp}, {true, kHelp}, {true, 0}};

std::string sample_of(HFMTTABLE table, FMTID id) {
  char text[256] = {};
  FMTGETFORMATSAMPLE(table, id, text, sizeof text);
  return text;
}

std::string display_of(HFMTTABLE table, FMTID id) {
  char text[256] = {};
  FMTGETINTERNATIONALFORMATSTRING(table, id, text, sizeof text);
  return text;
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// The kind's formats in table order; a click picks the third, whose text
// and sample show; a built-in cannot be deleted; OK hands it back.
TEST_F(FormatDialogTest, PickingAFormatAndOkHandsItBack) {
  const std::vector<FMTID> numeric = formats_in_order(FMT_KIND_NUMERIC);
  ASSERT_GE(numeric.size(), 3u);
  m_request.idSelected = numeric[1];
  std::vector<FMTID> seen;
  FMTID shown_first = 0;
  bool delete_enabled = true, focus_on_list = false, numeric_checked = false;
  std::string edit, sample;
  const WORD result = run({
      [&](HWND d) {
        seen = listed(d);
        shown_first = selected_item(d);
        focus_on_list = GetFocus() == GetDlgItem(d, kList);
        numeric_checked = checked(d, kNumeric) && !checked(d, kGeneral);
        const int h = item_height(d);
        click(d, kList, 20, 2 * h + h / 2);
      },
      [&](HWND d) {
        edit = text_of(d, kCreate);
        sample = text_of(d, kSample);
        delete_enabled = IsWindowEnabled(GetDlgItem(d, kDelete)) != 0;
        click(d, kOk);
      },
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(seen, numeric) << "the table's Numeric formats, in order";
  EXPECT_EQ(shown_first, numeric[1]);
  EXPECT_TRUE(focus_on_list);
  EXPECT_TRUE(numeric_checked);
  EXPECT_EQ(edit, display_of(m_table, numeric[2]));
  EXPECT_EQ(sample, sample_of(m_table, numeric[2]));
  EXPECT_FALSE(delete_enabled) << "built-in formats are not deleted";
  EXPECT_EQ(m_request.idSelected, numeric[2]);
  EXPECT_EQ(m_request.wKind, FMT_KIND_NUMERIC);
  EXPECT_EQ(m_request.hwndDialog, 0);
  EXPECT_EQ(m_notes, kOpenedAndClosed);
}

// Another kind lists its own formats; Cancel puts the opening selection
// back and answers 0.
TEST_F(FormatDialogTest, AnotherKindAndCancel) {
  const FMTID opening = formats_in_order(FMT_KIND_NUMERIC).front();
  m_request.idSelected = opening;
  std::vector<FMTID> seen;
  WORD kind_while_open = 0;
  const WORD result = run({
      [&](HWND d) { click(d, kLinear); },
      [&](HWND d) {
        seen = listed(d);
        kind_while_open = m_request.wKind;
        EXPECT_TRUE(checked(d, kLinear) && !checked(d, kNumeric));
        EXPECT_EQ(GetFocus(), GetDlgItem(d, kList));
        EXPECT_EQ(m_request.idSelected, selected_item(d)) << "the first Linear format is selected";
        press_key(VK_ESCAPE);
      },
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(seen, formats_in_order(FMT_KIND_LINEAR));
  EXPECT_FALSE(seen.empty());
  EXPECT_EQ(kind_while_open, FMT_KIND_LINEAR);
  EXPECT_EQ(m_request.idSelected, opening);
  EXPECT_EQ(m_notes, kOpenedAndClosed);
}

// Typing a format and Enter creates and selects it and keeps the dialog
// open; the next Enter closes with it. Typed with each decimal separator.
TEST_F(FormatDialogTest, CreatingAFormatByTypingIt) {
  struct Case {
    Intl intl;
    const char* typed;
    const char* sample;
  };
  for (const Case& c : {Case{Intl::defaults, "0.0000", "33523.6250"}, Case{Intl::comma, "0,0000", "33523,6250"}}) {
    SCOPED_TRACE(intl_name(c.intl));
    restart_with_defaults(c.intl);
    m_request.idSelected = formats_in_order(FMT_KIND_GENERAL).front();
    FMTID made = 0;
    bool stayed_open = false, numeric_now = false;
    std::string sample;
    const WORD result = run({
        [&](HWND d) { click(d, kCreate); },
        [&](HWND d) {
          SendDlgItemMessage(d, kCreate, EM_SETSEL, 0, MAKELONG(0, -1));
          PnvInputText(c.typed);
        },
        [&](HWND) { press_key(VK_RETURN); },
        [&](HWND d) {
          stayed_open = IsWindow(d) != 0;
          made = selected_item(d);
          numeric_now = checked(d, kNumeric) && !checked(d, kGeneral);
          sample = text_of(d, kSample);
          EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, kDelete))) << "a format of the user's own";
          press_key(VK_RETURN);
        },
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(stayed_open);
    EXPECT_TRUE(numeric_now);
    EXPECT_NE(made, 0);
    EXPECT_EQ(display_of(m_table, made), c.typed);
    EXPECT_EQ(sample, c.sample);
    EXPECT_EQ(m_request.idSelected, made);
    EXPECT_EQ(m_request.wKind, FMT_KIND_NUMERIC);
  }
}

// Text that no kind takes beeps, is selected whole, and changes nothing.
TEST_F(FormatDialogTest, TextNoKindTakesBeeps) {
  const char* refused = "\"open quote";
  ASSERT_EQ(FMTLOADFORMATSTRING(m_table, refused), 0) << "pick a text no kind takes";
  const FMTID opening = formats_in_order(FMT_KIND_NUMERIC).front();
  m_request.idSelected = opening;
  std::vector<FMTID> before, after;
  DWORD selection = 0;
  UINT beeps[4] = {};
  DWORD beep_count = 0;
  const WORD result = run({
      [&](HWND d) {
        before = listed(d);
        click(d, kCreate);
      },
      [&](HWND d) {
        SendDlgItemMessage(d, kCreate, EM_SETSEL, 0, MAKELONG(0, -1));
        PnvInputText(refused);
      },
      [&](HWND) {
        PnvBeepRecordStart();
        press_key(VK_RETURN);
      },
      [&](HWND d) {
        beep_count = PnvBeepRecordRead(beeps, 4);
        PnvBeepRecordStop();
        after = listed(d);
        selection = static_cast<DWORD>(SendDlgItemMessage(d, kCreate, EM_GETSEL, 0, 0));
        EXPECT_EQ(GetFocus(), GetDlgItem(d, kCreate));
        EXPECT_EQ(selected_item(d), opening);
        press_key(VK_ESCAPE);
      },
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(beep_count, 1u);
  EXPECT_EQ(after, before);
  EXPECT_EQ(LOWORD(selection), 0);
  EXPECT_EQ(HIWORD(selection), std::strlen(refused));
  EXPECT_EQ(m_request.idSelected, opening);
}

// A format dragged to the top takes order number 0 and every listed format
// its new position; "Delete" asks the caller's check, which may refuse.
struct DeleteCheck {
  int calls = 0;
  DWORD context = 0;
  HFMTTABLE table = 0;
  FMTID id = 0;
  WORD answer = 1;
};
DeleteCheck g_check;

WORD CALLBACK delete_check(DWORD context, HFMTTABLE table, FMTID id) {
  ++g_check.calls;
  g_check.context = context;
  g_check.table = table;
  g_check.id = id;
  return g_check.answer;
}

TEST_F(FormatDialogTest, DraggingReordersTheKindsFormats) {
  const std::vector<FMTID> numeric = formats_in_order(FMT_KIND_NUMERIC);
  ASSERT_GE(numeric.size(), 4u);
  m_request.idSelected = numeric[0];
  std::vector<FMTID> seen;
  const WORD result = run({
      [&](HWND d) { drag_item(d, 3, 0); },
      [&](HWND d) {
        seen = listed(d);
        press_key(VK_ESCAPE);
      },
  });
  EXPECT_EQ(result, 0);
  std::vector<FMTID> expected{numeric[3], numeric[0], numeric[1], numeric[2]};
  expected.insert(expected.end(), numeric.begin() + 4, numeric.end());
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(formats_in_order(FMT_KIND_NUMERIC), expected) << "the order stays in the table after Cancel";
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(order_number(expected[i]), i) << i;
}

TEST_F(FormatDialogTest, DeletingAUserFormat) {
  struct Case {
    const char* name;
    WORD answer;
    bool gone;
    bool with_check;
  };
  for (const Case& c :
       {Case{"allowed", 1, true, true}, Case{"refused", 0, false, true}, Case{"no check given", 0, true, false}}) {
    SCOPED_TRACE(c.name);
    const FMTID mine = FMTLOADFORMATSTRING(m_table, "0.000 \"kg\"");
    ASSERT_NE(mine, 0);
    g_check = {};
    g_check.answer = c.answer;
    m_request.idSelected = mine;
    m_request.lpfnDeleteCheck = c.with_check ? delete_check : nullptr;
    m_request.dwDeleteContext = 0xC0FFEE;
    std::vector<FMTID> after;
    bool enabled = false;
    const WORD result = run({
        [&](HWND d) {
          enabled = IsWindowEnabled(GetDlgItem(d, kDelete)) != 0;
          click(d, kDelete);
        },
        [&](HWND d) {
          after = listed(d);
          press_key(VK_ESCAPE);
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(g_check.calls, c.with_check ? 1 : 0);
    if (c.with_check) {
      EXPECT_EQ(g_check.context, 0xC0FFEEu);
      EXPECT_EQ(g_check.table, m_table);
      EXPECT_EQ(g_check.id, mine);
    }
    EXPECT_EQ(std::count(after.begin(), after.end(), mine), c.gone ? 0 : 1);
    EXPECT_EQ(FMTGETFORMATSTRINGSIZE(m_table, mine) == 0, c.gone);
  }
}

// A double click on an item puts the focus in the edit with its text
// selected, ready to be typed over.
TEST_F(FormatDialogTest, DoubleClickGoesToTheEdit) {
  m_request.idSelected = formats_in_order(FMT_KIND_NUMERIC).front();
  bool focus_in_edit = false;
  DWORD selection = 0;
  size_t length = 0;
  const WORD result = run({
      [&](HWND d) { double_click_item(d, 1); },
      [&](HWND d) {
        focus_in_edit = GetFocus() == GetDlgItem(d, kCreate);
        selection = static_cast<DWORD>(SendDlgItemMessage(d, kCreate, EM_GETSEL, 0, 0));
        length = text_of(d, kCreate).size();
        click(d, kCancel);
      },
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(focus_in_edit);
  EXPECT_EQ(LOWORD(selection), 0);
  EXPECT_EQ(HIWORD(selection), length);
}

// The caller's own sample value, and the pictures under both separators.
TEST_F(FormatDialogTest, PicturesUnderBothSeparators) {
  for (Intl intl : {Intl::defaults, Intl::comma}) {
    SCOPED_TRACE(intl_name(intl));
    restart_with_defaults(intl);
    const FMTID mine = FMTLOADFORMATSTRING(m_table, intl == Intl::comma ? "#.##0,00 \"m\"" : "#,##0.00 \"m\"");
    ASSERT_NE(mine, 0);
    const double value = -1234.5;
    m_request.idSelected = mine;
    m_request.wUseSampleValue = 1;
    m_request.lpSampleValue = &value;
    std::string sample;
    const WORD result = run({
        [&](HWND d) {
          sample = text_of(d, kSample);
          check_picture(d, std::string("numeric_") + intl_name(intl));
          click(d, kOk);
        },
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(sample, intl == Intl::comma ? "-1.234,50 m" : "-1,234.50 m");
  }
}

// One dialog at a time; no request, no dialog.
TEST_F(FormatDialogTest, OneDialogAtATime) {
  EXPECT_EQ(FMTINVOKEFORMATDLG(nullptr), 0);
  FMTDLGREQUEST second = m_request;
  WORD nested = 99;
  const WORD result = run({
      [&](HWND) {
        nested = FMTINVOKEFORMATDLG(&second);
        press_key(VK_ESCAPE);
      },
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(second.hwndDialog, 0);
}

}  // namespace
}  // namespace pnv::test
