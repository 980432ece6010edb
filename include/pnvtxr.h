/* The texture engine: fills a 24-bit packed bitmap with a procedural texture.
 *
 * The host passes the address of its variable holding the bitmap block's
 * global memory handle (the engine may reallocate the block and writes the
 * current handle back) and a parameter block of sixteen-bit words. */
#ifndef PNVTXR_H
#define PNVTXR_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Words of the parameter block: W[0] style, W[1] seed in most styles, then
 * the style's percentages, colours (red, green, blue words) and counts. */
#define TXR_PARAM_WORDS 25

typedef struct TXR_PARAMS {
  WORD w[TXR_PARAM_WORDS];
} TXR_PARAMS;

/* Returns 1 when the style ran, 0 on failure or an unknown style. The block is
 * unlocked on return; reload the handle from *handle_variable afterwards (it
 * may be 0 after a failed resize). */
PNV_API WORD TXR_ENGINEPROC(HGLOBAL FAR* handle_variable, const TXR_PARAMS FAR* params) PNV_NOEXCEPT;

/* Library exit; returns 1. */
PNV_API INT16 WEP(INT16 exit_type) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
