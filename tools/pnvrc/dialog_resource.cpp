#include "dialog_resource.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "byte_writer.h"
#include "resource_data.h"
#include "template_fields.h"
#include "window_styles.h"

namespace pnv::rc {
namespace {

// The item count of a template is one byte.
constexpr size_t kMaxControls = 255;

constexpr uint8_t kClassButton = 0x80;
constexpr uint8_t kClassEdit = 0x81;
constexpr uint8_t kClassStatic = 0x82;
constexpr uint8_t kClassListBox = 0x83;
constexpr uint8_t kClassScrollBar = 0x84;
constexpr uint8_t kClassComboBox = 0x85;

struct PredefinedClass {
  const char* word;
  uint8_t code;
};

constexpr PredefinedClass kPredefinedClasses[] = {
    {"BUTTON", kClassButton},   {"EDIT", kClassEdit},           {"STATIC", kClassStatic},
    {"LISTBOX", kClassListBox}, {"SCROLLBAR", kClassScrollBar}, {"COMBOBOX", kClassComboBox},
};

enum class Form {
  kText,    // "text", id, x, y, cx, cy [, style]
  kNoText,  // id, x, y, cx, cy [, style]
  kIcon,    // name, id, x, y [, cx, cy [, style]]
};

struct ControlStatement {
  const char* word;
  Form form;
  uint8_t class_code;
  uint32_t default_style;
};

constexpr ControlStatement kControlStatements[] = {
    {"LTEXT", Form::kText, kClassStatic, kSsLeft | kWsGroup},
    {"RTEXT", Form::kText, kClassStatic, kSsRight | kWsGroup},
    {"CTEXT", Form::kText, kClassStatic, kSsCenter | kWsGroup},
    {"PUSHBUTTON", Form::kText, kClassButton, kBsPushButton | kWsTabStop},
    {"DEFPUSHBUTTON", Form::kText, kClassButton, kBsDefPushButton | kWsTabStop},
    {"CHECKBOX", Form::kText, kClassButton, kBsCheckBox | kWsTabStop},
    {"AUTOCHECKBOX", Form::kText, kClassButton, kBsAutoCheckBox | kWsTabStop},
    {"STATE3", Form::kText, kClassButton, kBs3State | kWsTabStop},
    {"AUTO3STATE", Form::kText, kClassButton, kBsAuto3State | kWsTabStop},
    {"RADIOBUTTON", Form::kText, kClassButton, kBsRadioButton | kWsTabStop},
    {"AUTORADIOBUTTON", Form::kText, kClassButton, kBsAutoRadioButton | kWsTabStop},
    {"GROUPBOX", Form::kText, kClassButton, kBsGroupBox},
    {"EDITTEXT", Form::kNoText, kClassEdit, kEsLeft | kWsBorder | kWsTabStop},
    {"LISTBOX", Form::kNoText, kClassListBox, kLbsNotify | kWsBorder},
    {"COMBOBOX", Form::kNoText, kClassComboBox, kCbsSimple | kWsTabStop},
    {"SCROLLBAR", Form::kNoText, kClassScrollBar, kSbsHorz},
    {"ICON", Form::kIcon, kClassStatic, kSsIcon},
};

constexpr uint32_t kDefaultDialogStyle = kWsPopup | kWsBorder | kWsSysMenu;
constexpr uint32_t kControlStyle = kWsChild | kWsVisible;

struct Control {
  uint16_t x = 0, y = 0, cx = 0, cy = 0, id = 0;
  uint32_t style = 0;
  uint8_t class_code = 0;  // 0: class_name
  std::string class_name;
  TextOrNumber text;
};

struct Dialog {
  uint16_t x = 0, y = 0, cx = 0, cy = 0;
  bool has_style = false;
  uint32_t style = 0;
  bool has_caption = false;
  std::string caption;
  bool has_menu = false;
  TextOrNumber menu;
  std::string class_name;
  bool has_font = false;
  uint16_t point_size = 0;
  std::string face;
  std::vector<Control> controls;
};

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

uint8_t predefined_class_code(std::string_view name) {
  for (const PredefinedClass& c : kPredefinedClasses)
    if (equal_ignoring_case(name, c.word)) return c.code;
  return 0;
}

class DialogReader {
 public:
  explicit DialogReader(TokenCursor& tokens) : m_tokens(tokens) {}

  Dialog run() {
    m_dialog.x = read_word_value(m_tokens, "the dialog's x");
    m_dialog.y = field("the dialog's y");
    m_dialog.cx = field("the dialog's width");
    m_dialog.cy = field("the dialog's height");
    while (option_statement()) {
    }
    const SourceLocation start = m_tokens.peek().where;
    if (!take_block_open(m_tokens))
      fail(start, "expected BEGIN of the dialog's controls before " + describe(m_tokens.peek()));
    while (!take_block_close(m_tokens)) {
      if (m_tokens.at_end()) fail(start, "dialog is not closed by END");
      control();
    }
    return std::move(m_dialog);
  }

 private:
  bool option_statement() {
    if (m_tokens.take_keyword("STYLE")) {
      m_dialog.has_style = true;
      m_dialog.style = read_style(m_tokens, 0);
    } else if (m_tokens.take_keyword("CAPTION")) {
      m_dialog.has_caption = true;
      m_dialog.caption = read_text(m_tokens, "the caption");
    } else if (m_tokens.take_keyword("MENU")) {
      m_dialog.has_menu = true;
      m_dialog.menu = read_text_or_number(m_tokens, "the menu's name");
      if (!m_dialog.menu.is_number && m_dialog.menu.text.empty())
        fail(m_tokens.peek().where, "the menu's name is empty");
    } else if (m_tokens.take_keyword("CLASS")) {
      const SourceLocation where = m_tokens.peek().where;
      m_dialog.class_name = read_text(m_tokens, "the dialog's class");
      if (m_dialog.class_name.empty()) fail(where, "the dialog's class is empty");
    } else if (m_tokens.take_keyword("FONT")) {
      m_dialog.has_font = true;
      m_dialog.point_size = read_word_value(m_tokens, "point size");
      expect_comma(m_tokens, "the face name");
      m_dialog.face = read_text(m_tokens, "the face name");
    } else {
      return false;
    }
    return true;
  }

  void control() {
    const Token& t = m_tokens.peek();
    if (m_dialog.controls.size() == kMaxControls) fail(t.where, "a dialog holds at most 255 controls");
    if (m_tokens.take_keyword("CONTROL")) {
      general_control();
      return;
    }
    for (const ControlStatement& s : kControlStatements) {
      if (m_tokens.take_keyword(s.word)) {
        predefined_control(s);
        return;
      }
    }
    fail(t.where, "expected a control statement or END before " + describe(t));
  }

  void predefined_control(const ControlStatement& s) {
    Control c;
    c.class_code = s.class_code;
    if (s.form == Form::kText) c.text.text = read_text_not_number(m_tokens, "the control's text");
    if (s.form == Form::kIcon) c.text = read_text_or_number(m_tokens, "the icon's name");
    c.id = s.form == Form::kNoText ? read_word_value(m_tokens, "the control's id") : field("the control's id");
    c.x = field("the control's x");
    c.y = field("the control's y");
    // An icon takes its size from its picture; the size may be left out.
    if (s.form != Form::kIcon || m_tokens.is_punct(",")) {
      c.cx = field("the control's width");
      c.cy = field("the control's height");
    }
    c.style = kControlStyle | s.default_style;
    if (m_tokens.take_punct(",")) c.style = read_style(m_tokens, c.style);
    m_dialog.controls.push_back(std::move(c));
  }

  void general_control() {
    Control c;
    c.text = read_text_or_number(m_tokens, "the control's text");
    c.id = field("the control's id");
    expect_comma(m_tokens, "the control's class");
    control_class(c);
    expect_comma(m_tokens, "the control's style");
    c.style = read_style(m_tokens, kControlStyle);
    c.x = field("the control's x");
    c.y = field("the control's y");
    c.cx = field("the control's width");
    c.cy = field("the control's height");
    m_dialog.controls.push_back(std::move(c));
  }

  // ", value": the next number of a statement.
  uint16_t field(const char* what) {
    expect_comma(m_tokens, what);
    return read_word_value(m_tokens, what);
  }

  void control_class(Control& c) {
    const Token& t = m_tokens.peek();
    const SourceLocation where = t.where;
    if (t.kind == TokenKind::kIdentifier) {
      c.class_code = predefined_class_code(t.text);
      if (c.class_code == 0)
        fail(where, "'" + t.text + "' is not a predefined control class; write a registered class's name as a string");
      m_tokens.next();
      return;
    }
    c.class_name = read_text(m_tokens, "the control's class");
    if (c.class_name.empty()) fail(where, "the control's class is empty");
    // A leading byte of 0x80 or more would read back as a class byte.
    if (static_cast<unsigned char>(c.class_name[0]) >= 0x80)
      fail(where, "a class name cannot start with a character of 0x80 or more");
    c.class_code = predefined_class_code(c.class_name);
    if (c.class_code != 0) c.class_name.clear();
  }

  TokenCursor& m_tokens;
  Dialog m_dialog;
};

std::vector<uint8_t> write_template(const Dialog& d) {
  ByteWriter out;
  uint32_t style = d.has_style ? d.style : kDefaultDialogStyle;
  if (d.has_caption) style |= kWsCaption;
  if (d.has_font) style |= kDsSetFont;
  out.dword(style);
  out.byte(static_cast<uint32_t>(d.controls.size()));
  for (uint16_t v : {d.x, d.y, d.cx, d.cy}) out.word(v);
  if (d.has_menu)
    write_text_or_number(out, d.menu);
  else
    out.byte(0);
  out.string(d.class_name);
  out.string(d.caption);
  if (style & kDsSetFont) {
    // A STYLE with DS_SETFONT but no FONT statement still needs the fields
    // the flag announces; they are left empty.
    out.word(d.point_size);
    out.string(d.face);
  }
  for (const Control& c : d.controls) {
    for (uint16_t v : {c.x, c.y, c.cx, c.cy, c.id}) out.word(v);
    out.dword(c.style);
    if (c.class_code != 0)
      out.byte(c.class_code);
    else
      out.string(c.class_name);
    write_text_or_number(out, c.text);
    out.byte(0);  // no creation data: scripts have no way to give it
  }
  return out.take();
}

}  // namespace

Resource read_dialog(TokenCursor& tokens, Resource statement) {
  statement.type = ResourceId{{}, kTypeDialog};
  statement.data = write_template(DialogReader(tokens).run());
  return statement;
}

}  // namespace pnv::rc
