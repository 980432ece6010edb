#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

#include "testsupport.h"

namespace {

TEST(CxxNewFaults, ArmedNthAllocationThrowsAndLaterOnesSucceed) {
  PnvFaultArm(PNV_FAULT_CXX_NEW, 2, FALSE);
  auto first = std::make_unique<int>(1);
  EXPECT_THROW(::operator delete(::operator new(16)), std::bad_alloc);
  auto third = std::make_unique<int>(3);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_CXX_NEW), 3u);
  PnvFaultDisarm();
}

TEST(CxxNewFaults, PersistentFailureReachesNothrowFormAsNull) {
  // Test macros allocate too, so the results are taken while armed and
  // checked after disarming.
  PnvFaultArm(PNV_FAULT_CXX_NEW, 1, TRUE);
  int* nothrow_result = new (std::nothrow) int(5);
  bool threw = false;
  try {
    ::operator delete(::operator new(16));  // a direct call cannot be elided
  } catch (const std::bad_alloc&) {
    threw = true;
  }
  PnvFaultDisarm();
  EXPECT_EQ(nothrow_result, nullptr);
  EXPECT_TRUE(threw);
  auto q = std::make_unique<int>(7);
  EXPECT_EQ(*q, 7);
}

TEST(CxxNewFaults, GlobalMemoryFaultsDoNotCountAllocatorCalls) {
  PnvFaultArm(PNV_FAULT_ALLOC, 1, FALSE);
  auto p = std::make_unique<int>(1);  // not a GlobalAlloc: must not take the fault
  EXPECT_EQ(*p, 1);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_ALLOC), 0u);
  PnvFaultDisarm();
}

}  // namespace
