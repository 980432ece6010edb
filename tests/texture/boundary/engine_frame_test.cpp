// The engine's frame as a host sees it: header checks, unknown styles, locks.
#include <cstring>
#include <vector>

#include "dibtypes.h"
#include "kernel.h"
#include "leak_check.h"
#include "pnvtxr.h"

namespace {

class EngineFrame : public pnv::test::LeakCheckedTest {
 protected:
  HGLOBAL make_bitmap(LONG width, LONG height, WORD bits = 24, DWORD clr_used = 0) {
    const DWORD stride = 4 * ((24 * static_cast<DWORD>(width > 0 ? width : 1) + 31) / 32);
    const DWORD size = 40 + 4 * clr_used + stride * static_cast<DWORD>(height > 0 ? height : 1);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    for (DWORD i = 0; i < size; ++i) p[i] = static_cast<unsigned char>(i * 7 + 3);
    BITMAPINFOHEADER hdr{};
    hdr.biSize = 40;
    hdr.biWidth = width;
    hdr.biHeight = height;
    hdr.biPlanes = 1;
    hdr.biBitCount = bits;
    hdr.biClrUsed = clr_used;
    std::memcpy(p, &hdr, sizeof hdr);
    GlobalUnlock(h);
    return h;
  }

  std::vector<unsigned char> bytes(HGLOBAL h) {
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    std::vector<unsigned char> v(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return v;
  }
};

TEST_F(EngineFrame, DoNothingStylesSucceedAndOtherNumbersFailLeavingTheBlockAlone) {
  struct Case {
    WORD style;
    WORD result;
  };
  const Case cases[] = {{0, 1}, {9, 1}, {20, 1}, {34, 1}, {50, 1}, {51, 1}, {52, 1},
                        {22, 0}, {24, 0}, {33, 0}, {62, 0}, {16383, 0}, {65535, 0}};
  for (const Case& c : cases) {
    HGLOBAL h = make_bitmap(7, 5);
    const auto before = bytes(h);
    TXR_PARAMS params{};
    params.w[0] = c.style;
    HGLOBAL var = h;
    EXPECT_EQ(TXR_ENGINEPROC(&var, &params), c.result) << "style " << c.style;
    EXPECT_EQ(var, h);
    EXPECT_EQ(GlobalFlags(var) & GMEM_LOCKCOUNT, 0u) << "left locked by style " << c.style;
    EXPECT_EQ(bytes(var), before) << "style " << c.style;
    GlobalFree(var);
  }
}

TEST_F(EngineFrame, BitmapsTheEngineCannotColourAreRefused) {
  struct Case {
    LONG width;
    LONG height;
    WORD bits;
  };
  const Case cases[] = {{8, 8, 32}, {8, 8, 8}, {0, 8, 24}, {8, 0, 24}};
  for (const Case& c : cases) {
    HGLOBAL h = make_bitmap(c.width, c.height, c.bits);
    const auto before = bytes(h);
    TXR_PARAMS params{};
    HGLOBAL var = h;
    EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 0) << c.width << "x" << c.height << "x" << c.bits;
    EXPECT_EQ(GlobalFlags(var) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(bytes(var), before);
    GlobalFree(var);
  }
}

TEST_F(EngineFrame, ABlockThatCannotBeLockedFails) {
  HGLOBAL var = 0;
  TXR_PARAMS params{};
  EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 0);
  HGLOBAL h = make_bitmap(4, 4);
  var = h;
  PnvFaultArm(PNV_FAULT_LOCK, 1, FALSE);
  EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 0);
  PnvFaultDisarm();
  EXPECT_EQ(var, h);
  GlobalFree(h);
}

}  // namespace
