// What the dialog tests share: templates built in memory in the Windows 3.1
// layout, a script of input given while a modal loop waits, and the
// dialog's picture with its hash.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "user_fixture.h"

namespace pnv::test {

// A compiled dialog template, written field by field.
class TemplateBuilder {
 public:
  TemplateBuilder(DWORD style, int x, int y, int cx, int cy, const std::string& caption, int point_size = 0,
                  const std::string& face = "");
  TemplateBuilder& item(const std::string& class_name, const std::string& text, WORD id, DWORD style, int x, int y,
                        int cx, int cy);
  std::vector<uint8_t> bytes() const;
  // A moveable global block holding the template, for the Indirect forms.
  HGLOBAL global() const;

 private:
  std::vector<uint8_t> m_header;
  std::vector<uint8_t> m_items;
  int m_count = 0;
};

// Steps a test gives one at a time while a modal loop waits for input; the
// loop ends the dialog itself when the script runs out.
class InputScript {
 public:
  void then(std::function<void(HWND modal)> step) { m_steps.push_back(std::move(step)); }
  void install();
  bool finished() const { return m_steps.empty(); }

 private:
  static BOOL on_idle(void* self, HWND modal);
  std::deque<std::function<void(HWND)>> m_steps;
};

// Centre of a dialog control on the screen.
POINT control_centre(HWND dialog, int id);
// SHA-256 of the screen pixels of a window (frame included).
std::string window_pixels_hash(HWND window);
// The checked-in hash of a named picture ("" when none).
std::string listed_hash(const std::string& name);

}  // namespace pnv::test
