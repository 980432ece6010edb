#include "lexer.h"

#include <cctype>

namespace pnv::rc {
namespace {

bool is_identifier_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool is_identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int digit_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

class Lexer {
 public:
  Token make_token(TokenKind kind) const {
    Token t;
    t.kind = kind;
    t.where = m_where;
    return t;
  }

  Lexer(std::string_view text, const std::string& file) : m_text(text) { m_where = {file, 1}; }

  std::vector<Token> run() {
    bool at_line_start = true;
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos];
      if (c == '\n') {
        ++m_pos;
        ++m_where.line;
        at_line_start = true;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++m_pos;
      } else if (c == '#' && at_line_start) {
        directive();
      } else {
        at_line_start = false;
        token();
      }
    }
    Token end;
    end.where = m_where;
    m_tokens.push_back(end);
    return std::move(m_tokens);
  }

 private:
  std::string_view rest_of_line() {
    const size_t end = m_text.find('\n', m_pos);
    std::string_view line = m_text.substr(m_pos, end == std::string_view::npos ? std::string_view::npos : end - m_pos);
    m_pos += line.size();
    return line;
  }

  // A line marker names the line that follows it.
  void directive() {
    std::string_view line = rest_of_line().substr(1);
    auto skip_blanks = [&line] {
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skip_blanks();
    if (line.starts_with("line")) {
      line.remove_prefix(4);
      skip_blanks();
    }
    if (line.empty() || !is_digit(line.front())) return;  // #pragma and friends
    int number = 0;
    while (!line.empty() && is_digit(line.front())) {
      number = number * 10 + (line.front() - '0');
      if (number > 100000000) return;
      line.remove_prefix(1);
    }
    skip_blanks();
    if (!line.empty() && line.front() == '"') {
      std::string file;
      for (size_t i = 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        file += line[i];
      }
      m_where.file = file;
    }
    m_where.line = number - 1;  // the newline that ends the marker counts one
  }

  void token() {
    const char c = m_text[m_pos];
    if (c == '/' && m_pos + 1 < m_text.size() && (m_text[m_pos + 1] == '/' || m_text[m_pos + 1] == '*')) {
      comment();
    } else if (c == 'L' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '"') {
      fail(m_where, "wide strings are not supported");
    } else if (is_identifier_start(c)) {
      identifier();
    } else if (is_digit(c)) {
      number();
    } else if (c == '"') {
      string();
    } else {
      punct();
    }
  }

  void comment() {
    if (m_text[m_pos + 1] == '/') {
      rest_of_line();
      return;
    }
    const SourceLocation start = m_where;
    m_pos += 2;
    while (m_pos + 1 < m_text.size() && !(m_text[m_pos] == '*' && m_text[m_pos + 1] == '/')) {
      if (m_text[m_pos] == '\n') ++m_where.line;
      ++m_pos;
    }
    if (m_pos + 1 >= m_text.size()) fail(start, "unterminated comment");
    m_pos += 2;
  }

  void identifier() {
    Token t = make_token(TokenKind::kIdentifier);
    while (m_pos < m_text.size() && is_identifier_char(m_text[m_pos])) t.text += m_text[m_pos++];
    m_tokens.push_back(std::move(t));
  }

  void number() {
    Token t = make_token(TokenKind::kNumber);
    const size_t start = m_pos;
    int base = 10;
    if (m_text[m_pos] == '0' && m_pos + 1 < m_text.size() && (m_text[m_pos + 1] == 'x' || m_text[m_pos + 1] == 'X')) {
      base = 16;
      m_pos += 2;
    } else if (m_text[m_pos] == '0') {
      base = 8;
    }
    const size_t digits_start = m_pos;
    uint64_t value = 0;
    while (m_pos < m_text.size() && digit_value(m_text[m_pos]) < base) {
      value = value * base + digit_value(m_text[m_pos++]);
      if (value > 0xFFFFFFFFull) fail(t.where, "number too large");
    }
    if (base == 16 && m_pos == digits_start) fail(t.where, "malformed number");
    while (m_pos < m_text.size() && std::string_view("uUlL").find(m_text[m_pos]) != std::string_view::npos) {
      if (m_text[m_pos] == 'l' || m_text[m_pos] == 'L') t.is_long = true;
      ++m_pos;
    }
    if (m_pos < m_text.size() && is_identifier_char(m_text[m_pos]))
      fail(t.where, "malformed number '" + std::string(m_text.substr(start, m_pos + 1 - start)) + "'");
    t.text = std::string(m_text.substr(start, m_pos - start));
    t.value = static_cast<int64_t>(value);
    m_tokens.push_back(std::move(t));
  }

  void string() {
    Token t = make_token(TokenKind::kString);
    ++m_pos;
    const size_t start = m_pos;
    for (;;) {
      if (m_pos >= m_text.size() || m_text[m_pos] == '\n') fail(t.where, "unterminated string");
      const char c = m_text[m_pos];
      if (c == '\\' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] != '\n') {
        m_pos += 2;
      } else if (c == '"' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '"') {
        m_pos += 2;
      } else if (c == '"') {
        break;
      } else {
        ++m_pos;
      }
    }
    t.text = std::string(m_text.substr(start, m_pos - start));
    t.bytes = decode_string_literal(t.text, t.where);
    ++m_pos;
    m_tokens.push_back(std::move(t));
  }

  void punct() {
    Token t = make_token(TokenKind::kPunct);
    const char c = m_text[m_pos];
    const std::string_view two = m_text.substr(m_pos, 2);
    if (two == "<<" || two == ">>") {
      t.text = std::string(two);
      m_pos += 2;
    } else if (std::string_view(",{}()+-*/%|&^~!").find(c) != std::string_view::npos) {
      t.text = std::string(1, c);
      ++m_pos;
    } else {
      fail(m_where, std::string("unexpected character '") + c + "'");
    }
    m_tokens.push_back(std::move(t));
  }

  std::string_view m_text;
  size_t m_pos = 0;
  SourceLocation m_where;
  std::vector<Token> m_tokens;
};

}  // namespace

std::vector<Token> tokenize(std::string_view text, const std::string& file_name) {
  return Lexer(text, file_name).run();
}

std::string decode_string_literal(std::string_view inside, const SourceLocation& where) {
  std::string out;
  for (size_t i = 0; i < inside.size(); ++i) {
    const char c = inside[i];
    if (c == '"') {  // the lexer only lets doubled quotes through
      out += '"';
      ++i;
      continue;
    }
    if (c != '\\' || i + 1 == inside.size()) {
      out += c;
      continue;
    }
    const char e = inside[++i];
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'v':
        out += '\v';
        break;
      case '\\':
        out += '\\';
        break;
      case '"':
        out += '"';
        break;
      case '\'':
        out += '\'';
        break;
      case 'x': {
        int value = 0, digits = 0;
        while (digits < 2 && i + 1 < inside.size() && digit_value(inside[i + 1]) < 16) {
          value = value * 16 + digit_value(inside[++i]);
          ++digits;
        }
        if (digits == 0) fail(where, "\\x without hexadecimal digits");
        out += static_cast<char>(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = e - '0', digits = 1;
          while (digits < 3 && i + 1 < inside.size() && inside[i + 1] >= '0' && inside[i + 1] <= '7') {
            value = value * 8 + (inside[++i] - '0');
            ++digits;
          }
          if (value > 255) fail(where, "octal escape out of range");
          out += static_cast<char>(value);
        } else {
          out += '\\';
          out += e;
        }
    }
  }
  return out;
}

}  // namespace pnv::rc
