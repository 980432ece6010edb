// A script compiled by the build (preprocessor, then pnvrc) and read back
// through the platform's resource functions.
#include <cstring>
#include <string>

#include "fixtures/include/fixture_ids.h"
#include "kernel.h"
#include "leak_check.h"

PNV_DECLARE_RESOURCES(fixture);

namespace {

class CompiledFixture : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    m_instance = PNV_RESOURCE_HOOK(fixture)("FIXTURE");
    ASSERT_NE(m_instance, 0);
  }
  void TearDown() override {
    PnvUnregisterModule(m_instance);
    LeakCheckedTest::TearDown();
  }
  HINSTANCE m_instance = 0;
};

const std::string k127 =
    "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901"
    "234567890123456";

struct LoadCase {
  UINT id;
  int buffer_size;
  int expected_result;
  std::string expected_text;
};

TEST_F(CompiledFixture, LoadStringReadsTheCompiledTableWithItsTruncationRule) {
  ASSERT_EQ(k127.size(), 127u);
  const LoadCase cases[] = {
      /* 0 */ {IDS_CAPTION, 80, 29, "%s  Condition #%4.4d-%s-%4.4d"},
      /* 1 */ {IDS_PRODUCT, 32, 8, "Pictova!"},
      /* 2 */ {IDS_PRODUCT, 8, 7, "Pictova"},   // one byte short
      /* 3 */ {IDS_PRODUCT, 9, 8, "Pictova!"},  // exactly long enough
      /* 4 */ {IDS_LONG, 128, 127, k127},       // 129 characters cut for a 128-byte buffer
      /* 5 */ {IDS_LONG, 200, 129, k127 + "XY"},
      /* 6 */ {IDS_ESCAPES, 64, 22, "tab\there, \"quoted\", AB"},
      /* 7 */ {IDS_LAST_OF_BUNDLE, 64, 0, ""},
      /* 8 */ {IDS_BASE, 64, 0, ""},  // never defined
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[256];
    std::memset(buffer, '?', sizeof buffer);
    EXPECT_EQ(LoadString(m_instance, cases[i].id, buffer, cases[i].buffer_size), cases[i].expected_result)
        << "case " << i;
    EXPECT_EQ(std::string(buffer), cases[i].expected_text) << "case " << i;
  }
}

TEST_F(CompiledFixture, RawDataAndDataFilesLoadAsWritten) {
  HRSRC controls = FindResource(m_instance, MAKEINTRESOURCE(IDR_CONTROLS), RT_RCDATA);
  const BYTE expected_controls[] = {0, 0, 0, 0, 0, 0, 0, 0, 0xB1, 0x04, 0xB4, 0x04, 96, 0, 0, 0, 0xFF, 0xFF, 'a', 'b'};
  ASSERT_EQ(SizeofResource(m_instance, controls), sizeof expected_controls);
  HGLOBAL loaded = LoadResource(m_instance, controls);
  ASSERT_NE(loaded, 0);
  EXPECT_EQ(std::memcmp(LockResource(loaded), expected_controls, sizeof expected_controls), 0);
  UnlockResource(loaded);
  FreeResource(loaded);

  HRSRC palette = FindResource(m_instance, "Palette", RT_RCDATA);
  const BYTE expected_file[] = {'b', 'y', 't', 'e', 's', 0, 0xFF, '\n'};
  ASSERT_EQ(SizeofResource(m_instance, palette), sizeof expected_file);
  loaded = LoadResource(m_instance, palette);
  EXPECT_EQ(std::memcmp(LockResource(loaded), expected_file, sizeof expected_file), 0);
  UnlockResource(loaded);
  FreeResource(loaded);
}

TEST_F(CompiledFixture, StringBundlesAreResourcesToo) {
  // 12289 and 12292 share bundle 769; 40 to 47 sit in bundle 3.
  EXPECT_NE(FindResource(m_instance, MAKEINTRESOURCE(769), RT_STRING), 0);
  EXPECT_NE(FindResource(m_instance, MAKEINTRESOURCE(3), RT_STRING), 0);
  EXPECT_EQ(FindResource(m_instance, MAKEINTRESOURCE(768), RT_STRING), 0);
}

}  // namespace
