#include "picker_record.h"

#include <algorithm>

namespace pnv::utl::kit {

int16_t picker_first_visible(int selection, int columns, int rows) {
  return static_cast<int16_t>(std::max(0, selection - selection % columns - columns * (rows - 1)));
}

int picker_scroll_max(const PickerRecord& r) { return std::max(0, r.count / r.columns - r.rows + 1); }

int picker_index_at_release(const PickerRecord& r, POINT p) {
  // A release outside the grid picks nothing: the arithmetic would name an
  // item of a neighbouring row for points left, right or below it.
  if (p.x < 0 || p.y < 0 || p.x >= r.grid_width || p.y >= r.grid_height) return -1;
  const int row = p.y * r.rows / r.grid_height;
  const int column = p.x * r.columns / r.grid_width;
  return r.first_visible + row * r.columns + column;
}

int picker_index_at(const PickerRecord& r, POINT p) {
  if (p.x < 0 || p.y < 0 || r.cell_width <= 0 || r.cell_height <= 0) return -1;
  const int column = p.x / r.cell_width;
  const int row = p.y / r.cell_height;
  if (column >= r.columns || row >= r.rows) return -1;
  return r.first_visible + row * r.columns + column;
}

RECT picker_cell(const PickerRecord& r, int index) {
  const int offset = index - r.first_visible;
  if (offset < 0 || offset >= r.columns * r.rows) return RECT{};
  const int row = offset / r.columns;
  const int column = offset % r.columns;
  return RECT{static_cast<INT16>(column * r.cell_width), static_cast<INT16>(row * r.cell_height),
              static_cast<INT16>((column + 1) * r.cell_width), static_cast<INT16>((row + 1) * r.cell_height - 1)};
}

}  // namespace pnv::utl::kit
