/* The suite's welcome window: a borderless window centred over a program's
 * main window while the program starts, with the program's picture, logo
 * and texts (resources of the program), laid out and drawn by the library.
 * One welcome window exists at a time. */
#ifndef PNV_WELCOME_H
#define PNV_WELCOME_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* The welcome description: thirteen words, copied when the window opens.
 * Pictures are packed device-independent bitmaps (RT_BITMAP); texts are
 * string-table numbers of the program's module. */
typedef struct tagWLCDESCRIPTION {
  HINSTANCE instance; /* module holding the resources */
  HWND parent;
  WORD picture_256; /* for 256 colours or more */
  WORD picture_16;  /* for 16 colours */
  WORD picture_2;   /* for two colours */
  WORD logo;        /* a two-colour mask, black where the logo is */
  WORD heading;     /* the line over the rule */
  WORD logo_text;   /* shown instead of a missing logo */
  WORD product;     /* the product line, in large type */
  WORD text_first;  /* the text block: its first string... */
  WORD text_count;  /* ...and how many */
  WORD small_first; /* the small print: its first string... */
  WORD small_count; /* ...and how many */
} WLCDESCRIPTION;

/* Opens the welcome window; answers it, or 0 when one is open already, the
 * program starts minimised (show mode 2, 6 or 7) or the window cannot be
 * made. */
PNV_API HWND WLCWELCOMEBOX(const WLCDESCRIPTION FAR* description, INT16 show_mode) PNV_NOEXCEPT;
/* Waits until the window has shown for 3500 ms since its first painting, or
 * the user presses the left button over it, then closes it. A window never
 * painted closes at once. */
PNV_API void WLCENDWELCOMEWINDOW(void) PNV_NOEXCEPT;
/* The welcome window's dialog procedure. */
PNV_API BOOL CALLBACK WLCDLGWELCOME(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
