#include "field_value.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

#include "errors.h"
#include "extended.h"

namespace wurzel {
namespace {

// strtold_l with this object reads "." whatever setlocale() the process made.
locale_t cLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks text against the accepted form and writes its C spelling to out:
// no spaces, a leading "0" so that a lone separator reads as zero, "." for the
// separator, and no exponent marker without digits.
//   " -1,5E+3 " -> "-01.5E+3"     ",e" -> "0."     "7e-" -> "07"
bool cSpelling(std::string_view text, std::string_view separator, std::string& out) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
  out += '0';
  bool mantissa = false;
  bool point = false;
  for (;;) {
    if (i < n && isDigit(text[i])) {
      out += text[i++];
      mantissa = true;
    } else if (!point && !separator.empty() && text.substr(i).starts_with(separator)) {
      out += '.';
      i += separator.size();
      point = true;
      mantissa = true;
    } else {
      break;
    }
  }
  if (!mantissa) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    const char marker = text[i++];
    const std::size_t sign = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digits = i;
    while (i < n && isDigit(text[i])) ++i;
    if (i > digits) {
      out += marker;
      out.append(text.substr(sign, i - sign));
    }
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

}  // namespace

double fieldValue(std::string_view text, std::string_view separator) {
  std::string c;
  c.reserve(text.size() + 2);
  if (!cSpelling(text, separator, c)) throw EConvertError(text);
  char* end = nullptr;
  // glibc's strtold is correctly rounded for mantissas and exponents of any length.
  const long double value = strtold_l(c.c_str(), &end, cLocale());
  // The text holds no "inf", so an infinite result is an overflow of the extended range.
  if (end != c.c_str() + c.size() || std::isinf(value)) throw EConvertError(text);
  return store(Extended(value));
}

}  // namespace wurzel
