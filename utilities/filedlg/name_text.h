// Texts of file names and pattern lists as the dialogs read them: trimming,
// the normalised pattern list of a file type, its default extension, short
// name patterns, and full names made from what the user typed.
#pragma once

#include <string>
#include <string_view>

namespace pnv::utl::filedlg {

// Without leading and trailing spaces and tabs.
std::string_view trim_blanks(std::string_view text);
// Without leading and trailing spaces only.
std::string_view trim_spaces(std::string_view text);

// The entries of a ';'-separated pattern list trimmed of spaces and tabs,
// empty ones dropped and any repeat of an earlier entry (compared exactly)
// left out.
std::string normalise_patterns(std::string_view patterns);
// Up to three characters after the first dot, stopping at ';' (none when
// the list has no dot).
std::string default_extension(std::string_view patterns);
// Every ';'-separated entry, trimmed, is an 8.3 name pattern.
bool all_short_patterns(std::string_view patterns);
// True when text holds '*' or '?'.
bool has_wildcard(std::string_view text);

// Upper-case and lower-case copies in the platform's character set.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
std::string to_oem(std::string_view ansi);
std::string to_ansi(std::string_view oem);
// Appends a backslash unless the text ends in one.
std::string with_backslash(std::string text);

// The current directory (of the current drive, or of drive 1 = A ...) as
// DOS gives it (OEM); empty when it cannot be read.
std::string current_directory(int drive = 0);

// The full name of a typed name (upper-cased by the caller): a drive
// without a path is completed with that drive's current directory, a name
// starting at a root takes the drive shown in the drive combo (drive_text),
// anything else is made from the current directory.
std::string absolute_name(std::string_view typed, std::string_view drive_text);

// True when the ANSI name names an existing file or directory.
bool file_exists(std::string_view ansi_name);
bool directory_exists(std::string_view ansi_name);

}  // namespace pnv::utl::filedlg
