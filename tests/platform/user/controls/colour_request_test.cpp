#include <gtest/gtest.h>

#include <set>

#include "control_fixture.h"

namespace pnv::test {
namespace {

using ColourRequestTest = ControlTest;

TEST_F(ColourRequestTest, EachControlAsksItsParentWithItsTypeAndPaintsWithTheAnswer) {
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  answer_colours_with(yellow);
  struct Case {
    LPCSTR class_name;
    LPCSTR text;
    DWORD style;
    WORD type;
  };
  const Case cases[] = {
      /* 0 */ {"Button", "Check", BS_CHECKBOX, CTLCOLOR_BTN},
      /* 1 */ {"Button", "Push", BS_PUSHBUTTON, CTLCOLOR_BTN},
      /* 2 */ {"Static", "Label", SS_LEFT, CTLCOLOR_STATIC},
      /* 3 */ {"Edit", "Field", WS_BORDER, CTLCOLOR_EDIT},
      /* 4 */ {"ListBox", "", WS_BORDER, CTLCOLOR_LISTBOX},
      /* 5 */ {"ScrollBar", "", SBS_HORZ, CTLCOLOR_SCROLLBAR},
  };
  std::vector<HWND> controls;
  for (size_t i = 0; i < std::size(cases); ++i)
    controls.push_back(make(cases[i].class_name, cases[i].text, cases[i].style, 10 + 130 * static_cast<int>(i % 3),
                            10 + 40 * static_cast<int>(i / 3), 120, 30, 200 + static_cast<int>(i)));
  SendMessage(controls[4], LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
  colour_requests().clear();
  for (HWND c : controls) {
    InvalidateRect(c, nullptr, TRUE);
    UpdateWindow(c);
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    std::set<WORD> types;
    for (const ColourRequest& r : colour_requests())
      if (r.control == controls[i]) types.insert(r.type);
    EXPECT_EQ(types, std::set<WORD>{cases[i].type});
  }
  shot("colour_requests");
  answer_colours_with(0);
  for (HWND c : controls) DestroyWindow(c);
  DeleteObject(yellow);
}

}  // namespace
}  // namespace pnv::test
