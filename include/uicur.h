/* The kit's animated wait cursor. Calls nest: the outermost set remembers
 * the cursor it replaced and the matching reset shows it again. The
 * animation moves on a frame when update is called more than 100 ms after
 * the last change. */
#ifndef PNV_UICUR_H
#define PNV_UICUR_H

#include "user.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Shows the wait cursor; answers the cursor it replaced. */
PNV_API HCURSOR UICUR_SETWAITCURSOR(void) PNV_NOEXCEPT;
PNV_API void UICUR_UPDATEWAITCURSOR(void) PNV_NOEXCEPT;
/* Ends one wait; answers the cursor replaced when the last one ends. */
PNV_API HCURSOR UICUR_RESETWAITCURSOR(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
