// What the control classes share: the system classes' own procedures (read
// before any control is subclassed, called for everything the kit leaves),
// the check-mark bitmaps and the kit's dialog font. The kit's start-up makes
// them and its last shut-down releases them; until then every handle is 0.
#pragma once

#include <array>

#include "win16.h"

namespace pnv::utl::kit {

struct PreviousProcs {
  WNDPROC group = nullptr;   // "Button", for group boxes
  WNDPROC button = nullptr;  // "Button", for check boxes and radio buttons
  WNDPROC text = nullptr;    // "Static"
  WNDPROC combo = nullptr;   // "ComboBox"
};

struct DialogFont {
  HFONT font = 0;
  INT16 height = 0;
  bool owned = false;  // false: the stock font, never deleted
};

// The check marks 3000 to 3007, 3012 and 3013, in resource order.
constexpr int kCheckMarkCount = 10;

struct ControlClassObjects {
  PreviousProcs previous;
  std::array<HBITMAP, kCheckMarkCount> marks{};
  DialogFont font;
};

ControlClassObjects& control_class_objects();

// Which picture a kit button shows.
enum class MarkKind : uint8_t { kCheck, kRadio };
HBITMAP check_mark(MarkKind kind, int state, bool pressed);

// The first step of the kit's start-up and its undoing: the previous
// procedures, the check marks, the three brushes and the dialog font. A
// picture, brush or font that cannot be made stays 0 (the stock font stands
// in for the dialog font).
void create_control_class_objects();
void release_control_class_objects();

}  // namespace pnv::utl::kit
