#include "resource_data.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "expression.h"

namespace pnv::rc {
namespace {

// Far more than a 16-bit module could hold; a larger file is a mistake.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;

void append_word(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void append_item(TokenCursor& tokens, std::vector<uint8_t>& out) {
  if (tokens.peek().kind == TokenKind::kString) {
    const std::string& bytes = tokens.next().bytes;
    out.insert(out.end(), bytes.begin(), bytes.end());
    return;
  }
  const ExpressionValue v = read_expression(tokens);
  const auto bits = static_cast<uint32_t>(v.value);
  if (v.is_long) {
    append_word(out, bits);
    append_word(out, bits >> 16);
    return;
  }
  if (v.value < -32768 || v.value > 0xFFFF)
    fail(v.where, "value " + std::to_string(v.value) + " does not fit in 16 bits (write it with L for 32 bits)");
  append_word(out, bits);
}

std::filesystem::path find_file(const std::filesystem::path& name, const SourceLocation& where,
                                const ParseOptions& options) {
  if (name.is_absolute()) return name;
  std::vector<std::filesystem::path> folders;
  folders.push_back(std::filesystem::path(where.file).parent_path());
  for (const std::string& dir : options.include_dirs) folders.emplace_back(dir);
  for (const auto& folder : folders) {
    std::error_code ec;
    const auto candidate = folder / name;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace

bool take_block_open(TokenCursor& tokens) { return tokens.take_keyword("BEGIN") || tokens.take_punct("{"); }
bool take_block_close(TokenCursor& tokens) { return tokens.take_keyword("END") || tokens.take_punct("}"); }

std::vector<uint8_t> read_raw_block(TokenCursor& tokens) {
  std::vector<uint8_t> out;
  const SourceLocation start = tokens.peek().where;
  while (!take_block_close(tokens)) {
    if (tokens.at_end()) fail(start, "block is not closed by END");
    append_item(tokens, out);
    tokens.take_punct(",");
  }
  return out;
}

std::vector<uint8_t> read_data_file(const Token& file_name, const ParseOptions& options,
                                    std::vector<std::string>& files_read) {
  std::string found_path;
  return read_data_file(file_name, options, files_read, found_path);
}

std::vector<uint8_t> read_data_file(const Token& file_name, const ParseOptions& options,
                                    std::vector<std::string>& files_read, std::string& found_path) {
  std::string written = file_name.text;
  for (char& c : written)
    if (c == '\\') c = '/';
  std::string cleaned;  // "a\\b" in a script means one separator, as does "a\b"
  for (char c : written)
    if (!(c == '/' && !cleaned.empty() && cleaned.back() == '/')) cleaned += c;
  if (cleaned.empty()) fail(file_name.where, "empty file name");

  const auto path = find_file(cleaned, file_name.where, options);
  std::error_code ec;
  if (path.empty()) fail(file_name.where, "cannot find data file \"" + file_name.text + "\"");
  if (std::filesystem::file_size(path, ec) > kMaxFileSize || ec)
    fail(file_name.where, "data file \"" + file_name.text + "\" is too large or unreadable");
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(file_name.where, "cannot open data file \"" + file_name.text + "\"");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  files_read.push_back(std::filesystem::absolute(path).lexically_normal().string());
  found_path = path.string();
  return bytes;
}

}  // namespace pnv::rc
