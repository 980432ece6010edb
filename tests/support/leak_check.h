// A test fixture that fails a test which leaves global memory handles or
// drawing objects behind, and disarms any fault the test armed.
#pragma once

#include <gtest/gtest.h>

#include "testsupport.h"

namespace pnv::test {

class LeakCheckedTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  DWORD m_handles_before = 0;
  DWORD m_gdi_objects_before = 0;
};

}  // namespace pnv::test
