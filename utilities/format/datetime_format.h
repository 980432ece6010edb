// Date/Time formats: runs of field letters, separators, morning markers and
// literals.
#pragma once

#include <string_view>
#include <vector>

#include "calendar.h"
#include "scan.h"

namespace pnv::utl::format {

struct DateProgram {
  enum class Field : uint8_t { year, month, day, hour, minute, second, marker_lower, marker_upper };
  struct Piece {
    Field field;
    uint8_t run;        // letters in the run
    uint16_t position;  // where in text the field goes
  };
  WorkText text;  // what the format writes besides the fields
  std::vector<Piece> pieces;
  bool twelve_hour = false;
  bool valid = false;  // the whole format follows the token rules
};

bool compile_datetime(std::string_view display_text, WorkText& stored);
void translate_datetime(std::string_view stored, WorkText& out);  // display conversion
DateProgram prepare_datetime(std::string_view stored);
// False when the format or the value cannot be shown.
bool format_datetime(const DateProgram& program, double value, WorkText& out);

}  // namespace pnv::utl::format
