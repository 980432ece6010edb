/* Identifiers of the suite program's own dialogs: templates, controls and
 * texts, all in 2000..2999 so that they never meet the program's others.
 * Only #define lines: the resource script includes this file too. */
#ifndef PNVHOST_HOST_DIALOG_IDS_H
#define PNVHOST_HOST_DIALOG_IDS_H

/* ---- Page Setup: a measurement control table from IDC_PAGE_WIDTH to
 * IDC_PAGE_BOTTOM_CAPTION; each field is followed by its spinner, its unit
 * label and its caption. */
#define IDD_PAGE_SETUP 2000
#define IDC_PAGE_WIDTH 2010
#define IDC_PAGE_WIDTH_SPIN 2011
#define IDC_PAGE_WIDTH_UNIT 2012
#define IDC_PAGE_WIDTH_CAPTION 2013
#define IDC_PAGE_HEIGHT 2014
#define IDC_PAGE_HEIGHT_SPIN 2015
#define IDC_PAGE_HEIGHT_UNIT 2016
#define IDC_PAGE_HEIGHT_CAPTION 2017
#define IDC_PAGE_LEFT 2018
#define IDC_PAGE_LEFT_SPIN 2019
#define IDC_PAGE_LEFT_UNIT 2020
#define IDC_PAGE_LEFT_CAPTION 2021
#define IDC_PAGE_TOP 2022
#define IDC_PAGE_TOP_SPIN 2023
#define IDC_PAGE_TOP_UNIT 2024
#define IDC_PAGE_TOP_CAPTION 2025
#define IDC_PAGE_RIGHT 2026
#define IDC_PAGE_RIGHT_SPIN 2027
#define IDC_PAGE_RIGHT_UNIT 2028
#define IDC_PAGE_RIGHT_CAPTION 2029
#define IDC_PAGE_BOTTOM 2030
#define IDC_PAGE_BOTTOM_SPIN 2031
#define IDC_PAGE_BOTTOM_UNIT 2032
#define IDC_PAGE_BOTTOM_CAPTION 2033
#define IDC_PAGE_UNITS 2040
#define IDC_PAGE_UNITS_CAPTION 2041

/* ---- Status Bar: the formats of the picture's size and date. */
#define IDD_STATUS_FORMATS 2100
#define IDC_STATUS_SIZE_SAMPLE 2101
#define IDC_STATUS_SIZE_FORMAT 2102
#define IDC_STATUS_DATE_SAMPLE 2103
#define IDC_STATUS_DATE_FORMAT 2104

/* ---- Open and save templates for the utilities library's file dialogs
 * (their controls are in picture_file_controls.h). */
#define IDD_OPEN_PICTURE 2200
#define IDD_SAVE_PICTURE 2201

/* ---- Texts. */
#define IDS_PAGE_NO_ROOM 2500 /* margins that leave nothing of the page */
#define IDS_PAGE_NO_ROOM_CAPTION 2501
#define IDS_OPEN_TITLE 2510
#define IDS_SAVE_TITLE 2511
#define IDS_PICTURE_FILTER 2512 /* "|" separates the filter's texts */
#define IDS_LOAD_FAILED 2513
#define IDS_SAVE_FAILED 2514
#define IDS_NOTES_FAILED 2515

#endif
