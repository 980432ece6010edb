/* Block lists: an ordered sequence of variable-length byte strings kept in one
 * movable memory block (pnvmem40.h), reached through a table of 16-bit
 * offsets at the head of the block. Elements of length 0 are free slots that
 * keep their index. The block layout is shared with host programs, who may
 * lock a list handle themselves and walk it with the LIST_L... functions.
 *
 * Sublists treat one element as a fixed-size header followed by equal-sized
 * records (atoms); the header and atom sizes are the caller's and are not
 * stored.
 *
 * Results are 16-bit: -1 reports a failure from functions that answer an
 * index or a count, 0 from constructors. Conditions that mean a programming
 * error or exhausted memory are also shown through UIMSG_FATALERROR
 * (uimsg.h) with the module name "listman". */
#ifndef PNV_LISTMAN_H
#define PNV_LISTMAN_H

#include "pnvmem40.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* A list handle is the memory handle of the list's block (0 = no list). */
typedef MEMHANDLE HLIST;

/* The head of a list's block; all fields are little-endian words.
 *   wLength    bytes in use, equal to the end of the last element
 *   NumBlks    number of elements, free slots included
 *   spaOffset  offset of the offset array (6, or more with reserved bytes)
 * The offset array holds NumBlks + 1 words (word i is where element i
 * starts, word NumBlks where the last one ends), followed by 0 or 2 spare
 * bytes; the elements' bytes follow, packed in index order. */
#pragma pack(push, 1)
typedef struct LISTHEADER {
  WORD wLength;
  WORD NumBlks;
  WORD spaOffset;
} LISTHEADER;
#pragma pack(pop)

/* spaOffset of the lists LIST_CTOR makes. */
#define LIST_SPAOFFSET 6

/* Called for every element that is not a free slot; 0 stops the walk. The
 * callback may change the element's bytes in place but must not resize the
 * list it walks. */
typedef INT16(CALLBACK* LISTENUMPROC)(void FAR* element, WORD length, WORD index, DWORD user);

/* ---- Construction ------------------------------------------------------ */

PNV_API HLIST LIST_CTOR(void) PNV_NOEXCEPT;
/* spa_offset of at least 6 leaves spa_offset - 6 reserved header bytes that
 * the list never touches. */
PNV_API HLIST LIST_CTOREXT(WORD spa_offset) PNV_NOEXCEPT;
PNV_API HLIST LIST_DUPCTOR(HLIST list) PNV_NOEXCEPT;
/* Frees the block; the memory manager's answer, or 0 for a null handle. */
PNV_API WORD LIST_DTOR(HLIST list) PNV_NOEXCEPT;

/* ---- Stack and indexed changes -----------------------------------------
 * data may be NULL: the new element's bytes are then left as the memory
 * manager gives them. buffer/size receive a copy cut to the smaller of the
 * element's length and size; a NULL buffer or size 0 copies nothing. */

/* Appends; the new number of elements, -1 on failure or length 0. */
PNV_API INT16 LIST_PUSH(HLIST list, const void FAR* data, WORD length) PNV_NOEXCEPT;
/* Copy out and remove the last (POP) or first (POPOLDEST) element; the new
 * number of elements, -1 on an empty list or failure. */
PNV_API INT16 LIST_POP(HLIST list, void FAR* buffer, WORD size) PNV_NOEXCEPT;
PNV_API INT16 LIST_POPOLDEST(HLIST list, void FAR* buffer, WORD size) PNV_NOEXCEPT;
PNV_API INT16 LIST_INSERTTOP(HLIST list, const void FAR* data, WORD length) PNV_NOEXCEPT;
/* Inserts before index; an index not below the count (unsigned) appends. */
PNV_API INT16 LIST_INSERT(HLIST list, INT16 index, const void FAR* data, WORD length) PNV_NOEXCEPT;
/* Replaces element index, or extends the list with free slots and puts the
 * element at index; 0, -1 on failure or length 0. */
PNV_API INT16 LIST_PUTITH(HLIST list, INT16 index, const void FAR* data, WORD length) PNV_NOEXCEPT;
/* The number of elements on success. A different length removes the element
 * and inserts the new one at the same index (length 0 only removes it and
 * answers -1). */
PNV_API INT16 LIST_REPLACEITH(HLIST list, INT16 index, const void FAR* data, WORD length) PNV_NOEXCEPT;
PNV_API INT16 LIST_REMOVE(HLIST list, INT16 index, void FAR* buffer, WORD size) PNV_NOEXCEPT;
/* Turns element index into a free slot; the unchanged number of elements. */
PNV_API INT16 LIST_DELETEITH(HLIST list, INT16 index, void FAR* buffer, WORD size) PNV_NOEXCEPT;
/* Fills the first free slot or appends; the index used (0 for length 0). */
PNV_API INT16 LIST_INSERTATFREE(HLIST list, const void FAR* data, WORD length) PNV_NOEXCEPT;

/* ---- Queries ------------------------------------------------------------ */

/* Copy the last element (GET) or element index (GETITH); bytes copied,
 * 0 when size is 0. */
PNV_API INT16 LIST_GET(HLIST list, void FAR* buffer, WORD size) PNV_NOEXCEPT;
PNV_API INT16 LIST_GETITH(HLIST list, INT16 index, void FAR* buffer, WORD size) PNV_NOEXCEPT;
PNV_API INT16 LIST_SIZE(HLIST list) PNV_NOEXCEPT;
/* Length of element index (0 for a free slot), -1 when out of range. */
PNV_API INT16 LIST_SIZEITH(HLIST list, INT16 index) PNV_NOEXCEPT;
/* 1 when element index exists and is not a free slot. */
PNV_API INT16 LIST_EXISTITH(HLIST list, INT16 index) PNV_NOEXCEPT;
/* The first element at or after start whose bytes [field_offset,
 * field_offset + field_length) equal the key's bytes at the same positions;
 * -1 when none. */
PNV_API INT16 LIST_FINDELEMENT(HLIST list, INT16 start, const void FAR* key, WORD key_length, WORD field_offset,
                               WORD field_length) PNV_NOEXCEPT;
/* The first element at or after start equal to the whole key. */
PNV_API INT16 LIST_FINDCOMPLETEELEMENT(HLIST list, INT16 start, const void FAR* key, WORD key_length) PNV_NOEXCEPT;
/* The index at which the callback stopped the walk, or the number of
 * elements; -1 when the list cannot be locked. */
PNV_API INT16 LIST_ENUM(HLIST list, LISTENUMPROC callback, DWORD user) PNV_NOEXCEPT;
/* Turns into free slots the elements of list whose index no element of
 * index_list names in its first word; answers list's number of elements. */
PNV_API INT16 LIST_DELETEUNLISTEDELEMENTS(HLIST list, HLIST index_list) PNV_NOEXCEPT;

/* ---- Locked lists --------------------------------------------------------
 * These take the address of a list the caller has locked and touch no lock. */
PNV_API WORD LIST_LSIZE(const void FAR* locked_list) PNV_NOEXCEPT;
PNV_API WORD LIST_LLENGTH(const void FAR* locked_list) PNV_NOEXCEPT;
/* Element index and its length (through length, when given); NULL and
 * length 0 when index is not below the count. */
PNV_API void FAR* LIST_LGETITH(void FAR* locked_list, INT16 index, WORD FAR* length) PNV_NOEXCEPT;

/* ---- Sublists ------------------------------------------------------------
 * Element index seen as header_size bytes followed by atoms of atom_size
 * bytes; an empty sublist without a header is a free slot. */

/* 0; -1 when length or index is negative or the element could not be
 * inserted. Length 0 makes a free slot. */
PNV_API INT16 LIST_INSERTSUBLIST(HLIST list, INT16 index, const void FAR* data, INT16 length) PNV_NOEXCEPT;
PNV_API INT16 LIST_DELETESUBLIST(HLIST list, INT16 index) PNV_NOEXCEPT;
/* The atom count; -1 when atom_size is 0 or above 32767, index is out of
 * range or the list cannot be locked. */
PNV_API INT16 LIST_SIZESUBLIST(HLIST list, INT16 index, WORD header_size, WORD atom_size) PNV_NOEXCEPT;
/* Inserts the atom at position (-1: after the last); a position past the
 * end grows the sublist to position + 1 atoms. 0, or -1. */
PNV_API INT16 LIST_ADDSUBLISTATOM(HLIST list, INT16 index, INT16 position, const void FAR* atom, WORD atom_size,
                                  WORD header_size) PNV_NOEXCEPT;
/* Removes the atom at position (-1: the last). 0, or -1. */
PNV_API INT16 LIST_DELETESUBLISTATOM(HLIST list, INT16 index, INT16 position, WORD atom_size,
                                     WORD header_size) PNV_NOEXCEPT;
/* A copy of the element's atoms (its bytes after the header) and their
 * count; NULL when there are none. The copy is the library's one read-only
 * copy: it stays valid until the next call of this function, from any
 * caller. */
PNV_API const void FAR* LIST_GETREADONLYSUBLIST(HLIST list, INT16 index, INT16 FAR* count, WORD atom_size,
                                                WORD header_size) PNV_NOEXCEPT;

/* ---- Debugging dumps -----------------------------------------------------
 * Written line by line through OutputDebugString. */
PNV_API INT16 DBUGSHOWLISTSUMMARY(HLIST list) PNV_NOEXCEPT;
/* The number of elements walked, free slots included. */
PNV_API INT16 DBUGSHOWLISTVERBOSE(HLIST list) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif
