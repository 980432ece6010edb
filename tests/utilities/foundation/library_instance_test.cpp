#include "foundation/library_instance.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kernel.h"
#include "pnvutl40_ids.h"

namespace pnv::utl {
namespace {

TEST(LibraryInstance, IsRegisteredAtLoad) {
  ASSERT_NE(library_instance(), 0);
  char text[16];
  EXPECT_EQ(LoadString(library_instance(), IDS_PRODUCT_NAME, text, sizeof text), 8);
  EXPECT_STREQ(text, "Pictova!");
}

TEST(TextLoaders, EachKeepsItsOwnBufferUntilItsNextCall) {
  char* (*const loaders[])(UINT) = {UtlLoadText1, UtlLoadText2, UtlLoadText3};
  for (size_t i = 0; i < std::size(loaders); ++i) {
    char* first = loaders[i](IDS_PRODUCT_NAME);
    EXPECT_STREQ(first, "Pictova!") << "loader " << i + 1;
    char* second = loaders[i](IDS_PATH_ELLIPSIS);
    EXPECT_EQ(second, first) << "loader " << i + 1;
    EXPECT_STREQ(first, "...") << "loader " << i + 1;
  }
  char* a = UtlLoadText1(IDS_FATAL_CAPTION);
  char* b = UtlLoadText2(IDS_PRODUCT_NAME);
  char* c = UtlLoadText3(IDS_PATH_ELLIPSIS);
  EXPECT_STREQ(a, "%s  Condition #%4.4d-%s-%4.4d");
  EXPECT_STREQ(b, "Pictova!");
  EXPECT_STREQ(c, "...");
}

// A number with no string leaves the buffer empty (the platform's LoadString
// empties it) and still answers the buffer.
TEST(TextLoaders, MissingStringGivesAnEmptyBuffer) {
  char* buffer = UtlLoadText2(IDS_PRODUCT_NAME);
  EXPECT_EQ(UtlLoadText2(32000), buffer);  // a number no text uses
  EXPECT_STREQ(buffer, "");
}

}  // namespace
}  // namespace pnv::utl
