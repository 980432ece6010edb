// Reading a numeric edit and checking it against its range, with the
// message that tells the user which values the field takes.
#include <cstdio>
#include <cstring>

#include "control_ops.h"
#include "foundation/library_instance.h"
#include "pnvutl40_ids.h"
#include "unit_parse.h"
#include "unit_table.h"

namespace pnv::utl::walctl {

namespace {

constexpr int kFormatSize = 128;
constexpr int kCaptionSize = 128;

// The caption item's text as a plain name: "&Width:" is "Width"; a doubled
// "&&" stands for one "&".
void plain_caption(const char* text, char* out, size_t size) {
  size_t n = 0;
  for (const char* c = text; *c && n + 1 < size; ++c) {
    if (*c == '&') {
      if (c[1] != '&') continue;
      ++c;
    }
    out[n++] = *c;
  }
  if (n > 0 && out[n - 1] == ':') --n;
  out[n] = '\0';
}

// Puts the texts in place of the format's "%s" in order; any other "%" is
// written as it stands, so the string table's texts cannot make it read
// arguments it was not given.
void fill_in(const char* format, const char* const* texts, int count, char* out, size_t size) {
  size_t n = 0;
  int next = 0;
  for (const char* c = format; *c && n + 1 < size; ++c) {
    if (c[0] == '%' && c[1] == 's') {
      const char* text = next < count ? texts[next++] : "";
      for (; *text && n + 1 < size; ++text) out[n++] = *text;
      ++c;
      continue;
    }
    out[n++] = *c;
  }
  out[n] = '\0';
}

void tell_out_of_range(HWND dialog, ControlTable& table, int edit, const EditUnit& how) {
  char caption_format[kFormatSize] = {};
  char message_format[kFormatSize] = {};
  LoadString(library_instance(), IDS_WCTL_INVALID_CAPTION, caption_format, kFormatSize);
  LoadString(library_instance(), IDS_WCTL_INVALID_RANGE, message_format, kFormatSize);

  char item_text[kCaptionSize] = {};
  GetDlgItemText(dialog, edit + 3, item_text, kCaptionSize);
  char name[kCaptionSize];
  plain_caption(item_text, name, sizeof name);
  const char* caption_texts[] = {name};
  char caption[kFormatSize + kCaptionSize];
  fill_in(caption_format, caption_texts, 1, caption, sizeof caption);

  char low[kResultTextSize], high[kResultTextSize];
  {
    ScopedConversionContext scope(how.context);
    const auto resolution = static_cast<INT16>(table.resolution());
    std::strcpy(low, WCTLCONVTOUNITSTRING(static_cast<INT16>(table.word(edit, at::kWord4)), how.unit, resolution));
    std::strcpy(high, WCTLCONVTOUNITSTRING(static_cast<INT16>(table.word(edit, at::kWord5)), how.unit, resolution));
  }
  const char* unit = how.unit >= 0 && how.unit < kNamedUnitCount ? unit_name(how.unit, NameForm::kPlural) : "";
  const char* message_texts[] = {low, high, unit};
  char message[kFormatSize + 3 * kResultTextSize];
  fill_in(message_format, message_texts, 3, message, sizeof message);

  MessageBox(dialog, message, caption, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
  SetFocus(GetDlgItem(dialog, edit));
  SendDlgItemMessage(dialog, edit, EM_SETSEL, 0, MAKELONG(0, -1));
}

}  // namespace

std::optional<INT16> valid_value(HWND dialog, ControlTable& table, int edit, double* real, bool messages) {
  if (!table.is_numeric_edit(edit)) {
    report_program_error(__LINE__);
    return std::nullopt;
  }
  if (!item_window(dialog, edit, __LINE__)) return std::nullopt;
  const EditUnit how = edit_unit(table, edit);
  if (how.unit < 0 || how.unit > kRealUnit) {
    report_program_error(__LINE__);
    return std::nullopt;
  }
  const bool typed = table.word(edit, at::kTyped) != 0;
  if (how.unit == kRealUnit) {
    // A real-valued field has no stored value: only its text says it.
    if (!typed || !real) {
      report_program_error(__LINE__);
      return std::nullopt;
    }
    char text[kEditTextSize];
    edit_text(dialog, edit, text, sizeof text);
    const std::optional<double> number = parse_unit_text(text, WCTL_UNIT_NUMBER);
    if (!number) return std::nullopt;
    *real = *number;
    return 0;
  }
  INT16 value = static_cast<INT16>(table.word(edit, at::kCurrent));
  bool readable = true;
  if (typed) {
    char text[kEditTextSize];
    edit_text(dialog, edit, text, sizeof text);
    ScopedConversionContext scope(how.context);
    readable = CONVFROMUNITSTRING(text, how.unit, &value, static_cast<INT16>(table.resolution())) != 0;
  }
  const auto minimum = static_cast<INT16>(table.word(edit, at::kWord4));
  const auto maximum = static_cast<INT16>(table.word(edit, at::kWord5));
  if (readable && value >= minimum && value <= maximum) return value;
  if (messages) tell_out_of_range(dialog, table, edit, how);
  return std::nullopt;
}

}  // namespace pnv::utl::walctl
