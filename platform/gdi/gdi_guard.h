// The guard of the drawing exports: looks up the device context a handle
// names and runs the body on it, inside the platform's export guard. A handle
// that names no context, and a body that throws (a region or a scan line that
// could not grow), both give the export's failure result.
#pragma once

#include <type_traits>

#include "device_context.h"
#include "export_guard.h"
#include "gdi_objects.h"

namespace pnv::gdi {

template <class Body>
std::invoke_result_t<Body&, DeviceContext&> with_dc(HDC handle, std::invoke_result_t<Body&, DeviceContext&> failed,
                                                    Body&& body) noexcept {
  return guarded(failed, [&]() -> std::invoke_result_t<Body&, DeviceContext&> {
    DeviceContext* dc = find_dc(handle);
    return dc != nullptr ? body(*dc) : failed;
  });
}

// The same for a drawing object of one kind (a pen, a region, a bitmap ...).
template <class Object, class Body>
std::invoke_result_t<Body&, Object&> with_object(HGDIOBJ handle, std::invoke_result_t<Body&, Object&> failed,
                                                 Body&& body) noexcept {
  return guarded(failed, [&]() -> std::invoke_result_t<Body&, Object&> {
    Object* object = find_as<Object>(handle);
    return object != nullptr ? body(*object) : failed;
  });
}

}  // namespace pnv::gdi
