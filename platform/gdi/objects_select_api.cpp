// SelectObject, DeleteObject, GetObject and UnrealizeObject, dispatched on
// the object's kind.
#include "device_context.h"
#include "gdi_guard.h"
#include "gdi_objects.h"

using namespace pnv::gdi;

extern "C" {

PNV_API HGDIOBJ SelectObject(HDC handle, HGDIOBJ object_handle) noexcept {
  return with_dc(handle, 0, [&](DeviceContext& dc) -> HGDIOBJ {
    GdiObject* object = find_object(object_handle);
    if (object == nullptr) return 0;
    switch (object->kind()) {
      case GdiKind::kRegion:
        return static_cast<HGDIOBJ>(SelectClipRgn(handle, object_handle));
      case GdiKind::kPalette:
      case GdiKind::kDc:
        return 0;  // palettes go through SelectPalette
      default:
        return dc.select(*object, object_handle);
    }
  });
}

// Stock objects stay (and the call succeeds); an object still selected into
// a context is refused, since the context would go on drawing with it.
PNV_API BOOL DeleteObject(HGDIOBJ handle) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    GdiObject* object = find_object(handle);
    if (object == nullptr || object->kind() == GdiKind::kDc) return FALSE;
    if (object->is_stock()) return TRUE;
    if (object->select_count() > 0) return FALSE;
    return remove_object(handle) ? TRUE : FALSE;
  });
}

PNV_API int GetObject(HGDIOBJ handle, int size, void FAR* out) noexcept {
  return pnv::guarded(0, [&]() -> int {
    GdiObject* object = find_object(handle);
    if (object == nullptr || object->kind() == GdiKind::kDc) return 0;
    return object->get_object(size, out);
  });
}

PNV_API BOOL UnrealizeObject(HGDIOBJ handle) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    GdiObject* object = find_object(handle);
    if (object == nullptr) return FALSE;
    if (object->kind() == GdiKind::kPalette) {
      static_cast<PaletteObject*>(object)->mapping().clear();
      return TRUE;
    }
    // Brushes take the context's brush origin whenever they draw, so there is
    // nothing to reset.
    return object->kind() == GdiKind::kBrush ? TRUE : FALSE;
  });
}

}  // extern "C"
