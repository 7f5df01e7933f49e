// The text of one number in a result row.
//
// Fixed-point, precision 12, 8 decimals: the exact decimal value of the double
// is rounded once, half away from zero, to at most 12 significant digits and
// at most 8 decimals. A result that rounds to zero is "0" + separator +
// "00000000", without sign. A rounded magnitude below 10^12 is written as
// sign, integer digits ("0" below 1), separator and exactly 8 decimals. From
// 10^12 on the text is scientific: sign, first digit, separator and the other
// significant digits if any (trailing zeros dropped), "E", the exponent.
// Examples with the separator ",":
//   1.0 / 3            -> "0,33333333"
//   1234567.123456789  -> "1234567,12346000"
//   0.000000005        -> "0,00000001"
//   -0.000000004       -> "0,00000000"
//   1.416015625        -> "1,41601563"   (a tie, rounded away from zero)
//   999999999999       -> "999999999999,00000000"
//   1e12               -> "1E12"
//   12345678901234567  -> "1,23456789012E16"
// The conversion does not depend on the process's C locale.
#pragma once

#include <string>
#include <string_view>

namespace wurzel {

std::string rowText(double value, std::string_view separator);

}  // namespace wurzel
