// The file list's tables: the heap sort in its three orders, the directory
// table, the limits of both tables and what a failed block does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../foundation/box_recorder.h"
#include "filedlg/file_table.h"
#include "leak_check.h"
#include "pnvmem40.h"
#include "uikit.h"
#include "win16.h"

namespace pnv::test {
namespace {

using utl::filedlg::FileRecord;
using utl::filedlg::OpenDialogState;
using utl::filedlg::SortKind;

class FileTableTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    ASSERT_NE(MemStartup(), 0);
    ASSERT_EQ(UI_INIT(), 1);
    std::memset(&m_state, 0, sizeof m_state);
  }
  void TearDown() override {
    utl::filedlg::release_tables(m_state);
    UI_SHUTDOWN();
    MemShutdown();
    LeakCheckedTest::TearDown();
  }

  std::vector<std::string> full_names() const {
    std::vector<std::string> out;
    for (WORD slot = 1; slot <= m_state.file_count; ++slot)
      out.push_back(utl::filedlg::record_full_name(m_state, slot));
    return out;
  }

  void insert(DWORD time, const char* name) {
    FileRecord record{};
    record.time = time;
    ASSERT_LT(std::strlen(name), sizeof record.name);
    std::strcpy(record.name, name);
    utl::filedlg::heap_insert(m_state, record, utl::filedlg::kByDate);
  }

  OpenDialogState m_state;
  BoxRecorder m_boxes;
};

TEST_F(FileTableTest, NamesComeOutInTheLanguageOrderWhateverOrderTheyWentIn) {
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 0));
  // Enough names for a heap several levels deep, in a scrambled order.
  std::vector<std::string> names;
  for (int i = 0; i < 150; ++i) {
    const int k = (i * 37) % 150;
    names.push_back(std::string(1, static_cast<char>('a' + k % 26)) + std::to_string(k) + ".bmp");
  }
  names.push_back("b.txt");
  names.push_back("a.txt");
  names.push_back("c.txt");
  for (const std::string& name : names)
    ASSERT_TRUE(utl::filedlg::add_file(m_state, name.c_str(), utl::filedlg::kByName));
  utl::filedlg::sort_files(m_state, utl::filedlg::kByName);
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end(),
            [](const std::string& a, const std::string& b) { return lstrcmp(a.c_str(), b.c_str()) < 0; });
  EXPECT_EQ(full_names(), expected);
  EXPECT_EQ(m_boxes.boxes().size(), 0u);
}

TEST_F(FileTableTest, DatesComeOutNewestFirstWithTiesKept) {
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 0));
  const DWORD times[] = {500, 0xFFFFFFF0u, 20, 700, 20, 3, 900, 1, 650, 40};
  int i = 0;
  for (DWORD t : times) insert(t, ("f" + std::to_string(i++) + ".bmp").c_str());
  utl::filedlg::sort_files(m_state, utl::filedlg::kByDate);
  std::vector<DWORD> got;
  for (WORD slot = 1; slot <= m_state.file_count; ++slot) got.push_back(DWORD{m_state.files[slot].time});
  // The comparison is unsigned: the largest time is the newest.
  EXPECT_EQ(got, (std::vector<DWORD>{0xFFFFFFF0u, 900, 700, 650, 500, 40, 20, 20, 3, 1}));
}

TEST_F(FileTableTest, TheSameNameInTwoDirectoriesListsTheDirectoriesAlphabetically) {
  m_state.all_directories = 1;
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 8));
  for (const char* name : {"c:\\b\\same.bmp", "c:\\a\\same.bmp", "c:\\b\\other.bmp", "c:\\m\\same.bmp"})
    ASSERT_TRUE(utl::filedlg::add_file(m_state, name, utl::filedlg::kByNameThenDirectory));
  utl::filedlg::sort_files(m_state, utl::filedlg::kByNameThenDirectory);
  EXPECT_EQ(full_names(),
            (std::vector<std::string>{"c:\\b\\other.bmp", "c:\\a\\same.bmp", "c:\\b\\same.bmp", "c:\\m\\same.bmp"}));
}

TEST_F(FileTableTest, DirectoriesKeepTheirIdsWhileTheTableStaysSorted) {
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 8));
  // 10 directories: the table grows once, by 8.
  const char* paths[] = {"c:\\m\\", "c:\\a\\", "c:\\z\\", "c:\\a\\", "c:\\c\\", "c:\\b\\",
                         "c:\\y\\", "c:\\d\\", "c:\\x\\", "c:\\e\\", "c:\\f\\", "c:\\m\\"};
  const int ids[] = {0, 1, 2, 1, 3, 4, 5, 6, 7, 8, 9, 0};
  for (size_t i = 0; i < std::size(paths); ++i) EXPECT_EQ(utl::filedlg::directory_id(m_state, paths[i]), ids[i]) << i;
  EXPECT_EQ(m_state.directory_count, 10);
  EXPECT_EQ(m_state.directory_capacity, 16);
  for (WORD i = 1; i < m_state.directory_count; ++i)
    EXPECT_LT(lstrcmp(m_state.directories[i - 1].path, m_state.directories[i].path), 0);
  for (WORD id = 0; id < m_state.directory_count; ++id) EXPECT_EQ(m_state.directories[m_state.order[id]].id, id);
  EXPECT_STREQ(utl::filedlg::directory_path(m_state, 2), "c:\\z\\");
  EXPECT_STREQ(utl::filedlg::directory_path(m_state, 40), "");
}

TEST_F(FileTableTest, AFullTableRefusesTheNextFileWithoutAFatalReport) {
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 0));
  int added = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string name = "f" + std::to_string(i) + ".bmp";
    if (!utl::filedlg::add_file(m_state, name.c_str(), utl::filedlg::kByName)) break;
    ++added;
  }
  // The table grows by 64 records and stays within 64 KB of 19-byte records.
  EXPECT_EQ(added, 3391);
  EXPECT_EQ(m_state.file_capacity, 3392);
  EXPECT_LE(MemSize(m_state.file_block), 65536u);
  EXPECT_EQ(m_boxes.boxes().size(), 0u);
  EXPECT_FALSE(utl::filedlg::reset_tables(m_state, 3450, 0));
  EXPECT_TRUE(utl::filedlg::reset_tables(m_state, 3449, 0));
}

TEST_F(FileTableTest, AFullDirectoryTableRefusesThe449thDirectory) {
  m_state.all_directories = 1;
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 8));
  int added = 0;
  for (int i = 0; i < 500; ++i) {
    const std::string name = "c:\\d" + std::to_string(i) + "\\x.bmp";
    if (!utl::filedlg::add_file(m_state, name.c_str(), utl::filedlg::kByNameThenDirectory)) break;
    ++added;
  }
  EXPECT_EQ(added, 448);
  EXPECT_EQ(m_boxes.boxes().size(), 0u);
}

TEST_F(FileTableTest, NamesAndDirectoriesTooLongForTheirFieldsAreLeftOutWhole) {
  m_state.all_directories = 1;
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 8));
  const std::string deep = "c:\\" + std::string(150, 'd') + "\\a.bmp";
  const char* names[] = {"c:\\ok\\averyverylongname.bmp", deep.c_str(), "c:\\ok\\fits.bmp"};
  for (const char* name : names) EXPECT_TRUE(utl::filedlg::add_file(m_state, name, utl::filedlg::kByName)) << name;
  EXPECT_EQ(full_names(), (std::vector<std::string>{"c:\\ok\\fits.bmp"}));
  // The name field holds 12 characters and the zero.
  m_state.all_directories = 0;
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 0));
  for (const char* name : {"exactly13.abc", "exactly12.ab"})
    EXPECT_TRUE(utl::filedlg::add_file(m_state, name, utl::filedlg::kByName)) << name;
  EXPECT_EQ(full_names(), (std::vector<std::string>{"exactly12.ab"}));
}

struct BlockFault {
  unsigned kind;
  DWORD nth;
  WORD file_capacity;
  WORD directory_capacity;
  const char* condition;
};

// Each block of a reset, failing in turn: the report names the block's line.
TEST_F(FileTableTest, ABlockThatCannotBeMadeIsReportedAndTheResetFails) {
  const BlockFault cases[] = {
      {PNV_FAULT_MEM_ALLOC, 1, 64, 8, "Condition #1000-OPENDLG2-1110"},
      {PNV_FAULT_MEM_LOCK, 1, 64, 8, "Condition #1001-OPENDLG2-1142"},
      {PNV_FAULT_MEM_ALLOC, 2, 64, 8, "Condition #1000-OPENDLG2-1184"},
      {PNV_FAULT_MEM_LOCK, 2, 64, 8, "Condition #1001-OPENDLG2-1245"},
      {PNV_FAULT_MEM_ALLOC, 3, 64, 8, "Condition #1000-OPENDLG2-1195"},
      {PNV_FAULT_MEM_LOCK, 3, 64, 8, "Condition #1001-OPENDLG2-1259"},
  };
  for (const BlockFault& c : cases) {
    m_boxes.clear();
    PnvFaultArm(c.kind, c.nth, FALSE);
    const bool made = utl::filedlg::reset_tables(m_state, c.file_capacity, c.directory_capacity);
    PnvFaultDisarm();
    EXPECT_FALSE(made) << c.condition;
    ASSERT_EQ(m_boxes.boxes().size(), 1u) << c.condition;
    EXPECT_NE(m_boxes.boxes()[0].caption.find(c.condition), std::string::npos) << m_boxes.boxes()[0].caption;
    EXPECT_EQ(m_state.file_block, 0u);
    EXPECT_EQ(m_state.directory_block, 0u);
    EXPECT_EQ(m_state.order_block, 0u);
  }
}

TEST_F(FileTableTest, AFileTableThatCannotGrowKeepsWhatItGathered) {
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 0));
  for (int i = 0; i < 63; ++i)
    ASSERT_TRUE(utl::filedlg::add_file(m_state, ("f" + std::to_string(i)).c_str(), utl::filedlg::kByName));
  PnvFaultArm(PNV_FAULT_MEM_RESIZE, 1, FALSE);
  const bool added = utl::filedlg::add_file(m_state, "last", utl::filedlg::kByName);
  PnvFaultDisarm();
  EXPECT_FALSE(added);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_NE(m_boxes.boxes()[0].caption.find("Condition #1002-OPENDLG2-1127"), std::string::npos);
  EXPECT_EQ(m_state.file_count, 63);
  utl::filedlg::sort_files(m_state, utl::filedlg::kByName);
  EXPECT_EQ(full_names().front(), "f0");
  EXPECT_TRUE(utl::filedlg::add_file(m_state, "last", utl::filedlg::kByName));
}

TEST_F(FileTableTest, ADirectoryTableThatCannotGrowIsDroppedAndTheFilesNameNoDirectory) {
  m_state.all_directories = 1;
  ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 8));
  for (int i = 0; i < 8; ++i)
    ASSERT_TRUE(utl::filedlg::add_file(m_state, ("c:\\d" + std::to_string(i) + "\\x").c_str(),
                                       utl::filedlg::kByNameThenDirectory));
  const struct {
    unsigned kind;
    DWORD nth;
    const char* condition;
  } cases[] = {{PNV_FAULT_MEM_RESIZE, 1, "Condition #1002-OPENDLG2-1213"},
               {PNV_FAULT_MEM_RESIZE, 2, "Condition #1002-OPENDLG2-1228"}};
  for (const auto& c : cases) {
    m_boxes.clear();
    PnvFaultArm(c.kind, c.nth, FALSE);
    const bool added = utl::filedlg::add_file(m_state, "c:\\new\\x", utl::filedlg::kByNameThenDirectory);
    PnvFaultDisarm();
    EXPECT_FALSE(added);
    ASSERT_GE(m_boxes.boxes().size(), 1u);
    EXPECT_NE(m_boxes.boxes()[0].caption.find(c.condition), std::string::npos) << m_boxes.boxes()[0].caption;
    EXPECT_EQ(m_state.directory_capacity, 0);
    // The records gathered before still show, without a directory.
    utl::filedlg::sort_files(m_state, utl::filedlg::kByNameThenDirectory);
    EXPECT_EQ(full_names().front(), "x");
    ASSERT_TRUE(utl::filedlg::reset_tables(m_state, 64, 8));
    for (int i = 0; i < 8; ++i)
      ASSERT_TRUE(utl::filedlg::add_file(m_state, ("c:\\d" + std::to_string(i) + "\\x").c_str(),
                                         utl::filedlg::kByNameThenDirectory));
  }
}

}  // namespace
}  // namespace pnv::test
