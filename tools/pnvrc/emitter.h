// Writes compiled resources as a C++ source file: the bytes as constant
// data, the table the platform reads, and the module's registration hook.
#pragma once

#include <string>
#include <vector>

#include "resource_script.h"

namespace pnv::rc {

struct EmitOptions {
  std::string symbol;       // names the hook: pnv_register_resources_<symbol>
  std::string source_name;  // the script, named in the file's first comment
};

std::string emit_cpp(const std::vector<Resource>& resources, const EmitOptions& options);

bool is_valid_symbol(const std::string& symbol);

}  // namespace pnv::rc
