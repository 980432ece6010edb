// The commands of the main window's menus.
#include <string>

#include "about_box.h"
#include "dib.h"
#include "fill_job.h"
#include "host_state.h"
#include "main_window.h"
#include "menu_bar.h"
#include "resources/host_ids.h"
#include "status_bar.h"
#include "status_text.h"
#include "style_catalog.h"
#include "texture_params.h"
#include "texture_rollup.h"

namespace pnv::host {
namespace {

constexpr uint16_t kFirstStyle = 13;  // clouds

// IDM_VIEW_ZOOM_1 needs no test because zoom starts as kOne. The loop visits the four zoom items,
// ticking the chosen one and clearing the other three, so one tick is left.
void set_zoom(HWND window, UINT id) {
  Zoom zoom = Zoom::kOne;
  if (id == IDM_VIEW_ZOOM_HALF) zoom = Zoom::kHalf;
  if (id == IDM_VIEW_ZOOM_2) zoom = Zoom::kTwo;
  if (id == IDM_VIEW_ZOOM_4) zoom = Zoom::kFour;
  host().picture.set_zoom(zoom);
  for (UINT item : {IDM_VIEW_ZOOM_HALF, IDM_VIEW_ZOOM_1, IDM_VIEW_ZOOM_2, IDM_VIEW_ZOOM_4})
    check_menu_item(item, item == id);
  InvalidateRect(window, nullptr, TRUE);
  refresh_status_bar();
}

void toggle_status_bar(HWND window) {
  const HWND bar = host().status_bar;
  const bool shown = IsWindowVisible(bar) != 0;
  ShowWindow(bar, shown ? SW_HIDE : SW_SHOW);
  // shown is the state before the switch, so the tick takes its opposite.
  check_menu_item(IDM_VIEW_STATUS_BAR, !shown);
  InvalidateRect(window, nullptr, TRUE);
}

// Works on the picture's own parameters through a reference, so the new seed stays for later
// fills. Word 0 holds the style number, and the style's controls say which word, if any, is the
// seed. The seed wraps as a WORD: 65535 is followed by 0. A style without a seed is filled again
// with the parameters it had.
void next_seed(HWND window) {
  TXR_PARAMS& p = host().picture.params();
  if (const auto* style = pnv::texture::txr_style_info(p.w[0])) {
    const StyleControls c = style_controls(*style);
    if (c.seed) p.w[*c.seed] = static_cast<WORD>(p.w[*c.seed] + 1);
  }
  start_fill(window, kPictureWidth, kPictureHeight);
}

void set_title(HWND window) {
  const HostState& s = host();
  const std::string name = s.picture_path.empty() ? host_text(IDS_UNTITLED) : file_title(s.picture_path);
  const std::string title = std::string(host_text(IDS_APP_TITLE)) + " - " + name;
  SetWindowText(window, title.c_str());
}

// The window's state changes only after the header has been read, so a file that fails there
// leaves the present picture, path and date alone. Until adopt the block belongs to this function,
// which must free it on the way out; afterwards the picture has it.
void open_picture_file(HWND window) {
  HostState& s = host();
  std::string path;
  const HGLOBAL dib = open_picture(s.instance, window, path);
  if (dib == 0) return;
  BITMAPINFOHEADER info{};
  if (!DIB_DIBINFO(dib, &info)) {
    GlobalFree(dib);
    return;
  }
  s.picture.adopt(dib, static_cast<uint16_t>(info.biWidth), static_cast<uint16_t>(info.biHeight));
  s.picture_path = path;
  s.picture_date = file_date(path);
  set_title(window);
  InvalidateRect(window, nullptr, TRUE);
  refresh_status_bar();
}

void save_picture_file(HWND window) {
  HostState& s = host();
  if (s.picture.dib() == 0) return;
  // A copy, so that a save that is given up or fails leaves the remembered path as it was.
  std::string path = s.picture_path;
  if (!save_picture(s.instance, window, s.picture.dib(), path)) return;
  s.picture_path = path;
  // Read after the save, so the status bar gets the date of the file just written.
  s.picture_date = file_date(path);
  set_title(window);
  refresh_status_bar();
}

void page_setup(HWND window) {
  HostState& s = host();
  run_page_setup(s.instance, window, s.page_setup);
}

void status_formats(HWND window) {
  HostState& s = host();
  const PictureFacts facts{s.picture.width(), s.picture.height(), 96, s.picture_date};
  // On false the settings file is not written and the status bar is not redrawn.
  if (!choose_status_formats(s.instance, window, s.status_formats, facts)) return;
  save_status_formats(s.status_formats, kHostSettingsFile, kStatusSection);
  refresh_status_bar();
}

}  // namespace

// The path is cleared before set_title, which shows the untitled name for an empty path, and the
// parameters are set before start_fill, which reads them. If the style is not found, the
// parameters already there are used.
void start_picture(HWND window) {
  host().picture_path.clear();
  host().picture_date = today_date();
  if (const auto* style = pnv::texture::txr_style_info(kFirstStyle)) host().picture.params() = default_params(*style);
  start_fill(window, kPictureWidth, kPictureHeight);
  set_title(window);
}

void run_command(HWND window, UINT id) {
  switch (id) {
    case IDM_FILE_NEW:
      host().picture.clear();
      start_picture(window);
      break;
    case IDM_FILE_EXIT:
      // Posted, so this command is finished before the window is destroyed.
      PostMessage(window, WM_CLOSE, 0, 0);
      break;
    case IDM_FILE_OPEN:
      open_picture_file(window);
      break;
    case IDM_FILE_SAVE_AS:
      save_picture_file(window);
      break;
    case IDM_FILE_PAGE_SETUP:
      page_setup(window);
      break;
    case IDM_EDIT_FORMATS:
      status_formats(window);
      break;
    case IDM_EDIT_NEW_SEED:
      next_seed(window);
      break;
    case IDM_VIEW_ZOOM_HALF:
    case IDM_VIEW_ZOOM_1:
    case IDM_VIEW_ZOOM_2:
    case IDM_VIEW_ZOOM_4:
      set_zoom(window, id);
      break;
    case IDM_VIEW_STATUS_BAR:
      toggle_status_bar(window);
      break;
    case IDM_TEXTURE_ROLLUP:
      open_texture_rollup();
      break;
    case IDM_TEXTURE_FILL:
      start_fill(window, kPictureWidth, kPictureHeight);
      break;
    case IDM_TEXTURE_FILL_LARGE:
      start_fill(window, kLargePictureWidth, kLargePictureHeight);
      break;
    case IDM_HELP_ABOUT:
      show_about_box(window);
      break;
    default:
      break;
  }
}

}  // namespace pnv::host
