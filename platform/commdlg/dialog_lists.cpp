// The dialog's lists: drives, the current directory with its path and its
// folders, and the files of the current pattern. They are made again from
// the current drive and directory after every change, so a hook that moves
// the current directory itself only has to ask for a refresh.
#include <algorithm>
#include <cstring>

#include "commdlg_ids.h"
#include "dir_listing.h"
#include "file_dialog.h"

namespace pnv::commdlg {
namespace {

constexpr size_t kPathBuffer = 260;
constexpr int kLastDrive = 26;
constexpr int kIndent = 8;       // pixels per level of the directory list
constexpr int kGlyphWidth = 16;  // the folder glyph and the gap after it

std::string current_directory() {
  char buffer[kPathBuffer];
  if (_getcwd(buffer, sizeof buffer) == nullptr) return "c:\\";
  return lower(buffer);
}

void fill_drives(FileDialog& fd) {
  const HWND combo = fd.item(cmb2);
  if (combo == 0) return;
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  const int current = _getdrive();
  for (int drive = 1; drive <= kLastDrive; ++drive) {
    char folder[kPathBuffer];
    if (_getdcwd(static_cast<INT16>(drive), folder, sizeof folder) == nullptr) continue;
    const char text[] = {static_cast<char>('a' + drive - 1), ':', '\0'};
    const LRESULT at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (drive == current && at >= 0) SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
  }
}

void fill_directories(FileDialog& fd, const std::string& current) {
  fd.directories.clear();
  // The root, each folder of the path, then the folders below in name order.
  fd.directories.push_back({current.substr(0, 3), 0, true});
  int level = 1;
  for (const std::string& part : split_patterns([&] {
         std::string path = current.substr(3);
         std::replace(path.begin(), path.end(), '\\', ';');
         return path;
       }())) {
    fd.directories.push_back({part, level++, true});
  }
  const size_t open_count = fd.directories.size();
  const pnv::user::DirListing listing =
      pnv::user::list_directory(pnv::user::kDdlDirectory | pnv::user::kDdlExclusive, "*.*");
  std::vector<std::string> below;
  for (const std::string& entry : listing.entries) {
    if (entry.size() < 3 || entry.front() != '[' || entry == "[..]") continue;
    below.push_back(entry.substr(1, entry.size() - 2));
  }
  std::sort(below.begin(), below.end());
  for (std::string& name : below) fd.directories.push_back({std::move(name), level, false});

  const HWND list = fd.item(lst2);
  if (list == 0) return;
  const bool drawn = (GetWindowLong(list, GWL_STYLE) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < fd.directories.size(); ++i) {
    const DirectoryItem& d = fd.directories[i];
    // A list that draws plain text shows the levels by indentation.
    const std::string text = drawn ? d.name : std::string(static_cast<size_t>(d.level) * 2, ' ') + d.name;
    const LRESULT at =
        SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
    if (at < 0) break;
    SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(i));
  }
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(open_count - 1), 0);
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void fill_files(FileDialog& fd) {
  const HWND list = fd.item(lst1);
  if (list == 0) return;
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& pattern : split_patterns(fd.pattern)) {
    const pnv::user::DirListing listing = pnv::user::list_directory(pnv::user::kDdlReadWrite, pattern);
    for (const std::string& name : listing.entries) {
      // Overlapping patterns ("*.txt;a*") find a file twice.
      if (SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str())) >= 0)
        continue;
      if (SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str())) == LB_ERRSPACE) break;
    }
  }
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

int text_width(HDC dc, const std::string& text) {
  return LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
}

// A path wider than its text control keeps its drive and its last folders:
// "c:\...\deep\deeper".
std::string fitted_path(HWND control, const std::string& path) {
  RECT r;
  GetClientRect(control, &r);
  const HDC dc = GetDC(control);
  if (dc == 0) return path;
  const HFONT font = static_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0));
  const HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  std::string shown = path;
  for (size_t cut = path.find('\\', 3); text_width(dc, shown) > r.right && cut != std::string::npos;
       cut = path.find('\\', cut + 1))
    shown = path.substr(0, 3) + "..." + path.substr(cut);
  if (old != 0) SelectObject(dc, old);
  ReleaseDC(control, dc);
  return shown;
}

}  // namespace

void refresh_lists(FileDialog& fd) {
  const std::string current = current_directory();
  fill_drives(fd);
  if (const HWND text = fd.item(stc1)) SetWindowText(text, fitted_path(text, current).c_str());
  fill_directories(fd, current);
  fill_files(fd);
}

void fill_file_types(FileDialog& fd) {
  const HWND combo = fd.item(cmb1);
  if (combo == 0) return;
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  for (const FilterPair& pair : fd.filters)
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pair.description.c_str()));
}

std::string directory_item_path(const FileDialog& fd, int index) {
  if (index < 0 || static_cast<size_t>(index) >= fd.directories.size()) return "";
  const DirectoryItem& chosen = fd.directories[static_cast<size_t>(index)];
  std::string path = fd.directories.front().name;  // "c:\"
  for (size_t i = 1; i < fd.directories.size() && fd.directories[i].open; ++i) {
    if (!chosen.open || static_cast<int>(i) <= index) path = append_name(path, fd.directories[i].name);
    if (static_cast<int>(i) == index) return path;
  }
  return chosen.open ? path : append_name(path, chosen.name);
}

bool change_directory(FileDialog& fd, std::string_view path) {
  const pnv::user::DirChange change = pnv::user::change_to_dir_path(path);
  if (!change.ok) return false;
  refresh_lists(fd);
  return true;
}

void selection_to_edit(FileDialog& fd) {
  const HWND list = fd.item(lst1);
  if (list == 0) return;
  std::vector<std::string> names;
  const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const bool chosen = takes_several(list) ? SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0
                                            : SendMessage(list, LB_GETCURSEL, 0, 0) == i;
    if (!chosen) continue;
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length < 0) continue;
    std::string name(static_cast<size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name.data()));
    name.resize(static_cast<size_t>(length));
    names.push_back(std::move(name));
  }
  if (names.empty()) return;
  SetDlgItemText(fd.dialog, edt1, join(names, " ").c_str());
}

UINT file_item_height(HWND dialog) {
  const HDC dc = GetDC(dialog);
  if (dc == 0) return 13;
  const HFONT font = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
  const HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  if (old != 0) SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  return static_cast<UINT>(std::max<int>(tm.tmHeight, 1));
}

void draw_file_item(const FileDialog& fd, const DRAWITEMSTRUCT& item) {
  const HDC dc = item.hDC;
  const RECT r = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const HBRUSH background = CreateSolidBrush(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  FillRect(dc, &r, background);
  DeleteObject(background);
  if (item.itemID != static_cast<UINT>(-1)) {
    char name[260] = "";
    const LRESULT length = SendMessage(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
    if (length >= 0 && length < static_cast<LRESULT>(sizeof name))
      SendMessage(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(name));
    const HFONT font = static_cast<HFONT>(SendMessage(item.hwndItem, WM_GETFONT, 0, 0));
    const HGDIOBJ old_font = font != 0 ? SelectObject(dc, font) : 0;
    SetBkMode(dc, TRANSPARENT);
    const int colour = selected ? COLOR_HIGHLIGHTTEXT : (fd.save ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    SetTextColor(dc, GetSysColor(colour));
    TextOut(dc, r.left + 2, r.top, name, static_cast<int>(strnlen(name, sizeof name)));
    if (old_font != 0) SelectObject(dc, old_font);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
}

void draw_directory_item(const FileDialog& fd, const DRAWITEMSTRUCT& item) {
  const HDC dc = item.hDC;
  const RECT r = item.rcItem;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (item.itemID == static_cast<UINT>(-1) || item.itemData >= fd.directories.size()) return;
  const DirectoryItem& d = fd.directories[item.itemData];

  const int x = r.left + 2 + d.level * kIndent;
  const int y = r.top + (r.bottom - r.top - 11) / 2;
  // A folder: a tab on the back, the body below; an open one shows its
  // darker inside and a front leaning away.
  const HPEN outline = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  const HBRUSH face = CreateSolidBrush(RGB(255, 255, 128));
  const HGDIOBJ old_pen = SelectObject(dc, outline);
  const HGDIOBJ old_brush = SelectObject(dc, face);
  Rectangle(dc, x, y, x + 6, y + 3);
  Rectangle(dc, x, y + 2, x + 14, y + 11);
  if (d.open) {
    const HBRUSH inside = CreateSolidBrush(RGB(128, 128, 0));
    SelectObject(dc, inside);
    Rectangle(dc, x + 1, y + 3, x + 13, y + 5);
    SelectObject(dc, face);
    DeleteObject(inside);
    POINT front[] = {{static_cast<INT16>(x + 2), static_cast<INT16>(y + 5)},
                     {static_cast<INT16>(x + 16), static_cast<INT16>(y + 5)},
                     {static_cast<INT16>(x + 13), static_cast<INT16>(y + 10)},
                     {static_cast<INT16>(x), static_cast<INT16>(y + 10)}};
    Polygon(dc, front, 4);
  }
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(face);

  const HFONT font = static_cast<HFONT>(SendMessage(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ old_font = font != 0 ? SelectObject(dc, font) : 0;
  const DWORD extent = GetTextExtent(dc, d.name.c_str(), static_cast<int>(d.name.size()));
  const int text_width = LOWORD(extent), text_height = HIWORD(extent);
  RECT text_box{static_cast<INT16>(x + kGlyphWidth + 2), r.top, static_cast<INT16>(x + kGlyphWidth + 6 + text_width),
                r.bottom};
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  SetBkMode(dc, TRANSPARENT);
  if (selected) {
    const HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
    FillRect(dc, &text_box, highlight);
    DeleteObject(highlight);
  }
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  TextOut(dc, text_box.left + 2, r.top + (r.bottom - r.top - text_height) / 2, d.name.c_str(),
          static_cast<int>(d.name.size()));
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &text_box);
  if (old_font != 0) SelectObject(dc, old_font);
}

}  // namespace pnv::commdlg
