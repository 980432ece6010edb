// A fresh machine root for each test, removed afterwards, with helpers to
// put host files in place and read them back.
#pragma once

#include <dirent.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kernel_files.h"
#include "leak_check.h"
#include "testsupport.h"

namespace pnv::test {

// The file descriptors this process holds: a folder that a listing opened
// and never closed shows here.
inline int open_descriptors() {
  int count = 0;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    while (::readdir(dir)) ++count;
    ::closedir(dir);
  }
  return count;
}

class MachineRootTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "pnv-root-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    PnvTestSetMachineRoot(m_root.c_str());
    char drive_c[512];
    ASSERT_NE(PnvHostPathOf("C:\\", drive_c, sizeof drive_c), 0u) << "the standard folders are made on first use";
    m_files_before = PnvOpenFileCount();
  }
  void TearDown() override {
    EXPECT_EQ(PnvOpenFileCount(), m_files_before) << "file handles left open";
    PnvTestSetMachineRoot(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
    LeakCheckedTest::TearDown();
  }

  const std::filesystem::path& root() const { return m_root; }
  // relative is a host path below the root, such as "c/suite/app.ini".
  void put(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path p = m_root / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string host_bytes(const std::string& relative) const {
    std::ifstream in(m_root / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool host_exists(const std::string& relative) const { return std::filesystem::exists(m_root / relative); }

 private:
  std::filesystem::path m_root;
  DWORD m_files_before = 0;
};

}  // namespace pnv::test
