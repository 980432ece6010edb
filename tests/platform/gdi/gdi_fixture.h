// Fixtures for drawing tests: a leak check that also covers drawing objects,
// and a small memory canvas to draw on and read back.
#pragma once

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "display.h"
#include "gdi.h"
#include "leak_check.h"
#include "testsupport.h"

namespace pnv::test {

// Fails a test that leaves drawing objects or contexts behind, and starts
// each test on a fresh 24-bit screen.
class GdiTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    PnvDisplayConfigure(1024, 768, 24);
    m_objects_before = PnvGdiObjectCount();
  }
  void TearDown() override {
    EXPECT_EQ(PnvGdiObjectCount(), m_objects_before) << "drawing objects were left behind";
    PnvDisplayConfigure(1024, 768, 24);
    LeakCheckedTest::TearDown();
  }

 private:
  DWORD m_objects_before = 0;
};

// A memory context with a bitmap of its own selected, cleared to white.
class Canvas {
 public:
  Canvas(int width, int height, int depth = 24) : m_width(width), m_height(height) {
    m_dc = CreateCompatibleDC(0);
    m_bitmap =
        depth == 24 ? CreateBitmap(width, height, 1, 24, nullptr) : CreateBitmap(width, height, 1, depth, nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
    PatBlt(m_dc, 0, 0, width, height, WHITENESS);
  }
  ~Canvas() {
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return m_dc; }
  HBITMAP bitmap() const { return m_bitmap; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  COLORREF at(int x, int y) const { return GetPixel(m_dc, x, y); }

  // The pixels as rows of characters: '#' for black, '.' for white, '?'
  // for anything else; the clearest way to state small pixel rules.
  std::vector<std::string> picture() const {
    std::vector<std::string> rows;
    for (int y = 0; y < m_height; ++y) {
      std::string row;
      for (int x = 0; x < m_width; ++x) {
        const COLORREF c = at(x, y);
        row += c == RGB(0, 0, 0) ? '#' : c == RGB(255, 255, 255) ? '.' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

 private:
  int m_width;
  int m_height;
  HDC m_dc = 0;
  HBITMAP m_bitmap = 0;
  HGDIOBJ m_old = 0;
};

// Draws on a fresh canvas with the C++ allocator failing at each of the
// allocations a clean run makes, in turn, once and from then on. The drawing
// calls never throw; an allocation of the drawing's own set-up (a DIB it
// builds) may, and ends that run. Answers what a clean run allocates and the
// failing runs that left drawing objects or global handles behind.
struct CxxAllocationSweep {
  DWORD allocations = 0;
  std::vector<std::string> leaks;
};

template <class Draw>
CxxAllocationSweep sweep_cxx_allocations(int width, int height, int depth, const Draw& draw) {
  CxxAllocationSweep sweep;
  {
    Canvas c(width, height, depth);
    PnvFaultArm(PNV_FAULT_CXX_NEW, 0xFFFFFFFFu, FALSE);
    draw(c.dc());
    sweep.allocations = PnvFaultCount(PNV_FAULT_CXX_NEW);
    PnvFaultDisarm();
  }
  for (DWORD nth = 1; nth <= sweep.allocations; ++nth) {
    for (const BOOL persistent : {FALSE, TRUE}) {
      const DWORD objects = PnvGdiObjectCount();
      const DWORD handles = PnvGlobalHandleCount();
      {
        Canvas c(width, height, depth);
        PnvFaultArm(PNV_FAULT_CXX_NEW, nth, persistent);
        try {
          draw(c.dc());
        } catch (const std::bad_alloc&) {
        }
        PnvFaultDisarm();
      }
      if (PnvGdiObjectCount() != objects || PnvGlobalHandleCount() != handles)
        sweep.leaks.push_back("allocation " + std::to_string(nth) + (persistent ? " on" : " once"));
    }
  }
  return sweep;
}

}  // namespace pnv::test
