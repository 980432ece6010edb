// MessageBeep on a headless screen: nothing to play, so the beep is only
// recorded when a test asks for it.
#include <algorithm>
#include <optional>
#include <vector>

#include "testsupport.h"
#include "user.h"

namespace {

std::optional<std::vector<UINT>>& beep_record() {
  thread_local std::optional<std::vector<UINT>> record;
  return record;
}

}  // namespace

extern "C" {

PNV_API void MessageBeep(UINT type) {
  auto& record = beep_record();
  if (record) record->push_back(type);
}

PNV_API void PnvBeepRecordStart(void) { beep_record().emplace(); }

PNV_API DWORD PnvBeepRecordRead(UINT* out, DWORD max) {
  const auto& record = beep_record();
  if (!record) return 0;
  if (out != nullptr) std::copy_n(record->begin(), std::min<size_t>(max, record->size()), out);
  return static_cast<DWORD>(record->size());
}

PNV_API void PnvBeepRecordStop(void) { beep_record().reset(); }

}  // extern "C"
