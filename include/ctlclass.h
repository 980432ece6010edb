/* The kit's three-dimensional look for ordinary dialog controls: group
 * boxes, plain static texts, check boxes, radio buttons and drop-down combo
 * boxes painted on a light grey face, the colour answers that go with them,
 * and the small up/down spinner made from a scroll bar. */
#ifndef PNV_CTLCLASS_H
#define PNV_CTLCLASS_H

#include "gdi.h"
#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Check boxes and radio buttons of the kit answer these (wParam: the state
 * 0 unchecked, 1 checked, 2 indeterminate). */
#define CTLCLASS_GETCHECK (WM_USER + 0)
#define CTLCLASS_SETCHECK (WM_USER + 1)
#define CTLCLASS_GETSTATE (WM_USER + 2)
#define CTLCLASS_SETSTATE (WM_USER + 3)
/* The window property that holds a kit button's state + 1. */
#define CTLCLASS_STATE_PROPERTY "PNV\\BState"

/* Private colour requests that host code sends on behalf of kit controls:
 * 0x7004 to 0x7006 always get the kit's face, 0x7007 is the edit field of
 * a drop-down combo box. */
#define CTLCLASS_COLOR_FIRST 0x7004
#define CTLCLASS_COLOR_LAST 0x7006
#define CTLCLASS_COLOR_COMBOEDIT 0x7007

/* Gives every child of dialog's combo boxes the extended keyboard interface
 * and, with subclass non-zero, the kit's procedures to the kinds of controls
 * it redefines. Answers the enumeration's result. instance is not used. */
PNV_API BOOL CTLCLASS_REDEFINECONTROLCLASSES(HWND dialog, HINSTANCE instance, WORD subclass) PNV_NOEXCEPT;
/* The same, after sending every child the kit's dialog font; the child with
 * identifier 1000 keeps its own procedure. */
PNV_API BOOL CTLCLASS_PERSREDEFINECTLCLASSES(HWND dialog, HINSTANCE instance, WORD subclass) PNV_NOEXCEPT;
/* The enumeration callback of both: LOWORD(value) the subclass flag,
 * HIWORD(value) the set-font flag. Always 1. */
PNV_API BOOL CALLBACK CTLCLASS_DOSUBCLASS(HWND window, LPARAM value) PNV_NOEXCEPT;
/* Makes the scroll bar a spinner. The second argument is not read. */
PNV_API void CTLCLASS_REDEFNUMBOXSCROLLBAR(HWND scroll_bar, WORD unused) PNV_NOEXCEPT;
/* The kit's answer to a colour request (WM_CTLCOLOR or 0x7004 to 0x7007):
 * the face brush with black text on the face colour, or 0 for the default
 * colours. LOWORD(value) non-zero switches the kit's look on. */
PNV_API HBRUSH CTLCLASS_SETCONTROLCOLOREX(UINT message, HDC dc, WORD control_type, LPARAM value) PNV_NOEXCEPT;

PNV_API LRESULT CALLBACK CTLCLASS_GROUPCLASSPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
PNV_API LRESULT CALLBACK CTLCLASS_STATICCLASSPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;
PNV_API LRESULT CALLBACK CTLCLASS_RADIOBUTTONCLASSPROC(HWND window, UINT message, WPARAM wparam,
                                                       LPARAM lparam) PNV_NOEXCEPT;
PNV_API LRESULT CALLBACK CTLCLASS_COMBOBOXCLASSPROC(HWND window, UINT message, WPARAM wparam,
                                                    LPARAM lparam) PNV_NOEXCEPT;
PNV_API LRESULT CALLBACK CTLCLASS_NUMBOXSCROLLCLASSPROC(HWND window, UINT message, WPARAM wparam,
                                                        LPARAM lparam) PNV_NOEXCEPT;
/* A dialog procedure that handles nothing. */
PNV_API BOOL CALLBACK CTLCLASS_DUMMYDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

/* What the kit's start-up made (0 before it). */
PNV_API HFONT CTLCLASS_GETDIALOGFONT(void) PNV_NOEXCEPT;
PNV_API INT16 CTLCLASS_GETDIALOGFONTHEIGHT(void) PNV_NOEXCEPT;
PNV_API HBRUSH CTLCLASS_GET3DFACEBRUSH(void) PNV_NOEXCEPT;
PNV_API HBRUSH CTLCLASS_GET3DSHADOWBRUSH(void) PNV_NOEXCEPT;
PNV_API HBRUSH CTLCLASS_GET3DHILITEBRUSH(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
