// Font objects: a logical font as the program asked for it, realised on
// first use through the font mapper.
#pragma once

#include <memory>

#include "device_context.h"
#include "font_realized.h"
#include "gdi_object.h"

namespace pnv::gdi {

class FontObject : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kFont;
  explicit FontObject(const LOGFONT& font) : m_font(font) {}
  GdiKind kind() const override { return kKind; }
  int get_object(int size, void* out) const override { return copy_record(&m_font, sizeof m_font, size, out); }

  const LOGFONT& logical() const { return m_font; }
  // Null when no installed font can stand for it.
  RealizedFont* realized();

 private:
  LOGFONT m_font;
  std::shared_ptr<RealizedFont> m_realized;
  bool m_tried = false;
};

// The font a context draws with: its selected font, or the system font.
RealizedFont* selected_font(DeviceContext& dc);

}  // namespace pnv::gdi
