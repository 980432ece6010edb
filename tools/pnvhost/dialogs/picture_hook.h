// The program's side of the utilities library's open and save dialogs: the
// hook the library hands its questions to (keywords and notes of the file
// named, their saving, the keywords the keyword search asks for, and the
// preview in the template's frame).
#pragma once

#include <string>

#include "filedlg.h"
#include "host_dialogs.h"
#include "win16.h"

namespace pnv::host {

// What one open or save dialog keeps while it runs.
struct PictureDialogState {
  const PictureNotes* notes = nullptr;
  // The name and texts the dialog was closed with OK on.
  std::string chosen;
  std::string keywords;
  std::string notes_text;
};

// The hook of the dialog running now; state lives while the dialog runs.
void begin_picture_dialog(PictureDialogState& state);
void end_picture_dialog();
UINT CALLBACK picture_hook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The picture of the file (a BMP) drawn to fit the window's frame, on the
// face colour; only the face when there is nothing to show.
void draw_preview(HWND frame, const std::string& file);

}  // namespace pnv::host
