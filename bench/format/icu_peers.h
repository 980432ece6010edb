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
  // Formats into a string the object keeps; answers its length in UTF-16
  // units (ICU's own text form, so no conversion is counted against it).
  int format(double value);
  // The last text, as UTF-8, to show what was compared.
  std::string text() const;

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
  std::string text() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace pnv::bench
