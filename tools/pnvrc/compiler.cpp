#include "compiler.h"

#include "emitter.h"
#include "lexer.h"
#include "parser.h"
#include "string_bundles.h"

namespace pnv::rc {

CompileOutput compile_script(std::string_view text, const CompileOptions& options) {
  if (!is_valid_symbol(options.symbol)) fail({options.file_name, 0}, "'" + options.symbol + "' is not a C identifier");
  Script script = parse_script(tokenize(text, options.file_name), ParseOptions{options.include_dirs});
  std::vector<Resource> resources = std::move(script.resources);
  for (Resource& bundle : make_string_bundles(script)) resources.push_back(std::move(bundle));

  CompileOutput out;
  out.cpp = emit_cpp(resources, EmitOptions{options.symbol, options.file_name});
  out.files_read = std::move(script.files_read);
  return out;
}

}  // namespace pnv::rc
