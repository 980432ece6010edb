// The platform's cursor and icon table is compiled from its art by hand
// (platform/user/stock_art/regenerate.sh); this fails when the checked-in
// table and the art have drifted apart.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "compiler.h"

namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(StockArtTable, MatchesWhatTheCompilerMakesOfTheArt) {
  const std::string folder = std::string(PNV_SOURCE_DIR) + "/platform/user/stock_art";
  const std::string script = read_text(folder + "/stock_art.rc");
  ASSERT_FALSE(script.empty());
  const pnv::rc::CompileOutput out = pnv::rc::compile_script(script, {"stock_art.rc", "stock_art", {folder}});
  EXPECT_EQ(out.files_read.size(), 16u);
  EXPECT_TRUE(out.cpp == read_text(folder + "/stock_art_resources.inc"))
      << "run platform/user/stock_art/regenerate.sh after changing the art";
}

}  // namespace
