/* Controls of the program's open and save templates that the utilities
 * library's file dialogs look for, by the numbers the library knows them by;
 * the platform's own controls of those dialogs are in commdlg_ids.h. Only
 * #define lines: the resource script includes this file too. */
#ifndef PNVHOST_PICTURE_FILE_CONTROLS_H
#define PNVHOST_PICTURE_FILE_CONTROLS_H

#define IDC_FILE_LABEL 100   /* hidden with the directory list for search results */
#define IDC_FILE_LIST 101    /* the library's file list */
#define IDC_FILE_PREVIEW 102 /* frame the program draws the preview in */
#define IDC_FILE_SHOW_PREVIEW 103
#define IDC_FILE_KEYWORDS_CAPTION 104
#define IDC_FILE_KEYWORDS 105
#define IDC_FILE_NOTES_CAPTION 106
#define IDC_FILE_NOTES 107
#define IDC_FILE_SORT_CAPTION 108
#define IDC_FILE_SORT 109
#define IDC_FILE_OPTIONS 110
#define IDC_FILE_SEARCH 111
#define IDC_FILE_BROWSER 112

#endif
