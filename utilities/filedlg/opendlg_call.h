// One call of the open or save dialog: the state made for it, the caller's
// record pointed at the library's hook and state while the platform dialog
// runs, and everything put back and released when the call ends.
#pragma once

#include "opendlg_state.h"

namespace pnv::utl::filedlg {

class DialogCall {
 public:
  DialogCall(OPENFILENAME& record, WORD kit_look, bool open_dialog);
  ~DialogCall();
  DialogCall(const DialogCall&) = delete;
  DialogCall& operator=(const DialogCall&) = delete;

  // The state could be made (else the call answers 0).
  bool has_state() const { return m_state != nullptr; }
  // The state and its current-file buffer are there: the dialog may run.
  bool ready() const { return m_state != nullptr && m_state->current_file != nullptr; }
  OpenDialogState& state() const { return *m_state; }

 private:
  OPENFILENAME& m_record;
  MEMHANDLE m_handle = 0;
  OpenDialogState* m_state = nullptr;
  LPOFNHOOKPROC m_hook;
  LPCSTR m_default_extension;
  LPARAM m_custom_data;
  DWORD m_hook_flag;
};

}  // namespace pnv::utl::filedlg
