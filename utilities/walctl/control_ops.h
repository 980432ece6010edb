// The operations the measurement control exports share: showing a value in
// an item, reading and validating a numeric edit, and greying items with
// what depends on them.
#pragma once

#include <optional>

#include "control_table.h"
#include "walctl_shared.h"

namespace pnv::utl::walctl {

// How a numeric edit converts: its unit type and the context in force.
struct EditUnit {
  INT16 unit;
  ConversionContext context;
};
EditUnit edit_unit(ControlTable& table, int edit);

// Shows the value in the item; false on a program error (reported).
bool show_value(HWND dialog, ControlTable& table, int id, INT16 value);

// The numeric edit's value, or nothing when it is not valid; with messages
// the user is told, and the edit gets the focus with its text selected.
// real receives the value of a real-valued edit.
std::optional<INT16> valid_value(HWND dialog, ControlTable& table, int edit, double* real, bool messages);

// Disables (grey) or enables the item; a numeric edit with its companions.
void grey_item(HWND dialog, ControlTable& table, int id, bool grey);
void hide_item(HWND dialog, ControlTable& table, int id, bool hide);

// Fills a unit list with the names of its units.
bool fill_unit_list(HWND dialog, ControlTable& table, int list);
// The name a unit list shows for the unit.
const char* list_name(ControlTable& table, int list, INT16 unit);

// The edit's text, at most 34 characters.
void edit_text(HWND dialog, int edit, char* out, int size);
constexpr int kEditTextSize = 35;

}  // namespace pnv::utl::walctl
