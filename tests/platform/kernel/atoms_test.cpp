// Global atoms: string and integer atoms, case-blind names, reference
// counts, and the buffer rules of GlobalGetAtomName.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel.h"

namespace {

// The table is shared by the whole test program, so every test uses names
// of its own.

TEST(GlobalAtoms, ReferenceCountsKeepAnAtomUntilItsLastDelete) {
  const ATOM atom = GlobalAddAtom("Atoms.RefCount");
  ASSERT_GE(atom, MAXINTATOM);
  EXPECT_EQ(GlobalAddAtom("Atoms.RefCount"), atom);
  EXPECT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(GlobalFindAtom("Atoms.RefCount"), atom) << "one reference is left";
  EXPECT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(GlobalFindAtom("Atoms.RefCount"), 0);
  EXPECT_EQ(GlobalDeleteAtom(atom), atom) << "deleting a deleted atom fails";
  char name[32] = "x";
  EXPECT_EQ(GlobalGetAtomName(atom, name, sizeof name), 0u);
  EXPECT_STREQ(name, "");
}

TEST(GlobalAtoms, NamesMatchWithoutRegardToCaseAndKeepTheFirstSpelling) {
  const ATOM atom = GlobalAddAtom("Atoms.Caf\xE9 Mix");
  ASSERT_NE(atom, 0);
  EXPECT_EQ(GlobalFindAtom("ATOMS.CAF\xC9 MIX"), atom) << "accented letters fold too";
  EXPECT_EQ(GlobalAddAtom("atoms.caf\xE9 mix"), atom);
  EXPECT_EQ(GlobalFindAtom("Atoms.Cafe Mix"), 0) << "an accent is not dropped";
  char name[32];
  EXPECT_EQ(GlobalGetAtomName(atom, name, sizeof name), 14u);
  EXPECT_STREQ(name, "Atoms.Caf\xE9 Mix");
  GlobalDeleteAtom(atom);
  GlobalDeleteAtom(atom);
  EXPECT_EQ(GlobalFindAtom("Atoms.Caf\xE9 Mix"), 0);
}

TEST(GlobalAtoms, IntegerAtomsAreTheirOwnValue) {
  struct Case {
    LPCSTR name;
    ATOM expected;  // 0: refused; MAXINTATOM: some string atom
  };
  const Case cases[] = {
      /* 0 */ {"#123", 123},
      /* 1 */ {"#00012", 12},
      /* 2 */ {"#1", 1},
      /* 3 */ {"#49151", 0xBFFF},
      /* 4 */ {"#49152", 0},
      /* 5 */ {"#99999999999", 0},
      /* 6 */ {"#0", 0},
      /* 7 */ {MAKEINTATOM(77), 77},
      /* 8 */ {MAKEINTATOM(0xBFFF), 0xBFFF},
      /* 9 */ {MAKEINTATOM(0xC000), 0},
      /* 10 */ {MAKEINTATOM(0), 0},
      /* 11 */ {"#12a", MAXINTATOM},
      /* 12 */ {"#", MAXINTATOM},
      /* 13 */ {"#-5", MAXINTATOM},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const ATOM added = GlobalAddAtom(c.name);
    if (c.expected == MAXINTATOM) {
      EXPECT_GE(added, MAXINTATOM) << "case " << i;
      EXPECT_EQ(GlobalFindAtom(c.name), added) << "case " << i;
      EXPECT_EQ(GlobalDeleteAtom(added), 0) << "case " << i;
      EXPECT_EQ(GlobalFindAtom(c.name), 0) << "case " << i;
    } else {
      EXPECT_EQ(added, c.expected) << "case " << i;
      EXPECT_EQ(GlobalFindAtom(c.name), c.expected) << "case " << i << ": integer atoms always exist";
      if (c.expected != 0) {
        EXPECT_EQ(GlobalDeleteAtom(c.expected), 0) << "case " << i;
      }
    }
  }
  char name[8];
  EXPECT_EQ(GlobalGetAtomName(123, name, sizeof name), 4u);
  EXPECT_STREQ(name, "#123");
  EXPECT_EQ(GlobalGetAtomName(0, name, sizeof name), 0u);
}

TEST(GlobalAtoms, NamesRunFromOneTo255Characters) {
  const std::string longest = "Atoms.Long" + std::string(245, 'n');
  ASSERT_EQ(longest.size(), 255u);
  const ATOM atom = GlobalAddAtom(longest.c_str());
  ASSERT_NE(atom, 0);
  char name[300];
  EXPECT_EQ(GlobalGetAtomName(atom, name, sizeof name), 255u);
  EXPECT_EQ(name, longest);
  GlobalDeleteAtom(atom);
  EXPECT_EQ(GlobalAddAtom((longest + "n").c_str()), 0);
  EXPECT_EQ(GlobalAddAtom(""), 0);
  EXPECT_EQ(GlobalFindAtom(""), 0);
}

TEST(GlobalAtoms, GetAtomNameStopsOneShortOfTheBuffer) {
  const ATOM atom = GlobalAddAtom("Palette");  // 7 characters
  ASSERT_NE(atom, 0);
  struct Case {
    INT16 size;
    UINT result;
    const char* text;  // null: the buffer is left alone
  };
  const Case cases[] = {
      /* 0 */ {9, 7, "Palette"},
      /* 1 */ {8, 7, "Palette"},  // exactly long enough
      /* 2 */ {7, 6, "Palett"},   // one byte short
      /* 3 */ {2, 1, "P"},
      /* 4 */ {1, 0, ""},
      /* 5 */ {0, 0, nullptr},
      /* 6 */ {-1, 0, nullptr},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[12];
    std::memset(buffer, '*', sizeof buffer);
    EXPECT_EQ(GlobalGetAtomName(atom, buffer, cases[i].size), cases[i].result) << "case " << i;
    if (cases[i].text == nullptr) {
      EXPECT_EQ(buffer[0], '*') << "case " << i;
      continue;
    }
    EXPECT_STREQ(buffer, cases[i].text) << "case " << i;
    EXPECT_EQ(buffer[cases[i].size], '*') << "case " << i << ": wrote past the buffer";
  }
  char small[4];
  EXPECT_EQ(GlobalGetAtomName(1234, small, sizeof small), 3u) << "integer atoms truncate the same way";
  EXPECT_STREQ(small, "#12");
  GlobalDeleteAtom(atom);
}

TEST(GlobalAtoms, AFreedNumberIsReusedFirst) {
  const ATOM a = GlobalAddAtom("Atoms.Reuse.A");
  const ATOM b = GlobalAddAtom("Atoms.Reuse.B");
  ASSERT_NE(a, b);
  GlobalDeleteAtom(a);
  const ATOM c = GlobalAddAtom("Atoms.Reuse.C");
  EXPECT_EQ(c, a);
  char name[32];
  GlobalGetAtomName(c, name, sizeof name);
  EXPECT_STREQ(name, "Atoms.Reuse.C") << "the reused slot holds the new name";
  GlobalDeleteAtom(b);
  GlobalDeleteAtom(c);
}

TEST(GlobalAtoms, TheTableHoldsAtomsUpTo0xFFFFAndThenRefuses) {
  std::vector<ATOM> added;
  for (int i = 0; i < 0x4001; ++i) {
    const ATOM atom = GlobalAddAtom(("Atoms.Fill." + std::to_string(i)).c_str());
    if (atom == 0) break;
    added.push_back(atom);
  }
  ASSERT_FALSE(added.empty());
  EXPECT_LE(added.size(), 0x4000u);
  EXPECT_EQ(GlobalAddAtom("Atoms.Fill.OneMore"), 0) << "a full table refuses new names";
  ATOM highest = 0;
  for (ATOM atom : added) highest = std::max(highest, atom);
  EXPECT_EQ(highest, 0xFFFF) << "the last number is used, nothing wraps to 0";
  for (ATOM atom : added) ASSERT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_NE(GlobalAddAtom("Atoms.Fill.After"), 0);
  GlobalDeleteAtom(GlobalFindAtom("Atoms.Fill.After"));
}

}  // namespace
