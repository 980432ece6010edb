#include "message_spy.h"

#include <algorithm>
#include <vector>

namespace pnv::user {
namespace {

struct Spy {
  bool running = false;
  std::vector<PNVSPYRECORD> records;
};

thread_local Spy t_spy;

}  // namespace

void spy_note(UINT kind, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!t_spy.running) return;
  try {
    t_spy.records.push_back(PNVSPYRECORD{kind, window, message, wparam, lparam});
  } catch (const std::exception&) {
    // A full record loses entries, never the message.
  }
}

}  // namespace pnv::user

extern "C" {

void PnvSpyStart(void) noexcept {
  pnv::user::t_spy.records.clear();
  pnv::user::t_spy.running = true;
}

DWORD PnvSpyRead(PNVSPYRECORD* out, DWORD max) noexcept {
  const auto& records = pnv::user::t_spy.records;
  if (out != nullptr) std::copy_n(records.begin(), std::min<size_t>(max, records.size()), out);
  return static_cast<DWORD>(records.size());
}

void PnvSpyClear(void) noexcept { pnv::user::t_spy.records.clear(); }

void PnvSpyStop(void) noexcept {
  pnv::user::t_spy.running = false;
  pnv::user::t_spy.records.clear();
}

}  // extern "C"
