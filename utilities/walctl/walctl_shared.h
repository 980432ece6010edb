// The measurement controls' shared state: what the library's data segment
// held for every client program at once. The conversion context is set by a
// control operation around each conversion and put back afterwards; the
// result text is overwritten by every call that returns it; the unit names
// are loaded when the dialog kit starts.
#pragma once

#include "unit_table.h"
#include "wintypes.h"

namespace pnv::utl::walctl {

constexpr int kResultTextSize = 128;
constexpr int kUnitNameSize = 16;

enum class NameForm : uint8_t { kPlural = 0, kSingular = 1, kAbbreviation = 2 };

struct ConversionContext {
  INT16 thousandths = 0;    // inches and hundredths to three decimals
  INT16 scale_factor = 1;   // 1 or more divides on the way in, multiplies on the way out
  INT16 unit_override = 0;  // 1..4 replaces a requested length type 1..4
};

struct WalctlShared {
  ConversionContext context;
  char result_text[kResultTextSize] = {};
  char names[kNamedUnitCount][3][kUnitNameSize] = {};
};

WalctlShared& shared();

// The context in force for the conversions made while it lives; the one
// before comes back at its end.
class ScopedConversionContext {
 public:
  explicit ScopedConversionContext(const ConversionContext& context) : m_saved(shared().context) {
    shared().context = context;
  }
  ~ScopedConversionContext() { shared().context = m_saved; }
  ScopedConversionContext(const ScopedConversionContext&) = delete;
  ScopedConversionContext& operator=(const ScopedConversionContext&) = delete;

 private:
  ConversionContext m_saved;
};

// Loads the three names of units 1..11 from the string table; the kit's
// start-up calls it.
void load_unit_names();
// Back to a freshly loaded library: no names, the default context.
void forget_unit_state();

// The name of a unit 0..11.
const char* unit_name(INT16 unit, NameForm form);

}  // namespace pnv::utl::walctl
