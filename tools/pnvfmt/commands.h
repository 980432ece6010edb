// The tool's commands over a started engine.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace pnv::fmt_tool {

struct CommandResult {
  int status;
  std::string error;  // for stderr when status is not 0
};

CommandResult run_format(const std::string& format, const std::string& value, std::ostream& out);
CommandResult run_date(const std::string& format, const std::string& when, std::ostream& out);
CommandResult run_parse(const std::string& what, const std::string& text, std::ostream& out);
CommandResult run_list(std::ostream& out);
CommandResult run_units(std::ostream& out);

}  // namespace pnv::fmt_tool
