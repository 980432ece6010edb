// Where a piece of a script came from, and the one way errors are reported.
#pragma once

#include <stdexcept>
#include <string>

namespace pnv::rc {

struct SourceLocation {
  std::string file;
  int line = 0;
};

// A script that cannot be compiled. The compiler stops at the first error:
// a half-compiled resource set is of no use to the build.
class CompileError : public std::runtime_error {
 public:
  CompileError(SourceLocation where, const std::string& message);
  const SourceLocation& where() const { return m_where; }
  const std::string& message() const { return m_message; }

 private:
  SourceLocation m_where;
  std::string m_message;
};

// "file:line: error: message", the form editors and build logs understand.
std::string format_error(const CompileError& error);

[[noreturn]] void fail(const SourceLocation& where, const std::string& message);

}  // namespace pnv::rc
