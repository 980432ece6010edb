// Records the message boxes shown on this thread while it lives, answering
// each with a chosen button.
#pragma once

#include <string>
#include <vector>

#include "testsupport.h"

namespace pnv::test {

struct RecordedBox {
  HWND owner;
  std::string text;
  std::string caption;
  UINT style;
};

class BoxRecorder {
 public:
  explicit BoxRecorder(INT16 answer = 0) : m_answer(answer) { PnvSetMessageBoxResponder(&respond, this); }
  ~BoxRecorder() { PnvSetMessageBoxResponder(nullptr, nullptr); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  const std::vector<RecordedBox>& boxes() const { return m_boxes; }
  void clear() { m_boxes.clear(); }

 private:
  static INT16 respond(void* context, HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    auto* self = static_cast<BoxRecorder*>(context);
    self->m_boxes.push_back({owner, text ? text : "", caption ? caption : "", style});
    return self->m_answer;
  }

  INT16 m_answer;
  std::vector<RecordedBox> m_boxes;
};

}  // namespace pnv::test
