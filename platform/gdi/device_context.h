// Device contexts: a target surface, the area of it the context may touch,
// and the drawing state with its SaveDC stack.
//
// Coordinates: a logical point (x, y) lands on surface pixel
//   (x - window_org.x + viewport_org.x + area.left, y - ... + area.top).
// Window contexts (handed out by the windowing code) are contexts on the
// screen surface whose area is the window's rectangle and whose visible
// region cuts away what other windows cover. The clip region a program
// selects is in device coordinates, relative to the area's top-left.
#pragma once

#include <optional>
#include <vector>

#include "gdi_object.h"
#include "raster_names.h"

namespace pnv::gdi {

struct IntPoint {
  int x = 0;
  int y = 0;
};

struct DcState {
  IntPoint window_org;
  IntPoint viewport_org;
  IntPoint brush_org;
  IntPoint position;  // MoveTo/LineTo
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  HBITMAP bitmap = 0;  // memory contexts only
  HPALETTE palette = 0;
  COLORREF text_colour = RGB(0, 0, 0);
  COLORREF bk_colour = RGB(255, 255, 255);
  int bk_mode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int stretch_mode = BLACKONWHITE;
  int poly_fill_mode = ALTERNATE;
  UINT text_align = TA_LEFT | TA_TOP;
  int char_extra = 0;
  std::optional<Region> clip;  // none: the whole area
};

enum class DcKind { kScreen, kWindow, kMemory, kInformation };

class DeviceContext : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kDc;

  explicit DeviceContext(DcKind kind) : m_kind(kind) {}
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  ~DeviceContext() override;
  GdiKind kind() const override { return kKind; }
  int get_object(int size, void* out) const override { return 0; }

  DcKind dc_kind() const { return m_kind; }
  HDC handle() const { return m_self; }
  // Set once, when the context has entered the handle table.
  void set_handle(HDC self) { m_self = self; }
  DcState& state() { return m_state; }
  const DcState& state() const { return m_state; }

  // The surface drawn on: the screen, or a memory context's bitmap.
  Surface* surface() const;
  // Depth of the device (a memory context answers its bitmap's depth).
  int depth() const;

  // Where the context lies on its surface; for screen and memory contexts
  // the whole surface.
  const Rect& area() const { return m_area; }
  void set_area(const Rect& area) { m_area = area; }
  // What of the area is visible (window contexts); none means all.
  void set_visible(std::optional<Region> visible) { m_visible = std::move(visible); }

  // The region of surface pixels drawing may touch: area, visible region,
  // surface bounds and selected clip together.
  Region effective_clip() const;

  IntPoint to_surface(int x, int y) const;
  IntPoint to_logical_from_device(int x, int y) const;  // device = area-relative

  // Selection of each kind through SelectObject; answers the previous
  // handle, 0 when refused. Keeps the objects' selection counts.
  HGDIOBJ select(GdiObject& object, HGDIOBJ handle);

  int save();
  bool restore(int level);

 private:
  void hold(const DcState& state);
  void release(const DcState& state);

  DcKind m_kind;
  HDC m_self = 0;
  Rect m_area;
  std::optional<Region> m_visible;
  DcState m_state;
  std::vector<DcState> m_saved;
};

// The context behind a handle, null when the handle is no context.
DeviceContext* find_dc(HDC dc);

// For the windowing code: a context on the screen whose logical origin is
// the top-left of area (screen coordinates) and which draws only inside
// visible (screen coordinates; none means the whole area). Delete it with
// DeleteDC or release_window_dc. Answers 0 when the table is full.
HDC create_window_dc(const Rect& area, std::optional<Region> visible);
bool release_window_dc(HDC dc);

}  // namespace pnv::gdi
