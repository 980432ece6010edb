#include "format_dialog_fixture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "dialog_items.h"
#include "display_input.h"
#include "foundation/library_instance.h"
#include "pnvmem40.h"
#include "testsupport.h"
#include "uikit.h"
#include "window_picture.h"

namespace pnv::test {

namespace {

constexpr int kListId = 1222;
constexpr UINT kNotify = 0x5090;

std::vector<OwnerNote>* g_notes = nullptr;
HWND* g_dialog = nullptr;

LRESULT CALLBACK owner_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kNotify && g_notes != nullptr) {
    const HWND from = static_cast<HWND>(wparam);
    if (from != 0 && g_dialog != nullptr) *g_dialog = from;
    g_notes->push_back({from != 0, lparam});
    return 0;
  }
  return DefWindowProc(w, message, wparam, lparam);
}

void register_owner_class() {
  static bool done = false;
  if (done) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = owner_proc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "FormatDialogOwner";
  done = RegisterClass(&wc) != 0;
}

POINT centre_of(HWND window, int x, int y) {
  RECT r;
  GetClientRect(window, &r);
  POINT p{static_cast<INT16>(x < 0 ? r.right / 2 : x), static_cast<INT16>(y < 0 ? r.bottom / 2 : y)};
  ClientToScreen(window, &p);
  return p;
}

// The platform's dialog manager keeps a dialog template loaded once it has
// made a dialog from it; loaded here before the first test counts handles,
// it is not taken for that test's leak.
void keep_template_loaded() {
  static const bool loaded = [] {
    const HINSTANCE library = utl::library_instance();
    return LoadResource(library, FindResource(library, MAKEINTRESOURCE(1220), RT_DIALOG)) != 0;
  }();
  (void)loaded;
}

}  // namespace

void FormatDialogTest::SetUp() {
  keep_template_loaded();
  FormatTest::SetUp();
  if (HasFatalFailure()) return;
  PnvDisplayConfigure(640, 480, 24);
  PnvClockSetVirtual(1000);
  ASSERT_NE(MemStartup(), 0);
  ASSERT_EQ(UI_INIT(), 1);
  register_owner_class();
  g_notes = &m_notes;
  g_dialog = &m_seen_dialog;
  m_owner = CreateWindow("FormatDialogOwner", "Host", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 600, 440, 0, 0,
                         0, nullptr);
  ASSERT_NE(m_owner, 0);
  PnvPumpMessages(10000);
  ASSERT_EQ(FMTADDDEFAULTFORMATS(m_table, 0), 1);
  m_request = {};
  m_request.hTable = m_table;
  m_request.hwndOwner = m_owner;
  m_request.wKind = FMT_KIND_NUMERIC;
}

void FormatDialogTest::TearDown() {
  PnvSetModalIdleHook(nullptr, nullptr);
  if (IsWindow(m_owner)) DestroyWindow(m_owner);
  PnvPumpMessages(10000);
  g_notes = nullptr;
  g_dialog = nullptr;
  UI_SHUTDOWN();
  MemShutdown();
  FormatTest::TearDown();
}

void FormatDialogTest::restart_with_defaults(Intl intl) {
  restart(intl);
  // The decimal comma's settings name no date formats, and neither built-in
  // date compiles under them (a "." date separator; a comma in a date is
  // refused while it is the decimal separator): the user's dates are given
  // as such a user would have them.
  if (intl == Intl::comma) {
    put("c/windows/win.ini", intl_section(intl) + "sShortDate=dd.MM.yy\r\nsLongDate=dddd d. MMMM yyyy\r\n");
    FMTHANDLEWININIFORMATCHANGES(0);
  }
  ASSERT_EQ(FMTADDDEFAULTFORMATS(m_table, 0), 1);
  m_request.hTable = m_table;
}

WORD FormatDialogTest::run(std::vector<DialogStep> steps) {
  m_notes.clear();
  WORD result = 0;
  EXPECT_TRUE(m_script.run([&] { result = FMTINVOKEFORMATDLG(&m_request); }, std::move(steps), &m_seen_dialog))
      << "the dialog stayed open after the script";
  return result;
}

void FormatDialogTest::click(HWND dialog, int id, int x, int y) {
  const POINT p = centre_of(GetDlgItem(dialog, id), x, y);
  PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
}

int FormatDialogTest::item_height(HWND dialog) {
  return static_cast<int>(SendDlgItemMessage(dialog, kListId, LB_GETITEMHEIGHT, 0, 0));
}

void FormatDialogTest::double_click_item(HWND dialog, int index) {
  const POINT p = centre_of(GetDlgItem(dialog, kListId), 20, index * item_height(dialog) + item_height(dialog) / 2);
  PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
}

void FormatDialogTest::press_key(UINT key) { PnvInputKeyPress(key); }

void FormatDialogTest::drag_item(HWND dialog, int from, int to) {
  const HWND list = GetDlgItem(dialog, kListId);
  const int h = item_height(dialog);
  const POINT start = centre_of(list, 20, from * h + h / 2);
  const POINT nudge = centre_of(list, 22, from * h + h / 2 + 1);
  const POINT drop = centre_of(list, 22, to * h + 1);
  PnvInputMouseButton(start.x, start.y, PNV_BUTTON_LEFT, TRUE);
  PnvInputMouseMove(nudge.x, nudge.y);
  PnvInputMouseMove(drop.x, drop.y);
  PnvInputMouseButton(drop.x, drop.y, PNV_BUTTON_LEFT, FALSE);
}

std::vector<FMTID> FormatDialogTest::listed(HWND dialog) {
  std::vector<FMTID> ids;
  const int count = static_cast<int>(SendDlgItemMessage(dialog, kListId, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i)
    ids.push_back(static_cast<FMTID>(SendDlgItemMessage(dialog, kListId, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
  return ids;
}

FMTID FormatDialogTest::selected_item(HWND dialog) {
  const int index = static_cast<INT16>(SendDlgItemMessage(dialog, kListId, LB_GETCURSEL, 0, 0));
  if (index < 0) return 0;
  return static_cast<FMTID>(SendDlgItemMessage(dialog, kListId, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

std::string FormatDialogTest::text_of(HWND dialog, int id) { return dialog_item_text(dialog, id); }

WORD FormatDialogTest::order_number(FMTID id) {
  FMTRECORD record{};
  PLIST_UGETPROP(m_table, id, &record, sizeof record);
  return record.wOrder;
}

std::vector<FMTID> FormatDialogTest::formats_in_order(WORD kind) {
  struct Collected {
    std::vector<std::pair<WORD, FMTID>> items;
    WORD kind;
  } collected{{}, kind};
  // The enumeration's context is 32 bits; the collection is reached through
  // a static for the callback.
  static Collected* target = nullptr;
  target = &collected;
  PLIST_ENUM(
      m_table,
      [](void FAR* value, WORD id, WORD, DWORD) -> INT16 {
        FMTRECORD record;
        std::memcpy(&record, value, sizeof record);
        if ((record.bKind & FMT_KIND_MASK) == target->kind) target->items.push_back({record.wOrder, id});
        return 1;
      },
      0);
  std::stable_sort(collected.items.begin(), collected.items.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<FMTID> ids;
  for (const auto& item : collected.items) ids.push_back(item.second);
  return ids;
}

void FormatDialogTest::check_picture(HWND dialog, const std::string& name) {
  expect_window_picture(dialog, "format_dialog", PNV_FORMAT_DIALOG_HASHES, name);
}

}  // namespace pnv::test
