// The checked-in hashes of the pictures of the slider, the owner-drawn
// menus, the quick picker and the roll-ups (kit_look_hashes.txt).
// PNV_UPDATE_HASHES=1 prints the lines for the list instead of checking.
#pragma once

#include <filesystem>
#include <string>

#include "win16.h"

namespace pnv::test {

void expect_look(const char* name, const std::string& hash, const std::filesystem::path& picture);
// A part of the screen (pop-ups included) written to test-output/kit and
// checked against the list.
void expect_screen_look(const char* name, const RECT& area);

}  // namespace pnv::test
