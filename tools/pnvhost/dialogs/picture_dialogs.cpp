// Opening and saving pictures through the utilities library's file dialogs
// with the program's templates and hook: keywords and notes of the file
// named, the keyword search and the preview come with them.
#include <cctype>
#include <string>

#include "dialog_frame.h"
#include "filedlg.h"
#include "host_dialog_ids.h"
#include "host_dialogs.h"
#include "picture_hook.h"

namespace pnv::host {

namespace {

constexpr WORD kKitLook = 1;
constexpr int kNameSize = 260;
// UI_GETOPENFILENAME's answer when a file was chosen.
constexpr INT16 kChosen = 2;

struct FileRequest {
  OPENFILENAME record{};
  std::string filter;
  std::string title;
  char name[kNameSize] = {};
};

// The filter's texts are kept with "|" between them; the dialog takes them
// each ended by a zero, the last by two.
std::string filter_of(HINSTANCE instance) {
  std::string filter = load_text(instance, IDS_PICTURE_FILTER);
  for (char& c : filter)
    if (c == '|') c = '\0';
  filter += '\0';
  return filter;
}

void prepare(FileRequest& r, HINSTANCE instance, HWND owner, const std::string& path, int dialog, int title,
             DWORD flags) {
  r.filter = filter_of(instance);
  r.title = load_text(instance, static_cast<UINT>(title));
  path.copy(r.name, sizeof r.name - 1);
  r.record.lStructSize = sizeof r.record;
  r.record.hwndOwner = owner;
  r.record.hInstance = instance;
  r.record.lpstrFilter = r.filter.c_str();
  r.record.nFilterIndex = 1;
  r.record.lpstrFile = r.name;
  r.record.nMaxFile = sizeof r.name;
  r.record.lpstrTitle = r.title.c_str();
  r.record.Flags = flags | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  r.record.lpfnHook = picture_hook;
  r.record.lpTemplateName = MAKEINTRESOURCE(dialog);
}

// DOS names are the same in any case; the program keeps them in capitals,
// as the file dialogs name their files to its hook.
std::string chosen_name(const char* name) {
  std::string path = name;
  for (char& c : path) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return path;
}

std::string with_name(std::string text, const std::string& name) {
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  return text;
}

}  // namespace

HGLOBAL open_picture(HINSTANCE instance, HWND owner, std::string& path, const PictureNotes& notes) {
  FileRequest request;
  prepare(request, instance, owner, path, IDD_OPEN_PICTURE, IDS_OPEN_TITLE, OFN_FILEMUSTEXIST);
  PictureDialogState state;
  state.notes = &notes;
  begin_picture_dialog(state);
  const INT16 result = UI_GETOPENFILENAME(&request.record, kKitLook);
  end_picture_dialog();
  if (result != kChosen) return 0;
  path = chosen_name(request.name);
  const HGLOBAL dib = load_picture_file(path);
  if (dib == 0) warn(owner, with_name(load_text(instance, IDS_LOAD_FAILED), path), request.title);
  return dib;
}

bool save_picture(HINSTANCE instance, HWND owner, HGLOBAL dib, std::string& path, const PictureNotes& notes) {
  FileRequest request;
  prepare(request, instance, owner, path, IDD_SAVE_PICTURE, IDS_SAVE_TITLE, OFN_OVERWRITEPROMPT);
  PictureDialogState state;
  state.notes = &notes;
  begin_picture_dialog(state);
  const INT16 result = UI_GETSAVEFILENAME(&request.record, kKitLook);
  end_picture_dialog();
  if (result == 0) return false;
  path = chosen_name(request.name);
  if (!save_picture_file(path, dib)) {
    warn(owner, with_name(load_text(instance, IDS_SAVE_FAILED), path), request.title);
    return false;
  }
  // The keywords and notes typed in the dialog belong to the file written.
  if (!notes.store(path, state.keywords, state.notes_text))
    warn(owner, with_name(load_text(instance, IDS_NOTES_FAILED), path), request.title);
  return true;
}

}  // namespace pnv::host
