#include <gtest/gtest.h>

#include <cstring>

#include "fault_sweep.h"
#include "kernel.h"
#include "leak_check.h"
#include "utils.h"

namespace {

const BYTE kTable1210[] = {0x12, 0x10, 0xAB, 0xCD, 0xEF};
const BYTE kPicture[] = {'X', 'P', 'M'};

const PNV_RESOURCE_ENTRY kEntries[] = {
    {{nullptr, 10}, {nullptr, 1210}, PNV_RES_MOVEABLE, sizeof kTable1210, kTable1210},
    // Same number, other type: not raw data.
    {{nullptr, 2}, {nullptr, 77}, 0, sizeof kPicture, kPicture},
};
const PNV_RESOURCE_TABLE kTable = {std::size(kEntries), kEntries};

class RawResources : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    m_instance = PnvRegisterModule("RAWRES", &kTable);
    ASSERT_NE(m_instance, 0);
  }
  void TearDown() override {
    PnvUnregisterModule(m_instance);
    LeakCheckedTest::TearDown();
  }
  HINSTANCE m_instance = 0;
};

TEST_F(RawResources, LoadsLocksAndFrees) {
  HGLOBAL resource = 0;
  void* data = nullptr;
  void* answer = VRNGETRESOURCE(m_instance, 0xDEADBEEF, 0x1234, 1210, &resource, &data);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer, data);
  EXPECT_NE(resource, 0);
  EXPECT_EQ(std::memcmp(data, kTable1210, sizeof kTable1210), 0);
  EXPECT_EQ(VRNFREERESOURCE(resource), 0) << "FreeResource answers 0 once the resource is released";
  EXPECT_NE(VRNFREERESOURCE(resource), 0) << "no longer a loaded resource";
}

TEST_F(RawResources, AbsentResourceGivesNothing) {
  for (WORD id : {WORD{77}, WORD{1211}, WORD{0}}) {
    HGLOBAL resource = 0x55;
    void* data = &resource;
    EXPECT_EQ(VRNGETRESOURCE(m_instance, 0, 0, id, &resource, &data), nullptr) << id;
    EXPECT_EQ(resource, 0) << id;
    EXPECT_EQ(data, nullptr) << id;
  }
}

// Every allocation and lock of a load failed in turn: no address, no
// handle, nothing left loaded.
TEST_F(RawResources, FailedLoadOrLockLeavesNothingLoaded) {
  const unsigned kinds = PNV_FAULT_GLOBAL;
  const DWORD count = pnv::test::count_faultable(kinds, [&] {
    HGLOBAL resource = 0;
    void* data = nullptr;
    ASSERT_NE(VRNGETRESOURCE(m_instance, 0, 0, 1210, &resource, &data), nullptr);
    VRNFREERESOURCE(resource);
  });
  ASSERT_GE(count, 2u);
  pnv::test::for_each_fault(count, [&](DWORD nth, BOOL persistent) {
    const DWORD handles = PnvGlobalHandleCount();
    HGLOBAL resource = 0x55;
    void* data = &resource;
    PnvFaultArm(kinds, nth, persistent);
    void* answer = VRNGETRESOURCE(m_instance, 0, 0, 1210, &resource, &data);
    PnvFaultDisarm();
    if (answer != nullptr) {
      // The failed operation came after the load (in the free).
      EXPECT_EQ(answer, data);
      VRNFREERESOURCE(resource);
    } else {
      EXPECT_EQ(resource, 0) << nth;
      EXPECT_EQ(data, nullptr) << nth;
    }
    EXPECT_EQ(PnvGlobalHandleCount(), handles) << nth << (persistent ? " on" : "");
  });
}

}  // namespace
