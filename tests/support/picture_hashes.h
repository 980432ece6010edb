// Pictures the tests draw are held by checked-in lists of hashes: names and
// hashes in turn ('#' lines are comments). A test writes its picture
// for people to look at and compares the pixels' hash with its list;
// PNV_UPDATE_HASHES=1 prints the lines to put in the list instead, after a
// change that is meant.
#pragma once

#include <filesystem>
#include <string>

#include "win16.h"

namespace pnv::test {

// SHA-256 of the screen's pixels inside r, 24 bits each, rows bottom up and
// padded as in a DIB.
std::string screen_pixels_hash(const RECT& r);

// Compares hash with the entry name of the list (a failure names the
// picture to look at).
void expect_listed_hash(const std::filesystem::path& list, const std::string& name, const std::string& hash,
                        const std::filesystem::path& picture);

}  // namespace pnv::test
