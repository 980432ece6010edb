// Resources: finding by number or name, loading with counts, string tables.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "kernel.h"
#include "leak_check.h"
#include "testsupport.h"

namespace {

// One string-table bundle laid out as the compiler lays it out.
std::vector<BYTE> make_bundle(const std::vector<std::pair<unsigned, std::string>>& strings) {
  std::array<std::string, 16> slots;
  for (const auto& [index, text] : strings) slots[index] = text;
  std::vector<BYTE> bytes;
  for (const std::string& s : slots) {
    bytes.push_back(static_cast<BYTE>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  return bytes;
}

const BYTE kControlTable[] = {1, 2, 3, 4, 5, 6, 7};
const BYTE kPalette[] = {0xAA, 0xBB, 0xCC};
const BYTE kPicture[] = {'/', '*', ' ', 'X', 'P', 'M'};

const std::string kLong(255, 'x');
// 12289..12292 sit in bundle 769; 16 in bundle 2, 31 is the last of that bundle.
const std::vector<BYTE> kBundle769 = make_bundle({{1, "%s  Condition #%4.4d-%s-%4.4d"}, {4, "Pictova!"}});
const std::vector<BYTE> kBundle2 = make_bundle({{0, "sixteen"}, {1, kLong}, {15, "last"}});

const PNV_RESOURCE_ENTRY kEntries[] = {
    {{nullptr, 10}, {nullptr, 1210}, PNV_RES_MOVEABLE, sizeof kControlTable, kControlTable},
    {{nullptr, 10}, {"PALETTE", 0}, 0, sizeof kPalette, kPalette},
    {{"XPM", 0}, {nullptr, 7}, 0, sizeof kPicture, kPicture},
    {{nullptr, 10}, {nullptr, 0}, 0, 0, nullptr},
    {{nullptr, 6}, {nullptr, 769}, 0, static_cast<DWORD>(kBundle769.size()), kBundle769.data()},
    {{nullptr, 6}, {nullptr, 2}, 0, static_cast<DWORD>(kBundle2.size()), kBundle2.data()},
};
const PNV_RESOURCE_TABLE kTable = {sizeof kEntries / sizeof kEntries[0], kEntries};

class Resources : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    m_instance = PnvRegisterModule("RESTEST", &kTable);
    ASSERT_NE(m_instance, 0);
  }
  void TearDown() override {
    PnvUnregisterModule(m_instance);
    LeakCheckedTest::TearDown();
  }
  HINSTANCE m_instance = 0;
};

struct FindCase {
  LPCSTR name;
  LPCSTR type;
  HRSRC expected;  // entry index + 1, 0 for none
};

TEST_F(Resources, FindsByNumberOrNameAndTypeOfEitherKind) {
  const FindCase cases[] = {
      /* 0 */ {MAKEINTRESOURCE(1210), RT_RCDATA, 1},
      /* 1 */ {"#1210", RT_RCDATA, 1},
      /* 2 */ {"#1210", "#10", 1},
      /* 3 */ {MAKEINTRESOURCE(1210), RT_STRING, 0},
      /* 4 */ {MAKEINTRESOURCE(1211), RT_RCDATA, 0},
      /* 5 */ {"palette", RT_RCDATA, 2},
      /* 6 */ {"PALETTE", RT_RCDATA, 2},
      /* 7 */ {"PALETTES", RT_RCDATA, 0},
      /* 8 */ {MAKEINTRESOURCE(7), "xpm", 3},
      /* 9 */ {"#7", "Xpm", 3},
      /* 10 */ {MAKEINTRESOURCE(7), MAKEINTRESOURCE(7), 0},
      /* 11 */ {"#12ab", RT_RCDATA, 0},
      /* 12 */ {"#71210", RT_RCDATA, 0},  // too large for a number: a string name nobody has
      /* 13 */ {MAKEINTRESOURCE(769), RT_STRING, 5},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(FindResource(m_instance, cases[i].name, cases[i].type), cases[i].expected) << "case " << i;
  }
  EXPECT_EQ(FindResource(0, MAKEINTRESOURCE(1210), RT_RCDATA), 0);
  EXPECT_EQ(FindResource(static_cast<HINSTANCE>(m_instance + 1), MAKEINTRESOURCE(1210), RT_RCDATA), 0);
}

TEST_F(Resources, ModuleWithoutResourcesFindsNothing) {
  HINSTANCE bare = PnvRegisterModule("BARE", nullptr);
  EXPECT_EQ(FindResource(bare, MAKEINTRESOURCE(1210), RT_RCDATA), 0);
  char buffer[8] = "keep";
  EXPECT_EQ(LoadString(bare, 12292, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  PnvUnregisterModule(bare);
}

TEST_F(Resources, LoadedResourceIsAWritableCopySharedUntilTheLastFree) {
  HRSRC found = FindResource(m_instance, MAKEINTRESOURCE(1210), RT_RCDATA);
  EXPECT_EQ(SizeofResource(m_instance, found), sizeof kControlTable);
  HGLOBAL first = LoadResource(m_instance, found);
  ASSERT_NE(first, 0);
  EXPECT_EQ(GlobalSize(first), sizeof kControlTable);
  auto* bytes = static_cast<BYTE*>(LockResource(first));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::memcmp(bytes, kControlTable, sizeof kControlTable), 0);
  bytes[0] = 99;
  UnlockResource(first);

  HGLOBAL second = LoadResource(m_instance, found);
  EXPECT_EQ(second, first) << "a second load shares the block";
  EXPECT_EQ(FreeResource(second), FALSE);
  bytes = static_cast<BYTE*>(LockResource(first));
  ASSERT_NE(bytes, nullptr) << "one load is still outstanding";
  EXPECT_EQ(bytes[0], 99);
  UnlockResource(first);
  EXPECT_EQ(FreeResource(first), FALSE);
  EXPECT_EQ(LockResource(first), nullptr) << "the last free releases the block";
  EXPECT_NE(FreeResource(first), FALSE) << "no longer a loaded resource";

  HGLOBAL again = LoadResource(m_instance, found);
  bytes = static_cast<BYTE*>(LockResource(again));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes[0], kControlTable[0]) << "a fresh load starts from the compiled bytes";
  UnlockResource(again);
  FreeResource(again);
}

TEST_F(Resources, BadHandlesAndEmptyResources) {
  EXPECT_EQ(LoadResource(m_instance, 0), 0);
  EXPECT_EQ(LoadResource(m_instance, 99), 0);
  EXPECT_EQ(SizeofResource(m_instance, 99), 0u);
  EXPECT_EQ(LoadResource(0, 1), 0);
  EXPECT_NE(FreeResource(0), FALSE);

  HGLOBAL empty = LoadResource(m_instance, FindResource(m_instance, MAKEINTRESOURCE(0), RT_RCDATA));
  ASSERT_NE(empty, 0);
  EXPECT_EQ(SizeofResource(m_instance, 4), 0u);
  EXPECT_NE(LockResource(empty), nullptr) << "an empty resource can still be locked";
  UnlockResource(empty);
  FreeResource(empty);
}

TEST_F(Resources, UnregisteringAModuleFreesWhatItLeftLoaded) {
  HINSTANCE other = PnvRegisterModule("OTHER", &kTable);
  DWORD before = PnvGlobalHandleCount();
  ASSERT_NE(LoadResource(other, 1), 0);
  ASSERT_NE(LoadResource(other, 2), 0);
  HGLOBAL kept = LoadResource(m_instance, 1);
  EXPECT_EQ(PnvGlobalHandleCount(), before + 3);
  PnvUnregisterModule(other);
  EXPECT_EQ(PnvGlobalHandleCount(), before + 1) << "only the other module's blocks go";
  EXPECT_EQ(FreeResource(kept), FALSE);
}

TEST_F(Resources, LoadFailsCleanlyWhenMemoryFails) {
  for (unsigned kind : {unsigned{PNV_FAULT_ALLOC}, unsigned{PNV_FAULT_LOCK}}) {
    PnvFaultArm(kind, 1, FALSE);
    EXPECT_EQ(LoadResource(m_instance, 1), 0) << "kind " << kind;
    PnvFaultDisarm();
    HGLOBAL loaded = LoadResource(m_instance, 1);
    EXPECT_NE(loaded, 0) << "a failed load leaves nothing behind that blocks the next";
    EXPECT_EQ(FreeResource(loaded), FALSE);
    EXPECT_NE(FreeResource(loaded), FALSE) << "the failed load was not counted";
  }
}

struct StringCase {
  UINT id;
  int buffer_size;
  int expected_result;
  const char* expected_text;  // null: the buffer is left untouched
};

TEST_F(Resources, LoadStringCopiesAtMostBufferSizeLessOneAndTerminates) {
  const StringCase cases[] = {
      /* 0 */ {12292, 8, 7, "Pictova"},    // one byte short
      /* 1 */ {12292, 9, 8, "Pictova!"},   // exactly long enough
      /* 2 */ {12292, 10, 8, "Pictova!"},  // one longer
      /* 3 */ {12292, 1, 0, ""},
      /* 4 */ {12292, 0, 0, nullptr},
      /* 5 */ {12292, -5, 0, nullptr},
      /* 6 */ {12289, 80, 29, "%s  Condition #%4.4d-%s-%4.4d"},
      /* 7 */ {12290, 80, 0, ""},  // missing from a bundle that exists
      /* 8 */ {4711, 80, 0, ""},   // no bundle at all
      /* 9 */ {16, 80, 7, "sixteen"},
      /* 10 */ {31, 80, 4, "last"},
      /* 11 */ {30, 80, 0, ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[300];
    std::memset(buffer, '?', sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    EXPECT_EQ(LoadString(m_instance, cases[i].id, buffer, cases[i].buffer_size), cases[i].expected_result)
        << "case " << i;
    if (cases[i].expected_text) {
      EXPECT_STREQ(buffer, cases[i].expected_text) << "case " << i;
      EXPECT_EQ(buffer[std::strlen(cases[i].expected_text) + 1], '?') << "case " << i << ": wrote past the text";
    } else {
      EXPECT_EQ(buffer[0], '?') << "case " << i;
    }
  }
}

TEST_F(Resources, LoadStringOfTheLongestStringAndNullBuffer) {
  char buffer[300];
  EXPECT_EQ(LoadString(m_instance, 17, buffer, sizeof buffer), 255);
  EXPECT_EQ(std::string(buffer), kLong);
  EXPECT_EQ(LoadString(m_instance, 17, buffer, 128), 127) << "the 128-byte loaders keep 127 characters";
  EXPECT_EQ(std::string(buffer), kLong.substr(0, 127));
  EXPECT_EQ(LoadString(m_instance, 17, nullptr, 128), 0);
}

TEST_F(Resources, LoadStringTakesNoGlobalMemory) {
  PnvFaultArm(PNV_FAULT_GLOBAL, 1, TRUE);
  char buffer[16];
  EXPECT_EQ(LoadString(m_instance, 12292, buffer, sizeof buffer), 8);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_GLOBAL), 0u);
}

}  // namespace
