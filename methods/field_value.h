// The number typed into an entry field.
//
// Accepted form, and nothing else:
//   spaces* [+|-] digits-with-at-most-one-separator [(E|e) [+|-] digit*] spaces*
// where spaces are the character 32 only, the separator is the decimal
// separator in force (passed in, UTF-8), and the mantissa holds at least one
// digit or the separator (a lone separator reads as zero). An exponent marker
// without digits reads as exponent zero. Digit strings may be of any length.
// No thousands separators, no tabs, no "inf" or "nan".
//
// The text is converted to extended precision, correctly rounded, and that
// value is rounded again to the stored double, so the rounding is twice:
//   fieldValue("0,1", ",")  == 0.1000000000000000055511151231257827...
//   fieldValue(" -2e3 ", ".") == -2000.0
//   fieldValue(",", ",")    == 0.0
//   fieldValue("1,5e", ",") == 1.5
//   fieldValue("1.5", ",")  throws EConvertError("1.5")
//   fieldValue("1e400", ".") throws EOverflow (fits extended, not double)
//   fieldValue("1e5000", ".") throws EConvertError (beyond extended range)
//   fieldValue("1e-5000", ".") == 0.0 (underflows quietly)
//
// The conversion does not depend on the process's C locale.
#pragma once

#include <string_view>

namespace wurzel {

// Throws EConvertError (quoting text exactly) or EOverflow.
double fieldValue(std::string_view text, std::string_view separator);

}  // namespace wurzel
