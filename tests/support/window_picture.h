// A window's picture as it stands on the screen once it and its controls
// have painted, written for people to look at and held by a list of hashes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "win16.h"

namespace pnv::test {

// Paints every child of the window now rather than when the queue is empty.
void update_children(HWND window);

// Paints the window and its children, writes it under
// test-output/GROUP/NAME.png and checks its pixels against the list.
void expect_window_picture(HWND window, std::string_view group, const std::filesystem::path& list,
                           const std::string& name);

}  // namespace pnv::test
