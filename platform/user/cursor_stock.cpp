// The platform's own cursors and icons (instance 0). Their art is compiled
// from stock_art/ by the resource compiler; the platform registers it as
// the module "USER" and loads every picture once when it starts, so that
// the blocks exist before any program or test starts counting handles.
#include <array>

#include "cursor_load.h"
#include "stock_art/stock_art_resources.inc"

namespace pnv::user {
namespace {

struct StockPicture {
  WORD number;
  CursorIconKind kind;
  HANDLE handle = 0;
};

class StockSet {
 public:
  StockSet() {
    m_instance = PNV_RESOURCE_HOOK(stock_art)("USER");
    for (StockPicture& p : m_pictures) p.handle = load_cursor_icon(m_instance, MAKEINTRESOURCE(p.number), p.kind);
  }

  HANDLE find(LPCSTR name, CursorIconKind kind) const {
    if (!IS_INTRESOURCE(name)) return 0;
    const auto number = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    for (const StockPicture& p : m_pictures)
      if (p.number == number && p.kind == kind) return p.handle;
    return 0;
  }

  bool contains(HANDLE handle) const {
    for (const StockPicture& p : m_pictures)
      if (handle != 0 && p.handle == handle) return true;
    return false;
  }

 private:
  HINSTANCE m_instance = 0;
  std::array<StockPicture, 16> m_pictures{{
      {32512, CursorIconKind::kCursor},  // IDC_ARROW
      {32513, CursorIconKind::kCursor},  // IDC_IBEAM
      {32514, CursorIconKind::kCursor},  // IDC_WAIT
      {32515, CursorIconKind::kCursor},  // IDC_CROSS
      {32516, CursorIconKind::kCursor},  // IDC_UPARROW
      {32640, CursorIconKind::kCursor},  // IDC_SIZE
      {32641, CursorIconKind::kCursor},  // IDC_ICON
      {32642, CursorIconKind::kCursor},  // IDC_SIZENWSE
      {32643, CursorIconKind::kCursor},  // IDC_SIZENESW
      {32644, CursorIconKind::kCursor},  // IDC_SIZEWE
      {32645, CursorIconKind::kCursor},  // IDC_SIZENS
      {32512, CursorIconKind::kIcon},    // IDI_APPLICATION
      {32513, CursorIconKind::kIcon},    // IDI_HAND
      {32514, CursorIconKind::kIcon},    // IDI_QUESTION
      {32515, CursorIconKind::kIcon},    // IDI_EXCLAMATION
      {32516, CursorIconKind::kIcon},    // IDI_ASTERISK
  }};
};

const StockSet& stock_set() {
  static const StockSet* set = new StockSet;  // kept to the end: programs never free these
  return *set;
}

[[maybe_unused]] const bool kLoadedAtStart = (stock_set(), true);

}  // namespace

HANDLE stock_cursor_icon(LPCSTR name, CursorIconKind kind) { return stock_set().find(name, kind); }

bool is_stock_cursor_icon(HANDLE handle) { return stock_set().contains(handle); }

}  // namespace pnv::user
