/*
 * Connects the library's open and save dialogs to the program's picture notes and to a preview
 * drawn from the file itself. A caller hands its state to begin_picture_dialog, runs the dialog,
 * then calls end_picture_dialog; between the two the hook reaches that state through one file-wide
 * pointer. Questions about a file are answered from the notes store, while the texts on screen are
 * copied into the state when OK arrives, so the caller can still use them after the dialog has
 * closed. The preview switch lives outside the state and so outlasts a single dialog.
 */
#include "picture_hook.h"

#include <algorithm>
#include <cstring>

#include "ctlclass.h"
#include "dibtypes.h"
#include "picture_file_controls.h"

namespace pnv::host {

namespace {

constexpr int kNotesLimit = 1000;

// The template's controls are numbered for the resource script, which
// cannot read the library's C header: the numbers must be the library's.
static_assert(IDC_FILE_LABEL == OPEDLG_ID_LABEL && IDC_FILE_LIST == OPEDLG_ID_FILES &&
              IDC_FILE_PREVIEW == OPEDLG_ID_PREVIEW && IDC_FILE_SHOW_PREVIEW == OPEDLG_ID_PREVIEW_ON &&
              IDC_FILE_KEYWORDS == OPEDLG_ID_KEYWORDS && IDC_FILE_NOTES == OPEDLG_ID_NOTES &&
              IDC_FILE_SORT == OPEDLG_ID_SORT && IDC_FILE_OPTIONS == OPEDLG_ID_OPTIONS &&
              IDC_FILE_SEARCH == OPEDLG_ID_SEARCH && IDC_FILE_BROWSER == OPEDLG_ID_BROWSER);

// Borrowed, not owned: null outside begin and end, and its notes must be set before the dialog
// runs, as the helpers use both unchecked.
PictureDialogState* g_state = nullptr;
// Whether the preview is wanted, from one dialog to the next.
bool g_preview_on = true;

// The parameter points to a string pointer, not to the characters; a null at either level gives an
// empty name.
std::string name_at(LPARAM lparam) {
  const auto* name = reinterpret_cast<const LPCSTR*>(lparam);
  return name != nullptr && *name != nullptr ? std::string(*name) : std::string();
}

std::string item_text(HWND dialog, int id) {
  char text[kNotesLimit + 1] = {};
  GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

// An empty name has no stored texts, so both fields are cleared.
void show_texts(HWND dialog, const std::string& file) {
  SetDlgItemText(dialog, IDC_FILE_KEYWORDS, g_state->notes->keywords(file).c_str());
  SetDlgItemText(dialog, IDC_FILE_NOTES, g_state->notes->notes(file).c_str());
}

// Answers 0 and leaves the library's buffer untouched when there are no keywords; longer ones are
// cut to leave room for the closing zero.
UINT keywords_for_search(LPARAM lparam) {
  auto* request = reinterpret_cast<LPOPEDLGKEYWORDS>(lparam);
  if (request == nullptr || request->lpszFile == nullptr || request->lpszKeywords == nullptr) return 0;
  const std::string keywords = g_state->notes->keywords(request->lpszFile);
  if (keywords.empty()) return 0;
  const size_t n = std::min(keywords.size(), static_cast<size_t>(OPEDLG_KEYWORDS_SIZE - 1));
  std::memcpy(request->lpszKeywords, keywords.data(), n);
  request->lpszKeywords[n] = '\0';
  return 1;
}

// The face, then the picture as large as the frame's inside allows with
// its proportions kept, in the middle.
void draw_dib(HDC dc, const RECT& inside, HGLOBAL dib) {
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  if (header == nullptr) return;
  const LONG w = header->biWidth;
  const LONG h = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  const LONG room_w = inside.right - inside.left;
  const LONG room_h = inside.bottom - inside.top;
  if (w > 0 && h > 0 && room_w > 0 && room_h > 0) {
    // Width is filled first, then height if that is too tall: 640 x 480 in a 200 x 100 room gives
    // 200 x 150, so it becomes 133 x 100. The minimum of 1 keeps a very flat or narrow picture
    // from vanishing.
    LONG fit_w = room_w;
    LONG fit_h = std::max<LONG>(1, h * room_w / w);
    if (fit_h > room_h) {
      fit_h = room_h;
      fit_w = std::max<LONG>(1, w * room_h / h);
    }
    const auto* colours = reinterpret_cast<const BYTE*>(header) + header->biSize;
    // Pixels follow the colour table, whose length must be known to find them: 8 bits with
    // biClrUsed 0 means 256 entries, or 1024 bytes.
    const DWORD palette =
        header->biBitCount <= 8 ? (header->biClrUsed ? header->biClrUsed : 1u << header->biBitCount) : 0;
    const BYTE* bits = colours + palette * sizeof(RGBQUAD);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, inside.left + static_cast<int>((room_w - fit_w) / 2),
                  inside.top + static_cast<int>((room_h - fit_h) / 2), static_cast<int>(fit_w), static_cast<int>(fit_h),
                  0, 0, static_cast<int>(w), static_cast<int>(h), bits, reinterpret_cast<const BITMAPINFO*>(header),
                  DIB_RGB_COLORS, SRCCOPY);
  }
  GlobalUnlock(dib);
}

}  // namespace

void draw_preview(HWND frame, const std::string& file) {
  if (frame == 0) return;
  RECT inside;
  GetClientRect(frame, &inside);
  InflateRect(&inside, -1, -1);  // inside the black frame
  HDC dc = GetDC(frame);
  // Painting the face first also wipes the previous picture when the new file cannot be loaded.
  FillRect(dc, &inside, CTLCLASS_GET3DFACEBRUSH());
  const HGLOBAL dib = file.empty() ? 0 : load_picture_file(file);
  if (dib != 0) {
    draw_dib(dc, inside, dib);
    GlobalFree(dib);
  }
  ReleaseDC(frame, dc);
}

void begin_picture_dialog(PictureDialogState& state) { g_state = &state; }

void end_picture_dialog() { g_state = nullptr; }

UINT CALLBACK picture_hook(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
  if (g_state == nullptr) return 0;
  switch (message) {
    case WM_INITDIALOG:
      // Limits typing to what the keyword buffer and item_text can hold.
      SendDlgItemMessage(dialog, IDC_FILE_KEYWORDS, EM_LIMITTEXT, OPEDLG_KEYWORDS_SIZE - 1, 0);
      SendDlgItemMessage(dialog, IDC_FILE_NOTES, EM_LIMITTEXT, kNotesLimit, 0);
      return 1;
    case OPEDLG_HOST_OK:
      g_state->chosen = name_at(lparam);
      g_state->keywords = item_text(dialog, IDC_FILE_KEYWORDS);
      g_state->notes_text = item_text(dialog, IDC_FILE_NOTES);
      return 0;
    case OPEDLG_HOST_PREVIEW_INIT:
      return g_preview_on ? 1 : 0;
    case OPEDLG_HOST_PREVIEW_STATE:
      g_preview_on = lparam != 0;
      return 0;
    case OPEDLG_HOST_PREVIEW_DRAW: {
      const auto* record = reinterpret_cast<const OPEDLGPREVIEW*>(lparam);
      if (record != nullptr) draw_preview(record->hwndPreview, record->lpszFile != nullptr ? record->lpszFile : "");
      return 0;
    }
    case OPEDLG_HOST_SHOW_FILE:
      show_texts(dialog, name_at(lparam));
      return 0;
    case OPEDLG_HOST_SAVE_FILE:
      return g_state->notes->store(name_at(lparam), item_text(dialog, IDC_FILE_KEYWORDS),
                                   item_text(dialog, IDC_FILE_NOTES))
                 ? 1
                 : 0;
    case OPEDLG_HOST_KEYWORDS:
      return keywords_for_search(lparam);
    default:
      return 0;
  }
}

}  // namespace pnv::host
