// The suite program's own dialogs: page set-up on measurement controls, the
// status bar's formats over the Format Definition dialog, and opening and
// saving pictures through the utilities library's file dialogs with the
// program's keywords, notes and previews.
//
// Every dialog is modal over its owner and takes its template from the
// instance given (the program's, whose resource script includes
// host_dialogs.rc). The program has started the kit (UI_INIT) and, for the
// status formats, the formatting engine (FMTFORMATINIT) before it calls them.
#pragma once

#include <string>
#include <utility>

#include "format.h"
#include "walctl.h"
#include "win16.h"

namespace pnv::host {

// ---- Page set-up -----------------------------------------------------------

// Lengths in thousandths of an inch, as the measurement controls hold them.
struct PageSetup {
  INT16 paper_width = 8500;
  INT16 paper_height = 11000;
  INT16 margin_left = 1000;
  INT16 margin_top = 1000;
  INT16 margin_right = 1000;
  INT16 margin_bottom = 1000;
  INT16 units = WCTL_UNIT_INCHES;  // the unit the fields are shown in
};

// What OK accepts; a value outside gets the measurement controls' warning
// and the dialog stays open.
inline constexpr INT16 kPaperMin = 1000;   // 1 inch
inline constexpr INT16 kPaperMax = 22000;  // 22 inches
inline constexpr INT16 kMarginMax = 5000;  // 5 inches

// true after OK with the values in setup; false after Cancel (setup as it
// was) or when the dialog could not be made.
bool run_page_setup(HINSTANCE instance, HWND owner, PageSetup& setup);

// ---- Status bar formats ----------------------------------------------------

struct StatusFormats {
  HFMTTABLE table = 0;    // the program's format table
  FMTID size_format = 0;  // the picture's width and height (a Linear format)
  FMTID date_format = 0;  // the picture file's date (a Date/Time format)
};

// The picture the samples and the read-out describe.
struct PictureFacts {
  WORD width = 0;   // pixels
  WORD height = 0;  // pixels
  WORD dpi = 96;    // dots per inch; 0 counts as 96
  double date = 0;  // the file's date: days since 30 December 1899; 0: no file yet
};

// The table's first Linear and first Date/Time formats in their order,
// for formats not yet chosen (an id of 0).
void default_status_formats(StatusFormats& formats);

// A small dialog showing a sample of each format for the picture; its two
// buttons open the Format Definition dialog on that format. true after OK
// with the chosen formats in formats; false after Cancel (formats as they
// were).
bool choose_status_formats(HINSTANCE instance, HWND owner, StatusFormats& formats, const PictureFacts& sample);

// The status bar's read-out: "<width> x <height>  <date>", the size in the
// size format (inches at the picture's resolution), the date in the date
// format. Without a size format the size is told in pixels; a picture with
// no file yet (date 0) has no date.
std::string format_status_text(const StatusFormats& formats, const PictureFacts& picture);

// The two formats kept in a settings file as their stored texts under the
// keys "SizeFormat" and "DateFormat" of the section ("kind,stored text").
// Loading adds them to the table; a key that is missing or unreadable
// leaves that format as it was. Answers whether both were written / found.
bool save_status_formats(const StatusFormats& formats, LPCSTR settings_file, LPCSTR section);
bool load_status_formats(StatusFormats& formats, LPCSTR settings_file, LPCSTR section);

// ---- Pictures --------------------------------------------------------------

// The program's settings file of keywords and notes: one section per picture
// (its full DOS name in upper case), keys "Keywords" and "Notes". The
// program makes the file's folder when it is installed.
inline constexpr const char* kPictureNotesFile = "C:\\PNVHOST\\PICTURES.INI";

class PictureNotes {
 public:
  explicit PictureNotes(std::string settings_file = kPictureNotesFile) : m_file(std::move(settings_file)) {}
  std::string keywords(const std::string& picture) const;
  std::string notes(const std::string& picture) const;
  // Both texts at once; false when the settings file could not be written.
  bool store(const std::string& picture, const std::string& keywords, const std::string& notes) const;
  const std::string& settings_file() const { return m_file; }

 private:
  std::string m_file;
};

// A BMP file into a packed DIB (global memory, the caller frees it) and
// back; 0 / false on any failure.
HGLOBAL load_picture_file(const std::string& path);
bool save_picture_file(const std::string& path, HGLOBAL dib);

// The open dialog with keywords, notes, a preview and the keyword search;
// loads the chosen BMP. The DIB (the caller frees it) and its full name in
// capitals in path, or 0: cancelled (also by the file browser's button), or
// the file could not be read (the user was told). The dialog asks the
// suite's settings (WIN.INI's "VarnoSuite4" section) where the file
// browser is.
HGLOBAL open_picture(HINSTANCE instance, HWND owner, std::string& path, const PictureNotes& notes = PictureNotes());

// The save dialog with keywords and notes; writes the DIB as a BMP file
// under the chosen name (in path, in capitals) and keeps the keywords and
// notes typed for it. false when cancelled or the file could
// not be written (the user was told).
bool save_picture(HINSTANCE instance, HWND owner, HGLOBAL dib, std::string& path,
                  const PictureNotes& notes = PictureNotes());

}  // namespace pnv::host
