// MessageBeep on the headless screen: silent, recorded while a test asks.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport.h"
#include "user.h"

namespace {

std::vector<UINT> recorded() {
  std::vector<UINT> out(PnvBeepRecordRead(nullptr, 0));
  PnvBeepRecordRead(out.data(), static_cast<DWORD>(out.size()));
  return out;
}

TEST(MessageBeep, IsRecordedInOrderOnlyWhileARecordRuns) {
  MessageBeep(MB_ICONHAND);  // no record: nothing kept
  PnvBeepRecordStart();
  EXPECT_EQ(PnvBeepRecordRead(nullptr, 0), 0u);
  MessageBeep(MB_ICONHAND);
  MessageBeep(0xFFFF);
  MessageBeep(MB_ICONQUESTION);
  EXPECT_EQ(recorded(), (std::vector<UINT>{MB_ICONHAND, 0xFFFF, MB_ICONQUESTION}));

  // A short buffer takes the oldest; the answer is still the whole count.
  UINT two[3] = {7, 7, 7};
  EXPECT_EQ(PnvBeepRecordRead(two, 2), 3u);
  EXPECT_EQ(two[0], MB_ICONHAND);
  EXPECT_EQ(two[1], 0xFFFFu);
  EXPECT_EQ(two[2], 7u);

  PnvBeepRecordStart();  // starting again empties it
  EXPECT_EQ(PnvBeepRecordRead(nullptr, 0), 0u);
  PnvBeepRecordStop();
  MessageBeep(MB_OK);
  EXPECT_EQ(PnvBeepRecordRead(nullptr, 0), 0u);
}

TEST(MessageBeep, AnotherThreadsBeepsAreNotInThisRecord) {
  PnvBeepRecordStart();
  std::thread([] {
    PnvBeepRecordStart();
    MessageBeep(MB_ICONEXCLAMATION);
    EXPECT_EQ(recorded(), std::vector<UINT>{MB_ICONEXCLAMATION});
    PnvBeepRecordStop();
  }).join();
  MessageBeep(MB_ICONASTERISK);
  EXPECT_EQ(recorded(), std::vector<UINT>{MB_ICONASTERISK});
  PnvBeepRecordStop();
}

}  // namespace
