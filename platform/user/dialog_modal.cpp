// DialogBox and CreateDialog in all their forms, and EndDialog. A modal
// dialog disables its owner, runs its own loop on the thread's queue until
// EndDialog, then gives the owner its activation back.
#include "dialog_state.h"
#include "dispatch.h"
#include "guard.h"
#include "kernel.h"
#include "modal_loop.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

// A template a program holds only a pointer to is bounded by its global
// block when it lies in one; else by the 64 KB a template could span on the
// 16-bit system (the parser stops at the template's end).
std::span<const uint8_t> template_at(const void* address) {
  if (address == nullptr) return {};
  const auto* bytes = static_cast<const uint8_t*>(address);
  if (const HGLOBAL block = GlobalHandle(address); block != 0) {
    const auto* base = static_cast<const uint8_t*>(GlobalLock(block));
    const DWORD size = GlobalSize(block);
    GlobalUnlock(block);
    if (base != nullptr && bytes >= base && bytes < base + size)
      return {bytes, static_cast<size_t>(base + size - bytes)};
  }
  return {bytes, 0x10000};
}

int run_modal(HINSTANCE instance, std::span<const uint8_t> bytes, HWND owner, DLGPROC procedure, LPARAM param) {
  if (bytes.empty()) return -1;
  if (owner != 0 && !IsWindow(owner)) owner = 0;
  // The focus window's mode (a pressed button, a captured drag) ends first.
  if (const HWND focus = GetFocus()) send(focus, WM_CANCELMODE, 0, 0);
  const HWND dialog = create_dialog(instance, bytes, owner, procedure, param, true);
  if (dialog == 0) return -1;
  const HWND top_owner = owner != 0 ? top_level_of(owner) : 0;
  bool disabled_by_us = false;
  if (DialogState* state = dialog_state(dialog); state != nullptr && top_owner != 0 && IsWindowEnabled(top_owner)) {
    state->disabled_owner = top_owner;
    disabled_by_us = true;
    EnableWindow(top_owner, FALSE);
  }
  const DialogState* state = dialog_state(dialog);
  if (state != nullptr && !state->ended) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
  }
  const ModalEnd end = run_modal_loop(
      dialog,
      [&] {
        const DialogState* s = dialog_state(dialog);
        return s == nullptr || s->ended;
      },
      [&](MSG& msg) { return IsDialogMessage(dialog, &msg) != FALSE; });
  int result = IDCANCEL;
  if (DialogState* s = dialog_state(dialog)) {
    // A dialog that can never get input (headless, nothing to give it)
    // ends as if cancelled instead of hanging.
    if (!s->ended) s->result = end == ModalEnd::kQuit ? 0 : IDCANCEL;
    result = s->result;
    s->disabled_owner = 0;
  }
  if (disabled_by_us && IsWindow(top_owner) && !IsWindowEnabled(top_owner)) EnableWindow(top_owner, TRUE);
  // The owner is active again before the dialog goes, so the focus goes
  // straight back to it.
  if (top_owner != 0 && IsWindow(top_owner) && IsWindowVisible(top_owner)) SetActiveWindow(top_owner);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return result;
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

int DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM param) noexcept {
  return guarded<int>(-1,
                      [&] { return run_modal(instance, dialog_resource(instance, name), owner, procedure, param); });
}

int DialogBox(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure) noexcept {
  return DialogBoxParam(instance, name, owner, procedure, 0);
}

int DialogBoxIndirectParam(HINSTANCE instance, HGLOBAL dialog_template, HWND owner, DLGPROC procedure,
                           LPARAM param) noexcept {
  return guarded<int>(-1, [&]() -> int {
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(dialog_template));
    if (bytes == nullptr) return -1;
    const std::span<const uint8_t> span(bytes, GlobalSize(dialog_template));
    const int result = run_modal(instance, span, owner, procedure, param);
    GlobalUnlock(dialog_template);
    return result;
  });
}

int DialogBoxIndirect(HINSTANCE instance, HGLOBAL dialog_template, HWND owner, DLGPROC procedure) noexcept {
  return DialogBoxIndirectParam(instance, dialog_template, owner, procedure, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM param) noexcept {
  return guarded<HWND>(
      0, [&] { return create_dialog(instance, dialog_resource(instance, name), owner, procedure, param, false); });
}

HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure) noexcept {
  return CreateDialogParam(instance, name, owner, procedure, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const void FAR* dialog_template, HWND owner, DLGPROC procedure,
                               LPARAM param) noexcept {
  return guarded<HWND>(
      0, [&] { return create_dialog(instance, template_at(dialog_template), owner, procedure, param, false); });
}

HWND CreateDialogIndirect(HINSTANCE instance, const void FAR* dialog_template, HWND owner, DLGPROC procedure) noexcept {
  return CreateDialogIndirectParam(instance, dialog_template, owner, procedure, 0);
}

void EndDialog(HWND dialog, int result) noexcept {
  guarded_void([&] {
    DialogState* state = dialog_state(dialog);
    if (state == nullptr) return;
    state->result = result;
    state->ended = true;
    // The owner comes back before the dialog hides, so that activation
    // returns to it rather than to some other window.
    if (state->disabled_owner != 0 && IsWindow(state->disabled_owner)) {
      EnableWindow(state->disabled_owner, TRUE);
      state->disabled_owner = 0;
    }
    if (state->modal) ShowWindow(dialog, SW_HIDE);
  });
}

}  // extern "C"
