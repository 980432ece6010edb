#include "kit_look.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace pnv::test {

void expect_look(const char* name, const std::string& hash, const std::filesystem::path& picture) {
  if (std::getenv("PNV_UPDATE_HASHES") != nullptr) {
    std::printf("%s %s\n", name, hash.c_str());
    return;
  }
  std::map<std::string, std::string> hashes;
  std::ifstream in(PNV_KIT_LOOK_HASHES);
  std::string n;
  std::string h;
  while (in >> n >> h) hashes[n] = h;
  const auto it = hashes.find(name);
  ASSERT_NE(it, hashes.end()) << name << " has no hash in " << PNV_KIT_LOOK_HASHES << "; it is " << hash << " (look at "
                              << picture << ")";
  EXPECT_EQ(hash, it->second) << name << " changed; look at " << picture;
}

}  // namespace pnv::test
