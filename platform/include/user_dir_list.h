/* Directory listings in list boxes and combo boxes: the attributes of
 * LB_DIR, CB_DIR, DlgDirList and DlgDirListComboBox.
 *
 * Entries come in lower case, as the platform shows file names: a file as
 * its name ("readme.txt"), a folder in brackets ("[data]", and "[..]" below
 * a drive's root), a drive as its letter between hyphens in brackets
 * ("[-c-]"). Folders and files come in the order the DOS search finds them,
 * and must match the pattern as files do; drives follow, A to Z. */
#ifndef PNV_USER_DIR_LIST_H
#define PNV_USER_DIR_LIST_H

/* Read-write files with no further attributes; listed unless DDL_EXCLUSIVE. */
#define DDL_READWRITE 0x0000
#define DDL_READONLY 0x0001
#define DDL_HIDDEN 0x0002
#define DDL_SYSTEM 0x0004
#define DDL_DIRECTORY 0x0010
#define DDL_ARCHIVE 0x0020
/* DlgDirList posts its messages to the list box instead of sending them. */
#define DDL_POSTMSGS 0x2000
/* Lists the drives; implies DDL_EXCLUSIVE. */
#define DDL_DRIVES 0x4000
/* Only entries with one of the attributes asked for. */
#define DDL_EXCLUSIVE 0x8000

#endif
