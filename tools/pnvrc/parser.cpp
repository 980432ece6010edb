#include "parser.h"

#include <algorithm>
#include <cctype>

#include "dialog_resource.h"
#include "expression.h"
#include "menu_resource.h"
#include "picture_resources.h"
#include "resource_data.h"
#include "token_cursor.h"

namespace pnv::rc {
namespace {

// A string-table entry is stored behind a length byte.
constexpr size_t kMaxStringLength = 255;

struct TypeKeyword {
  const char* word;
  uint16_t id;  // 0: known but compiled by a later version of this tool
};

struct PictureKeyword {
  const char* word;
  PictureKind kind;
};

constexpr PictureKeyword kPictureKeywords[] = {
    {"BITMAP", PictureKind::kBitmap},
    {"CURSOR", PictureKind::kCursor},
    {"ICON", PictureKind::kIcon},
};

constexpr TypeKeyword kTypeKeywords[] = {
    {"RCDATA", kTypeRcData}, {"MENUEX", 0}, {"DIALOGEX", 0}, {"FONT", 0}, {"ACCELERATORS", 0}, {"VERSIONINFO", 0},
};

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

class Parser {
 public:
  Parser(std::vector<Token> tokens, const ParseOptions& options) : m_tokens(std::move(tokens)), m_options(options) {}

  Script run() {
    while (!m_tokens.at_end()) {
      if (m_tokens.take_keyword("STRINGTABLE")) {
        string_table();
      } else {
        resource();
      }
    }
    return std::move(m_script);
  }

 private:
  uint16_t memory_options(uint16_t flags) {
    for (;;) {
      if (m_tokens.take_keyword("PRELOAD"))
        flags |= kResPreload;
      else if (m_tokens.take_keyword("LOADONCALL"))
        flags &= ~kResPreload;
      else if (m_tokens.take_keyword("MOVEABLE"))
        flags |= kResMoveable;
      else if (m_tokens.take_keyword("FIXED"))
        flags &= ~(kResMoveable | kResDiscardable);
      else if (m_tokens.take_keyword("DISCARDABLE"))
        flags |= kResDiscardable | kResMoveable;
      else if (m_tokens.take_keyword("PURE"))
        flags |= kResPure;
      else if (m_tokens.take_keyword("IMPURE"))
        flags &= ~kResPure;
      else
        return flags;
    }
  }

  void expect_block_open(const char* what) {
    if (!take_block_open(m_tokens))
      fail(m_tokens.peek().where,
           std::string("expected BEGIN of the ") + what + " before " + describe(m_tokens.peek()));
  }

  void string_table() {
    m_script.string_flags = memory_options(m_script.string_flags);
    expect_block_open("string table");
    const SourceLocation start = m_tokens.peek().where;
    while (!take_block_close(m_tokens)) {
      if (m_tokens.at_end()) fail(start, "string table is not closed by END");
      string_entry();
    }
  }

  void string_entry() {
    const SourceLocation where = m_tokens.peek().where;
    const uint16_t id = read_word_number(m_tokens, "string number");
    m_tokens.take_punct(",");
    if (m_tokens.peek().kind != TokenKind::kString)
      fail(m_tokens.peek().where,
           "expected the text of string " + std::to_string(id) + " before " + describe(m_tokens.peek()));
    std::string text;
    while (m_tokens.peek().kind == TokenKind::kString) text += m_tokens.next().bytes;
    if (text.size() > kMaxStringLength)
      fail(where,
           "string " + std::to_string(id) + " is " + std::to_string(text.size()) + " characters long, more than 255");
    auto [it, inserted] = m_script.strings.try_emplace(id, StringEntry{text, where});
    if (!inserted)
      fail(where, "string " + std::to_string(id) + " is already defined at " + it->second.where.file + ":" +
                      std::to_string(it->second.where.line));
  }

  ResourceId resource_name() {
    const Token& t = m_tokens.peek();
    if (t.kind == TokenKind::kIdentifier) return ResourceId{upper(m_tokens.next().text), 0};
    if (!starts_expression(m_tokens)) fail(t.where, "expected a resource name or number before " + describe(t));
    return ResourceId{{}, read_word_number(m_tokens, "resource number")};
  }

  ResourceId resource_type() {
    const Token& t = m_tokens.peek();
    if (t.kind == TokenKind::kIdentifier) {
      const std::string word = upper(t.text);
      if (word == "STRINGTABLE") fail(t.where, "STRINGTABLE takes no name");
      for (const TypeKeyword& k : kTypeKeywords) {
        if (word != k.word) continue;
        if (k.id == 0) fail(t.where, word + " resources are not supported yet");
        m_tokens.next();
        return ResourceId{{}, k.id};
      }
      m_tokens.next();
      return ResourceId{word, 0};
    }
    if (!starts_expression(m_tokens)) fail(t.where, "expected a resource type before " + describe(t));
    const SourceLocation where = t.where;
    const uint16_t id = read_word_number(m_tokens, "resource type");
    if (id == kTypeString) fail(where, "strings belong in a STRINGTABLE");
    return ResourceId{{}, id};
  }

  void resource() {
    Resource r;
    r.where = m_tokens.peek().where;
    r.name = resource_name();
    for (const PictureKeyword& k : kPictureKeywords) {
      if (m_tokens.take_keyword(k.word)) {
        picture(std::move(r), k);
        return;
      }
    }
    if (m_tokens.take_keyword("DIALOG")) {
      r.flags = memory_options(kResMoveable | kResPure | kResDiscardable);
      add_resource(read_dialog(m_tokens, std::move(r)));
      return;
    }
    if (m_tokens.take_keyword("MENU")) {
      r.flags = memory_options(kResMoveable | kResPure | kResDiscardable);
      add_resource(read_menu(m_tokens, std::move(r)));
      return;
    }
    r.type = resource_type();
    r.flags = memory_options(kResMoveable | kResPure);
    if (m_tokens.peek().kind == TokenKind::kString) {
      r.data = read_data_file(m_tokens.next(), m_options, m_script.files_read);
    } else {
      expect_block_open("resource data");
      r.data = read_raw_block(m_tokens);
    }
    add_resource(std::move(r));
  }

  // Pictures always come from a file: art is kept in files that review well.
  void picture(Resource r, const PictureKeyword& keyword) {
    r.flags = memory_options(kResMoveable | kResPure | kResDiscardable);
    if (m_tokens.peek().kind != TokenKind::kString)
      fail(m_tokens.peek().where, std::string(keyword.word) + " " + r.name.describe() +
                                      " needs the name of its picture file before " + describe(m_tokens.peek()));
    const Token& file_token = m_tokens.next();
    PictureFile file;
    file.name = file_token.text;
    file.bytes = read_data_file(file_token, m_options, m_script.files_read, file.path);
    const uint16_t number = keyword.kind == PictureKind::kBitmap ? 0 : next_image_number(keyword.kind, r.where);
    for (Resource& made : picture_resources(keyword.kind, r, file, number)) add_resource(std::move(made));
  }

  // Images of cursors and icons are numbered 1, 2, ... after any image
  // resource of their type already in the script.
  uint16_t next_image_number(PictureKind kind, const SourceLocation& where) const {
    const ResourceId type{{}, image_type(kind)};
    unsigned highest = 0;
    for (const Resource& other : m_script.resources)
      if (other.type == type && !other.name.is_name() && other.name.id > highest) highest = other.name.id;
    if (highest >= 0xFFFF) fail(where, "no number is left for the image of this " + type.describe());
    return static_cast<uint16_t>(highest + 1);
  }

  void add_resource(Resource r) {
    for (const Resource& other : m_script.resources) {
      if (other.type == r.type && other.name == r.name)
        fail(r.where, "resource " + r.name.describe() + " of type " + r.type.describe() + " is already defined at " +
                          other.where.file + ":" + std::to_string(other.where.line));
    }
    m_script.resources.push_back(std::move(r));
  }

  TokenCursor m_tokens;
  const ParseOptions& m_options;
  Script m_script;
};

}  // namespace

Script parse_script(std::vector<Token> tokens, const ParseOptions& options) {
  return Parser(std::move(tokens), options).run();
}

}  // namespace pnv::rc
