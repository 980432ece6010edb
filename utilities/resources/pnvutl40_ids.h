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

/* ---- settings: the suite's settings files, their sections, keys and text
 * defaults, and the warnings shown when they cannot be found. */
#define IDS_INI_CAPTION 4608
#define IDS_INI_SUITE_SECTION 16640
#define IDS_INI_DIR_KEY 16641
#define IDS_INI_COMMON_FILE 16642
#define IDS_INI_CONFIG_SECTION 16643
#define IDS_INI_BIG_PALETTE 16644
#define IDS_INI_BIG_TOOLBOX 16645
#define IDS_INI_FONT_RASTERIZER 16646
#define IDS_INI_3D_LOOK 16647
#define IDS_INI_TTF_OPTIMIZATION 16648
#define IDS_INI_CUSTOM_DIR 16649
#define IDS_INI_DATA_DIR 16650
#define IDS_INI_ZARIN_DIR 16651
#define IDS_INI_MOLVEK_DIR 16652
#define IDS_INI_TESCA_DIR 16653
#define IDS_INI_BRIVO_DIR 16654
#define IDS_INI_KANDEL_DIR 16655
#define IDS_INI_LUMET_DIR 16656
#define IDS_INI_MOVE_DIR 16657
#define IDS_INI_PROGRAMS_DIR 16658
#define IDS_INI_FONTS_DIR 16659
#define IDS_INI_FILTERS_DIR 16660
#define IDS_INI_TEXTURE_DIR 16661
#define IDS_INI_INK_PALETTE 16662
#define IDS_INI_INK_PALETTE_DEFAULT 16663
#define IDS_INI_SPELL_LANGUAGE 16664
#define IDS_INI_SPELL_LANGUAGE_DEFAULT 16665
#define IDS_INI_SPELL_DICT 16666
#define IDS_INI_SPELL_DICT_DEFAULT 16667
#define IDS_INI_HYPHENATE_DICT 16668
#define IDS_INI_HYPHENATE_DICT_DEFAULT 16669
#define IDS_INI_THESAURUS_DICT 16670
#define IDS_INI_THESAURUS_DICT_DEFAULT 16671
#define IDS_INI_TEXTURE_MAX_SIZE 16672
#define IDS_INI_LUMET_EXE 16673
#define IDS_INI_FILE_NOT_OPENED 16720
#define IDS_INI_SECTION_NOT_FOUND 16721
#define IDS_INI_TEXTURE_SECTION 16738
#define IDS_INI_CMYK_PALETTE 16739
#define IDS_INI_CMYK_PALETTE_DEFAULT 16740
#define IDS_INI_TEXTURE_LIB 16768
#define IDS_INI_PRINTER_FILE 16896
#define IDS_INI_PS_COMPLEXITY_THRESHOLD 16897
#define IDS_INI_PS_BITMAP_FONT_LIMIT 16898
#define IDS_INI_PS_BITMAP_FONT_SIZE_THRESHOLD 16899
#define IDS_INI_PS_OVERPRINT_BLACK_LIMIT 16900
#define IDS_INI_WARN_BAD_ORIENTATION 16901
#define IDS_INI_DUMP_ENTIRE_BITMAP 16902
#define IDS_INI_PS_DRIVERS_SECTION 16903
#define IDS_INI_FONT_FILE 16928
#define IDS_INI_FONT_MAP_V20_SECTION 16929
#define IDS_INI_FONT_MAP_V30_SECTION 16930
#define IDS_INI_PS_RESIDENT_FONTS_SECTION 16931
#define IDS_INI_FONTS_SECTION 16932
#define IDS_INI_SYMBOLS_SECTION 16933
/* ---- end of settings */

/* ---- kit: check marks, roll buttons, the flyout marker, menu bitmaps and
 * the cursors of list reordering and waiting. */
#define IDB_CHECK_OFF 3000
#define IDB_CHECK_ON 3001
#define IDB_CHECK_OFF_PRESSED 3002
#define IDB_CHECK_ON_PRESSED 3003
#define IDB_RADIO_OFF 3004
#define IDB_RADIO_ON 3005
#define IDB_RADIO_OFF_PRESSED 3006
#define IDB_RADIO_ON_PRESSED 3007
#define IDB_ROLL_UP 3008
#define IDB_ROLL_DOWN 3009
#define IDB_FLYOUT_IMAGE 3010
#define IDB_FLYOUT_MASK 3011
#define IDB_CHECK_MIXED 3012
#define IDB_CHECK_MIXED_PRESSED 3013
#define IDB_MENU_CHECK 3050
#define IDB_MENU_ARROW 3051
#define IDCUR_SPIN_DRAG 3100
#define IDCUR_REORDER_DRAG 3101
#define IDCUR_WAIT_FIRST 3150
#define IDCUR_WAIT_FRAMES 10
/* ---- end of kit */
/* ---- kit start-up and control classes: the dialog that measures the
 * dialog font. */
#define IDD_FONT_MEASURE 3420
#define IDC_FONT_MEASURE_TEXT 3421
/* ---- end of kit start-up and control classes */
/* ---- measurement units: the plural name, singular name and abbreviation
 * of unit type n (1..11) are strings base + n. */
#define IDS_UNIT_PLURAL_BASE 12320
#define IDS_UNIT_SINGULAR_BASE 12336
#define IDS_UNIT_ABBREV_BASE 12352
/* the box a measurement field out of range shows */
#define IDS_WCTL_INVALID_CAPTION 12304
#define IDS_WCTL_INVALID_RANGE 12305
/* the control table of the Format Definition dialog's kind buttons */
#define IDR_FORMAT_KIND_TABLE 1210
/* ---- end of measurement units */

/* ---- formatting engine: calendar names, the "Intl" keys, default formats
 * and the neutral and display symbols of the format language. Ranges are
 * addressed as base + index. */
#define IDS_FMT_MONTH_SHORT 4097   /* 12: "Jan" ... */
#define IDS_FMT_MONTH_LONG 4129    /* 12: "January" ... */
#define IDS_FMT_WEEKDAY_SHORT 4161 /* 7, Monday first */
#define IDS_FMT_WEEKDAY_LONG 4177  /* 7, Monday first */
#define IDS_FMT_INTL_SECTION 4192
#define IDS_FMT_INTL_KEYS 4193 /* 13, in the order of IntlKey */
#define IDS_FMT_SHORT_DATE_DEFAULT 4224
#define IDS_FMT_LONG_DATE_DEFAULT 4225
#define IDS_FMT_EXPONENT_LETTERS 4226
#define IDS_FMT_NEUTRAL_FIRST 4240 /* the neutral symbols, 4240-4294 */
#define IDS_FMT_DISPLAY_FIRST 4432 /* the display symbols, 4432-4480 */
#define IDS_FMT_LINEAR_DEFAULTS 4864  /* 10 built-in Linear formats */
#define IDS_FMT_NUMERIC_DEFAULTS 4896 /* 9 built-in Numeric formats */
/* ---- end of formatting engine */

/* ---- quick picker */
#define IDD_QUICKPICKER 3300
#define IDC_PICKER_SCROLL 3301
#define IDC_PICKER_GRID 3302
#define IDC_PICKER_MORE 3303
/* ---- end of quick picker */

#endif
