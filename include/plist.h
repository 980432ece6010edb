/* Property lists: 16-bit property ids mapped to variable-length byte values
 * in one movable memory block laid out like a block list (listman.h) with an
 * array of ids after the offset array. Values are kept in order of
 * decreasing id (compared unsigned); an empty value removes its property.
 *
 * A property list can be written into caller memory as a flat image (a
 * 32-bit length L, then the L bytes of the block) and rebuilt from one; hosts
 * embed such images in their own records. */
#ifndef PNV_PLIST_H
#define PNV_PLIST_H

#include "pnvmem40.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* A property-list handle is the memory handle of the list's block. */
typedef MEMHANDLE HPLIST;

/* The head of a property list's block, little-endian words:
 *   wLength    bytes in use
 *   NumBlks    number of properties
 *   spaOffset  offset of the offset array (NumBlks + 1 words)
 *   spaProp    offset of the id array (NumBlks words, the id of the last
 *              value first), right after the offset array
 * The values follow the id array. */
#pragma pack(push, 1)
typedef struct PLISTHEADER {
  WORD wLength;
  WORD NumBlks;
  WORD spaOffset;
  WORD spaProp;
} PLISTHEADER;
#pragma pack(pop)

/* spaOffset of the property lists the library makes. */
#define PLIST_SPAOFFSET 8

/* Called for every property in value order (decreasing id); 0 stops. */
typedef INT16(CALLBACK* PLISTENUMPROC)(void FAR* value, WORD id, WORD length, DWORD user);

/* A new empty list whose offset array starts at spa_offset (at least 8; the
 * bytes from 8 on are reserved for the caller); 0 on failure. */
PNV_API HPLIST PLIST_CTOR(WORD spa_offset) PNV_NOEXCEPT;
PNV_API HPLIST PLIST_DUPCTOR(HPLIST plist) PNV_NOEXCEPT;
PNV_API WORD PLIST_DTOR(HPLIST plist) PNV_NOEXCEPT;

/* Stores or replaces the value of id; length 0 removes it. data may be NULL
 * (an inserted value is then zero-filled). 0 on success, -1 on failure. */
PNV_API INT16 PLIST_PUTPROP(HPLIST plist, WORD id, const void FAR* data, WORD length) PNV_NOEXCEPT;
/* Copies min(value length, size) bytes when buffer is non-NULL and answers
 * that count; 0 when id is absent, -1 when the list cannot be locked. */
PNV_API INT16 PLIST_UGETPROP(HPLIST plist, WORD id, void FAR* buffer, WORD size) PNV_NOEXCEPT;
PNV_API INT16 PLIST_EXISTPROP(HPLIST plist, WORD id) PNV_NOEXCEPT;
/* The value's length, 0 when absent. */
PNV_API WORD PLIST_PROPSIZE(HPLIST plist, WORD id) PNV_NOEXCEPT;
/* The value as a word when it is exactly 2 bytes long, else 0. */
PNV_API WORD PLIST_GETWORDPROP(HPLIST plist, WORD id) PNV_NOEXCEPT;
/* The number of properties, -1 when the list cannot be locked. */
PNV_API INT16 PLIST_ENUM(HPLIST plist, PLISTENUMPROC callback, DWORD user) PNV_NOEXCEPT;

/* ---- Locked lists: the caller holds the lock. ---------------------------- */

/* The value of id and its length; NULL and 0 when absent. */
PNV_API void FAR* PLIST_GETPROP(void FAR* locked_plist, WORD id, WORD FAR* length) PNV_NOEXCEPT;
/* Value index with its id and length; NULL and length 0 when index is not
 * below the count. */
PNV_API void FAR* PLIST_LGETITH(void FAR* locked_plist, INT16 index, WORD FAR* id, WORD FAR* length) PNV_NOEXCEPT;
PNV_API WORD PLIST_LLENGTH(const void FAR* locked_plist) PNV_NOEXCEPT;
PNV_API WORD PLIST_LSIZE(const void FAR* locked_plist) PNV_NOEXCEPT;

/* ---- Flat images -------------------------------------------------------- */

/* Writes the image (4 + the block's size bytes) at destination and answers
 * the address just past it; NULL when the list cannot be locked. */
PNV_API void FAR* PLIST_COPYTOADDRESS(void FAR* destination, HPLIST plist) PNV_NOEXCEPT;
/* Rebuilds a list from the image at source, stores its handle through out
 * and answers the address just past the image. An image whose header does
 * not describe a sound list inside its length is refused: *out becomes 0 and
 * the answer is NULL. */
PNV_API const void FAR* PLIST_READFROMADDRESS(const void FAR* source, HPLIST FAR* out) PNV_NOEXCEPT;

/* ---- Debugging dumps, written line by line through OutputDebugString. --- */
PNV_API INT16 DBUGSHOWPLISTSUMMARY(HPLIST plist) PNV_NOEXCEPT;
PNV_API INT16 DBUGSHOWPLISTVERBOSE(HPLIST plist) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
