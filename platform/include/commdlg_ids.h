/* Control identifiers of the common open and save dialogs.
 *
 * Resource scripts see only #define lines, so that they can include this file
 * for their own dialog templates as well as C and C++ sources. A caller's template
 * (OFN_ENABLETEMPLATE) uses these identifiers for the controls the dialog
 * fills and reads; the dialog leaves any other control to the caller's hook. */
#ifndef PNV_COMMDLG_IDS_H
#define PNV_COMMDLG_IDS_H

/* C and C++ sources see the platform types with the identifiers. */
#ifndef RC_INVOKED
#include "wintypes.h"
#endif

/* Push buttons (psh15 is the Help button). */
#define psh1 0x0400
#define psh2 0x0401
#define psh3 0x0402
#define psh4 0x0403
#define psh14 0x040d
#define psh15 0x040e
#define psh16 0x040f
#define pshHelp psh15

/* Check boxes (chx1 is "Read Only"). */
#define chx1 0x0410
#define chx2 0x0411

/* Static texts: stc1 shows the current directory, stc2 labels the file-type
 * combo, stc3 labels the file-name edit, stc4 labels the drive combo. */
#define stc1 0x0440
#define stc2 0x0441
#define stc3 0x0442
#define stc4 0x0443

/* List boxes: lst1 the files, lst2 the directories. */
#define lst1 0x0460
#define lst2 0x0461

/* Combo boxes: cmb1 the file types, cmb2 the drives. */
#define cmb1 0x0470
#define cmb2 0x0471

/* Edit: the file name. */
#define edt1 0x0480

/* Resource numbers of the standard templates, for callers that copy them. */
#define FILEOPENORD 1536
#define FILESAVEORD 1537

#endif
