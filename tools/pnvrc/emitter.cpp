#include "emitter.h"

#include <cctype>
#include <cstdio>

namespace pnv::rc {
namespace {

std::string hex_byte(uint8_t b) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", b);
  return text;
}

// Names are identifiers, but a data file's type could be anything; escape
// all but plain characters so the output always compiles.
std::string c_string(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '_') {
      out += static_cast<char>(c);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      out += esc;
    }
  }
  return out + "\"";
}

std::string id_initializer(const ResourceId& id) {
  if (id.is_name()) return "{" + c_string(id.name) + ", 0}";
  return "{nullptr, " + std::to_string(id.id) + "}";
}

void emit_data(std::string& out, size_t index, const std::vector<uint8_t>& data) {
  out += "const BYTE kData" + std::to_string(index) + "[] = {";
  for (size_t i = 0; i < data.size(); ++i) {
    if (i % 16 == 0) out += "\n   ";
    out += " " + hex_byte(data[i]) + ",";
  }
  out += "\n};\n\n";
}

}  // namespace

bool is_valid_symbol(const std::string& symbol) {
  if (symbol.empty() || std::isdigit(static_cast<unsigned char>(symbol[0]))) return false;
  for (unsigned char c : symbol)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

std::string emit_cpp(const std::vector<Resource>& resources, const EmitOptions& options) {
  std::string out = "// Compiled by pnvrc from " + options.source_name + "; do not edit.\n";
  out += "#include \"kernel.h\"\n\nnamespace {\n\n";
  for (size_t i = 0; i < resources.size(); ++i)
    if (!resources[i].data.empty()) emit_data(out, i, resources[i].data);

  if (!resources.empty()) {
    out += "const PNV_RESOURCE_ENTRY kEntries[] = {\n";
    for (size_t i = 0; i < resources.size(); ++i) {
      const Resource& r = resources[i];
      out += "    {" + id_initializer(r.type) + ", " + id_initializer(r.name) + ", " + std::to_string(r.flags) + ", " +
             std::to_string(r.data.size()) + ", " + (r.data.empty() ? "nullptr" : "kData" + std::to_string(i)) + "},\n";
    }
    out += "};\n\n";
    out += "const PNV_RESOURCE_TABLE kTable = {" + std::to_string(resources.size()) + ", kEntries};\n\n";
  } else {
    out += "const PNV_RESOURCE_TABLE kTable = {0, nullptr};\n\n";
  }
  out += "}  // namespace\n\n";
  out += "PNV_DECLARE_RESOURCES(" + options.symbol + ") { return PnvRegisterModule(module_name, &kTable); }\n";
  return out;
}

}  // namespace pnv::rc
