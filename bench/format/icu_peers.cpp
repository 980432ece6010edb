#include "icu_peers.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cstdlib>
#include <string>

namespace pnv::bench {

namespace {

// Day 25569 of the date values is 1 January 1970, where ICU's dates start.
constexpr double kUnixEpochDay = 25569.0;
constexpr double kMillisecondsPerDay = 86400000.0;

void require(UErrorCode status) {
  if (U_FAILURE(status)) std::abort();
}

}  // namespace

struct IcuNumber::State {
  std::unique_ptr<icu::DecimalFormat> format;
};

IcuNumber::IcuNumber(const char* pattern) : m_state(new State) {
  UErrorCode status = U_ZERO_ERROR;
  auto* symbols = new icu::DecimalFormatSymbols(icu::Locale::getUS(), status);
  require(status);
  m_state->format.reset(new icu::DecimalFormat(icu::UnicodeString::fromUTF8(pattern), symbols, status));
  require(status);
}

IcuNumber::~IcuNumber() = default;

int IcuNumber::format(double value) {
  icu::UnicodeString text;
  m_state->format->format(value, text);
  return text.length();
}

struct IcuDate::State {
  std::unique_ptr<icu::SimpleDateFormat> format;
};

IcuDate::IcuDate(const char* pattern) : m_state(new State) {
  UErrorCode status = U_ZERO_ERROR;
  m_state->format.reset(new icu::SimpleDateFormat(icu::UnicodeString::fromUTF8(pattern), icu::Locale::getUS(), status));
  require(status);
  m_state->format->setTimeZone(*icu::TimeZone::getGMT());
}

IcuDate::~IcuDate() = default;

int IcuDate::format(double date_value) {
  icu::UnicodeString text;
  m_state->format->format((date_value - kUnixEpochDay) * kMillisecondsPerDay, text);
  return text.length();
}

std::string IcuNumber::text_of(double value) const {
  icu::UnicodeString text;
  m_state->format->format(value, text);
  std::string out;
  return text.toUTF8String(out);
}

std::string IcuDate::text_of(double date_value) const {
  icu::UnicodeString text;
  m_state->format->format((date_value - kUnixEpochDay) * kMillisecondsPerDay, text);
  std::string out;
  return text.toUTF8String(out);
}

}  // namespace pnv::bench
