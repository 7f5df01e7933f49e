#include "field_value.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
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

// Checks text against the accepted form and writes its C spelling to out,
// which has room for text.size() + 2 characters: no spaces, a leading "0" so
// that a lone separator reads as zero, "." for the separator, and no exponent
// marker without digits. Returns the end of what it wrote, or nullptr when the
// text is not of the accepted form.
//   " -1,5E+3 " -> "-01.5E+3"     ",e" -> "0."     "7e-" -> "07"
char* cSpelling(std::string_view text, std::string_view separator, char* out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;
  if (p != end && (*p == '+' || *p == '-')) *out++ = *p++;
  *out++ = '0';
  bool mantissa = false;
  bool point = false;
  for (;;) {
    if (p != end && isDigit(*p)) {
      *out++ = *p++;
      mantissa = true;
    } else if (!point && !separator.empty() && std::string_view(p, end).starts_with(separator)) {
      *out++ = '.';
      p += separator.size();
      point = true;
      mantissa = true;
    } else {
      break;
    }
  }
  if (!mantissa) return nullptr;
  if (p != end && (*p == 'e' || *p == 'E')) {
    const char* const marker = p++;
    if (p != end && (*p == '+' || *p == '-')) ++p;
    const char* const digits = p;
    while (p != end && isDigit(*p)) ++p;
    if (p != digits) out = std::copy(marker, p, out);
  }
  while (p != end && *p == ' ') ++p;
  return p == end ? out : nullptr;
}

}  // namespace

double fieldValue(std::string_view text, std::string_view separator) {
  // Reused, so that reading a field allocates nothing once the buffer is large enough.
  thread_local std::string c;
  if (c.size() < text.size() + 2) c.resize(text.size() + 2);
  char* const last = cSpelling(text, separator, c.data());
  if (last == nullptr) throw EConvertError(text);
  *last = '\0';
  char* end = nullptr;
  // glibc's strtold is correctly rounded for mantissas and exponents of any length.
  const long double value = strtold_l(c.data(), &end, cLocale());
  // The text holds no "inf", so an infinite result is an overflow of the extended range.
  if (end != last || std::isinf(value)) throw EConvertError(text);
  return store(Extended(value));
}

}  // namespace wurzel
