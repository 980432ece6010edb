#include "device_context.h"

#include "export_guard.h"
#include "gdi_objects.h"
#include "screen.h"

namespace pnv::gdi {

DeviceContext::~DeviceContext() {
  release(m_state);
  for (const DcState& saved : m_saved) release(saved);
}

Surface* DeviceContext::surface() const {
  if (m_kind == DcKind::kMemory) {
    auto* bitmap = find_as<BitmapObject>(m_state.bitmap);
    return bitmap != nullptr ? &bitmap->surface() : nullptr;
  }
  if (m_kind == DcKind::kInformation) return nullptr;
  return &display::screen_surface();
}

int DeviceContext::depth() const {
  if (m_kind == DcKind::kMemory) {
    const Surface* s = surface();
    return s != nullptr ? s->depth() : 1;
  }
  return display::screen_depth();
}

Region DeviceContext::effective_clip() const {
  const Surface* s = surface();
  if (s == nullptr) return Region{};
  Rect area = m_kind == DcKind::kMemory || m_kind == DcKind::kScreen ? Rect{0, 0, s->width(), s->height()} : m_area;
  area = intersect(area, Rect{0, 0, s->width(), s->height()});
  Region clip(area);
  if (m_visible) clip = Region::combine(clip, *m_visible, Region::Op::kAnd);
  if (m_state.clip) {
    Region selected = *m_state.clip;
    selected.offset(area.left, area.top);
    clip = Region::combine(clip, selected, Region::Op::kAnd);
  }
  return clip;
}

IntPoint DeviceContext::to_surface(int x, int y) const {
  const int left = m_kind == DcKind::kWindow ? m_area.left : 0;
  const int top = m_kind == DcKind::kWindow ? m_area.top : 0;
  return IntPoint{x - m_state.window_org.x + m_state.viewport_org.x + left,
                  y - m_state.window_org.y + m_state.viewport_org.y + top};
}

IntPoint DeviceContext::to_logical_from_device(int x, int y) const {
  return IntPoint{x - m_state.viewport_org.x + m_state.window_org.x, y - m_state.viewport_org.y + m_state.window_org.y};
}

namespace {

void for_each_selected(const DcState& state, void (*action)(HGDIOBJ, HDC), HDC dc) {
  for (HGDIOBJ h : {state.pen, state.brush, state.font, state.bitmap, state.palette}) {
    if (h != 0) action(h, dc);
  }
}

void hold_one(HGDIOBJ h, HDC dc) {
  if (GdiObject* object = find_object(h)) {
    object->add_selection();
    if (object->kind() == GdiKind::kBitmap && !object->is_stock()) static_cast<BitmapObject*>(object)->set_owner(dc);
  }
}

void release_one(HGDIOBJ h, HDC) {
  if (GdiObject* object = find_object(h)) {
    object->drop_selection();
    if (object->kind() == GdiKind::kBitmap && object->select_count() == 0) {
      static_cast<BitmapObject*>(object)->set_owner(0);
    }
  }
}

}  // namespace

void DeviceContext::hold(const DcState& state) { for_each_selected(state, hold_one, m_self); }
void DeviceContext::release(const DcState& state) { for_each_selected(state, release_one, m_self); }

HGDIOBJ DeviceContext::select(GdiObject& object, HGDIOBJ handle) {
  HGDIOBJ* slot = nullptr;
  switch (object.kind()) {
    case GdiKind::kPen:
      slot = &m_state.pen;
      break;
    case GdiKind::kBrush:
      slot = &m_state.brush;
      break;
    case GdiKind::kFont:
      slot = &m_state.font;
      break;
    case GdiKind::kBitmap: {
      if (m_kind != DcKind::kMemory) return 0;
      auto& bitmap = static_cast<BitmapObject&>(object);
      // The stock bitmap is shared by every fresh memory context.
      if (!bitmap.is_stock() && bitmap.owner() != 0 && bitmap.owner() != m_self) return 0;
      slot = &m_state.bitmap;
      break;
    }
    case GdiKind::kPalette:
      slot = &m_state.palette;
      break;
    default:
      return 0;
  }
  const HGDIOBJ previous = *slot;
  if (previous == handle) return previous;
  hold_one(handle, m_self);
  *slot = handle;
  release_one(previous, m_self);
  return previous;
}

int DeviceContext::save() {
  m_saved.push_back(m_state);
  hold(m_state);
  return static_cast<int>(m_saved.size());
}

bool DeviceContext::restore(int level) {
  const int depth = static_cast<int>(m_saved.size());
  const int target = level < 0 ? depth + level + 1 : level;
  if (target < 1 || target > depth) return false;
  while (static_cast<int>(m_saved.size()) > target) {
    release(m_saved.back());
    m_saved.pop_back();
  }
  release(m_state);
  m_state = std::move(m_saved.back());
  m_saved.pop_back();
  return true;
}

DeviceContext* find_dc(HDC dc) { return find_as<DeviceContext>(dc); }

HDC new_dc(DcKind kind);

HDC create_window_dc(const Rect& area, std::optional<Region> visible) {
  const HDC handle = new_dc(DcKind::kWindow);
  if (DeviceContext* dc = find_dc(handle)) {
    dc->set_area(area);
    dc->set_visible(std::move(visible));
  }
  return handle;
}

bool release_window_dc(HDC handle) {
  DeviceContext* dc = find_dc(handle);
  if (dc == nullptr || dc->dc_kind() != DcKind::kWindow) return false;
  return remove_object(handle);
}

}  // namespace pnv::gdi

extern "C" PNV_API HDC PnvGdiCreateWindowDC(const RECT FAR* area, HRGN visible) noexcept {
  return pnv::guarded(0, [&]() -> HDC {
    using namespace pnv::gdi;
    if (area == nullptr) return 0;
    std::optional<Region> shown;
    if (visible != 0) {
      auto* region = find_as<RegionObject>(visible);
      if (region == nullptr) return 0;
      shown = region->region();
    }
    return create_window_dc(Rect{area->left, area->top, area->right, area->bottom}, std::move(shown));
  });
}
