/* The utilities library's fatal-condition report: a system-modal error box
 * whose caption names the condition, the source module and the line. The
 * report returns when the box is closed; the caller then returns its own
 * failure result. */
#ifndef PNV_UIMSG_H
#define PNV_UIMSG_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Condition codes the library's families report. The reporter gives a code
 * no meaning of its own; these are the ones in use. */
#define UIMSG_COND_ALLOC 1000        /* a memory block cannot be allocated */
#define UIMSG_COND_LOCK 1001         /* a memory block cannot be locked */
#define UIMSG_COND_RESIZE 1002       /* a memory block cannot be resized */
#define UIMSG_COND_INCONSISTENT 5001 /* a value disagrees with the data it refers to */
#define UIMSG_COND_BAD_ARGUMENT 5002 /* null handle, index out of range, unknown id */
#define UIMSG_COND_MISSING 5003      /* no element where one must exist */

/* module: the reporting source module ("listman", "walctl.c"; an extension
 * is dropped and the name upper-cased; longer than 15 characters it is cut).
 * product: the product name for the caption, NULL for the library's own.
 * memory: non-zero for the memory text, 0 for the unexpected-condition text.
 * Answers the message box's result (IDOK). */
PNV_API INT16 UIMSG_FATALERROR(INT16 condition, LPCSTR module, INT16 line, LPCSTR product, WORD memory) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
