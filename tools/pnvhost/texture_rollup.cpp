#include "texture_rollup.h"

#include <string>

#include "colour_choice.h"
#include "ctlclass.h"
#include "host_state.h"
#include "resources/host_ids.h"
#include "slider.h"
#include "style_catalog.h"
#include "texture_params.h"
#include "window_helpers.h"

namespace pnv::host {
namespace {

// Set while the roll-up writes its own controls, so their notifications do
// not write back into the parameter block.
bool g_updating = false;

constexpr const char* kRollupName = "Texture Roll-up";

TXR_PARAMS& params() { return host().picture.params(); }

const pnv::texture::TxrStyleInfo* current_style() { return pnv::texture::txr_style_info(params().w[0]); }

void show_detail_value(HWND dialog, const StyleControls& c) {
  if (c.detail) {
    SetDlgItemInt(dialog, IDC_TEX_DETAIL_VALUE, static_cast<INT16>(params().w[*c.detail]), TRUE);
  } else {
    SetDlgItemText(dialog, IDC_TEX_DETAIL_VALUE, "");
  }
}

// Shows the parameter block in the controls.
void show_params(HWND dialog) {
  const auto* style = current_style();
  if (style == nullptr) return;
  const StyleControls c = style_controls(*style);
  g_updating = true;
  SetDlgItemInt(dialog, IDC_TEX_SEED, c.seed ? params().w[*c.seed] : 0, FALSE);
  EnableWindow(GetDlgItem(dialog, IDC_TEX_SEED), c.seed ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, IDC_TEX_SEED_SPIN), c.seed ? TRUE : FALSE);
  for (int i = 0; i < 2; ++i) {
    const HWND swatch = GetDlgItem(dialog, IDC_TEX_COLOUR1 + i);
    EnableWindow(swatch, c.colours[i] ? TRUE : FALSE);
    InvalidateRect(swatch, nullptr, FALSE);
  }
  const auto value = c.detail ? static_cast<INT16>(params().w[*c.detail]) : INT16{0};
  SLDSETVALUES(dialog, IDC_TEX_DETAIL, static_cast<INT16>(c.detail_min), static_cast<INT16>(c.detail_max), 1, value,
               TRUE);
  EnableWindow(GetDlgItem(dialog, IDC_TEX_DETAIL), c.detail ? TRUE : FALSE);
  show_detail_value(dialog, c);
  g_updating = false;
}

void fill_style_list(HWND dialog) {
  const HWND list = GetDlgItem(dialog, IDC_TEX_STYLES);
  for (const pnv::texture::TxrStyleInfo& s : pnv::texture::txr_style_catalog()) {
    if (!style_is_offered(s)) continue;
    const std::string line = std::to_string(s.number) + "  " + s.name;
    const auto index = static_cast<WPARAM>(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())));
    SendMessage(list, LB_SETITEMDATA, index, static_cast<LPARAM>(s.number));
    if (s.number == params().w[0]) SendMessage(list, LB_SETCURSEL, index, 0);
  }
}

void choose_style(HWND dialog) {
  const HWND list = GetDlgItem(dialog, IDC_TEX_STYLES);
  const LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
  if (index < 0) return;
  const auto number = static_cast<uint16_t>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  const auto* style = pnv::texture::txr_style_info(number);
  if (style == nullptr) return;
  params() = default_params(*style);
  show_params(dialog);
}

void step_seed(HWND dialog, int delta) {
  const auto* style = current_style();
  if (style == nullptr) return;
  const StyleControls c = style_controls(*style);
  if (!c.seed) return;
  params().w[*c.seed] = static_cast<WORD>(params().w[*c.seed] + delta);
  show_params(dialog);
}

void read_seed(HWND dialog) {
  const auto* style = current_style();
  if (g_updating || style == nullptr) return;
  const StyleControls c = style_controls(*style);
  BOOL ok = FALSE;
  const UINT seed = GetDlgItemInt(dialog, IDC_TEX_SEED, &ok, FALSE);
  if (c.seed && ok) params().w[*c.seed] = static_cast<WORD>(seed);
}

void read_detail(HWND dialog) {
  const auto* style = current_style();
  if (g_updating || style == nullptr) return;
  const StyleControls c = style_controls(*style);
  if (!c.detail) return;
  params().w[*c.detail] = static_cast<WORD>(SLDGETPOS(dialog, IDC_TEX_DETAIL));
  show_detail_value(dialog, c);
}

void choose_colour(HWND dialog, int which) {
  const auto* style = current_style();
  if (style == nullptr) return;
  const StyleControls c = style_controls(*style);
  if (!c.colours[which]) return;
  const int current = nearest_choice(colour_of(params(), *c.colours[which]));
  const int chosen = pick_colour(dialog, IDC_TEX_COLOUR1 + which, current);
  if (chosen < 0) return;
  set_colour(params(), *c.colours[which], colour_choice(chosen));
  InvalidateRect(GetDlgItem(dialog, IDC_TEX_COLOUR1 + which), nullptr, FALSE);
}

// A colour button: a raised face (sunk while pressed) around the swatch.
void draw_colour_button(const DRAWITEMSTRUCT& d) {
  const int which = static_cast<int>(d.CtlID) - IDC_TEX_COLOUR1;
  RECT r = d.rcItem;
  const bool pressed = (d.itemState & ODS_SELECTED) != 0;
  FillRect(d.hDC, &r, CTLCLASS_GET3DFACEBRUSH());
  FrameRect(d.hDC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  InflateRect(&r, -1, -1);
  // Pressed, the face shows only its shadow along the top and left.
  const HBRUSH shadow = CTLCLASS_GET3DSHADOWBRUSH();
  draw_bevel(d.hDC, r, pressed ? shadow : CTLCLASS_GET3DHILITEBRUSH(), pressed ? CTLCLASS_GET3DFACEBRUSH() : shadow);
  const auto* style = current_style();
  if (style == nullptr) return;
  const StyleControls c = style_controls(*style);
  if (which < 0 || which > 1 || !c.colours[which]) return;
  RECT swatch = r;
  InflateRect(&swatch, -3, -3);
  if (pressed) OffsetRect(&swatch, 1, 1);
  draw_swatch(d.hDC, swatch, colour_to_rgb(colour_of(params(), *c.colours[which])));
}

bool on_command(HWND dialog, WPARAM id, LPARAM lparam) {
  const WORD code = HIWORD(lparam);
  switch (id) {
    case IDC_TEX_STYLES:
      if (code == LBN_SELCHANGE) choose_style(dialog);
      return true;
    case IDC_TEX_SEED:
      if (code == EN_CHANGE) read_seed(dialog);
      return true;
    case IDC_TEX_DETAIL:
      read_detail(dialog);
      return true;
    case IDC_TEX_COLOUR1:
    case IDC_TEX_COLOUR2:
      if (code == BN_CLICKED) choose_colour(dialog, static_cast<int>(id) - IDC_TEX_COLOUR1);
      return true;
    case IDC_TEX_FILL:
      PostMessage(host().main_window, WM_COMMAND, IDM_TEXTURE_FILL, 0);
      return true;
    case IDC_TEX_FILL_LARGE:
      PostMessage(host().main_window, WM_COMMAND, IDM_TEXTURE_FILL_LARGE, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

void init_rollup_set(HWND main_window) {
  HostState& s = host();
  s.rollups[0] = ROLLUPENTRY{};
  s.rollups[0].id = IDD_TEXTURE_ROLLUP;
  s.rollups[0].column = ROL_COLUMN_RIGHT;
  s.rollup_set = ROLLUPSET{};
  s.rollup_set.count = 1;
  s.rollup_set.kit_look = 1;
  s.rollup_set.main_window = main_window;
  s.rollup_set.entries = s.rollups;
  ROLINITROLLUPARRAY(&s.rollup_set);
}

HWND open_texture_rollup() {
  HostState& s = host();
  RECT last;
  const bool placed_before = ROLGETLASTRECT(&s.rollup_set, IDD_TEXTURE_ROLLUP, &last) != 0;
  const HWND w = ROLCREATEROLLUP(&s.rollup_set, s.instance, s.main_window, texture_rollup_proc, IDD_TEXTURE_ROLLUP, 0);
  if (w == 0 || placed_before) return w;
  // The first time it opens at the top right of the main window's client
  // area, clear of the picture.
  RECT client;
  GetClientRect(s.main_window, &client);
  POINT corner{client.right, client.top};
  ClientToScreen(s.main_window, &corner);
  RECT r;
  GetWindowRect(w, &r);
  SetWindowPos(w, 0, corner.x - (r.right - r.left) - 8, corner.y + 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  return w;
}

BOOL CALLBACK texture_rollup_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  ROLLUPSET* set = &host().rollup_set;
  switch (message) {
    case WM_INITDIALOG: {
      ROLDEFROLLUPPROC(set, dialog, message, wparam, lparam);
      // The roll-up draws its own title; the window's text names it for
      // the task list and for scripts.
      SetWindowText(dialog, kRollupName);
      fill_style_list(dialog);
      CTLCLASS_REDEFNUMBOXSCROLLBAR(GetDlgItem(dialog, IDC_TEX_SEED_SPIN), 0);
      show_params(dialog);
      return TRUE;
    }
    case WM_VSCROLL:
      if (static_cast<HWND>(HIWORD(lparam)) == GetDlgItem(dialog, IDC_TEX_SEED_SPIN)) {
        if (wparam == SB_LINEUP) step_seed(dialog, 1);
        if (wparam == SB_LINEDOWN) step_seed(dialog, -1);
        return TRUE;
      }
      break;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (d.CtlType == ODT_BUTTON && (d.CtlID == IDC_TEX_COLOUR1 || d.CtlID == IDC_TEX_COLOUR2)) {
        draw_colour_button(d);
        return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      if (on_command(dialog, wparam, lparam)) return TRUE;
      break;
    default:
      break;
  }
  return ROLDEFROLLUPPROC(set, dialog, message, wparam, lparam);
}

}  // namespace pnv::host
