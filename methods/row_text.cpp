#include "row_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace wurzel {
namespace {

constexpr int kDecimals = 8;
constexpr int kPrecision = 12;

// How many digits the exact decimal expansion of a finite double has after
// the point: 0 for integers, 1 for 0.5, 3 for 0.125, 1074 for the smallest
// denormal. The last of them is always a 5.
int exactDecimals(double magnitude) {
  if (magnitude == 0) return 0;
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int lowestBit = exponent - 53 + std::countr_zero(mantissa);
  return lowestBit < 0 ? -lowestBit : 0;
}

// Writes magnitude with the given number of decimals, correctly rounded.
std::string_view fixed(double magnitude, int decimals, char* buffer, std::size_t size) {
  const auto r = std::to_chars(buffer, buffer + size, magnitude, std::chars_format::fixed, decimals);
  return {buffer, static_cast<std::size_t>(r.ptr - buffer)};
}

// Adds one unit in the last place of a string of decimal digits; returns
// false when the carry runs out of the front ("999" becomes "000").
bool increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return true;
    }
    *it = '0';
  }
  return false;
}

std::string zeroText(std::string_view separator) {
  return "0" + std::string(separator) + std::string(kDecimals, '0');
}

}  // namespace

std::string rowText(double value, std::string_view separator) {
  const double magnitude = std::fabs(value);
  const int exact = exactDecimals(magnitude);
  // Enough for 309 integer digits, the point and 39 decimals (the most a
  // double of at least 1e4 has), or 8 or 9 decimals of a smaller one.
  char buffer[400];

  // Significant digits of the rounded value, and the number of them that
  // stand before the point (may exceed digits.size(): trailing zeros).
  std::string digits;
  int integerDigits = 0;

  if (magnitude < 1e4) {
    // At most 4 integer digits: 8 decimals never exceed 12 significant digits.
    // to_chars rounds exact halves to even; a half at the 9th decimal is the
    // only case where that differs from rounding away from zero, and it is
    // the case where the exact expansion has exactly 9 decimals.
    const bool half = exact == kDecimals + 1;
    std::string_view text = fixed(magnitude, half ? kDecimals + 1 : kDecimals, buffer, sizeof buffer);
    if (half) text.remove_suffix(1);
    const std::size_t point = text.find('.');
    digits.assign(text.substr(0, point));
    digits.append(text.substr(point + 1));
    integerDigits = static_cast<int>(point);
    if (half && !increment(digits)) {
      digits.insert(digits.begin(), '1');
      ++integerDigits;
    }
  } else {
    // Exact digits, then one rounding at the place where either the 12
    // significant digits or the 8 decimals end, whichever comes first.
    const std::string_view text = fixed(magnitude, exact, buffer, sizeof buffer);
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string all(text.substr(0, point));
    if (point < text.size()) all.append(text.substr(point + 1));
    integerDigits = static_cast<int>(point);
    const int keptDecimals = std::min(kDecimals, kPrecision - integerDigits);
    const auto kept = static_cast<std::size_t>(integerDigits + keptDecimals);
    digits = all.substr(0, kept);
    if (kept < all.size() && all[kept] >= '5' && !increment(digits)) {
      digits.insert(digits.begin(), '1');
      ++integerDigits;
    }
  }

  if (std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; })) {
    return zeroText(separator);
  }

  std::string out;
  if (value < 0) out += '-';
  if (integerDigits <= kPrecision) {
    // Fixed point; digits hold the integer part and up to 8 decimals.
    const auto integers = static_cast<std::size_t>(integerDigits);
    out.append(digits, 0, integers);
    if (integers == 0) out += '0';
    out.append(separator);
    const std::string decimals = digits.substr(std::min(integers, digits.size()));
    out.append(decimals);
    out.append(static_cast<std::size_t>(kDecimals) - decimals.size(), '0');
    return out;
  }
  // Scientific: 1E12, 1,23456789012E16.
  const std::size_t last = digits.find_last_not_of('0');
  out += digits[0];
  if (last > 0) {
    out.append(separator);
    out.append(digits, 1, last);
  }
  out += 'E';
  out += std::to_string(integerDigits - 1);
  return out;
}

}  // namespace wurzel
