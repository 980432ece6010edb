// The spreadsheet format-code formatter (the npm package ssf), run by Node
// in one process for a whole list of cases.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pnv::test {

struct OracleCase {
  std::string format;
  double value;
};

struct OracleAnswer {
  bool ok = false;
  std::string text;  // the formatted text, or why the formatter refused
};

class SsfOracle {
 public:
  // Finds Node and the installed package; when either is missing, nothing is
  // returned and why says what to do about it.
  static std::optional<SsfOracle> find(std::string& why);

  // One answer per case, in order; an empty list when the process failed
  // (why then says how).
  std::vector<OracleAnswer> run(const std::vector<OracleCase>& cases, std::string& why) const;

 private:
  SsfOracle(std::string node, std::string script) : m_node(std::move(node)), m_script(std::move(script)) {}
  std::string m_node;
  std::string m_script;
};

// JSON text of a string, quotes included; and the string of a JSON string
// starting at text[at] (a quote), advancing at past it.
std::string json_quote(const std::string& text);
std::optional<std::string> json_unquote(const std::string& text, size_t& at);

}  // namespace pnv::test
