#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "temp_file_fixture.h"

namespace pnv::test {
namespace {

using TempFiles = TempFileTest;

TEST_F(TempFiles, StartUpsNestAndTheLastShutdownFreesTheTable) {
  const DWORD handles = PnvGlobalHandleCount();
  ASSERT_EQ(TMPSTARTUPTMPFILEMAN(), 1);
  EXPECT_EQ(PnvGlobalHandleCount(), handles) << "only the first start-up makes a table";
  TMPSHUTDOWNTMPFILEMAN();
  const INT16 id = create_closed();
  EXPECT_EQ(id, 1) << "one start-up still outstanding";
  TMPSHUTDOWNTMPFILEMAN();
  EXPECT_EQ(PnvGlobalHandleCount(), handles - 1);
  TMPSHUTDOWNTMPFILEMAN();  // unmatched: nothing happens
  EXPECT_EQ(PnvGlobalHandleCount(), handles - 1);

  // Without a table nothing can be created, and no stray file is left.
  const auto files = temp_files();
  EXPECT_EQ(files.size(), 1u) << "a registered file stays on disk after shutdown";
  INT16 none = 7;
  EXPECT_EQ(TMPCREATETMPFILE(&none), 0);
  EXPECT_EQ(none, 0);
  EXPECT_EQ(temp_files(), files);
  EXPECT_EQ(TMPGETTMPFILENAME(1, nullptr, 0), 0);
}

TEST_F(TempFiles, IdsAreTheLowestFreeEntriesAndTheTableGrowsByThree) {
  std::vector<INT16> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(create_closed());
  EXPECT_EQ(ids, (std::vector<INT16>{1, 2, 3, 4}));
  EXPECT_EQ(utl::tmp::state().entry_count, 6);
  EXPECT_EQ(GlobalSize(utl::tmp::state().table), 42u);
  EXPECT_EQ(temp_files().size(), 4u);

  const std::string second = name_of(2);
  EXPECT_EQ(TMPDELETETMPFILE(2), 0);
  EXPECT_FALSE(temp_files().count(second.substr(second.rfind('\\') + 1)));
  EXPECT_EQ(create_closed(), 2);
  EXPECT_EQ(create_closed(), 5);
  EXPECT_EQ(create_closed(), 6);
  EXPECT_EQ(create_closed(), 7);
  EXPECT_EQ(utl::tmp::state().entry_count, 9);
  for (INT16 id = 1; id <= 7; ++id) TMPDELETETMPFILE(id);
  EXPECT_TRUE(temp_files().empty());
}

TEST_F(TempFiles, NameIsRebuiltFromTheEntrysCode) {
  const INT16 a = create_closed();
  const INT16 b = create_closed();
  const std::string name_a = name_of(a);
  const std::string name_b = name_of(b);
  ASSERT_EQ(name_a.rfind("C:\\WINDOWS\\TEMP\\~WAL", 0), 0u) << name_a;
  ASSERT_EQ(name_a.size(), name_b.size());
  EXPECT_NE(name_a, name_b);
  EXPECT_EQ(name_a.substr(name_a.size() - 4), ".TMP");
  EXPECT_TRUE(on_disk(a));
  EXPECT_TRUE(on_disk(b));
  EXPECT_EQ(name_of(a), name_a) << "asking again rebuilds the same name";

  // A free entry in range names the "xxxx" file and still answers 1.
  const std::string free_name = name_of(3);
  EXPECT_EQ(free_name, name_b.substr(0, name_b.size() - 8) + "xxxx.TMP");
  TMPDELETETMPFILE(a);
  TMPDELETETMPFILE(b);
}

TEST_F(TempFiles, FreeEntryBeforeAnyNameFailsTheLookup) {
  char name[16] = "untouched";
  EXPECT_EQ(TMPGETTMPFILENAME(1, name, sizeof name), 0);
  EXPECT_STREQ(name, "untouched");
  EXPECT_EQ(TMPOPENTMPFILE(1, 0), 0);
  EXPECT_EQ(TMPOPENDOSTMPFILE(1, OF_READ), HFILE_ERROR);
}

TEST_F(TempFiles, DuplicateNeedsOneDeleteMore) {
  const INT16 id = create_closed();
  EXPECT_EQ(TMPDUPLICATETMPFILE(id), id);
  TMPDELETETMPFILE(id);
  EXPECT_TRUE(on_disk(id));
  TMPDELETETMPFILE(id);
  EXPECT_TRUE(temp_files().empty());
  EXPECT_EQ(TMPDUPLICATETMPFILE(id), 0) << "a free entry cannot be duplicated";
  EXPECT_EQ(TMPDELETETMPFILE(id), 0);
  EXPECT_TRUE(temp_files().empty());
}

TEST_F(TempFiles, NameCopyIsBoundedAndPadded) {
  const INT16 id = create_closed();
  const std::string name = name_of(id);
  ASSERT_GT(name.size(), 10u);
  struct Case {
    UINT size;
    size_t filled;    // bytes that must hold the name or zeros
    bool terminated;  // a zero within them
  };
  const Case cases[] = {
      /* 0 */ {0, 0, false},
      /* 1 */ {10, 10, false},
      /* 2 */ {static_cast<UINT>(name.size()), name.size(), false},
      /* 3 */ {static_cast<UINT>(name.size() + 1), name.size() + 1, true},
      /* 4 */ {200, 144, true},  // never more than 144 bytes
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<char> buffer(220, '#');
    ASSERT_EQ(TMPGETTMPFILENAME(id, buffer.data(), cases[i].size), 1) << "case " << i;
    const size_t n = cases[i].filled;
    const size_t shown = std::min(n, name.size());
    EXPECT_EQ(std::string(buffer.data(), shown), name.substr(0, shown)) << "case " << i;
    for (size_t k = shown; k < n; ++k) EXPECT_EQ(buffer[k], '\0') << "case " << i << " byte " << k;
    for (size_t k = n; k < buffer.size(); ++k) ASSERT_EQ(buffer[k], '#') << "case " << i << " byte " << k;
    EXPECT_EQ(std::memchr(buffer.data(), 0, n) != nullptr, cases[i].terminated) << "case " << i;
  }
  TMPDELETETMPFILE(id);
}

TEST_F(TempFiles, IdsOutOfRangeFailEverywhere) {
  const INT16 id = create_closed();
  const std::string image = table_image();
  for (INT16 bad : {INT16{0}, INT16{-1}, INT16{-32768}, INT16{4}, INT16{32767}}) {
    char name[8] = "keep";
    EXPECT_EQ(TMPDUPLICATETMPFILE(bad), 0) << bad;
    EXPECT_EQ(TMPDELETETMPFILE(bad), 0) << bad;
    EXPECT_EQ(TMPOPENTMPFILE(bad, 1), 0) << bad;
    EXPECT_EQ(TMPGETTMPFILENAME(bad, name, sizeof name), 0) << bad;
    EXPECT_STREQ(name, "keep") << bad;
    char data[4] = "abc";
    EXPECT_EQ(TMPREADFILETOMEM(bad, data, 4), 0u) << bad;
    EXPECT_EQ(TMPGETTMPFILELENGTH(bad), 0u) << bad;
    EXPECT_EQ(TMPOPENDOSTMPFILE(bad, OF_READ), HFILE_ERROR) << bad;
  }
  EXPECT_EQ(table_image(), image);
  EXPECT_TRUE(on_disk(id));
  TMPDELETETMPFILE(id);
}

TEST_F(TempFiles, FileFromMemoryReadsBackWhole) {
  std::vector<char> data(70001);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 + i / 251);
  const INT16 id = TMPCREATEFILEFROMMEM(data.data(), static_cast<DWORD>(data.size()));
  ASSERT_NE(id, 0);
  EXPECT_EQ(TMPGETTMPFILELENGTH(id), 70001u);
  std::vector<char> back(data.size() + 3, '#');
  EXPECT_EQ(TMPREADFILETOMEM(id, back.data(), 0), 1u);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
  EXPECT_EQ(std::string(back.end() - 3, back.end()), "###") << "nothing beyond the file is written";
  TMPDELETETMPFILE(id);
  EXPECT_TRUE(temp_files().empty());
}

TEST_F(TempFiles, EmptyFileReadsAsFailure) {
  const INT16 id = TMPCREATEFILEFROMMEM("", 0);
  ASSERT_NE(id, 0);
  EXPECT_EQ(TMPGETTMPFILELENGTH(id), 0u);
  char buffer[4] = "abc";
  EXPECT_EQ(TMPREADFILETOMEM(id, buffer, sizeof buffer), 0u);
  EXPECT_STREQ(buffer, "abc");
  TMPDELETETMPFILE(id);
}

TEST_F(TempFiles, OpenFileWritesSeeksAndReads) {
  INT16 id = 0;
  const HMMIO file = TMPCREATETMPFILE(&id);
  ASSERT_NE(file, 0);
  EXPECT_EQ(TMPWRITEHUGE(file, "0123456789", 10), 10);
  EXPECT_EQ(TMPSEEK(file, SEEK_SET, 3), 3);
  char buffer[8] = {};
  EXPECT_EQ(TMPREADHUGE(file, buffer, 4), 4);
  EXPECT_STREQ(buffer, "3456");
  EXPECT_EQ(TMPSEEK(file, SEEK_CUR, -2), 5);
  EXPECT_EQ(TMPWRITEHUGE(file, "ab", 2), 2);
  EXPECT_EQ(TMPSEEK(file, SEEK_END, 0), 10);
  EXPECT_EQ(TMPSEEK(file, SEEK_SET, -1), -1);
  EXPECT_EQ(TMPCLOSEFILE(file), 1);

  const HMMIO reader = TMPOPENTMPFILE(id, 0);
  ASSERT_NE(reader, 0);
  char all[16] = {};
  EXPECT_EQ(TMPREADHUGE(reader, all, 16), 10);
  EXPECT_STREQ(all, "01234ab789");
  EXPECT_EQ(TMPREADHUGE(reader, all, 16), 0) << "end of file";
  EXPECT_EQ(TMPWRITEHUGE(reader, "x", 1), -1) << "opened for reading only";
  EXPECT_EQ(TMPCLOSEFILE(reader), 1);
  TMPDELETETMPFILE(id);
}

TEST_F(TempFiles, DosFilesShareTheNames) {
  INT16 id = 0;
  const HFILE file = TMPCREATEDOSTMPFILE(&id, OF_READWRITE);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(_lwrite(file, "dos!", 4), 4u);
  EXPECT_EQ(_lclose(file), 0);
  EXPECT_EQ(TMPGETTMPFILELENGTH(id), 4u);

  const HFILE again = TMPOPENDOSTMPFILE(id, OF_READ);
  ASSERT_NE(again, HFILE_ERROR);
  char buffer[8] = {};
  EXPECT_EQ(_lread(again, buffer, 8), 4u);
  EXPECT_STREQ(buffer, "dos!");
  _lclose(again);
  EXPECT_EQ(utl::tmp::state().open_record.szPathName, name_of(id));

  // A free id names the "xxxx" file, which does not exist.
  EXPECT_EQ(TMPOPENDOSTMPFILE(2, OF_READ), HFILE_ERROR);
  TMPDELETETMPFILE(id);
  EXPECT_TRUE(temp_files().empty());
}

}  // namespace
}  // namespace pnv::test
