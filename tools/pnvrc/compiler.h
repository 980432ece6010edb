// The whole compilation: preprocessed script text in, C++ source out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pnv::rc {

struct CompileOptions {
  std::string file_name;  // named in errors until the first line marker
  std::string symbol;     // of the registration hook
  std::vector<std::string> include_dirs;
};

struct CompileOutput {
  std::string cpp;
  std::vector<std::string> files_read;
};

// Throws CompileError for the first fault in the script.
CompileOutput compile_script(std::string_view text, const CompileOptions& options);

}  // namespace pnv::rc
