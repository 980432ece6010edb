#include <functional>

#include "list_invariants.h"

namespace pnv::test {
namespace {

class SublistTest : public ListmanTest {
 protected:
  void SetUp() override {
    ListmanTest::SetUp();
    m_list = LIST_CTOR();
  }
  void TearDown() override {
    LIST_GETREADONLYSUBLIST(0, 0, nullptr, 1, 0);  // gives back the read-only copy
    LIST_DTOR(m_list);
    ListmanTest::TearDown();
  }
  std::string element(INT16 i) { return elements_of(m_list).at(i); }
  HLIST m_list = 0;
};

TEST_F(SublistTest, InsertSublistMakesElementsOrFreeSlots) {
  EXPECT_EQ(LIST_INSERTSUBLIST(m_list, 0, "HDRab", 5), 0);
  EXPECT_EQ(LIST_INSERTSUBLIST(m_list, 9, nullptr, 0), 0);  // past the end: appended, empty
  EXPECT_EQ(LIST_INSERTSUBLIST(m_list, 0, "first", 5), 0);
  EXPECT_EQ(elements_of(m_list), (std::vector<std::string>{"first", "HDRab", ""}));
  EXPECT_EQ(LIST_SIZEITH(m_list, 2), 0);
  EXPECT_TRUE(compact_list(m_list));
  EXPECT_EQ(LIST_INSERTSUBLIST(m_list, -1, "x", 1), -1);
  EXPECT_EQ(LIST_INSERTSUBLIST(m_list, 0, "x", -1), -1);
  EXPECT_EQ(LIST_SIZE(m_list), 3);
  EXPECT_EQ(LIST_DELETESUBLIST(m_list, 1), 2);
  EXPECT_EQ(elements_of(m_list), (std::vector<std::string>{"first", ""}));
  EXPECT_TRUE(conditions().empty());
}

TEST_F(SublistTest, AtomsComeAndGoInAFreeSlot) {
  LIST_INSERTSUBLIST(m_list, 0, nullptr, 0);
  EXPECT_EQ(LIST_ADDSUBLISTATOM(m_list, 0, -1, "ATOM", 4, 0), 0);
  EXPECT_EQ(element(0), "ATOM");
  EXPECT_EQ(LIST_SIZESUBLIST(m_list, 0, 0, 4), 1);
  EXPECT_EQ(LIST_DELETESUBLISTATOM(m_list, 0, -1, 4, 0), 0);
  EXPECT_EQ(LIST_EXISTITH(m_list, 0), 0);  // a free slot again
  EXPECT_EQ(LIST_SIZE(m_list), 1);
  EXPECT_TRUE(compact_list(m_list));
}

TEST_F(SublistTest, AtomsAfterAHeader) {
  LIST_INSERTSUBLIST(m_list, 0, "header", 6);
  LIST_PUSH(m_list, "other", 5);
  struct Step {
    INT16 position;
    const char* atom;  // null: delete the atom at position
    INT16 result;
    const char* element;
  };
  const Step steps[] = {
      /* 0 */ {-1, "aa", 0, "headeraa"},
      /* 1 */ {-1, "bb", 0, "headeraabb"},
      /* 2 */ {0, "00", 0, "header00aabb"},
      /* 3 */ {2, "22", 0, "header00aa22bb"},
      /* 4 */ {1, nullptr, 0, "header0022bb"},
      /* 5 */ {-1, nullptr, 0, "header0022"},
      /* 6 */ {2, nullptr, -1, "header0022"},  // only atoms 0 and 1
      /* 7 */ {-2, nullptr, -1, "header0022"},
      /* 8 */ {-2, "zz", -1, "header0022"},
      /* 9 */ {0, nullptr, 0, "header22"},
      /* 10 */ {0, nullptr, 0, "header"},  // the header stays
      /* 11 */ {-1, nullptr, -1, "header"},
  };
  for (size_t k = 0; k < std::size(steps); ++k) {
    const Step& s = steps[k];
    const INT16 result = s.atom ? LIST_ADDSUBLISTATOM(m_list, 0, s.position, s.atom, 2, 6)
                                : LIST_DELETESUBLISTATOM(m_list, 0, s.position, 2, 6);
    EXPECT_EQ(result, s.result) << "step " << k;
    EXPECT_EQ(element(0), s.element) << "step " << k;
    EXPECT_EQ(element(1), "other") << "step " << k;
    EXPECT_TRUE(compact_list(m_list)) << "step " << k;
  }
  EXPECT_TRUE(conditions().empty());
}

TEST_F(SublistTest, AddingPastTheEndGrowsTheSublist) {
  LIST_INSERTSUBLIST(m_list, 0, "Haabb", 5);
  EXPECT_EQ(LIST_ADDSUBLISTATOM(m_list, 0, 5, "NN", 2, 1), 0);
  const std::string e = element(0);
  ASSERT_EQ(e.size(), 1u + 6 * 2);
  EXPECT_EQ(e.substr(0, 5), "Haabb");
  EXPECT_EQ(e.substr(11), "NN");  // atoms 2 to 4 are unspecified
  EXPECT_EQ(LIST_SIZESUBLIST(m_list, 0, 1, 2), 6);
}

TEST_F(SublistTest, ArgumentsThatCannotWork) {
  LIST_INSERTSUBLIST(m_list, 0, "abc", 3);
  const HLIST list = m_list;
  struct Case {
    std::function<INT16()> call;
    std::vector<int> reports;
  };
  const Case cases[] = {
      /* 0 */ {[&] { return LIST_SIZESUBLIST(list, 0, 0, 0); }, {}},
      /* 1 */ {[&] { return LIST_SIZESUBLIST(list, 1, 0, 1); }, {}},
      /* 2 */ {[&] { return LIST_SIZESUBLIST(list, 0, 4, 1); }, {5001}},  // shorter than the header
      /* 3 */ {[&] { return LIST_ADDSUBLISTATOM(list, 0, -1, "x", 0, 0); }, {}},
      /* 4 */ {[&] { return LIST_ADDSUBLISTATOM(list, 0, -1, nullptr, 1, 0); }, {}},
      /* 5 */ {[&] { return LIST_ADDSUBLISTATOM(list, -1, -1, "x", 1, 0); }, {}},
      /* 6 */ {[&] { return LIST_ADDSUBLISTATOM(list, 0, -1, "x", 1, 9); }, {5001}},
      // 3 + 2 x 32767 bytes cannot be one element.
      /* 7 */ {[&] { return LIST_ADDSUBLISTATOM(list, 0, 32766, "xx", 2, 3); }, {}},
      /* 8 */ {[&] { return LIST_DELETESUBLISTATOM(list, 0, 0, 0, 0); }, {}},
      /* 9 */ {[&] { return LIST_DELETESUBLISTATOM(list, 5, 0, 1, 0); }, {}},
      /* 10 */ {[&] { return LIST_DELETESUBLISTATOM(list, 0, 0, 1, 4); }, {5001}},
      /* 11 */ {[&] { return LIST_SIZESUBLIST(0, 0, 0, 1); }, {1001}},
      /* 12 */ {[&] { return LIST_ADDSUBLISTATOM(0, 0, -1, "x", 1, 0); }, {1001}},
      // The count's atom size is taken as signed: from 32768 up it is negative.
      /* 13 */ {[&] { return LIST_SIZESUBLIST(list, 0, 0, 0x8000); }, {}},
      /* 14 */ {[&] { return LIST_SIZESUBLIST(list, 0, 0, 0xFFFF); }, {}},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    clear_reports();
    EXPECT_EQ(cases[k].call(), -1) << "case " << k;
    EXPECT_EQ(conditions(), cases[k].reports) << "case " << k;
  }
  EXPECT_EQ(element(0), "abc");
}

TEST_F(SublistTest, ReadOnlyCopyHoldsTheAtoms) {
  LIST_INSERTSUBLIST(m_list, 0, "HDRa1b2c3", 9);
  LIST_INSERTSUBLIST(m_list, 1, "HDR", 3);
  INT16 count = 0;
  const auto* atoms = static_cast<const char*>(LIST_GETREADONLYSUBLIST(m_list, 0, &count, 2, 3));
  ASSERT_NE(atoms, nullptr);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(std::string(atoms, 6), "a1b2c3");
  // A copy: changing the list does not change it.
  LIST_REPLACEITH(m_list, 0, "HDRzz", 5);
  EXPECT_EQ(std::string(atoms, 6), "a1b2c3");
  // The next call gives the copy back; a header alone has no atoms.
  count = 7;
  EXPECT_EQ(LIST_GETREADONLYSUBLIST(m_list, 1, &count, 2, 3), nullptr);
  EXPECT_EQ(count, 0);
  count = 7;
  EXPECT_EQ(LIST_GETREADONLYSUBLIST(m_list, 2, &count, 2, 3), nullptr);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(LIST_GETREADONLYSUBLIST(m_list, 0, &count, 2, 9), nullptr);  // shorter than its header
  EXPECT_EQ(count, -1);
  EXPECT_EQ(conditions(), (std::vector<int>{5001}));
  count = 7;
  EXPECT_EQ(LIST_GETREADONLYSUBLIST(m_list, 0, &count, 0, 3), nullptr);
  EXPECT_EQ(count, -1);
  count = 7;
  EXPECT_EQ(LIST_GETREADONLYSUBLIST(0, 0, &count, 2, 3), nullptr);
  EXPECT_EQ(count, 7);  // no list: nothing set
  // Held between calls, and given back by the next one.
  const DWORD handles = PnvGlobalHandleCount();
  ASSERT_NE(LIST_GETREADONLYSUBLIST(m_list, 0, nullptr, 1, 3), nullptr);
  EXPECT_EQ(PnvGlobalHandleCount(), handles + 1);
  LIST_GETREADONLYSUBLIST(0, 0, nullptr, 1, 3);
  EXPECT_EQ(PnvGlobalHandleCount(), handles);
}

}  // namespace
}  // namespace pnv::test
