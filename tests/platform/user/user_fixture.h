// The fixture of the windowing tests: a fresh small screen, a virtual clock,
// a window class whose procedure a test can hook, and the message spy with
// one helper that compares what windows received with a table and names the
// first difference.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "leak_check.h"
#include "testsupport.h"
#include "testsupport_user.h"
#include "win16.h"

namespace pnv::test {

// One expected message: who got it, what, and (when given) its parameters.
struct Expect {
  HWND hwnd;
  UINT message;
  std::optional<WPARAM> wparam = std::nullopt;
  std::optional<LPARAM> lparam = std::nullopt;
  UINT kind = 0;  // 0: sent or dispatched
};

// Answers what the hook wants for a message of the test class; nullopt
// leaves it to DefWindowProc.
using ProcHook = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class UserTest : public LeakCheckedTest {
 public:
  static constexpr const char* kClass = "PnvTestWindow";
  static ProcHook s_hook;

 protected:
  void SetUp() override;
  void TearDown() override;

  // A window of the test class (CS_DBLCLKS, white background).
  HWND make_window(DWORD style, int x, int y, int cx, int cy, HWND parent = 0, int id = 0, const char* text = "");
  // Runs the queue until it reports nothing pending.
  DWORD pump() { return PnvPumpMessages(10000); }
  void hook(ProcHook h) { s_hook = std::move(h); }

  // What the given windows received since the spy started (or was
  // cleared), minus the ignored messages, compared with the table; an empty
  // answer when they match.
  std::string differences(const std::vector<Expect>& expected, const std::set<HWND>& windows,
                          const std::set<UINT>& ignored = {}) const;
  static std::string describe(const PNVSPYRECORD& r);

  DWORD m_windows_before = 0;
};

std::string message_name(UINT message);

}  // namespace pnv::test
