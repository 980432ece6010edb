#include "menu_resource.h"

#include "byte_writer.h"
#include "resource_data.h"
#include "template_fields.h"
#include "window_styles.h"

namespace pnv::rc {
namespace {

// Levels of pop-ups, as the platform's parser allows: deeper than any menu a
// person could use, and a bound on the recursion.
constexpr int kMaxDepth = 16;

struct MenuOption {
  const char* word;
  uint16_t flag;
};

constexpr MenuOption kMenuOptions[] = {
    {"CHECKED", kMfChecked},           {"GRAYED", kMfGrayed}, {"INACTIVE", kMfDisabled}, {"MENUBREAK", kMfMenuBreak},
    {"MENUBARBREAK", kMfMenuBarBreak}, {"HELP", kMfHelp},
};

class MenuWriter {
 public:
  explicit MenuWriter(TokenCursor& tokens) : m_tokens(tokens) {}

  std::vector<uint8_t> run() {
    m_out.word(0);  // version
    m_out.word(0);  // no extra header bytes
    items(0, "menu");
    return m_out.take();
  }

 private:
  // BEGIN item+ END; the last item written gets MF_END.
  void items(int depth, const char* what) {
    const SourceLocation start = m_tokens.peek().where;
    if (!take_block_open(m_tokens))
      fail(start, std::string("expected BEGIN of the ") + what + " before " + describe(m_tokens.peek()));
    size_t last = std::string::npos;  // offset of the last item's option word at this level
    while (!take_block_close(m_tokens)) {
      if (m_tokens.at_end()) fail(start, std::string("the ") + what + " is not closed by END");
      last = m_out.data().size();
      item(depth);
    }
    if (last == std::string::npos) fail(start, std::string("the ") + what + " has no items");
    m_out.data()[last] |= static_cast<uint8_t>(kMfEnd);
  }

  uint16_t options() {
    uint16_t flags = 0;
    for (;;) {
      const bool comma = m_tokens.is_punct(",");
      if (comma) m_tokens.next();
      bool found = false;
      for (const MenuOption& o : kMenuOptions) {
        if (m_tokens.take_keyword(o.word)) {
          flags |= o.flag;
          found = true;
          break;
        }
      }
      if (found) continue;
      if (comma) fail(m_tokens.peek().where, "expected a menu item option before " + describe(m_tokens.peek()));
      return flags;
    }
  }

  void item(int depth) {
    const Token& t = m_tokens.peek();
    if (m_tokens.take_keyword("MENUITEM")) {
      if (m_tokens.take_keyword("SEPARATOR")) {
        m_out.word(0);
        m_out.word(0);
        m_out.string("");
        return;
      }
      const SourceLocation where = m_tokens.peek().where;
      const std::string text = read_text(m_tokens, "the item's text");
      if (text.empty()) fail(where, "a menu item needs a text; write MENUITEM SEPARATOR for a separator");
      expect_comma(m_tokens, "the item's id");
      const uint16_t id = read_word_value(m_tokens, "menu item id");
      m_out.word(options());
      m_out.word(id);
      m_out.string(text);
    } else if (m_tokens.take_keyword("POPUP")) {
      if (depth == kMaxDepth) fail(t.where, "pop-up menus are nested too deeply");
      const std::string text = read_text(m_tokens, "the pop-up's text");
      m_out.word(options() | kMfPopup);
      m_out.string(text);
      items(depth + 1, "pop-up menu");
    } else {
      fail(t.where, "expected MENUITEM, POPUP or END before " + describe(t));
    }
  }

  TokenCursor& m_tokens;
  ByteWriter m_out;
};

}  // namespace

Resource read_menu(TokenCursor& tokens, Resource statement) {
  statement.type = ResourceId{{}, kTypeMenu};
  statement.data = MenuWriter(tokens).run();
  return statement;
}

}  // namespace pnv::rc
