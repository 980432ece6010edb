// The token table: procedures are code, so a process makes only a few of
// them and a token, once given, stands for its procedure until the process
// ends. Tokens live below 64 KB, where the host never maps code, so a token
// and a plain pointer can never be mistaken for each other.
#include "proc_tokens.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "guard.h"

namespace pnv::user {
namespace {

using Plain = void (*)();

struct TokenTable {
  std::mutex lock;
  std::vector<Plain> by_index;
  std::unordered_map<uintptr_t, LONG> by_pointer;
};

TokenTable& table() {
  static TokenTable t;
  return t;
}

constexpr uintptr_t kFirst = PNV_PROC_TOKEN_FIRST;
constexpr uintptr_t kLast = PNV_PROC_TOKEN_LAST;

bool in_range(uintptr_t bits) { return bits >= kFirst && bits <= kLast; }

Plain plain_of(uintptr_t bits) {
  if (bits == 0) return nullptr;
  if (!in_range(bits)) return reinterpret_cast<Plain>(bits);
  TokenTable& t = table();
  std::lock_guard guard(t.lock);
  const size_t index = bits - kFirst;
  return index < t.by_index.size() ? t.by_index[index] : nullptr;
}

LONG token_of(uintptr_t bits) {
  if (bits == 0) return 0;
  if (in_range(bits)) return plain_of(bits) != nullptr ? static_cast<LONG>(bits) : 0;
  TokenTable& t = table();
  std::lock_guard guard(t.lock);
  if (auto it = t.by_pointer.find(bits); it != t.by_pointer.end()) return it->second;
  if (t.by_index.size() > kLast - kFirst) return 0;  // every token given out
  const LONG token = static_cast<LONG>(kFirst + t.by_index.size());
  t.by_index.push_back(reinterpret_cast<Plain>(bits));
  t.by_pointer.emplace(bits, token);
  return token;
}

template <typename F>
uintptr_t bits_of(F f) {
  return reinterpret_cast<uintptr_t>(f);
}

}  // namespace

void (*resolve_bits(uintptr_t bits))() { return plain_of(bits); }
WNDPROC resolve_procedure(WNDPROC value) { return reinterpret_cast<WNDPROC>(plain_of(bits_of(value))); }
DLGPROC resolve_dialog_procedure(DLGPROC value) { return reinterpret_cast<DLGPROC>(plain_of(bits_of(value))); }
LONG procedure_token(WNDPROC procedure) { return token_of(bits_of(procedure)); }
LONG dialog_procedure_token(DLGPROC procedure) { return token_of(bits_of(procedure)); }
bool is_token_value(LONG value) { return in_range(static_cast<uintptr_t>(static_cast<DWORD>(value))); }

}  // namespace pnv::user

extern "C" {

LONG PnvProcToken(FARPROC procedure) noexcept {
  return pnv::user::guarded<LONG>(0, [&] { return pnv::user::token_of(pnv::user::bits_of(procedure)); });
}

FARPROC PnvProcFromToken(LONG token_or_pointer_bits) noexcept {
  // A LONG holds only tokens; anything else is no procedure value.
  if (!pnv::user::is_token_value(token_or_pointer_bits)) return nullptr;
  return reinterpret_cast<FARPROC>(
      pnv::user::plain_of(static_cast<uintptr_t>(static_cast<DWORD>(token_or_pointer_bits))));
}

}  // extern "C"
