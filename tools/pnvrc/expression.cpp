#include "expression.h"

#include <string>

namespace pnv::rc {
namespace {

class ExpressionReader {
 public:
  explicit ExpressionReader(TokenCursor& tokens) : m_tokens(tokens) {}

  // From the given level of kLevels on: 0 reads a whole expression.
  ExpressionValue read(int level) {
    ExpressionValue result;
    result.where = m_tokens.peek().where;
    result.value = binary(level);
    result.is_long = m_long;
    return result;
  }

 private:
  // Binary operators from the loosest binding to the tightest.
  static constexpr const char* kLevels[][3] = {
      {"|", nullptr, nullptr}, {"^", nullptr, nullptr}, {"&", nullptr, nullptr},
      {"<<", ">>", nullptr},   {"+", "-", nullptr},     {"*", "/", "%"},
  };
  static constexpr int kLevelCount = 6;

  const char* operator_at(int level) const {
    for (const char* op : kLevels[level])
      if (op && m_tokens.is_punct(op)) return op;
    return nullptr;
  }

  int64_t binary(int level) {
    if (level == kLevelCount) return unary();
    int64_t left = binary(level + 1);
    while (const char* op = operator_at(level)) {
      const SourceLocation where = m_tokens.next().where;
      left = apply(op, left, binary(level + 1), where);
    }
    return left;
  }

  static int64_t apply(std::string_view op, int64_t a, int64_t b, const SourceLocation& where) {
    a = wrap32(a);
    b = wrap32(b);
    if ((op == "/" || op == "%") && b == 0) fail(where, "division by zero");
    if ((op == "<<" || op == ">>") && (b < 0 || b > 31)) fail(where, "shift count out of range");
    int64_t r = 0;
    if (op == "|")
      r = a | b;
    else if (op == "^")
      r = a ^ b;
    else if (op == "&")
      r = a & b;
    else if (op == "<<")
      r = a << b;
    else if (op == ">>")
      r = a >> b;
    else if (op == "+")
      r = a + b;
    else if (op == "-")
      r = a - b;
    else if (op == "*")
      r = a * b;
    else if (op == "/")
      r = a / b;
    else
      r = a % b;
    return wrap32(r);
  }

  // Results stay within 32 bits, as the long arithmetic of the scripts'
  // original compilers did.
  static int64_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

  // Each sign and each parenthesis is a level of recursion; a script with
  // thousands of them is refused rather than allowed to run out of stack.
  static constexpr int kMostNesting = 256;
  class Nesting {
   public:
    Nesting(int& depth, const SourceLocation& where) : m_depth(depth) {
      if (++m_depth > kMostNesting)
        fail(where, "expression nested more than " + std::to_string(kMostNesting) + " levels deep");
    }
    ~Nesting() { --m_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    int& m_depth;
  };

  int64_t unary() {
    const Nesting nesting(m_depth, m_tokens.peek().where);
    if (m_tokens.take_punct("-")) return wrap32(-unary());
    if (m_tokens.take_punct("+")) return unary();
    if (m_tokens.take_punct("~")) return wrap32(~unary());
    if (m_tokens.take_punct("!")) return unary() == 0 ? 1 : 0;
    return primary();
  }

  int64_t primary() {
    const Token& t = m_tokens.peek();
    if (t.kind == TokenKind::kNumber) {
      m_long = m_long || t.is_long;
      return m_tokens.next().value;
    }
    if (m_tokens.take_punct("(")) {
      int64_t value = binary(0);
      m_tokens.expect_punct(")", "')'");
      return value;
    }
    if (t.kind == TokenKind::kIdentifier) fail(t.where, "'" + t.text + "' is not a number (is a #define missing?)");
    fail(t.where, "expected a number before " + describe(t));
  }

  TokenCursor& m_tokens;
  bool m_long = false;
  int m_depth = 0;
};

}  // namespace

ExpressionValue read_expression(TokenCursor& tokens) { return ExpressionReader(tokens).read(0); }
ExpressionValue read_or_operand(TokenCursor& tokens) { return ExpressionReader(tokens).read(1); }

bool starts_expression(const TokenCursor& tokens) {
  return tokens.peek().kind == TokenKind::kNumber || tokens.is_punct("(") || tokens.is_punct("-") ||
         tokens.is_punct("~") || tokens.is_punct("+") || tokens.is_punct("!");
}

uint16_t read_word_number(TokenCursor& tokens, const char* what) {
  const ExpressionValue v = read_expression(tokens);
  if (v.value < 0 || v.value > 0xFFFF)
    fail(v.where, std::string(what) + " " + std::to_string(v.value) + " is outside 0 to 65535");
  return static_cast<uint16_t>(v.value);
}

}  // namespace pnv::rc
