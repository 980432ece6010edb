#include "intl_root.h"

#include <stdlib.h>

#include <filesystem>

#include "kernel_profile.h"

namespace pnv::fmt_tool {

IntlRoot::~IntlRoot() {
  if (m_folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(m_folder, ignored);
}

bool IntlRoot::install(const std::vector<std::pair<std::string, std::string>>& settings, std::string& error) {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "pnvfmt-XXXXXX").string();
  if (ec || mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make a machine root for --intl";
    return false;
  }
  m_folder = pattern;
  // The platform settles its root on first use, from PNV_ROOT before
  // anything else; nothing has touched a file yet.
  if (setenv("PNV_ROOT", m_folder.c_str(), 1) != 0) {
    error = "cannot select the machine root for --intl";
    return false;
  }
  for (const auto& [key, value] : settings) {
    if (!WriteProfileString("intl", key.c_str(), value.c_str())) {
      error = "--intl " + key + "=" + value + ": not a settings line";
      return false;
    }
  }
  return true;
}

}  // namespace pnv::fmt_tool
