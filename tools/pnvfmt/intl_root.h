// "Intl" settings given on the command line: a fresh machine root of the
// process's own whose WIN.INI holds exactly them, removed again at the end.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pnv::fmt_tool {

class IntlRoot {
 public:
  IntlRoot() = default;
  IntlRoot(const IntlRoot&) = delete;
  IntlRoot& operator=(const IntlRoot&) = delete;
  ~IntlRoot();
  // Makes the root and writes the settings; false with a message on error.
  bool install(const std::vector<std::pair<std::string, std::string>>& settings, std::string& error);

 private:
  std::string m_folder;
};

}  // namespace pnv::fmt_tool
