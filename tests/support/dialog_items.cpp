#include "dialog_items.h"

#include <string>
#include <utility>

namespace pnv::test {

std::vector<std::string> list_items(HWND dialog, int id) {
  const HWND list = GetDlgItem(dialog, id);
  char name[16] = "";
  GetClassName(list, name, sizeof name);
  const bool combo = lstrcmpi(name, "ComboBox") == 0;
  std::vector<std::string> out;
  const LRESULT count = SendMessage(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const auto index = static_cast<WPARAM>(i);
    const LRESULT length = SendMessage(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
    std::string text(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
    SendMessage(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::char_traits<char>::length(text.c_str()));
    out.push_back(std::move(text));
  }
  return out;
}

std::string dialog_item_text(HWND dialog, int id) {
  // A drop-down list tells no length of its text, so the buffer grows until
  // the text fits in it with room to spare.
  std::string text(300, '\0');
  for (;;) {
    const int copied = GetDlgItemText(dialog, id, text.data(), static_cast<int>(text.size()));
    if (copied < static_cast<int>(text.size()) - 1 || text.size() >= 0x10000) {
      text.resize(std::char_traits<char>::length(text.c_str()));
      return text;
    }
    text.assign(text.size() * 2, '\0');
  }
}

POINT window_centre(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return POINT{static_cast<INT16>((r.left + r.right) / 2), static_cast<INT16>((r.top + r.bottom) / 2)};
}

}  // namespace pnv::test
