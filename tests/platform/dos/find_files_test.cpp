// DOS find first and next: wildcard rules, attributes, the entries shown,
// and searches that nest.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../kernel/machine_root_fixture.h"
#include "dos.h"

namespace {

class FindFiles : public pnv::test::MachineRootTest {
 protected:
  void SetUp() override {
    MachineRootTest::SetUp();
    put("c/work/b.txt", "bb");
    put("c/work/A.TXT", "aaa");
    put("c/work/readme", "r");
    put("c/work/Data.Bin", "dddd");
    put("c/work/longfilename.txt", "not 8.3");
    put("c/work/x.y.z", "two dots");
    put("c/work/Sub/inner.txt", "i");
    put("c/top.txt", "t");
  }

  // Every name a search finds, sorted, or the error of the first call.
  std::vector<std::string> find_all(const char* path, UINT attributes, UINT* first_error = nullptr) {
    std::vector<std::string> names;
    find_t info{};
    UINT result = _dos_findfirst(path, attributes, &info);
    if (first_error) *first_error = result;
    while (result == 0) {
      names.emplace_back(info.name);
      result = _dos_findnext(&info);
    }
    EXPECT_EQ(result, static_cast<UINT>(PNV_DOS_NO_MORE_FILES)) << path;
    std::sort(names.begin(), names.end());
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(FindFiles, WildcardRules) {
  struct Case {
    const char* pattern;
    UINT attributes;
    Names found;
  } cases[] = {
      {"C:\\WORK\\*.*", _A_NORMAL, {"A.TXT", "B.TXT", "DATA.BIN", "README"}},                    // 0
      {"C:\\WORK\\*.*", _A_SUBDIR, {".", "..", "A.TXT", "B.TXT", "DATA.BIN", "README", "SUB"}},  // 1
      {"C:\\WORK\\*", _A_NORMAL, {"README"}},                                                    // 2: no extension only
      {"C:\\WORK\\*.", _A_SUBDIR, {".", "..", "README", "SUB"}},  // 3: "." and ".." have no extension
      {"c:\\work\\*.txt", _A_NORMAL, {"A.TXT", "B.TXT"}},         // 4
      {"C:\\WORK\\?.TXT", _A_NORMAL, {"A.TXT", "B.TXT"}},         // 5
      {"C:\\WORK\\????????.TXT", _A_NORMAL, {"A.TXT", "B.TXT"}},  // 6: '?' meets blanks
      {"C:\\WORK\\D*.B?N", _A_NORMAL, {"DATA.BIN"}},              // 7
      {"C:\\WORK\\DATA.BINARY", _A_NORMAL, {"DATA.BIN"}},         // 8: cut to 8.3
      {"C:\\WORK\\*A.TXT", _A_NORMAL, {"A.TXT", "B.TXT"}},        // 9: nothing after '*' counts
      {"C:\\WORK\\README", _A_NORMAL, {"README"}},                // 10: no wildcard
      {"C:\\WORK\\SUB", _A_NORMAL, {}},                           // 11: folder not asked for
      {"C:\\*.*", _A_SUBDIR, {"TOP.TXT", "WINDOWS", "WORK"}},     // 12: no "." at a root
      {"C:\\WORK\\*.*", _A_VOLID, {}},                            // 13: the volume label alone, and there is none
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    UINT first = 0;
    EXPECT_EQ(find_all(cases[i].pattern, cases[i].attributes, &first), cases[i].found) << i;
    EXPECT_EQ(first, cases[i].found.empty() ? static_cast<UINT>(PNV_DOS_NO_MORE_FILES) : 0u) << i;
  }
}

TEST_F(FindFiles, EntriesCarryAttributesSizeAndTime) {
  std::filesystem::permissions(root() / "c/work/readme", std::filesystem::perms::owner_read);
  struct Case {
    const char* path;
    UINT attributes;
    char attrib;
    LONG size;
  } cases[] = {
      {"C:\\WORK\\DATA.BIN", _A_NORMAL, _A_ARCH, 4},            // 0
      {"C:\\WORK\\README", _A_NORMAL, _A_ARCH | _A_RDONLY, 1},  // 1
      {"C:\\WORK\\SUB", _A_SUBDIR, _A_SUBDIR, 0},               // 2
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    find_t info{};
    ASSERT_EQ(_dos_findfirst(cases[i].path, cases[i].attributes, &info), 0u) << i;
    EXPECT_EQ(info.attrib, cases[i].attrib) << i;
    EXPECT_EQ(LONG{info.size}, cases[i].size) << i;
    PNV_FILE_STATUS status{};
    ASSERT_EQ(PnvGetFileStatus(cases[i].path, &status), 0u) << i;
    EXPECT_EQ(WORD{info.wr_date}, status.date) << i;
    EXPECT_EQ(WORD{info.wr_time}, status.time) << i;
    EXPECT_GE(WORD{info.wr_date} >> 9, 2024 - 1980) << i << ": a file made just now";
  }
}

TEST_F(FindFiles, ASearchStartedInsideAnotherDoesNotDisturbIt) {
  std::vector<std::string> outer, inner;
  find_t top{};
  for (UINT r = _dos_findfirst("C:\\WORK\\*.*", _A_SUBDIR, &top); r == 0; r = _dos_findnext(&top)) {
    outer.emplace_back(top.name);
    find_t nested{};
    for (UINT s = _dos_findfirst("C:\\WORK\\SUB\\*.*", _A_NORMAL, &nested); s == 0; s = _dos_findnext(&nested))
      inner.emplace_back(nested.name);
  }
  std::sort(outer.begin(), outer.end());
  EXPECT_EQ(outer, (Names{".", "..", "A.TXT", "B.TXT", "DATA.BIN", "README", "SUB"}));
  EXPECT_EQ(inner.size(), 7u);
  EXPECT_EQ(inner.front(), "INNER.TXT");
}

TEST_F(FindFiles, FailuresAndAStaleRecord) {
  find_t info{};
  EXPECT_EQ(_dos_findfirst("C:\\NOWHERE\\*.*", _A_NORMAL, &info), static_cast<UINT>(PNV_DOS_PATH_NOT_FOUND));
  EXPECT_EQ(_dos_findfirst("C:\\WORK\\README\\*.*", _A_NORMAL, &info), static_cast<UINT>(PNV_DOS_PATH_NOT_FOUND));
  EXPECT_EQ(_dos_findfirst("Q:\\*.*", _A_NORMAL, &info), static_cast<UINT>(PNV_DOS_PATH_NOT_FOUND));
  find_t garbage;
  std::memset(&garbage, 0x5D, sizeof garbage);
  EXPECT_EQ(_dos_findnext(&garbage), static_cast<UINT>(PNV_DOS_NO_MORE_FILES)) << "a record no search filled";
}

// Each C++ allocation of a search failed in turn: the search ends with one
// of its failure results after the entries it found so far, in their order,
// and holds no folder open. The second folder is spelled unlike its host
// name, so the drive map looks it up by listing its parent.
TEST_F(FindFiles, AFailingCxxAllocatorEndsTheSearchCleanly) {
  constexpr size_t kMost = 16;
  for (const char* pattern : {"C:\\WORK\\*.*", "C:\\WORK\\SUB\\*.*"}) {
    SCOPED_TRACE(pattern);
    std::vector<std::string> clean;
    find_t info{};
    for (UINT r = _dos_findfirst(pattern, _A_SUBDIR, &info); r == 0; r = _dos_findnext(&info))
      clean.emplace_back(info.name);
    ASSERT_LE(clean.size(), kMost);
    const int descriptors = pnv::test::open_descriptors();
    int failures = 0;
    for (DWORD nth = 1; nth < 5000; ++nth) {
      char found[kMost][13];
      size_t count = 0;
      PnvFaultArm(PNV_FAULT_CXX_NEW, nth, FALSE);
      UINT result = _dos_findfirst(pattern, _A_SUBDIR, &info);
      const UINT first = result;
      for (; result == 0 && count < kMost; result = _dos_findnext(&info)) std::memcpy(found[count++], info.name, 13);
      const bool reached = PnvFaultCount(PNV_FAULT_CXX_NEW) >= nth;
      PnvFaultDisarm();
      EXPECT_TRUE(result == PNV_DOS_NO_MORE_FILES || (first == PNV_DOS_PATH_NOT_FOUND && count == 0))
          << nth << ": " << result;
      ASSERT_LE(count, clean.size()) << nth;
      for (size_t i = 0; i < count; ++i) EXPECT_EQ(found[i], clean[i]) << nth;
      EXPECT_EQ(pnv::test::open_descriptors(), descriptors) << nth;
      if (!reached) {
        EXPECT_EQ(count, clean.size()) << "no fault, the whole search";
        break;
      }
      if (count < clean.size()) ++failures;
    }
    EXPECT_GT(failures, 0);
  }
}

}  // namespace
