#include "standard_template.h"

#include <cstring>
#include <string>

#include "commdlg_ids.h"
#include "kernel.h"
#include "user.h"

namespace pnv::commdlg {
namespace {

enum : uint8_t { kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83, kComboBox = 0x85 };

class TemplateWriter {
 public:
  TemplateWriter(DWORD style, int cx, int cy, const char* caption) {
    dword(style | DS_SETFONT);
    m_bytes.push_back(0);  // the item count, known at the end
    for (int v : {36, 24, cx, cy}) word(v);
    m_bytes.push_back(0);  // no menu
    m_bytes.push_back(0);  // the dialog class
    text(caption);
    word(8);
    text("MS Sans Serif");
  }

  void item(uint8_t cls, const char* label, int id, DWORD style, int x, int y, int cx, int cy) {
    for (int v : {x, y, cx, cy, id}) word(v);
    dword(style | WS_CHILD);
    m_bytes.push_back(cls);
    text(label);
    m_bytes.push_back(0);  // no creation data
    ++m_count;
  }

  std::vector<uint8_t> bytes() && {
    m_bytes[4] = m_count;
    return std::move(m_bytes);
  }

 private:
  void word(int v) {
    m_bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    m_bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  void dword(DWORD v) {
    word(static_cast<int>(v & 0xFFFF));
    word(static_cast<int>(v >> 16));
  }
  void text(const char* s) { m_bytes.insert(m_bytes.end(), s, s + std::strlen(s) + 1); }

  std::vector<uint8_t> m_bytes;
  uint8_t m_count = 0;
};

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kLabel = kShown | SS_LEFT | WS_GROUP;

}  // namespace

std::vector<uint8_t> standard_template(bool save, bool multiple) {
  // Two columns (the file name over its list, the directories over theirs),
  // both lists drawn by the dialog (folder glyphs; the save dialog's files
  // in grey, as names to be seen rather than opened),
  // the two drop-down lists under them, the buttons on the right: the Help
  // button and the read-only box are in every template and shown or hidden
  // by the flags.
  TemplateWriter t(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 264, 134, save ? "Save As" : "Open");
  t.item(kStatic, "File &Name:", stc3, kLabel, 6, 6, 76, 9);
  t.item(kEdit, "", edt1, kShown | ES_AUTOHSCROLL | ES_OEMCONVERT | WS_BORDER | WS_TABSTOP, 6, 16, 90, 12);
  t.item(kListBox, "", lst1,
         kShown | LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_DISABLENOSCROLL | WS_VSCROLL |
             WS_BORDER | WS_TABSTOP | (multiple ? LBS_EXTENDEDSEL : 0),
         6, 32, 90, 68);
  t.item(kStatic, "&Directories:", -1, kLabel, 110, 6, 92, 9);
  t.item(kStatic, "", stc1, kShown | SS_LEFT | SS_NOPREFIX, 110, 18, 92, 9);
  t.item(kListBox, "", lst2,
         kShown | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_DISABLENOSCROLL | WS_VSCROLL | WS_BORDER |
             WS_TABSTOP,
         110, 32, 92, 68);
  t.item(kStatic, save ? "Save File as &Type:" : "List Files of &Type:", stc2, kLabel, 6, 104, 90, 9);
  t.item(kComboBox, "", cmb1, kShown | CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 114,
         90, 36);
  t.item(kStatic, "Dri&ves:", stc4, kLabel, 110, 104, 92, 9);
  t.item(kComboBox, "", cmb2,
         kShown | CBS_DROPDOWNLIST | CBS_HASSTRINGS | CBS_SORT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 110, 114, 92, 68);
  t.item(kButton, "OK", IDOK, kShown | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 208, 6, 50, 14);
  t.item(kButton, "Cancel", IDCANCEL, kShown | BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 208, 24, 50, 14);
  t.item(kButton, "&Help", psh15, kShown | BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 208, 46, 50, 14);
  t.item(kButton, "&Read Only", chx1, kShown | BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 208, 68, 54, 12);
  return std::move(t).bytes();
}

HGLOBAL template_block(const std::vector<uint8_t>& bytes) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (block == 0) return 0;
  void* p = GlobalLock(block);
  if (p == nullptr) {
    GlobalFree(block);
    return 0;
  }
  std::memcpy(p, bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

}  // namespace pnv::commdlg
