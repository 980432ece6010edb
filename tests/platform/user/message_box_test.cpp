// The headless message box: default answers, the test responder, and the
// standard-error line of an unanswered box.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport.h"
#include "user.h"

namespace {

struct Box {
  HWND owner;
  std::string text;
  std::string caption;
  UINT style;
};

// Records every box and answers with a fixed id.
struct Recorder {
  std::vector<Box> boxes;
  INT16 answer = 0;

  static INT16 respond(void* context, HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    auto* self = static_cast<Recorder*>(context);
    self->boxes.push_back(Box{owner, text, caption, style});
    return self->answer;
  }
};

class MessageBoxTest : public ::testing::Test {
 protected:
  void TearDown() override { PnvSetMessageBoxResponder(nullptr, nullptr); }
};

TEST_F(MessageBoxTest, DefaultAnswerIsTheChosenButtonOrElseTheFirst) {
  struct Case {
    UINT style;
    INT16 answer;
  };
  const Case cases[] = {
      /* 0 */ {MB_OK, IDOK},
      /* 1 */ {MB_OK | MB_DEFBUTTON3, IDOK},
      /* 2 */ {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      /* 3 */ {MB_ABORTRETRYIGNORE, IDABORT},
      /* 4 */ {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
      /* 5 */ {MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
      /* 6 */ {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      /* 7 */ {MB_YESNO | MB_DEFBUTTON3, IDYES},
      /* 8 */ {MB_RETRYCANCEL | MB_SYSTEMMODAL, IDRETRY},
      /* 9 */ {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
      /* 10 */ {0x000E | MB_DEFBUTTON2, IDOK},  // an unassigned type has one OK button
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(PnvMessageBoxDefaultAnswer(cases[i].style), cases[i].answer) << "case " << i;
    Recorder quiet;  // answers 0: the default button
    PnvSetMessageBoxResponder(&Recorder::respond, &quiet);
    EXPECT_EQ(MessageBox(0, "t", "c", cases[i].style), cases[i].answer) << "case " << i;
  }
}

TEST_F(MessageBoxTest, ResponderSeesEveryBoxAndItsAnswerIsReturned) {
  Recorder recorder;
  recorder.answer = IDNO;
  PnvSetMessageBoxResponder(&Recorder::respond, &recorder);
  EXPECT_EQ(MessageBox(0x1234, "Save changes?", "Editor", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBox(0, nullptr, nullptr, MB_OK | MB_ICONINFORMATION), IDNO);
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_EQ(recorder.boxes[0].owner, 0x1234);
  EXPECT_EQ(recorder.boxes[0].text, "Save changes?");
  EXPECT_EQ(recorder.boxes[0].caption, "Editor");
  EXPECT_EQ(recorder.boxes[0].style, UINT{MB_YESNO | MB_ICONQUESTION});
  // A null caption is the platform's "Error", a null text is empty.
  EXPECT_EQ(recorder.boxes[1].text, "");
  EXPECT_EQ(recorder.boxes[1].caption, "Error");
}

TEST_F(MessageBoxTest, WithoutResponderTheBoxAnswersItsDefaultAndWritesToStandardError) {
  Recorder recorder;
  PnvSetMessageBoxResponder(&Recorder::respond, &recorder);
  PnvSetMessageBoxResponder(nullptr, nullptr);
  testing::internal::CaptureStderr();
  const INT16 answer = MessageBox(0, "Disk full", "Backup", MB_RETRYCANCEL | MB_DEFBUTTON2);
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_TRUE(recorder.boxes.empty()) << "a removed responder answered";
  EXPECT_NE(written.find("Backup"), std::string::npos) << written;
  EXPECT_NE(written.find("Disk full"), std::string::npos) << written;
}

TEST_F(MessageBoxTest, ResponderAnswersOnlyItsOwnThread) {
  Recorder recorder;
  recorder.answer = IDCANCEL;
  PnvSetMessageBoxResponder(&Recorder::respond, &recorder);
  INT16 other_answer = 0;
  testing::internal::CaptureStderr();
  std::thread([&] { other_answer = MessageBox(0, "elsewhere", "Worker", MB_OKCANCEL); }).join();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(other_answer, IDOK);
  EXPECT_TRUE(recorder.boxes.empty());
  EXPECT_EQ(MessageBox(0, "here", "Main", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(recorder.boxes.size(), 1u);
}

}  // namespace
