// The README shows the example programs as they are in docs/examples: a
// code block right after a line "<!-- example: docs/examples/NAME -->" must
// be that file byte for byte, and no C code in the README stands outside
// such a block.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pnv::test {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Block {
  std::string language;  // what follows the opening fence
  std::string example;   // the file it stands for ("" when not marked)
  std::string text;      // every line between the fences, each with its newline
  int line = 0;          // of the opening fence, from 1
};

// The fenced code blocks of a Markdown text, with the example marker of the
// line before each.
std::vector<Block> code_blocks(const std::string& markdown) {
  const std::string marker_start = "<!-- example: ", marker_end = " -->";
  std::vector<Block> blocks;
  std::istringstream in(markdown);
  std::string line, previous;
  Block* open = nullptr;
  for (int number = 1; std::getline(in, line); ++number) {
    if (open != nullptr) {
      if (line == "```") {
        open = nullptr;
      } else {
        open->text += line + "\n";
      }
    } else if (line.rfind("```", 0) == 0) {
      Block block{line.substr(3), "", "", number};
      if (previous.rfind(marker_start, 0) == 0 && previous.size() > marker_start.size() + marker_end.size() &&
          previous.compare(previous.size() - marker_end.size(), marker_end.size(), marker_end) == 0) {
        block.example = previous.substr(marker_start.size(), previous.size() - marker_start.size() - marker_end.size());
      }
      blocks.push_back(block);
      open = &blocks.back();
    }
    previous = line;
  }
  EXPECT_EQ(open, nullptr) << "a code block is not closed";
  return blocks;
}

TEST(ReadmeBlocks, FindsMarkedBlocksAndTheirEnds) {
  const std::string markdown =
      "text\n<!-- example: docs/examples/a.c -->\n```c\nint a;\n\n```\n```sh\nmake\n```\n"
      "<!-- example: b.rc -->\n\n```\nx\n```\n";
  const std::vector<Block> blocks = code_blocks(markdown);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].language, "c");
  EXPECT_EQ(blocks[0].example, "docs/examples/a.c");
  EXPECT_EQ(blocks[0].text, "int a;\n\n");
  EXPECT_EQ(blocks[0].line, 3);
  EXPECT_EQ(blocks[1].example, "") << "no marker before it";
  EXPECT_EQ(blocks[2].example, "") << "a blank line between the marker and the block";
}

TEST(ReadmeBlocks, EveryExampleBlockIsItsFileAndEveryCBlockIsAnExample) {
  const std::vector<Block> blocks = code_blocks(read_text(PNV_README));
  const fs::path examples = PNV_EXAMPLES_DIR;
  std::set<std::string> shown;
  for (const Block& block : blocks) {
    if (block.example.empty()) {
      EXPECT_NE(block.language, "c") << "README line " << block.line << ": C code that is not an example file";
      continue;
    }
    const fs::path file = fs::path(PNV_EXAMPLES_DIR).parent_path().parent_path() / block.example;
    ASSERT_TRUE(fs::is_regular_file(file)) << "README line " << block.line << ": no file " << block.example;
    EXPECT_EQ(block.text, read_text(file)) << "README line " << block.line << " differs from " << block.example;
    shown.insert(fs::path(block.example).filename().string());
  }
  // Every file of the examples is in the guide.
  for (const auto& entry : fs::directory_iterator(examples)) {
    EXPECT_TRUE(shown.count(entry.path().filename().string())) << entry.path().filename() << " is not shown";
  }
  EXPECT_TRUE(shown.count("texture_fill.c"));
  EXPECT_TRUE(shown.count("measure_width.c"));
}

}  // namespace
}  // namespace pnv::test
