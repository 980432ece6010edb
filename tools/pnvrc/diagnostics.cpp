#include "diagnostics.h"

namespace pnv::rc {

CompileError::CompileError(SourceLocation where, const std::string& message)
    : std::runtime_error(message), m_where(std::move(where)), m_message(message) {}

std::string format_error(const CompileError& error) {
  return error.where().file + ":" + std::to_string(error.where().line) + ": error: " + error.message();
}

void fail(const SourceLocation& where, const std::string& message) { throw CompileError(where, message); }

}  // namespace pnv::rc
