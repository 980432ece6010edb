// A fresh machine root per test with the settings library back in its
// just-loaded state, ways to lay out WIN.INI and the suite's settings files,
// and a recorder of the warnings shown.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../../platform/kernel/machine_root_fixture.h"
#include "../foundation/box_recorder.h"
#include "settings/settings_state.h"

namespace pnv::test {

// A caller's buffer of a given size with guard bytes on both sides, so a
// write past either end shows.
class GuardedBuffer {
 public:
  explicit GuardedBuffer(size_t size) : m_size(size), m_bytes(size + 2 * kGuardSize, kGuard) {
    std::fill_n(data(), size, '#');
  }
  char* data() { return m_bytes.data() + kGuardSize; }
  INT16 size() const { return static_cast<INT16>(m_size); }
  // Up to the first zero, or all of it when the buffer holds none.
  std::string text() const {
    const char* start = m_bytes.data() + kGuardSize;
    return std::string(start, strnlen(start, m_size));
  }
  // The bytes handed out, terminators included.
  std::string bytes(size_t count) const { return std::string(m_bytes.data() + kGuardSize, count); }
  bool guards_intact() const {
    for (size_t i = 0; i < kGuardSize; ++i) {
      if (m_bytes[i] != kGuard || m_bytes[kGuardSize + m_size + i] != kGuard) return false;
    }
    return true;
  }

 private:
  static constexpr size_t kGuardSize = 8;
  static constexpr char kGuard = '\x5A';
  size_t m_size;
  std::vector<char> m_bytes;
};

class SettingsTest : public MachineRootTest {
 protected:
  void SetUp() override {
    MachineRootTest::SetUp();
    utl::settings::forget_settings_files();
  }
  void TearDown() override {
    utl::settings::forget_settings_files();
    MachineRootTest::TearDown();
  }

  // WIN.INI naming dir as the suite's configuration directory.
  void name_config_dir(const std::string& dir) { put("c/windows/win.ini", "[VarnoSuite4]\r\nDir=" + dir + "\r\n"); }

  // The usual layout: C:\SUITE\CONFIG\ named in WIN.INI, holding the three
  // settings files with the given contents.
  void lay_out_suite(const std::string& common, const std::string& printer = "", const std::string& fonts = "") {
    name_config_dir("C:\\SUITE\\CONFIG");
    put("c/suite/config/varnoapp.ini", common);
    put("c/suite/config/varnoprn.ini", printer);
    put("c/suite/config/varnofnt.ini", fonts);
  }

  BoxRecorder m_boxes;
};

}  // namespace pnv::test
