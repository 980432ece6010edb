/* Kernel services: profile (settings) files.
 *
 * WIN.INI is C:\WINDOWS\WIN.INI; a private file named without a drive or a
 * folder is looked for in the Windows directory. Sections and keys are
 * matched without regard to case, names and values lose their surrounding
 * spaces and tabs, a value in a matching pair of quotes (' or ") loses the
 * pair, lines starting with ';' are comments. Reading with a null
 * key lists the section's keys, each ending in a zero byte and the list in a
 * second one. Writing a null value deletes the key, a null key the whole
 * section; the file is created on the first write. A write replaces the file
 * as a whole (new file beside it, then renamed over it), so the file is
 * always either the old or the new one; programs writing one file at the
 * same time take turns. An empty file name reads nothing and writes nothing.
 * A file is parsed again only when it changed on disk. */
#ifndef PNV_KERNEL_PROFILE_H
#define PNV_KERNEL_PROFILE_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Copy at most size - 1 characters and a terminator (a key list cut short
 * ends in two zero bytes and answers size - 2); answer the count copied. */
PNV_API INT16 GetProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, INT16 size) PNV_NOEXCEPT;
PNV_API INT16 GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, INT16 size,
                                      LPCSTR file_name) PNV_NOEXCEPT;

/* The value's leading decimal digits (16-bit); 0 for a value that starts
 * with anything else, such as a minus sign; default_value when the key is
 * absent or its value empty. */
PNV_API UINT GetProfileInt(LPCSTR section, LPCSTR key, INT16 default_value) PNV_NOEXCEPT;
PNV_API UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT16 default_value, LPCSTR file_name) PNV_NOEXCEPT;

/* Refuse (FALSE) names or values that would not read back as written: a line
 * break anywhere, '=' in a key, ']' in a section name. */
PNV_API BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) PNV_NOEXCEPT;
PNV_API BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file_name) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
