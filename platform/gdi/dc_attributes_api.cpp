// Colours, modes and origins of a context.
#include "device_context.h"
#include "gdi_guard.h"

using namespace pnv::gdi;

namespace {

DWORD pack(IntPoint p) { return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y))); }

// Coordinates keep their 16-bit range.
int wrap16(int v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

// The attribute exports answer 0 for a handle that names no context.
template <typename T, typename Valid>
T swap_field(HDC handle, T DcState::*field, T value, Valid valid) noexcept {
  return with_dc(handle, T{}, [&](DeviceContext& dc) -> T {
    if (!valid(value)) return T{};
    T previous = dc.state().*field;
    dc.state().*field = value;
    return previous;
  });
}

template <typename T>
T read_field(HDC handle, T DcState::*field) noexcept {
  return with_dc(handle, T{}, [&](DeviceContext& dc) -> T { return dc.state().*field; });
}

DWORD set_point(HDC handle, IntPoint DcState::*field, int x, int y, bool relative) noexcept {
  return with_dc(handle, DWORD{0}, [&](DeviceContext& dc) -> DWORD {
    IntPoint& p = dc.state().*field;
    const IntPoint previous = p;
    p = relative ? IntPoint{wrap16(p.x + x), wrap16(p.y + y)} : IntPoint{wrap16(x), wrap16(y)};
    return pack(previous);
  });
}

DWORD get_point(HDC handle, IntPoint DcState::*field) noexcept {
  return with_dc(handle, DWORD{0}, [&](DeviceContext& dc) -> DWORD { return pack(dc.state().*field); });
}

bool any_colour(COLORREF) { return true; }

}  // namespace

extern "C" {

PNV_API COLORREF SetTextColor(HDC dc, COLORREF c) noexcept {
  return swap_field(dc, &DcState::text_colour, c, any_colour);
}
PNV_API COLORREF GetTextColor(HDC dc) noexcept { return read_field(dc, &DcState::text_colour); }
PNV_API COLORREF SetBkColor(HDC dc, COLORREF c) noexcept { return swap_field(dc, &DcState::bk_colour, c, any_colour); }
PNV_API COLORREF GetBkColor(HDC dc) noexcept { return read_field(dc, &DcState::bk_colour); }

PNV_API int SetBkMode(HDC dc, int mode) noexcept {
  return swap_field(dc, &DcState::bk_mode, mode, [](int m) { return m == TRANSPARENT || m == OPAQUE; });
}
PNV_API int GetBkMode(HDC dc) noexcept { return read_field(dc, &DcState::bk_mode); }

PNV_API int SetROP2(HDC dc, int mode) noexcept {
  return swap_field(dc, &DcState::rop2, mode, [](int m) { return m >= R2_BLACK && m <= R2_WHITE; });
}
PNV_API int GetROP2(HDC dc) noexcept { return read_field(dc, &DcState::rop2); }

PNV_API int SetStretchBltMode(HDC dc, int mode) noexcept {
  return swap_field(dc, &DcState::stretch_mode, mode, [](int m) { return m >= BLACKONWHITE && m <= COLORONCOLOR; });
}
PNV_API int GetStretchBltMode(HDC dc) noexcept { return read_field(dc, &DcState::stretch_mode); }

PNV_API int SetPolyFillMode(HDC dc, int mode) noexcept {
  return swap_field(dc, &DcState::poly_fill_mode, mode, [](int m) { return m == ALTERNATE || m == WINDING; });
}
PNV_API int GetPolyFillMode(HDC dc) noexcept { return read_field(dc, &DcState::poly_fill_mode); }

PNV_API int SetMapMode(HDC dc, int mode) noexcept {
  return pnv::guarded(0, [&]() -> int {
    if (find_dc(dc) == nullptr || mode != MM_TEXT) return 0;
    return MM_TEXT;
  });
}
PNV_API int GetMapMode(HDC dc) noexcept { return find_dc(dc) != nullptr ? MM_TEXT : 0; }

PNV_API DWORD SetViewportOrg(HDC dc, int x, int y) noexcept {
  return set_point(dc, &DcState::viewport_org, x, y, false);
}
PNV_API DWORD SetWindowOrg(HDC dc, int x, int y) noexcept { return set_point(dc, &DcState::window_org, x, y, false); }
PNV_API DWORD OffsetViewportOrg(HDC dc, int dx, int dy) noexcept {
  return set_point(dc, &DcState::viewport_org, dx, dy, true);
}
PNV_API DWORD OffsetWindowOrg(HDC dc, int dx, int dy) noexcept {
  return set_point(dc, &DcState::window_org, dx, dy, true);
}
PNV_API DWORD GetViewportOrg(HDC dc) noexcept { return get_point(dc, &DcState::viewport_org); }
PNV_API DWORD GetWindowOrg(HDC dc) noexcept { return get_point(dc, &DcState::window_org); }
PNV_API DWORD SetBrushOrg(HDC dc, int x, int y) noexcept { return set_point(dc, &DcState::brush_org, x, y, false); }
PNV_API DWORD GetBrushOrg(HDC dc) noexcept { return get_point(dc, &DcState::brush_org); }
PNV_API DWORD GetCurrentPosition(HDC dc) noexcept { return get_point(dc, &DcState::position); }

PNV_API BOOL LPtoDP(HDC handle, LPPOINT points, int count) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    if (points == nullptr && count > 0) return FALSE;
    const DcState& s = dc.state();
    for (int i = 0; i < count; ++i) {
      points[i].x = static_cast<INT16>(points[i].x - s.window_org.x + s.viewport_org.x);
      points[i].y = static_cast<INT16>(points[i].y - s.window_org.y + s.viewport_org.y);
    }
    return TRUE;
  });
}

PNV_API BOOL DPtoLP(HDC handle, LPPOINT points, int count) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    if (points == nullptr && count > 0) return FALSE;
    const DcState& s = dc.state();
    for (int i = 0; i < count; ++i) {
      points[i].x = static_cast<INT16>(points[i].x - s.viewport_org.x + s.window_org.x);
      points[i].y = static_cast<INT16>(points[i].y - s.viewport_org.y + s.window_org.y);
    }
    return TRUE;
  });
}

PNV_API UINT SetTextAlign(HDC dc, UINT align) noexcept {
  return swap_field(dc, &DcState::text_align, align, [](UINT) { return true; });
}
PNV_API UINT GetTextAlign(HDC dc) noexcept { return read_field(dc, &DcState::text_align); }
PNV_API int SetTextCharacterExtra(HDC dc, int extra) noexcept {
  return swap_field(dc, &DcState::char_extra, extra, [](int) { return true; });
}
PNV_API int GetTextCharacterExtra(HDC dc) noexcept { return read_field(dc, &DcState::char_extra); }

}  // extern "C"
