// The engine against the spreadsheet format-code formatter on the formats
// both languages write the same way, over many values each. Every
// disagreement must be one that a rule of the engine accounts for; the
// rules and the cases each accounts for are listed in the test's output.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "comparison_cases.h"
#include "format.h"
#include "ssf_oracle.h"
#include "testsupport.h"

namespace pnv::test {
namespace {

constexpr WORD kTextSize = 256;

class FormatDiffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string root = (std::filesystem::temp_directory_path() / "pnv-format-diff-XXXXXX").string();
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    m_root = root;
    PnvTestSetMachineRoot(m_root.c_str());
    FMTFORMATINIT();
    m_table = FMTFORMATTABLE_CTOR();
    ASSERT_NE(m_table, 0u);
  }
  void TearDown() override {
    FMTFORMATTABLE_DTOR(m_table);
    FMTFORMATSHUTDOWN();
    PnvTestSetMachineRoot(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }

  std::string ours(const FormatPair& format, double value) {
    const FMTID id = FMTLOADFORMATSTRING(m_table, format.ours);
    EXPECT_NE(id, 0) << "\"" << format.ours << "\" does not compile";
    EXPECT_EQ(FMTGETFORMATTYPE(m_table, id), format.kind == ValueKind::kDate ? FMT_KIND_DATETIME : FMT_KIND_NUMERIC)
        << format.ours;
    char text[kTextSize] = {};
    if (format.kind == ValueKind::kDate)
      FMTFORMATDATETIME(m_table, &value, id, text, kTextSize);
    else
      FMTFORMATDOUBLE(m_table, &value, id, text, kTextSize);
    return text;
  }

  std::string m_root;
  HFMTTABLE m_table = 0;
};

// The other writes the exponent letter in capitals.
std::string with_small_exponent(std::string text, const FormatPair& format) {
  if (std::string(format.ssf).find("E+") != std::string::npos) std::replace(text.begin(), text.end(), 'E', 'e');
  return text;
}

std::string exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

const Explanation* first_applying(const std::vector<Explanation>& list, const Comparison& c) {
  for (const Explanation& e : list) {
    if (e.applies(c)) return &e;
  }
  return nullptr;
}

TEST_F(FormatDiffTest, AgreesWithTheSpreadsheetFormatter) {
  std::string why;
  const std::optional<SsfOracle> oracle = SsfOracle::find(why);
  if (!oracle) GTEST_SKIP() << "spreadsheet formatter unavailable, nothing compared: " << why;

  std::vector<Comparison> comparisons;
  std::vector<OracleCase> requests;
  size_t formats = 0, number_values_compared = 0;
  for (const FormatPair& f : number_formats()) {
    ++formats;
    for (const double v : number_values(f)) {
      comparisons.push_back({&f, v, ours(f, v), ""});
      requests.push_back({f.ssf, v});
      ++number_values_compared;
    }
  }
  const std::vector<double> dates = date_values();
  for (const FormatPair& f : date_formats()) {
    ++formats;
    for (const double v : dates) {
      comparisons.push_back({&f, v, ours(f, v), ""});
      requests.push_back({f.ssf, v});
    }
  }
  const std::vector<OracleAnswer> answers = oracle->run(requests, why);
  ASSERT_EQ(answers.size(), requests.size()) << why;

  size_t agreed = 0;
  std::map<const Explanation*, std::vector<const Comparison*>> explained, faults;
  for (size_t i = 0; i < comparisons.size(); ++i) {
    Comparison& c = comparisons[i];
    ASSERT_TRUE(answers[i].ok) << "the spreadsheet formatter refuses \"" << c.format->ssf << "\" with " << c.value
                               << ": " << answers[i].text;
    c.ssf = with_small_exponent(answers[i].text, *c.format);
    if (c.ours == c.ssf) {
      ++agreed;
      continue;
    }
    if (const Explanation* e = first_applying(explanations(), c)) {
      explained[e].push_back(&c);
    } else if (const Explanation* f = first_applying(reported_faults(), c)) {
      faults[f].push_back(&c);
    } else {
      ADD_FAILURE() << "format \"" << c.format->ours << "\", value " << exact(c.value) << ": engine \"" << c.ours
                    << "\", spreadsheet \"" << c.ssf << "\"";
    }
  }

  std::printf(
      "Compared %zu cases: %zu formats (%zu numeric on %zu values in all, %zu date and time on %zu values "
      "each); %zu agree.\n",
      comparisons.size(), formats, number_formats().size(), number_values_compared, date_formats().size(), dates.size(),
      agreed);
  for (const auto& [e, cases] : explained) {
    const Comparison& first = *cases.front();
    std::printf("  %zu differ because %s: %s\n    e.g. \"%s\" with %.17g: \"%s\" here, \"%s\" there\n", cases.size(),
                e->name, e->why, first.format->ours, first.value, first.ours.c_str(), first.ssf.c_str());
    // PNV_FORMAT_DIFF_ALL=1 lists every case, to review what a rule covers.
    if (std::getenv("PNV_FORMAT_DIFF_ALL")) {
      for (const Comparison* c : cases) {
        std::printf("      \"%s\" with %.17g: \"%s\" here, \"%s\" there\n", c->format->ours, c->value, c->ours.c_str(),
                    c->ssf.c_str());
      }
    }
  }
  for (const Explanation& f : reported_faults()) {
    const auto it = faults.find(&f);
    EXPECT_NE(it, faults.end()) << "no longer seen, remove it from the reported faults: " << f.name;
    if (it == faults.end()) continue;
    std::printf("  %zu differ by a fault of the engine (reported): %s: %s\n", it->second.size(), f.name, f.why);
    for (const Comparison* c : it->second) {
      std::printf("    \"%s\" with %.17g: \"%s\" here, \"%s\" there\n", c->format->ours, c->value, c->ours.c_str(),
                  c->ssf.c_str());
    }
  }
  RecordProperty("cases", static_cast<int>(comparisons.size()));
  RecordProperty("agreed", static_cast<int>(agreed));
}

}  // namespace
}  // namespace pnv::test
