/* Test support of the platform: fault injection and handle accounting.
 *
 * Faults are armed per thread, so a test that injects failures does not
 * disturb work running on other threads. */
#ifndef PNV_TESTSUPPORT_H
#define PNV_TESTSUPPORT_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Kinds of operations that can be made to fail; combine them with |. */
enum {
  PNV_FAULT_ALLOC = 0x01,  /* GlobalAlloc */
  PNV_FAULT_LOCK = 0x02,   /* GlobalLock */
  PNV_FAULT_RESIZE = 0x04, /* GlobalReAlloc */
  PNV_FAULT_GLOBAL = 0x07,
  /* Kinds 0x10 and up belong to layers above the platform (the memory
   * manager); they use the same counter through PnvFaultCheck. */
  PNV_FAULT_USER_FIRST = 0x10
};

/* Fails the nth operation (counted from 1) among the given kinds, counted
 * from this call on; with persistent set, that one and every later one. */
PNV_API void PnvFaultArm(unsigned kinds, DWORD nth, BOOL persistent);
/* Stops failing and clears the count. */
PNV_API void PnvFaultDisarm(void);
/* Operations of the given kinds seen since the last arm or disarm. */
PNV_API DWORD PnvFaultCount(unsigned kinds);
/* Called by an operation of one kind: counts it, answers TRUE if it is to fail. */
PNV_API BOOL PnvFaultCheck(unsigned kind);

/* Global memory handles currently allocated (by any thread). */
PNV_API DWORD PnvGlobalHandleCount(void);
/* Writes up to max live handles, answers how many there are in all. */
PNV_API DWORD PnvGlobalLiveHandles(HGLOBAL* out, DWORD max);

PNV_EXTERN_C_END

#endif
