// Handle-based file access: _lcreat, _lopen, _lread, _lwrite, _hread,
// _hwrite, _llseek, _lclose.
#include <string>
#include <vector>

#include "kernel_files.h"
#include "machine_root_fixture.h"

namespace {

class Files : public pnv::test::MachineRootTest {};

TEST_F(Files, WritesSeeksAndReadsBackThroughTheDriveMap) {
  const HFILE out = _lcreat("C:\\DATA.BIN", 0);
  ASSERT_NE(out, HFILE_ERROR);
  EXPECT_EQ(_lwrite(out, "abcdefghi", 9), 9u);
  EXPECT_EQ(_llseek(out, 2, 0), 2);
  EXPECT_EQ(_lwrite(out, "XY", 2), 2u);
  EXPECT_EQ(_llseek(out, -1, 2), 8);
  EXPECT_EQ(_llseek(out, -3, 1), 5);
  EXPECT_EQ(_llseek(out, -6, 1), -1) << "before the start";
  EXPECT_EQ(_llseek(out, 0, 3), -1) << "no such origin";
  EXPECT_EQ(_lclose(out), 0);
  EXPECT_EQ(host_bytes("c/DATA.BIN"), "abXYefghi");

  const HFILE in = _lopen("c:\\data.bin", READ);
  ASSERT_NE(in, HFILE_ERROR);
  char buffer[16] = {};
  EXPECT_EQ(_lread(in, buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "abXY");
  EXPECT_EQ(_lread(in, buffer, 16), 5u) << "a short count at the end";
  EXPECT_EQ(_lread(in, buffer, 16), 0u);
  EXPECT_EQ(_lwrite(in, "z", 1), static_cast<UINT>(HFILE_ERROR)) << "opened for reading only";
  EXPECT_EQ(_lclose(in), 0);
  EXPECT_EQ(_lclose(in), HFILE_ERROR) << "closed twice";
}

TEST_F(Files, HugeReadsAndWritesCrossSixtyFourKilobytes) {
  std::vector<char> data(200001);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 + i / 251);
  const HFILE out = _lcreat("C:\\HUGE.BIN", 0);
  ASSERT_NE(out, HFILE_ERROR);
  EXPECT_EQ(_hwrite(out, data.data(), static_cast<LONG>(data.size())), static_cast<LONG>(data.size()));
  _lclose(out);

  std::vector<char> back(data.size() + 10);
  const HFILE in = _lopen("C:\\HUGE.BIN", READ);
  EXPECT_EQ(_hread(in, back.data(), 70000), 70000);
  EXPECT_EQ(_hread(in, back.data() + 70000, static_cast<LONG>(back.size())), static_cast<LONG>(data.size()) - 70000);
  back.resize(data.size());
  EXPECT_EQ(back, data);
  EXPECT_EQ(_hread(in, back.data(), -1), -1) << "a negative count";
  _lclose(in);
}

TEST_F(Files, WritingNothingCutsTheFileAtThePosition) {
  put("c/cut.txt", "0123456789");
  const HFILE h = _lopen("C:\\CUT.TXT", READ_WRITE);
  ASSERT_NE(h, HFILE_ERROR);
  _llseek(h, 4, 0);
  EXPECT_EQ(_lwrite(h, "", 0), 0u);
  _lclose(h);
  EXPECT_EQ(host_bytes("c/cut.txt"), "0123");
}

TEST_F(Files, HandlesStartAtFiveAndTheLowestFreeIsReused) {
  const HFILE a = _lcreat("C:\\A.TXT", 0);
  const HFILE b = _lcreat("C:\\B.TXT", 0);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 6);
  EXPECT_EQ(PnvOpenFileCount(), 2u);
  _lclose(a);
  EXPECT_EQ(_lopen("C:\\B.TXT", READ), 5);
  _lclose(5);
  _lclose(b);
}

TEST_F(Files, FailuresAnswerTheErrorValue) {
  put("c/ro.txt", "r");
  std::filesystem::permissions(root() / "c/ro.txt", std::filesystem::perms::owner_read);
  struct Case {
    const char* path;
    INT16 access;
  } cases[] = {
      {"C:\\MISSING.TXT", READ},     // 0: no such file
      {"C:\\NO\\DIR\\X.TXT", READ},  // 1: no such folder
      {"C:\\WINDOWS", READ},         // 2: a folder is not a file
      {"C:\\RO.TXT", WRITE},         // 3: read-only file
      {"C:\\RO.TXT", 3},             // 4: no such access word
      {"Q:\\X.TXT", READ},           // 5: no such drive
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(_lopen(cases[i].path, cases[i].access), HFILE_ERROR) << i;
  EXPECT_EQ(_lcreat("C:\\NO\\DIR\\X.TXT", 0), HFILE_ERROR);
  char byte;
  EXPECT_EQ(_lread(77, &byte, 1), static_cast<UINT>(HFILE_ERROR));
  EXPECT_EQ(_llseek(77, 0, 0), -1);
}

TEST_F(Files, CreatingReadOnlyKeepsTheHandleWritable) {
  const HFILE h = _lcreat("C:\\LOCKED.TXT", 1);
  ASSERT_NE(h, HFILE_ERROR);
  EXPECT_EQ(_lwrite(h, "ok", 2), 2u);
  _lclose(h);
  EXPECT_EQ(host_bytes("c/LOCKED.TXT"), "ok");
  EXPECT_EQ(_lopen("C:\\LOCKED.TXT", WRITE), HFILE_ERROR);
}

}  // namespace
