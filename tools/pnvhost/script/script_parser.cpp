/*
 * Turns the text of a script into a list of commands, or into one message about the first bad
 * line. Each line is split into tokens, and parse_command reads them from front to back through
 * Args, which refuses missing and left-over words. The helpers report trouble by throwing
 * LineError without the place; parse_script catches it, puts the name and line number in front and
 * gives up the commands read so far.
 */
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "display_input.h"
#include "script.h"

namespace pnv::host {
namespace {

struct Token {
  std::string text;
  // Kept because a quoted word is not accepted as a command, as in, as a number or as a button.
  bool quoted = false;
};

// A line failed to parse; what() is the message without the place.
struct LineError {
  std::string message;
};

// Cuts a line at blanks, quotes and #. A carriage return counts as a blank, so files with CR LF
// line ends parse alike. Because a quote or # also ends a bare word, wait 10#x gives wait and 10.
std::vector<Token> split_line(std::string_view line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          t.text += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          t.text += line[i++];
        }
      }
      if (!closed) throw LineError{"the text has no closing quote"};
      tokens.push_back(std::move(t));
    } else {
      Token t;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"' &&
             line[i] != '#')
        t.text += line[i++];
      tokens.push_back(std::move(t));
    }
  }
  return tokens;
}

// Reads the whole token as a number: 12x fails since from_chars stops before the x, and a leading
// plus or a value too large for int gets the same message. The range includes both ends.
int to_int(const Token& t, const char* what, int lowest, int highest) {
  int value = 0;
  const char* end = t.text.data() + t.text.size();
  const auto [ptr, ec] = std::from_chars(t.text.data(), end, value);
  if (t.quoted || t.text.empty() || ec != std::errc{} || ptr != end)
    throw LineError{std::string(what) + " '" + t.text + "' is not a whole number"};
  if (value < lowest || value > highest)
    throw LineError{std::string(what) + " " + t.text + " is out of range " + std::to_string(lowest) + " to " +
                    std::to_string(highest)};
  return value;
}

// The arguments after the command word, consumed from the front.
class Args {
 public:
  Args(const std::vector<Token>& tokens, std::string_view command) : m_tokens(tokens), m_command(command) {}
  bool more() const { return m_next < m_tokens.size(); }
  const Token& peek() const { return m_tokens[m_next]; }
  const Token& take(const char* what) {
    if (!more()) throw LineError{m_command + " needs " + what};
    return m_tokens[m_next++];
  }
  std::string take_text(const char* what) {
    const Token& t = take(what);
    if (!t.quoted) throw LineError{m_command + " needs " + what + " in quotes"};
    return t.text;
  }
  void done() const {
    if (more()) throw LineError{"unexpected '" + peek().text + "' after " + m_command};
  }
  const std::string& command() const { return m_command; }

 private:
  // Only a reference, so the tokens must outlive this object and whatever take answers.
  const std::vector<Token>& m_tokens;
  std::string m_command;
  // Starts at 1, past the command word, which the constructor gets on its own.
  size_t m_next = 1;
};

void parse_position(Args& args, ScriptCommand& c) {
  // An unquoted in can only mean the window form here, as a coordinate must be a number.
  if (args.more() && !args.peek().quoted && args.peek().text == "in") {
    args.take("in");
    c.window = args.take_text("a window caption");
  }
  constexpr int kLimit = 4095;
  c.x = to_int(args.take("x and y"), "x", -kLimit, kLimit);
  c.y = to_int(args.take("y"), "y", -kLimit, kLimit);
}

void parse_button(Args& args, ScriptCommand& c) {
  c.button = PNV_BUTTON_LEFT;
  // No word left means the left button, so click 5 5 and click 5 5 left are the same.
  if (!args.more()) return;
  const Token& t = args.take("a button");
  if (t.quoted || (t.text != "left" && t.text != "right"))
    throw LineError{"the button is left or right, not '" + t.text + "'"};
  c.button = t.text == "right" ? PNV_BUTTON_RIGHT : PNV_BUTTON_LEFT;
}

void parse_chord(Args& args, ScriptCommand& c) {
  const Token& t = args.take("a key name");
  std::string_view rest = t.text;
  while (true) {
    const size_t plus = rest.find('+');
    // At the last name plus is npos, and substr then takes all that is left. So alt+f gives alt,
    // then f; alt+ leaves an empty name, for which script_key answers 0, and is refused.
    const std::string_view name = rest.substr(0, plus);
    const uint16_t key = script_key(name);
    if (key == 0) throw LineError{"unknown key '" + std::string(name) + "'"};
    c.keys.push_back(key);
    if (plus == std::string_view::npos) break;
    rest.remove_prefix(plus + 1);
  }
}

// Shot names become file names in the shots folder: plain names only, so a
// script cannot write anywhere else.
std::string shot_name(Args& args) {
  const Token& t = args.take("a picture name");
  if (t.text.empty()) throw LineError{"the picture name is empty"};
  for (const char ch : t.text) {
    const bool plain =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
    if (!plain) throw LineError{"the picture name '" + t.text + "' may hold only letters, digits, - and _"};
  }
  return t.text;
}

ScriptCommand parse_command(const std::vector<Token>& tokens) {
  const Token& word = tokens.front();
  if (word.quoted) throw LineError{"a line starts with a command, not a text"};
  Args args(tokens, word.text);
  ScriptCommand c;
  const std::string& w = word.text;
  if (w == "move") {
    c.op = ScriptOp::kMove;
    parse_position(args, c);
  } else if (w == "click" || w == "press" || w == "release") {
    c.op = w == "click" ? ScriptOp::kClick : w == "press" ? ScriptOp::kPress : ScriptOp::kRelease;
    parse_position(args, c);
    parse_button(args, c);
  } else if (w == "dblclick") {
    c.op = ScriptOp::kDoubleClick;
    parse_position(args, c);
  } else if (w == "key") {
    c.op = ScriptOp::kKey;
    parse_chord(args, c);
  } else if (w == "type") {
    c.op = ScriptOp::kType;
    c.text = args.take_text("the text to type");
  } else if (w == "wait") {
    c.op = ScriptOp::kWait;
    c.milliseconds = static_cast<uint32_t>(to_int(args.take("a time in milliseconds"), "the time", 0, 600000));
  } else if (w == "shot") {
    c.op = ScriptOp::kShot;
    c.text = shot_name(args);
  } else if (w == "expect") {
    c.op = ScriptOp::kExpect;
    c.text = args.take_text("a window caption");
  } else {
    throw LineError{"unknown command '" + w + "'"};
  }
  // Words left after a complete command are an error, so move 1 2 3 fails at the 3.
  args.done();
  return c;
}

}  // namespace

ScriptParse parse_script(std::string_view text, std::string_view name) {
  ScriptParse result;
  int line_number = 0;
  size_t start = 0;
  // With <= a text ending in a newline gives one more, empty line, which has no tokens and adds
  // nothing; the test on end below then leaves the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++line_number;
    try {
      const std::vector<Token> tokens = split_line(line);
      if (!tokens.empty()) {
        ScriptCommand c = parse_command(tokens);
        c.line = line_number;
        result.commands.push_back(std::move(c));
      }
    } catch (const LineError& e) {
      // All or nothing: a caller does not get the part of a script before the error.
      result.commands.clear();
      result.error = std::string(name) + ":" + std::to_string(line_number) + ": " + e.message;
      return result;
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return result;
}

}  // namespace pnv::host
