// ICU's formatters set up with the patterns that say what the engine's
// formats say, in the US English notation the engine uses by default.
#pragma once

#include <memory>
#include <string>

namespace pnv::bench {

class IcuNumber {
 public:
  explicit IcuNumber(const char* pattern);
  ~IcuNumber();
  // Formats into a new string of ICU's own, as a caller of ICU would, and
  // answers its length in UTF-16 units: the string's making is ICU's
  // writing of its result, as the engine's writing into the caller's
  // buffer is counted on its side. No conversion to 8-bit text is counted.
  int format(double value);
  // The text of value, as UTF-8, to show what was compared.
  std::string text_of(double value) const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

class IcuDate {
 public:
  explicit IcuDate(const char* pattern);
  ~IcuDate();
  // value: days from 30 December 1899 with the time as the fraction, in
  // Greenwich time so that no zone rules are looked up.
  int format(double date_value);
  std::string text_of(double date_value) const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace pnv::bench
