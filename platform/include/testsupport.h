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
  /* The C++ allocator (operator new) of a test program: an armed failure
   * throws std::bad_alloc, as a real out-of-memory would. */
  PNV_FAULT_CXX_NEW = 0x08,
  /* Kinds 0x10 to 0x8000 belong to layers above the platform (the memory
   * manager takes 0x10, 0x20 and 0x40); they use the same counter through
   * PnvFaultCheck. */
  PNV_FAULT_USER_FIRST = 0x10,
  /* The platform's further kinds sit above that range. */
  PNV_FAULT_LOCAL_ALLOC = 0x10000,  /* LocalAlloc */
  PNV_FAULT_LOCAL_LOCK = 0x20000,   /* LocalLock */
  PNV_FAULT_LOCAL_RESIZE = 0x40000, /* LocalReAlloc */
  PNV_FAULT_LOCAL = 0x70000
};

/* Fails the nth operation (counted from 1) among the given kinds, counted
 * from this call on; with persistent set, that one and every later one. */
PNV_API void PnvFaultArm(unsigned kinds, DWORD nth, BOOL persistent) PNV_NOEXCEPT;
/* Stops failing and clears the count. */
PNV_API void PnvFaultDisarm(void) PNV_NOEXCEPT;
/* Operations of the given kinds seen since the last arm or disarm. */
PNV_API DWORD PnvFaultCount(unsigned kinds) PNV_NOEXCEPT;
/* Called by an operation of one kind: counts it, answers TRUE if it is to fail. */
PNV_API BOOL PnvFaultCheck(unsigned kind) PNV_NOEXCEPT;

/* Global memory handles currently allocated (by any thread). */
PNV_API DWORD PnvGlobalHandleCount(void) PNV_NOEXCEPT;
/* Writes up to max live handles, answers how many there are in all. */
PNV_API DWORD PnvGlobalLiveHandles(HGLOBAL* out, DWORD max) PNV_NOEXCEPT;
/* Local heap handles currently allocated. */
PNV_API DWORD PnvLocalHandleCount(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* ---- Message boxes ------------------------------------------------------
 *
 * A responder sees every message box its thread shows, before anything is
 * drawn, and answers it: it returns the button id to answer, or 0 for the
 * box's default button. Without a responder a headless box answers with its
 * default button and writes its caption and text to standard error. */
#ifndef PNV_TESTSUPPORT_MESSAGE_BOX
#define PNV_TESTSUPPORT_MESSAGE_BOX

PNV_EXTERN_C_BEGIN

typedef INT16 (*PNVMSGBOXRESPONDER)(void* context, HWND owner, LPCSTR text, LPCSTR caption, UINT style);

/* Installs this thread's responder (null removes it). */
PNV_API void PnvSetMessageBoxResponder(PNVMSGBOXRESPONDER responder, void* context);
/* The id of the button a box of this style answers by default. */
PNV_API INT16 PnvMessageBoxDefaultAnswer(UINT style);

PNV_EXTERN_C_END

#endif

/* ---- Virtual clock -----------------------------------------------------
 * The tick count and the timers follow one clock for the whole process. A
 * virtual clock stands still until a test advances it. */
#ifndef PNV_TESTSUPPORT_CLOCK_DEBUG_H
#define PNV_TESTSUPPORT_CLOCK_DEBUG_H

#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* Makes the clock virtual and sets it to now (milliseconds). */
PNV_API void PnvClockSetVirtual(DWORD now) PNV_NOEXCEPT;
/* Moves a virtual clock forward, wrapping at 2^32. */
PNV_API void PnvClockAdvance(DWORD milliseconds) PNV_NOEXCEPT;
/* With a virtual clock, every GetTickCount moves it on by this much after
 * reading it, so that code polling for the next tick gets one; 0 (the
 * default, and after PnvClockSetVirtual) keeps it still. */
PNV_API void PnvClockSetStep(DWORD milliseconds) PNV_NOEXCEPT;
/* Back to real time. */
PNV_API void PnvClockSetReal(void) PNV_NOEXCEPT;

/* ---- Debugging output capture ------------------------------------------
 * While a capture runs on a thread, OutputDebugString on that thread appends
 * to it instead of writing to standard error. */
PNV_API void PnvDebugCaptureStart(void) PNV_NOEXCEPT;
/* Copies up to size - 1 characters of what was captured (terminated when
 * size is at least 1) and answers the captured length. */
PNV_API DWORD PnvDebugCaptureRead(LPSTR out, DWORD size) PNV_NOEXCEPT;
/* Ends the capture and drops what it holds. */
PNV_API void PnvDebugCaptureStop(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* ---- Files and settings files ------------------------------------------
 * Kept apart from the memory faults above: these let a test give each case a
 * machine root of its own and look at the file layer's bookkeeping. */
#ifndef PNV_TESTSUPPORT_FILES_H
#define PNV_TESTSUPPORT_FILES_H

PNV_EXTERN_C_BEGIN

/* Makes host_folder the machine root (created when missing), above PNV_ROOT
 * and the host's choice; resets the current drive to C and every current
 * directory to the root, and forgets cached settings files. NULL goes back
 * to PNV_ROOT or the user's data directory, forgetting any host's choice. */
PNV_API void PnvTestSetMachineRoot(const char* host_folder) PNV_NOEXCEPT;
/* DOS file handles open now (any thread). */
PNV_API DWORD PnvOpenFileCount(void) PNV_NOEXCEPT;
/* How many times a settings file was read and parsed since the process
 * started; an unchanged file is answered from memory. */
PNV_API DWORD PnvProfileParseCount(void) PNV_NOEXCEPT;

PNV_EXTERN_C_END

#endif

/* ---- Beeps --------------------------------------------------------------
 * The headless screen makes no sound. While a record runs on a thread,
 * every MessageBeep on that thread appends its type to it. */
#ifndef PNV_TESTSUPPORT_BEEPS_H
#define PNV_TESTSUPPORT_BEEPS_H

PNV_EXTERN_C_BEGIN

/* Starts an empty record (dropping one that runs). */
PNV_API void PnvBeepRecordStart(void);
/* Copies up to max recorded types, oldest first, and answers how many were
 * recorded in all. */
PNV_API DWORD PnvBeepRecordRead(UINT* out, DWORD max);
/* Ends the record and drops what it holds. */
PNV_API void PnvBeepRecordStop(void);

PNV_EXTERN_C_END

#endif
