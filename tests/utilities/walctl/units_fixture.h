// Each case starts from a freshly started kit: unit names loaded, the
// default conversion context, and a recorder of the boxes shown.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../foundation/box_recorder.h"
#include "foundation/fatal_report.h"
#include "walctl.h"
#include "walctl/walctl_shared.h"

namespace pnv::test {

// The context a control operation would set around its conversions.
struct Context {
  INT16 thousandths = 0;
  INT16 scale = 1;
  INT16 unit_override = 0;
};

class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    utl::load_fatal_report_texts();
    utl::walctl::forget_unit_state();
    utl::walctl::load_unit_names();
  }
  void TearDown() override {
    utl::walctl::forget_unit_state();
    utl::forget_fatal_report_texts();
  }

  static utl::walctl::ConversionContext context_of(const Context& c) {
    return {c.thousandths, c.scale, c.unit_override};
  }

  BoxRecorder m_boxes;
};

// The internal value CONVFROMUNITSTRING reads, or nothing when it refuses.
inline std::optional<INT16> typed(const char* text, INT16 unit, INT16 resolution = 0) {
  INT16 value = 12345;
  if (!CONVFROMUNITSTRING(text, unit, &value, resolution)) {
    EXPECT_EQ(value, 12345) << "a refused text leaves the result alone";
    return std::nullopt;
  }
  return value;
}

}  // namespace pnv::test
