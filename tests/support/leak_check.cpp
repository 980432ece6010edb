#include "leak_check.h"

namespace pnv::test {

void LeakCheckedTest::SetUp() {
  PnvFaultDisarm();
  m_handles_before = PnvGlobalHandleCount();
}

void LeakCheckedTest::TearDown() {
  PnvFaultDisarm();
  EXPECT_EQ(PnvGlobalHandleCount(), m_handles_before) << "the test left global memory handles behind";
}

}  // namespace pnv::test
