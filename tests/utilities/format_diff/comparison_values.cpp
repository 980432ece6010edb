#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "comparison_cases.h"

namespace pnv::test {

const std::vector<FormatPair>& number_formats() {
  static const std::vector<FormatPair> formats = {
      {"0", "0", ValueKind::kNumber},
      {"0.0", "0.0", ValueKind::kNumber},
      {"0.00", "0.00", ValueKind::kNumber},
      {"0.000", "0.000", ValueKind::kNumber},
      {"000", "000", ValueKind::kNumber},
      {"#,##0", "#,##0", ValueKind::kNumber},
      {"#,##0.0", "#,##0.0", ValueKind::kNumber},
      {"#,##0.00", "#,##0.00", ValueKind::kNumber},
      {"#,##0.000", "#,##0.000", ValueKind::kNumber},
      {"0%", "0%", ValueKind::kNumber},
      {"0.0%", "0.0%", ValueKind::kNumber},
      {"0.00%", "0.00%", ValueKind::kNumber},
      {"#,##0.00%", "#,##0.00%", ValueKind::kNumber},
      // The exponent is written "e+00" here and "E+00" there; the comparison
      // reads the other's "E" as "e".
      {"0.00e+00", "0.00E+00", ValueKind::kNumber},
      {"0.0e+00", "0.0E+00", ValueKind::kNumber},
      {"0.000e+00", "0.000E+00", ValueKind::kNumber},
      {"\"Total: \"#,##0.00", "\"Total: \"#,##0.00", ValueKind::kNumber},
      {"0.00\" units\"", "0.00\" units\"", ValueKind::kNumber},
      {"\"(\"0\")\"", "\"(\"0\")\"", ValueKind::kNumber},
      {"\"USD \"#,##0.00", "\"USD \"#,##0.00", ValueKind::kNumber},
      {"###", "###", ValueKind::kNumber},
  };
  return formats;
}

const std::vector<FormatPair>& date_formats() {
  static const std::vector<FormatPair> formats = {
      {"M/d/yyyy", "M/d/yyyy", ValueKind::kDate},
      {"MM/dd/yy", "MM/dd/yy", ValueKind::kDate},
      {"d/M/yyyy", "d/M/yyyy", ValueKind::kDate},
      {"yyyy/MM/dd", "yyyy/MM/dd", ValueKind::kDate},
      {"dddd, MMMM dd, yyyy", "dddd, MMMM dd, yyyy", ValueKind::kDate},
      {"ddd d MMM yyyy", "ddd d MMM yyyy", ValueKind::kDate},
      {"d\"-\"MMM\"-\"yy", "d\"-\"MMM\"-\"yy", ValueKind::kDate},
      {"MMMM yyyy", "MMMM yyyy", ValueKind::kDate},
      {"dd", "dd", ValueKind::kDate},
      {"ddd", "ddd", ValueKind::kDate},
      {"hh:mm:ss", "hh:mm:ss", ValueKind::kDate},
      {"h:mm:ss", "h:mm:ss", ValueKind::kDate},
      {"h:mm", "h:mm", ValueKind::kDate},
      {"hh:mm", "hh:mm", ValueKind::kDate},
      {"mm:ss", "mm:ss", ValueKind::kDate},
      {"M/d/yy h:mm", "M/d/yy h:mm", ValueKind::kDate},
      {"yyyy/MM/dd hh:mm:ss", "yyyy/MM/dd hh:mm:ss", ValueKind::kDate},
      {"\"Day \"d\" of \"MMMM", "\"Day \"d\" of \"MMMM", ValueKind::kDate},
      {"yyy", "yyy", ValueKind::kDate},
  };
  return formats;
}

namespace {

bool is_scientific(const FormatPair& format) { return std::strstr(format.ours, "e+00") != nullptr; }

// Zero digits after the decimal point of a plain numeric format.
int decimals_of(const FormatPair& format) {
  const char* point = std::strchr(format.ours, '.');
  int decimals = 0;
  while (point && point[1 + decimals] == '0') ++decimals;
  return decimals;
}

// A small fixed generator, so that every run compares the same values.
class Sequence {
 public:
  uint32_t next() { return m_state = m_state * 1664525u + 1013904223u; }
  double unit() { return static_cast<double>(next() >> 8) / static_cast<double>(1u << 24); }

 private:
  uint32_t m_state = 20270102u;
};

}  // namespace

std::vector<double> number_values(const FormatPair& format) {
  std::vector<double> values = {
      0.0,         1.0,         -1.0,      0.5,         -0.5,   1.5,       -1.5,   2.5,     -2.5,
      0.05,        -0.05,       0.25,      0.125,       -0.125, 0.005,     0.0049, 1.005,   12.345,
      1234.5,      -1234.5,     3.999,     -3.999,      99.995, 999.5,     1000.0, -1000.0, 999999.999,
      1234567.891, -9876543.21, 33523.625, 0.001,       -0.001, 0.0001234, 1e-5,   -1e-5,   1e-10,
      -1e-10,      1e-300,      1e9,       123456789.0, 1e15,   -1e15,     1e20,   -1e20,   0.3,
      0.1 + 0.2,   2.675,       -2.675,    10.0,        9.999,  0.95,      -0.95,  42.0,    7.0 / 3.0,
  };
  if (is_scientific(format)) {
    for (const double big : {1e21, -1e21, 1e100, 1e300, -1e300, 1e-100}) values.push_back(big);
  }
  // Then a spread over every magnitude from thousandths to a trillion.
  Sequence sequence;
  for (int i = 0; i < 100; ++i) {
    const double magnitude = std::pow(10.0, static_cast<double>(sequence.next() % 16) - 4.0);
    double v = std::round(sequence.unit() * 1e6) / 1e6 * magnitude;
    if (i % 5 == 0) v = static_cast<double>(sequence.next() % 100000) / 2.0;  // halves
    values.push_back(sequence.next() & 1 ? -v : v);
  }
  // The other formatter writes its digits from the script language's own
  // number text, which turns to exponent form at 1e21: beyond that it has
  // no digits to compare with.
  if (!is_scientific(format)) {
    const double scale = std::strchr(format.ours, '%') ? 100.0 : 1.0;
    const double shown = scale * std::pow(10.0, static_cast<double>(decimals_of(format)));
    std::erase_if(values, [&](double v) { return std::fabs(v) * shown >= 1e21; });
  }
  return values;
}

std::vector<double> date_values() {
  // The other formatter takes nothing past the last day's midnight.
  std::vector<double> values = {
      61.0,    61.5,     1.0,       2.0,     59.0,      60.0,          33523.625, 36585.0,     36585.999988426,
      44197.5, 44197.25, 2958465.0, 29221.0, 43830.999, 45000.0000001, 25569.0,   40000.99999,
  };
  // The last seconds of an hour, and half seconds.
  for (const double seconds : {10 * 3600 + 59 * 60 + 58.5, 10 * 3600 + 59 * 60 + 59.5, 10 * 3600 + 30 * 60 + 59.5,
                               10 * 3600 + 30 * 60 + 12.5}) {
    values.push_back(33523.0 + seconds / 86400.0);
  }
  Sequence sequence;
  for (int i = 0; i < 120; ++i) {
    const double day = 61.0 + static_cast<double>(sequence.next() % 2958405u);
    const double seconds = static_cast<double>(sequence.next() % 86400u);
    values.push_back(day + seconds / 86400.0);
  }
  return values;
}

}  // namespace pnv::test
