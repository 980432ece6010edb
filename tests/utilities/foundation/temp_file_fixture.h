// A fresh machine root with the temporary-file manager started, and ways to
// look at the table and at the temporary folder from outside.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "../../platform/kernel/machine_root_fixture.h"
#include "foundation/temp_file_table.h"
#include "tmpfile.h"

namespace pnv::test {

class TempFileTest : public MachineRootTest {
 protected:
  void SetUp() override {
    MachineRootTest::SetUp();
    ASSERT_EQ(utl::tmp::state().startups, 0) << "an earlier test left the manager started";
    ASSERT_EQ(TMPSTARTUPTMPFILEMAN(), 1);
  }
  void TearDown() override {
    while (utl::tmp::state().startups > 0) TMPSHUTDOWNTMPFILEMAN();
    MachineRootTest::TearDown();
  }

 public:
  // Names of the files in the temporary folder.
  static std::set<std::string> temp_files() {
    std::set<std::string> names;
    char folder[512];
    if (PnvHostPathOf("C:\\WINDOWS\\TEMP", folder, sizeof folder) == 0) return names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.insert(e.path().filename().string());
    return names;
  }

  static std::string name_of(INT16 id) {
    char name[145] = {};
    if (!TMPGETTMPFILENAME(id, name, 144)) return "";
    return name;
  }
  static bool on_disk(INT16 id) {
    const std::string name = name_of(id);
    char host[512];
    return !name.empty() && PnvHostPathOf(name.c_str(), host, sizeof host) != 0 && std::filesystem::exists(host);
  }

  // The table's entry count and bytes, read without going through the manager.
  static std::string table_image() {
    const utl::tmp::TempFileState& s = utl::tmp::state();
    if (s.table == 0) return "none";
    const char* bytes = static_cast<const char*>(GlobalLock(s.table));
    std::string image = std::to_string(s.entry_count) + ":" +
                        (bytes ? std::string(bytes, utl::tmp::table_bytes(s.entry_count)) : std::string("?"));
    if (bytes) GlobalUnlock(s.table);
    return image;
  }

  static INT16 create_closed() {
    INT16 id = 0;
    const HMMIO file = TMPCREATETMPFILE(&id);
    if (file == 0) return 0;
    TMPCLOSEFILE(file);
    return id;
  }
};

}  // namespace pnv::test
