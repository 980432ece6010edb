#include <cmath>
#include <cstring>

#include "comparison_cases.h"

namespace pnv::test {

const std::vector<Explanation>& explanations() {
  static const std::vector<Explanation> list = {};
  return list;
}

}  // namespace pnv::test
