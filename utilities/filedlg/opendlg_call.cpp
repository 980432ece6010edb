#include "opendlg_call.h"

#include <algorithm>
#include <cstring>

#include "file_table.h"
#include "foundation/memory_interface.h"

namespace pnv::utl::filedlg {

namespace {

constexpr const char* kModule = "opendlg1";
constexpr int kLineState = 164;
constexpr int kLineCurrentFile = 191;
// The state keeps the name length in 16 bits, and its buffers add to it.
constexpr DWORD kMaxFileLimit = 0x7FFF;

}  // namespace

DialogCall::DialogCall(OPENFILENAME& record, WORD kit_look, bool open_dialog)
    : m_record(record),
      m_hook(record.lpfnHook),
      m_default_extension(record.lpstrDefExt),
      m_custom_data(record.lCustData),
      m_hook_flag(static_cast<DWORD>(record.Flags & OFN_ENABLEHOOK)) {
  if (!alloc_and_lock(m_handle, m_state, sizeof(OpenDialogState), kModule, kLineState)) return;
  OpenDialogState& state = *m_state;
  std::memset(&state, 0, sizeof state);
  state.self = m_handle;
  state.kit_look = kit_look;
  state.open_dialog = open_dialog ? 1 : 0;
  state.browser = 0;
  state.host_hook = m_hook_flag != 0 ? record.lpfnHook : nullptr;
  state.title = record.lpstrTitle;
  state.filter = record.lpstrFilter;
  state.custom_data = record.lCustData;
  record.lpstrDefExt = state.default_extension;
  record.lCustData = reinterpret_cast<LPARAM>(&state);
  record.lpfnHook = OPE1OPENDLGHOOK;
  record.Flags |= OFN_ENABLEHOOK;
  state.multi_select = (record.Flags & OFN_ALLOWMULTISELECT) != 0 ? 1 : 0;
  state.max_file = static_cast<WORD>(record.nMaxFile == 0 ? 1 : std::min(record.nMaxFile, kMaxFileLimit));
  if (!alloc_and_lock(state.current_block, state.current_file, DWORD{state.max_file} + kCurrentFileExtra, kModule,
                      kLineCurrentFile))
    return;
  state.current_file[0] = '\0';
  register_state(state);
}

DialogCall::~DialogCall() {
  // No field of the caller's record may point into the released state.
  m_record.lpfnHook = m_hook;
  m_record.lpstrDefExt = m_default_extension;
  m_record.lCustData = m_custom_data;
  m_record.Flags = (m_record.Flags & ~OFN_ENABLEHOOK) | m_hook_flag;
  if (m_state == nullptr) return;
  unregister_state(*m_state);
  if (m_state->current_block != 0) unlock_and_free(m_state->current_block);
  release_tables(*m_state);
  unlock_and_free(m_handle);
}

}  // namespace pnv::utl::filedlg
