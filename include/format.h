/* The formatting engine: format tables, the format languages (General,
 * Date/Time, Linear, Numeric), dates and times, parsing typed numbers and
 * dates, and saving formats in settings files.
 *
 * A format is kept in its stored form (written with the neutral symbols) and
 * shown and typed in its display form (the user's "Intl" notation). A format
 * identifier names a stored text: equal texts, compared byte for byte, have
 * equal identifiers in every table of the process; identifiers are never
 * released.
 *
 * Every call that writes into a destination takes its capacity in bytes,
 * terminating zero included: at most size - 1 characters and a zero are
 * written, and a size of 0 writes nothing. The formatting calls answer the
 * length of the full text, so a caller can see that it was cut. */
#ifndef PNV_FORMAT_H
#define PNV_FORMAT_H

#include "pnvmem40.h"
#include "wintypes.h"

PNV_EXTERN_C_BEGIN

/* A format table is the memory handle of a property list keyed by format
 * identifiers. */
typedef MEMHANDLE HFMTTABLE;
typedef WORD FMTID;

/* Format kinds. */
#define FMT_KIND_GENERAL 1
#define FMT_KIND_DATETIME 2
#define FMT_KIND_LINEAR 3
#define FMT_KIND_NUMERIC 4

/* The kind byte of a record: the kind in the low 4 bits and this flag for
 * the built-in formats. */
#define FMT_KIND_MASK 0x0F
#define FMT_STANDARD_FLAG 0x10

/* The value of a format in its table, 10 bytes. */
#pragma pack(push, 1)
typedef struct FMTRECORD {
  WORD wLength; /* stored text's length, terminating zero included */
  BYTE bKind;   /* kind | FMT_STANDARD_FLAG */
  BYTE bReserved;
  WORD wReserved[2];
  WORD wOrder; /* position among the table's formats */
} FMTRECORD;
#pragma pack(pop)

/* The sample value that FMTGETFORMATSAMPLE formats. */
#define FMT_SAMPLE_VALUE 33523.625

/* ---- Start-up and international settings ------------------------------- */

/* Counted start-up and shutdown; both always answer 1. */
PNV_API WORD FMTFORMATINIT(void);
PNV_API WORD FMTFORMATSHUTDOWN(void);
/* Reads WIN.INI's "Intl" section again; the argument is not used. 1. */
PNV_API WORD FMTHANDLEWININIFORMATCHANGES(DWORD unused);
/* Copies the user's list separator; answers destination. */
PNV_API LPSTR FMTGETLISTSEP(LPSTR destination, WORD size);

/* ---- Format tables ----------------------------------------------------- */

PNV_API HFMTTABLE FMTFORMATTABLE_CTOR(void);
PNV_API WORD FMTFORMATTABLE_DTOR(HFMTTABLE table);

/* Adds a format given in its stored form; an existing format of that text is
 * left as it is. The identifier, 0 on failure. */
PNV_API FMTID FMTADDSTDFORMAT(HFMTTABLE table, WORD kind, LPCSTR stored_text, WORD standard);
/* Compiles a display text (Date/Time, Numeric, Linear, General: the first
 * kind that takes it) and adds it; 0 when no kind takes it. */
PNV_API FMTID FMTLOADFORMATSTRING(HFMTTABLE table, LPCSTR display_text);
PNV_API FMTID FMTGETDEFAULTGENERALFORMAT(HFMTTABLE table);
/* Adds the built-in formats of one kind, or of all kinds for 0. 1 or 0. */
PNV_API WORD FMTADDDEFAULTFORMATS(HFMTTABLE table, WORD kind);

/* The kind of a format; FMT_KIND_GENERAL when it is not in the table. */
PNV_API WORD FMTGETFORMATTYPE(HFMTTABLE table, FMTID id);
/* The stored text's length with its zero; 0 when absent. */
PNV_API WORD FMTGETFORMATSTRINGSIZE(HFMTTABLE table, FMTID id);
/* Copies the stored text only when it fits whole; answers its length with
 * the zero, or 0 (destination untouched). */
PNV_API WORD FMTGETSTANDARDFORMATSTRING(HFMTTABLE table, FMTID id, LPSTR destination, WORD size);
/* Writes the display form; answers the stored length, 0 when absent. */
PNV_API WORD FMTGETINTERNATIONALFORMATSTRING(HFMTTABLE table, FMTID id, LPSTR destination, WORD size);

/* Enumeration callback (PLIST_ENUM): raises the 16-bit maximum at the start
 * of the memory block named by context to the record's order number. 1. */
PNV_API INT16 FMTISENTRYHIGHESTORDER(void FAR* record, WORD id, WORD record_size, DWORD context);

/* ---- Formatting values ------------------------------------------------- */

PNV_API WORD FMTFORMATDOUBLE(HFMTTABLE table, const double FAR* value, FMTID id, LPSTR destination, WORD size);
PNV_API WORD FMTFORMATSTRING(HFMTTABLE table, LPCSTR value, FMTID id, LPSTR destination, WORD size, WORD unused);
PNV_API WORD FMTFORMATDATETIME(HFMTTABLE table, const double FAR* date_value, FMTID id, LPSTR destination, WORD size);
/* Formats FMT_SAMPLE_VALUE with FMTFORMATDOUBLE. */
PNV_API WORD FMTGETFORMATSAMPLE(HFMTTABLE table, FMTID id, LPSTR destination, WORD size);

/* A real in short general notation (six significant digits) with the user's
 * decimal separator; destination may be NULL. The text's length. */
PNV_API WORD FMTDOUBLETOSTRING(LPSTR destination, WORD size, const double FAR* value);
/* Puts the user's decimal separator in place of the first "." that has a
 * character after it; the new length, 0 when the text is refused. */
PNV_API WORD FMTREPLACEDECIMALSEP(LPSTR text, WORD size);

/* Units per inch of a Linear format's last unit; 1.0 for anything else. */
PNV_API double FMTGETLINEARFORMATFACTOR(HFMTTABLE table, FMTID id);

/* ---- Dates and times ----------------------------------------------------
 * A date value counts days from 30 December 1899; its fraction is the time
 * of day. Dates before 15 October 1582 are Julian. Years before 1 are
 * numbered -1, -2, ... */

/* Stores the date value; answers the day argument. */
PNV_API INT16 FMTPACKDATETIME(double FAR* date_value, INT16 year, INT16 month, INT16 day, INT16 hour, INT16 minute,
                              INT16 second);
PNV_API WORD FMTUNPACKDATETIME(const double FAR* date_value, INT16 FAR* year, INT16 FAR* month, INT16 FAR* day,
                               INT16 FAR* hour, INT16 FAR* minute, INT16 FAR* second);
/* DOS time words: hour in bits 15-11, minute in 10-5, seconds / 2 in 4-0. */
PNV_API WORD FMTPACKTIME(INT16 hour, INT16 minute, INT16 second);
/* 1 when the word is a valid time, else 0 with all three set to 0. */
PNV_API WORD FMTUNPACKTIME(WORD dos_time, INT16 FAR* hour, INT16 FAR* minute, INT16 FAR* second);
/* The date value in the user's default date and time formats. */
PNV_API WORD FMTDATETIMETOSTRING(LPSTR destination, WORD size, const double FAR* date_value);
/* Compiles the user's long date followed by a time into table. */
PNV_API FMTID FMTLOADWININIDATETIME(HFMTTABLE table);
/* A DOS file time stamp in the user's long date and time; 0 on failure. */
PNV_API WORD FMTDISPLAYDOSDATETIME(WORD dos_date, WORD dos_time, LPSTR destination, WORD size);

/* ---- Parsing typed text (the result is written only on success) -------- */

PNV_API WORD FMTSTRINGTODOUBLE(double FAR* result, LPCSTR text);
PNV_API WORD FMTSTRINGTODATETIME(double FAR* result, LPCSTR text);

/* ---- Settings files ------------------------------------------------------
 * One line per format: key "kind,order", value the stored text. */

/* The context block of FMTSAVEFORMATSTRINGTOINI: its memory handle is the
 * enumeration's context. */
typedef struct FMTINICONTEXT {
  LPCSTR lpszSection;
  LPCSTR lpszFile;
} FMTINICONTEXT;

/* Replaces the section with the table's formats; answers how many formats
 * were enumerated. */
PNV_API WORD FMTSAVEFORMATSTRINGSTOINI(HFMTTABLE table, LPCSTR file_name, LPCSTR section);
/* Enumeration callback writing one line; context is the memory handle of an
 * FMTINICONTEXT block. 1. */
PNV_API INT16 FMTSAVEFORMATSTRINGTOINI(void FAR* record, WORD id, WORD record_size, DWORD context);
/* Adds every line of the section; 1, or 0 when memory is short. */
PNV_API WORD FMTLOADFORMATSTRINGSFROMINI(HFMTTABLE table, LPCSTR file_name, LPCSTR section);

/* ---- The Format Definition dialog ---------------------------------------
 * A modal dialog over a client window: the user picks a kind, sees that
 * kind's formats of the table in their order with a sample of the selected
 * one, types a format to create it, drags formats into another order and
 * deletes formats of his own. */

/* Non-zero to let the dialog remove the format from the table. */
typedef WORD(CALLBACK* FMTDELETECHECKPROC)(DWORD context, HFMTTABLE table, FMTID id);

typedef struct FMTDLGREQUEST {
  HFMTTABLE hTable;
  HWND hwndOwner;       /* the dialog's parent; hears FMTDLG_NOTIFY */
  HWND hwndDialog;      /* set while the dialog is open, else 0 */
  WORD wAppearance;     /* the kit's colour switch for the controls */
  WORD wKind;           /* FMT_KIND_..., updated by the dialog */
  WORD wUseSampleValue; /* non-zero: the sample shows *lpSampleValue */
  const double FAR* lpSampleValue;
  FMTID idSelected;                   /* in and out */
  FMTDELETECHECKPROC lpfnDeleteCheck; /* NULL: every deletion is allowed */
  DWORD dwDeleteContext;
} FMTDLGREQUEST;

/* Sent to the owner with wParam the dialog window (0 before it exists):
 * lParam FMTDLG_HELP_CONTEXT when the dialog is about to open and when it
 * is set up, 0 when it closes. */
#define FMTDLG_NOTIFY 0x5090
#define FMTDLG_HELP_CONTEXT 8403L

/* 1 after OK (the choice in idSelected and wKind), 0 after Cancel, or when
 * another Format Definition dialog is open or request is NULL. */
PNV_API WORD FMTINVOKEFORMATDLG(FMTDLGREQUEST FAR* request);
/* The dialog's procedure. */
PNV_API BOOL CALLBACK FDGPICKFORMAT(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
/* Adds a format of a table's enumeration to the open dialog's list, in
 * order, when its kind is the request's; a format without a whole record
 * sorts last. 1. */
PNV_API INT16 FDGUPDATEFORMATDLGLISTITEM(void FAR* record, WORD id, WORD record_size, FMTDLGREQUEST FAR* request);

PNV_EXTERN_C_END

#endif
