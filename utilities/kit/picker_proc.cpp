// The quick picker's dialog: its placement below the anchor, the grid the
// caller's callback draws, the highlight frame, scrolling, the mouse, the
// commands and the way it ends.
#include <algorithm>
#include <cstring>

#include "ctlclass.h"
#include "export_guard.h"
#include "foundation/library_instance.h"
#include "kit_shared.h"
#include "picker_record.h"
#include "pnvutl40_ids.h"
#include "quickpicker.h"
#include "uidlg.h"

using namespace pnv::utl::kit;

namespace {

constexpr UINT kKitCommand = 0x7000;
constexpr UINT kKitColourFirst = 0x7001;
constexpr UINT kKitColourLast = 0x7007;

// Only one picker is open at a time; its grid paints through this.
WNDPROC g_static_proc = nullptr;
HWND g_picker = 0;

// The record of an open picker, locked for one message.
class Locked {
 public:
  explicit Locked(HWND dialog) : m_dialog(dialog), m_record(static_cast<PickerRecord*>(UI_LOCKDLGDATA(dialog))) {}
  ~Locked() {
    if (m_record != nullptr) UI_UNLOCKDLGDATA(m_dialog);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
  PickerRecord* operator->() const { return m_record; }
  explicit operator bool() const { return m_record != nullptr; }
  PickerRecord& operator*() const { return *m_record; }

 private:
  HWND m_dialog;
  PickerRecord* m_record;
};

HWND grid_of(HWND dialog) { return GetDlgItem(dialog, IDC_PICKER_GRID); }

void finish(HWND dialog, PickerRecord& r, int result) {
  r.closing = 1;
  EndDialog(dialog, result);
}

void frame(HDC dc, const PickerRecord& r, int index) {
  const RECT cell = picker_cell(r, index);
  if (IsRectEmpty(&cell)) return;
  const HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  const HGDIOBJ old_pen = SelectObject(dc, pen);
  const HGDIOBJ old_brush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  const int old_mode = SetROP2(dc, R2_NOTXORPEN);
  Rectangle(dc, cell.left + 1, cell.top + 1, cell.right, cell.bottom);
  SetROP2(dc, old_mode);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
}

void frame_in_grid(HWND dialog, const PickerRecord& r, int index) {
  const HWND grid = grid_of(dialog);
  const HDC dc = GetDC(grid);
  frame(dc, r, index);
  ReleaseDC(grid, dc);
}

void highlight(HWND dialog, PickerRecord& r, int index) {
  if (index == r.highlighted) return;
  frame_in_grid(dialog, r, r.highlighted);
  r.highlighted = static_cast<int16_t>(index);
  frame_in_grid(dialog, r, index);
}

void preview(PickerRecord& r, int index) {
  if (r.live_preview == 0 || r.preview == 0 || r.draw == nullptr) return;
  const HDC dc = GetDC(r.preview);
  RECT area = r.anchor;
  r.draw(dc, &area, static_cast<INT16>(index), r.user);
  ReleaseDC(r.preview, dc);
}

void paint_cells(HDC dc, const PickerRecord& r, const RECT& update) {
  for (int i = 0; i < r.rows; ++i) {
    for (int j = 0; j < r.columns; ++j) {
      RECT cell{static_cast<INT16>(j * r.cell_width), static_cast<INT16>(i * r.cell_height),
                static_cast<INT16>((j + 1) * r.cell_width), static_cast<INT16>((i + 1) * r.cell_height - 1)};
      RECT common;
      if (!IntersectRect(&common, &cell, &update)) continue;
      const int index = r.first_visible + i * r.columns + j;
      if (index < r.count && r.draw != nullptr) {
        RECT item = cell;
        item.right -= 1;
        r.draw(dc, &item, static_cast<INT16>(index), r.user);
      } else {
        FillRect(dc, &cell, kit_brushes().face);
      }
    }
  }
}

// The grid is a static control whose painting the picker takes over; the
// paint context is clipped to the update region, so the frame drawn after
// the cells lands only on cells just painted.
LRESULT CALLBACK grid_proc(HWND grid, UINT message, WPARAM wparam, LPARAM lparam) {
  return pnv::guarded(static_cast<LRESULT>(0), [&]() -> LRESULT {
    const HWND dialog = GetParent(grid);
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_PAINT) {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(grid, &ps);
      if (Locked r{dialog}) {
        paint_cells(dc, *r, ps.rcPaint);
        frame(dc, *r, r->highlighted);
      }
      EndPaint(grid, &ps);
      return 0;
    }
    return CallWindowProc(g_static_proc, grid, message, wparam, lparam);
  });
}

BOOL start(HWND dialog, const PickerRecord& given) {
  auto* r = static_cast<PickerRecord*>(UI_NEWDLGDATA(dialog, sizeof(PickerRecord)));
  if (r == nullptr) {
    // Without its record the picker could take no input, not even a
    // cancel: it ends at once, as cancelled.
    EndDialog(dialog, -1);
    return TRUE;
  }
  *r = given;
  r->closing = 0;
  g_picker = dialog;
  if (r->menu != 0) {
    SetMenu(dialog, r->menu);
    r->paint_menu_bar = 1;
  }
  CTLCLASS_REDEFINECONTROLCLASSES(dialog, pnv::utl::library_instance(), static_cast<WORD>(r->scheme));
  r->grid_width = static_cast<int16_t>(r->grid_width - r->grid_width % r->columns);
  picker_place(dialog, *r);
  if (r->live_preview != 0 && r->preview != 0) {
    const int at = r->scheme != 0 ? 3 : 1;
    OffsetRect(&r->anchor, at - r->anchor.left, at - r->anchor.top);
  }
  const HWND grid = grid_of(dialog);
  RECT client;
  GetClientRect(grid, &client);
  // Without a requested size the grid's own size is the one releases are
  // measured against.
  if (r->grid_width == 0) r->grid_width = client.right;
  if (r->grid_height == 0) r->grid_height = client.bottom;
  r->cell_width = static_cast<int16_t>(client.right / r->columns);
  r->cell_height = static_cast<int16_t>(client.bottom / r->rows);
  r->highlighted = r->pointed = r->selection;
  const HWND scroll = GetDlgItem(dialog, IDC_PICKER_SCROLL);
  SetScrollRange(scroll, SB_CTL, 0, picker_scroll_max(*r), FALSE);
  SetScrollPos(scroll, SB_CTL, r->first_visible / r->columns, TRUE);
  g_static_proc =
      reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(SetWindowLong(grid, GWL_WNDPROC, PNV_PROC_LONG(grid_proc))));
  UI_UNLOCKDLGDATA(dialog);
  SetFocus(dialog);
  return FALSE;
}

void scroll(HWND dialog, PickerRecord& r, WPARAM code, LPARAM lparam) {
  const int current = r.first_visible / r.columns;
  const int last = picker_scroll_max(r);
  int next = current;
  switch (code) {
    case SB_LINEUP:
      next = current - 1;
      break;
    case SB_LINEDOWN:
      next = current + 1;
      break;
    case SB_PAGEUP:
      next = current - r.rows;
      break;
    case SB_PAGEDOWN:
      next = current + r.rows;
      break;
    case SB_THUMBPOSITION:
      next = static_cast<INT16>(LOWORD(lparam));
      break;
    case SB_TOP:
      next = 0;
      break;
    case SB_BOTTOM:
      next = last;
      break;
    default:
      break;
  }
  next = std::clamp(next, 0, last);
  r.auto_scroll = 0;
  if (next == current) return;
  const HWND grid = grid_of(dialog);
  frame_in_grid(dialog, r, r.highlighted);
  r.first_visible = static_cast<int16_t>(next * r.columns);
  RECT area;
  GetClientRect(grid, &area);
  ScrollWindow(grid, 0, (current - next) * r.cell_height, &area, &area);
  SetScrollPos(GetDlgItem(dialog, IDC_PICKER_SCROLL), SB_CTL, next, TRUE);
  // The whole grid is painted again so that the frame is drawn once.
  InvalidateRect(grid, nullptr, FALSE);
  UpdateWindow(grid);
}

POINT point_of(LPARAM lparam) { return POINT{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))}; }

void pressed(HWND dialog, PickerRecord& r, LPARAM lparam) {
  r.auto_scroll = 0;
  SetCapture(dialog);
  const int index = picker_index_at(r, point_of(lparam));
  if (index < 0 || index >= r.count) return;
  r.pointed = static_cast<int16_t>(index);
  highlight(dialog, r, index);
  preview(r, index);
}

void moved(HWND dialog, PickerRecord& r, WPARAM keys, LPARAM lparam) {
  const POINT p = point_of(lparam);
  const int index = picker_index_at(r, p);
  if (index >= 0 && index < r.count) r.pointed = static_cast<int16_t>(index);
  if ((keys & MK_LBUTTON) == 0) return;
  RECT grid;
  GetClientRect(grid_of(dialog), &grid);
  if (r.auto_scroll == 0 && (p.y < 0 || p.y >= grid.bottom)) {
    const HWND bar = GetDlgItem(dialog, IDC_PICKER_SCROLL);
    PostMessage(dialog, WM_VSCROLL, p.y < 0 ? SB_LINEUP : SB_LINEDOWN, MAKELPARAM(0, bar));
    r.auto_scroll = 1;
    return;
  }
  if (PtInRect(&grid, p) && index >= 0 && index < r.count && index != r.highlighted) {
    highlight(dialog, r, index);
    preview(r, index);
  }
}

void released(HWND dialog, PickerRecord& r, LPARAM lparam, bool double_click) {
  if (GetCapture() == dialog) ReleaseCapture();
  const int index = picker_index_at_release(r, point_of(lparam));
  if (index < 0 || index >= r.count) return;
  if (r.more_button != 0 || r.menu == 0 || double_click) {
    finish(dialog, r, index);
    return;
  }
  r.selection = static_cast<int16_t>(index);
}

void command(HWND dialog, PickerRecord& r, WPARAM id) {
  switch (id) {
    case IDOK:
      finish(dialog, r, r.selection);
      return;
    case IDCANCEL:
      finish(dialog, r, -1);
      return;
    case IDC_PICKER_MORE:
      finish(dialog, r, -r.selection - 3);
      return;
    default:
      if (r.menu == 0) return;
      PostMessage(r.owner, WM_COMMAND, id, static_cast<LPARAM>(r.selection));
      finish(dialog, r, -1);
      return;
  }
}

BOOL colour(HWND dialog, const PickerRecord& r, UINT message, WPARAM wparam, LPARAM lparam) {
  const HDC dc = static_cast<HDC>(wparam);
  const HWND control = LOWORD(lparam);
  if (control == dialog) {
    SetBkColor(dc, RGB(0, 0, 0));
    return static_cast<BOOL>(GetStockObject(BLACK_BRUSH));
  }
  if (control == grid_of(dialog)) return static_cast<BOOL>(GetStockObject(HOLLOW_BRUSH));
  return static_cast<BOOL>(CTLCLASS_SETCONTROLCOLOREX(message, dc, HIWORD(lparam), static_cast<LPARAM>(r.scheme)));
}

void paint_menu_bar(HWND dialog, PickerRecord& r) {
  if (r.paint_menu_bar == 0) return;
  r.paint_menu_bar = 0;
  RECT window;
  GetWindowRect(dialog, &window);
  RECT strip{0, 0, static_cast<INT16>(window.right - window.left),
             static_cast<INT16>(GetSystemMetrics(SM_CYMENU) + 2 * GetSystemMetrics(SM_CYBORDER))};
  const HDC dc = GetWindowDC(dialog);
  const HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_MENU));
  FillRect(dc, &strip, brush);
  DeleteObject(brush);
  ReleaseDC(dialog, dc);
}

void destroyed(HWND dialog) {
  {
    Locked r{dialog};
    if (!r) return;
    if (r->menu != 0) SetMenu(dialog, 0);
    r->closing = 1;
  }
  const HWND grid = grid_of(dialog);
  if (grid != 0 && g_static_proc != nullptr) SetWindowLong(grid, GWL_WNDPROC, PNV_PROC_LONG(g_static_proc));
  UI_FREEDLGDATA(dialog);
  if (g_picker == dialog) g_picker = 0;
}

BOOL picker_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    const auto* given = reinterpret_cast<const PickerRecord*>(lparam);
    return given == nullptr ? TRUE : start(dialog, *given);
  }
  if (message == WM_DESTROY) {
    destroyed(dialog);
    return FALSE;
  }
  Locked r{dialog};
  if (!r) return FALSE;
  switch (message) {
    case WM_VSCROLL:
      scroll(dialog, *r, wparam, lparam);
      return TRUE;
    case WM_LBUTTONDOWN:
      pressed(dialog, *r, lparam);
      return TRUE;
    case WM_MOUSEMOVE:
      moved(dialog, *r, wparam, lparam);
      return TRUE;
    case WM_LBUTTONUP:
      released(dialog, *r, lparam, false);
      return TRUE;
    case WM_LBUTTONDBLCLK:
      released(dialog, *r, lparam, true);
      return TRUE;
    case WM_COMMAND:
    case kKitCommand:
      command(dialog, *r, wparam);
      return TRUE;
    case WM_KEYDOWN:
      // The picker keeps the focus itself, where the dialog manager's Enter
      // and Escape do not reach: they are taken here as it would.
      if (wparam == VK_RETURN || wparam == VK_ESCAPE) {
        command(dialog, *r, wparam == VK_RETURN ? IDOK : IDCANCEL);
        return TRUE;
      }
      return FALSE;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE && r->closing == 0) finish(dialog, *r, -1);
      return FALSE;
    case WM_INITMENUPOPUP:
      SendMessage(r->owner, QUICKPICKER_MENU_DROPPING, LOWORD(lparam), static_cast<LPARAM>(r->pointed));
      return FALSE;
    case WM_CTLCOLOR:
      return colour(dialog, *r, message, wparam, lparam);
    case WM_NCPAINT:
      paint_menu_bar(dialog, *r);
      return FALSE;
    default:
      if (message >= kKitColourFirst && message <= kKitColourLast) return colour(dialog, *r, message, wparam, lparam);
      return FALSE;
  }
}

}  // namespace

extern "C" {

PNV_API BOOL CALLBACK UI_QUICKPICKERBOXPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::guarded(static_cast<BOOL>(FALSE), [&] { return picker_proc(dialog, message, wparam, lparam); });
}

PNV_API INT16 UI_QUICKPICKER(HWND owner, HWND preview, const RECT FAR* anchor, INT16 grid_width, INT16 grid_height,
                             INT16 columns, INT16 rows, QUICKPICKERDRAWPROC draw, DWORD user, INT16 count,
                             INT16 selection, BOOL live_preview, BOOL more_button, HMENU menu, WORD reserved1,
                             WORD reserved2, WORD scheme) noexcept {
  return pnv::guarded(static_cast<INT16>(-1), [&]() -> INT16 {
    if (g_picker != 0) return -1;  // one picker at a time
    PickerRecord r;
    r.owner = owner;
    r.preview = preview;
    r.draw = draw;
    r.user = user;
    r.menu = menu;
    r.grid_width = grid_width;
    r.grid_height = grid_height;
    r.columns = columns <= 0 ? 4 : columns;
    r.rows = rows <= 0 ? 4 : rows;
    r.count = count;
    r.selection = selection;
    r.first_visible = picker_first_visible(selection, r.columns, r.rows);
    if (anchor != nullptr) r.anchor = *anchor;
    r.live_preview = live_preview != 0 ? 1 : 0;
    r.more_button = more_button != 0 ? 1 : 0;
    r.scheme = static_cast<int16_t>(scheme);
    return static_cast<INT16>(DialogBoxParam(pnv::utl::library_instance(), MAKEINTRESOURCE(IDD_QUICKPICKER), owner,
                                             UI_QUICKPICKERBOXPROC, reinterpret_cast<LPARAM>(&r)));
  });
}

}  // extern "C"
