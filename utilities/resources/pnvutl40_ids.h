/* Resource numbers of the utilities library, shared by its code and its
 * resource script. */
#ifndef PNVUTL40_IDS_H
#define PNVUTL40_IDS_H

/* Texts of the fatal-condition report. */
#define IDS_FATAL_CAPTION 12289
#define IDS_FATAL_MEMORY 12290
#define IDS_FATAL_UNEXPECTED 12291
#define IDS_PRODUCT_NAME 12292

/* What a shortened path shows in place of the folders it leaves out. */
#define IDS_PATH_ELLIPSIS 16385

#endif
