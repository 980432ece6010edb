// The formats that the engine and the spreadsheet format-code language write
// the same way, the values they are compared on, and the disagreements
// that follow from the engine's own rules.
#pragma once

#include <string>
#include <vector>

namespace pnv::test {

enum class ValueKind { kNumber, kDate };

struct FormatPair {
  const char* ours;  // the engine's display text, under the default notation
  const char* ssf;   // the same format in the spreadsheet language
  ValueKind kind;
};

struct Comparison {
  const FormatPair* format;
  double value;
  std::string ours;
  std::string ssf;
};

// A rule of the engine that makes it write something else than the
// spreadsheet formatter; applies says whether a disagreement is this one.
struct Explanation {
  const char* name;
  const char* why;
  bool (*applies)(const Comparison& c);
};

const std::vector<FormatPair>& number_formats();
const std::vector<FormatPair>& date_formats();
// Values for the number formats: both signs, zero, halves, very large and
// very small; the very large only for scientific formats, where the
// spreadsheet formatter still writes plain digits.
std::vector<double> number_values(const FormatPair& format);
// Date values from 1 January 1900 to 31 December 9999, with times.
std::vector<double> date_values();

const std::vector<Explanation>& explanations();

// Disagreements that are faults of the engine, reported and awaiting a fix;
// the same shape, why saying what is wrong.
const std::vector<Explanation>& reported_faults();

}  // namespace pnv::test
