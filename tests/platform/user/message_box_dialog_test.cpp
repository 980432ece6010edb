// The message box as a real modal window, answered with the keyboard and
// the mouse while its loop waits.
#include <filesystem>

#include "dialog_fixture.h"
#include "test_output.h"

namespace pnv::test {
namespace {

class MessageBoxDialog : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    // The icons are the platform's for the life of the process.
    LoadIcon(0, IDI_QUESTION);
    LoadIcon(0, IDI_EXCLAMATION);
    m_owner = make_window(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 400, 300, 0, 0, "Owner");
    pump();
    PnvBeepRecordStart();
  }
  void TearDown() override {
    PnvBeepRecordStop();
    DestroyWindow(m_owner);
    UserTest::TearDown();
  }
  HWND m_owner = 0;
};

void click_button(HWND box, int index, int count) {
  // The buttons are nine system-font characters wide, two apart, centred
  // on the bottom row, one character height above the bottom edge.
  RECT c;
  GetClientRect(box, &c);
  POINT origin{0, 0};
  ClientToScreen(box, &origin);
  TEXTMETRIC tm{};
  const HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  const int w = tm.tmAveCharWidth * 9, gap = tm.tmAveCharWidth * 2;
  const int total = count * w + (count - 1) * gap;
  const int x = origin.x + (c.right - total) / 2 + index * (w + gap) + w / 2;
  const int y = origin.y + c.bottom - tm.tmHeight - tm.tmHeight * 7 / 8;
  PnvInputClick(x, y, PNV_BUTTON_LEFT);
}

TEST_F(MessageBoxDialog, KeysAndClicksAnswerTheBoxAndTheOwnerComesBack) {
  struct Case {
    UINT style;
    std::function<void(HWND)> answer;
    INT16 expected;
  };
  const Case cases[] = {
      {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, [](HWND) { PnvInputKeyPress(VK_RETURN); }, IDNO},  // #0
      {MB_YESNOCANCEL | MB_ICONQUESTION, [](HWND) { PnvInputText("n"); }, IDNO},                            // #1
      {MB_YESNOCANCEL, [](HWND) { PnvInputKeyPress(VK_ESCAPE); }, IDCANCEL},                                // #2
      {MB_YESNO,
       [](HWND) {
         PnvInputKeyPress(VK_ESCAPE);
         PnvInputKeyPress(VK_RIGHT);
         PnvInputKeyPress(VK_RETURN);
       },
       IDNO},                                                                               // #3
      {MB_OKCANCEL | MB_ICONEXCLAMATION, [](HWND b) { click_button(b, 1, 2); }, IDCANCEL},  // #4
      {MB_OK, [](HWND) { PnvInputKeyPress(VK_ESCAPE); }, IDOK},                             // #5
  };
  int index = 0;
  for (const Case& c : cases) {
    InputScript s;
    s.then([&, index](HWND box) {
      EXPECT_FALSE(IsWindowEnabled(m_owner)) << "case #" << index;
      EXPECT_EQ(GetActiveWindow(), box);
      if (index == 0) {
        const std::filesystem::path path = test_output_dir("user_dialogs") / "message_box.png";
        EXPECT_TRUE(PnvDisplayScreenshotWindow(path.c_str(), box));
      }
    });
    s.then(c.answer);
    s.install();
    EXPECT_EQ(MessageBox(m_owner, "Save the changes to the texture before closing it?", "Textures", c.style),
              c.expected)
        << "case #" << index;
    EXPECT_TRUE(IsWindowEnabled(m_owner));
    EXPECT_EQ(GetActiveWindow(), m_owner);
    EXPECT_EQ(GetFocus(), m_owner);
    PnvSetModalIdleHook(nullptr, nullptr);
    ++index;
  }
  UINT beeps[8];
  ASSERT_EQ(PnvBeepRecordRead(beeps, 8), 6u);
  EXPECT_EQ(beeps[0], static_cast<UINT>(MB_ICONQUESTION));
}

TEST_F(MessageBoxDialog, TheResponderStillAnswersBeforeAnythingIsShown) {
  InputScript s;  // would answer the real box, were there one
  s.install();
  static DWORD windows = 0;
  windows = PnvWindowCount();
  const auto responder = [](void*, HWND, LPCSTR, LPCSTR, UINT) -> INT16 {
    EXPECT_EQ(PnvWindowCount(), windows) << "no box window is made";
    return IDRETRY;
  };
  PnvSetMessageBoxResponder(responder, nullptr);
  EXPECT_EQ(MessageBox(m_owner, "text", "caption", MB_RETRYCANCEL), IDRETRY);
  PnvSetMessageBoxResponder(nullptr, nullptr);
}

}  // namespace
}  // namespace pnv::test
