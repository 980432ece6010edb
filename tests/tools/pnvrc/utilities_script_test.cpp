// The utilities library's resource script compiles, and its texts read back
// as the fatal-condition reporter loads them, into buffers of 80 and 32 bytes.
#include <string>

#include "kernel.h"
#include "leak_check.h"
#include "pnvutl40_ids.h"

PNV_DECLARE_RESOURCES(pnvutl40);

namespace {

struct TextCase {
  UINT id;
  int buffer_size;
  std::string expected;
};

TEST(UtilitiesScript, FatalReportTextsFitTheirBuffers) {
  HINSTANCE instance = PNV_RESOURCE_HOOK(pnvutl40)("PNVUTL40");
  ASSERT_NE(instance, 0);
  const TextCase cases[] = {
      /* 0 */ {IDS_FATAL_CAPTION, 80, "%s  Condition #%4.4d-%s-%4.4d"},
      /* 1 */ {IDS_FATAL_MEMORY, 80, "A problem occurred accessing memory.  Refer to Pictova! On-line Help"},
      /* 2 */ {IDS_FATAL_UNEXPECTED, 80, "Unexpected condition encountered.  Refer to Pictova! On-line Help."},
      /* 3 */ {IDS_PRODUCT_NAME, 32, "Pictova!"},
      /* 4 */ {IDS_PATH_ELLIPSIS, 128, "..."},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[128];
    EXPECT_EQ(LoadString(instance, cases[i].id, buffer, cases[i].buffer_size),
              static_cast<int>(cases[i].expected.size()))
        << "case " << i;
    EXPECT_EQ(std::string(buffer), cases[i].expected) << "case " << i;
  }
  PnvUnregisterModule(instance);
}

}  // namespace
