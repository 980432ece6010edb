/* The suite's shared settings: the configuration directory that WIN.INI
 * names, the common, printer and font settings files in it, and the options,
 * directories, palettes and font maps kept there.
 *
 * Every function finds the files on its first call (INIINITCOMMONINIFILE)
 * and carries on with defaults when they cannot be found. Buffer sizes count
 * the terminating zero; what does not fit is cut. */
#ifndef PNV_INIFILES_H
#define PNV_INIFILES_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* ---- The settings files ----------------------------------------------- */

/* 1 once the configuration directory and the common settings file were
 * found; otherwise shows a warning and answers 0 (and tries again next
 * time). */
PNV_API INT16 INIINITCOMMONINIFILE(void) PNV_NOEXCEPT;

/* The configuration directory (ending in a backslash) and the three
 * settings files, upper-cased; each answers the length copied. */
PNV_API INT16 INIGETINIDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETCONFIGDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETCOMMONINIFILE(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETVARNOPRNINIFILE(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETFNTINIFILE(LPSTR buffer, INT16 size) PNV_NOEXCEPT;

/* ---- Options of the common settings file ------------------------------ */

/* 0 or 1; the argument is not read. */
PNV_API INT16 INIGETBIGPALETTE(INT16 unused) PNV_NOEXCEPT;
PNV_API INT16 INIGETBIGTOOLBOX(INT16 unused) PNV_NOEXCEPT;
PNV_API INT16 INIGETFONTRASTERIZER(INT16 unused) PNV_NOEXCEPT;
/* Also 0 on a display of fewer than 16 colours. */
PNV_API INT16 INIGET3DLOOK(INT16 unused) PNV_NOEXCEPT;
PNV_API INT16 INIGETTTFOPTIMIZATION(INT16 unused) PNV_NOEXCEPT;
/* The value as written, 257 when absent. */
PNV_API UINT INIGETTEXTUREMAXSIZE(void) PNV_NOEXCEPT;

/* ---- Directories -------------------------------------------------------
 * The directory set in the common settings file, else the configuration
 * directory, upper-cased and ending in a backslash. The answer is the length
 * of the value as read, not counting a backslash added to it. */
PNV_API INT16 INIGETCUSTOMDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETDATADIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETZARINDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETMOLVEKDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETTESCADIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETBRIVODIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETKANDELDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETLUMETDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETMOVEDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETPROGRAMSDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETFONTSDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETFILTERSDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETTEXTUREDIR(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
/* The programs directory followed by the file browser's program name;
 * answers buffer. */
PNV_API LPSTR INIGETLUMETEXEPATH(LPSTR buffer, INT16 size) PNV_NOEXCEPT;

/* ---- Names and texts ---------------------------------------------------
 * The value or its default, upper-cased; answers the length read. */
PNV_API INT16 INIGETINKPALETTE(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETSPELLLANGUAGE(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETSPELLDICT(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETHYPHENATEDICT(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 INIGETTHESAURUSDICT(LPSTR buffer, INT16 size) PNV_NOEXCEPT;

/* ---- Palettes and texture libraries in a settings file the caller names */

/* Palette file names come back upper-cased, the texture library as
 * written; each answers the length read. */
PNV_API INT16 PINIGETCMYKPALETTE(LPSTR buffer, INT16 size, LPCSTR file_name) PNV_NOEXCEPT;
PNV_API INT16 PINIGETINKPALETTE(LPSTR buffer, INT16 size, LPCSTR file_name) PNV_NOEXCEPT;
PNV_API INT16 PINIGETTEXTURELIB_TEXTURE(LPSTR buffer, INT16 size, LPCSTR file_name) PNV_NOEXCEPT;
/* Non-zero when written. */
PNV_API BOOL PINIWRITECMYKPALETTE(LPCSTR value, LPCSTR file_name) PNV_NOEXCEPT;
PNV_API BOOL PINIWRITEINKPALETTE(LPCSTR value, LPCSTR file_name) PNV_NOEXCEPT;
PNV_API BOOL PINIWRITETEXTURELIB_TEXTURE(LPCSTR value, LPCSTR file_name) PNV_NOEXCEPT;

/* ---- PostScript printing options of the printer settings file --------- */

/* The argument is not read. */
PNV_API UINT PRNINIGETPSCOMPLEXITYTHRESHOLD(INT16 unused) PNV_NOEXCEPT;
PNV_API UINT PRNINIGETPSBITMAPFONTLIMIT(INT16 unused) PNV_NOEXCEPT;
PNV_API UINT PRNINIGETPSBITMAPFONTSIZETHRESHOLD(INT16 unused) PNV_NOEXCEPT;
PNV_API UINT PRNINIGETPSOVERPRINTBLACKLIMIT(INT16 unused) PNV_NOEXCEPT;
PNV_API UINT PRNINIGETWARNBADORIENTATION(INT16 unused) PNV_NOEXCEPT;
PNV_API UINT PRNINIGETDUMPENTIREBITMAP(INT16 unused) PNV_NOEXCEPT;
/* The value listed for a PostScript driver, 99 when it is not listed. */
PNV_API UINT PRNINIGETENTRYPSDRIVERS(LPCSTR driver) PNV_NOEXCEPT;

/* ---- Font maps of the font settings file -------------------------------
 * A section getter lists the section's key names, each ending in a zero
 * byte and the list in a second one; an entry getter answers one key's
 * value, empty when absent. Both answer the length copied. */
PNV_API INT16 FNTINIGETSECTIONFONTMAPV20(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 FNTINIGETENTRYFONTMAPV20(LPCSTR key, LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 FNTINIGETSECTIONFONTMAPV30(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 FNTINIGETENTRYFONTMAPV30(LPCSTR key, LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 FNTINIGETENTRYPSRESIDENTFONTS(LPCSTR key, LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 FNTINIGETSECTIONFONTS(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 FNTINIGETENTRYFONTS(LPCSTR key, LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 FNTINIGETSECTIONSYMBOLS(LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 FNTINIGETENTRYSYMBOLS(LPCSTR key, LPSTR buffer, INT16 size) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
