#include "leak_check.h"

#include "gdi.h"

namespace pnv::test {

void LeakCheckedTest::SetUp() {
  PnvFaultDisarm();
  m_handles_before = PnvGlobalHandleCount();
  m_gdi_objects_before = PnvGdiObjectCount();
}

void LeakCheckedTest::TearDown() {
  PnvFaultDisarm();
  EXPECT_EQ(PnvGlobalHandleCount(), m_handles_before) << "the test left global memory handles behind";
  EXPECT_EQ(PnvGdiObjectCount(), m_gdi_objects_before) << "the test left drawing objects behind";
}

}  // namespace pnv::test
