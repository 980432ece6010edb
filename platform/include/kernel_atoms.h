/* Kernel services: the global atom table.
 *
 * Atoms 1..0xBFFF are integer atoms: they stand for themselves, need no
 * table entry and are written "#123". String atoms are numbered from 0xC000
 * up; names are matched without regard to case and keep the spelling of the
 * first add. Every add counts a reference, every delete drops one, and the
 * atom goes away with its last reference. */
#ifndef PNV_KERNEL_ATOMS_H
#define PNV_KERNEL_ATOMS_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

#define MAXINTATOM 0xC000
/* A name argument whose value is below 0x10000 is an integer atom, as a
 * far pointer with a zero selector was there. */
#define MAKEINTATOM(i) ((LPCSTR)(uintptr_t)(WORD)(i))

/* Adds a reference to the atom of the name (creating it); 0 on failure
 * (empty name, a name over 255 characters, "#0" or an integer above 0xBFFF,
 * a full table). */
PNV_API ATOM GlobalAddAtom(LPCSTR name) PNV_NOEXCEPT;
/* The atom of the name, 0 when there is none. */
PNV_API ATOM GlobalFindAtom(LPCSTR name) PNV_NOEXCEPT;
/* Drops one reference; 0 on success, else the atom itself. */
PNV_API ATOM GlobalDeleteAtom(ATOM atom) PNV_NOEXCEPT;
/* Copies the atom's name, at most size - 1 characters and a terminating zero,
 * and answers the number of characters copied; 0 for an unknown atom (the
 * buffer then holds an empty string when size is at least 1). */
PNV_API UINT GlobalGetAtomName(ATOM atom, LPSTR buffer, INT16 size) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
