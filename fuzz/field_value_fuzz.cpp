// libFuzzer target for wurzel::fieldValue.
//
// Every input is read as a field text, once with each decimal separator
// below. Besides crashes and sanitizer reports, the target checks the parser
// against a reference of its own:
//
//  * A state table decides whether the text has the accepted form (see
//    methods/field_value.h). It is deliberately not a hand-written scanner, so
//    that a slip in one is unlikely to be repeated in the other.
//  * For a text of the accepted form, the value comes from strtold in the "C"
//    locale, fed with the text stripped of its spaces, the separator replaced
//    by "." and an exponent marker without digits dropped. A value beyond the
//    extended range must give EConvertError, a value that fits extended but
//    not double must give EOverflow, anything else must come back bit for bit
//    as (double)value.
//  * A text not of the accepted form must give EConvertError quoting it:
//    "'" + text + "' ist kein gültiger Gleitkommawert".
//
// A disagreement prints the input and aborts, which libFuzzer reports as a
// crash and saves as an artifact.

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "methods/errors.h"
#include "methods/field_value.h"

namespace {

// ---------------------------------------------------------------------------
// The accepted form as a state table.

enum Class : std::uint8_t { kSpace, kSign, kDigit, kSep, kExp, kOther, kClassCount };

enum State : std::uint8_t {
  kLead,       // leading spaces, nothing else yet
  kSigned,     // after the mantissa's sign
  kInteger,    // integer digits, no separator yet
  kFraction,   // after the separator, fraction digits
  kExpMark,    // after E or e
  kExpSign,    // after the exponent's sign
  kExpDigits,  // exponent digits
  kTrail,      // trailing spaces
  kDead,
  kStateCount
};

// kNext[state][class]
constexpr State kNext[kStateCount][kClassCount] = {
    //            space   sign      digit       sep        exp       other
    /* Lead    */ {kLead, kSigned, kInteger, kFraction, kDead, kDead},
    /* Signed  */ {kDead, kDead, kInteger, kFraction, kDead, kDead},
    /* Integer */ {kTrail, kDead, kInteger, kFraction, kExpMark, kDead},
    /* Fraction*/ {kTrail, kDead, kFraction, kDead, kExpMark, kDead},
    /* ExpMark */ {kTrail, kExpSign, kExpDigits, kDead, kDead, kDead},
    /* ExpSign */ {kTrail, kDead, kExpDigits, kDead, kDead, kDead},
    /* ExpDig. */ {kTrail, kDead, kExpDigits, kDead, kDead, kDead},
    /* Trail   */ {kTrail, kDead, kDead, kDead, kDead, kDead},
    /* Dead    */ {kDead, kDead, kDead, kDead, kDead, kDead},
};

constexpr bool kAccepting[kStateCount] = {
    false, false, true, true, true, true, true, true, false};

constexpr std::array<Class, 256> byteClasses() {
  std::array<Class, 256> c{};
  for (auto& x : c) x = kOther;
  c[' '] = kSpace;
  c['+'] = kSign;
  c['-'] = kSign;
  for (int d = '0'; d <= '9'; ++d) c[static_cast<std::size_t>(d)] = kDigit;
  c['E'] = kExp;
  c['e'] = kExp;
  return c;
}
constexpr std::array<Class, 256> kByteClass = byteClasses();

// One symbol of the text: a run of bytes (one byte, or the whole separator)
// and its class.
struct Symbol {
  std::size_t length;
  Class cls;
};

Symbol symbolAt(std::string_view text, std::size_t pos, std::string_view separator) {
  if (text.substr(pos, separator.size()) == separator) return {separator.size(), kSep};
  return {1, kByteClass[static_cast<unsigned char>(text[pos])]};
}

// Runs the table over the text. On acceptance, also builds the text that
// strtold is to read.
bool acceptedForm(std::string_view text, std::string_view separator, std::string& cText) {
  State state = kLead;
  std::string out;
  bool mantissaDigits = false;
  std::size_t expMarkAt = std::string::npos;  // in out
  for (std::size_t pos = 0; pos < text.size() && state != kDead;) {
    const Symbol s = symbolAt(text, pos, separator);
    const State next = kNext[state][s.cls];
    switch (s.cls) {
      case kSpace:
        break;
      case kSep:
        if (!mantissaDigits) out += '0';  // a lone separator reads as zero
        out += '.';
        break;
      case kDigit:
        if (state == kLead || state == kSigned || state == kInteger || state == kFraction)
          mantissaDigits = true;
        out += text[pos];
        break;
      case kExp:
        expMarkAt = out.size();
        out += text[pos];
        break;
      default:
        out += text[pos];
        break;
    }
    state = next;
    pos += s.length;
  }
  if (!kAccepting[state]) return false;
  // An exponent marker (and sign) not followed by digits reads as exponent 0.
  if (expMarkAt != std::string::npos &&
      out.find_first_of("0123456789", expMarkAt) == std::string::npos)
    out.resize(expMarkAt);
  cText = std::move(out);
  return true;
}

// ---------------------------------------------------------------------------
// Reporting a disagreement.

std::string escaped(std::string_view s) {
  std::string r;
  for (unsigned char ch : s) {
    if (ch >= 32 && ch < 127 && ch != '"' && ch != '\\') {
      r += static_cast<char>(ch);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", ch);
      r += buf;
    }
  }
  return r;
}

std::string bits(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a (0x%016llx)", d, static_cast<unsigned long long>(u));
  return buf;
}

[[noreturn]] void disagree(std::string_view text, std::string_view separator,
                           const std::string& expected, const std::string& got) {
  std::fprintf(stderr,
               "\nfieldValue disagrees with the reference\n"
               "  text:      \"%s\" (%zu bytes)\n"
               "  separator: \"%s\"\n"
               "  expected:  %s\n"
               "  got:       %s\n",
               escaped(text).c_str(), text.size(), escaped(separator).c_str(), expected.c_str(),
               got.c_str());
  std::abort();
}

// ---------------------------------------------------------------------------
// What fieldValue must do, and what it did.

enum class Outcome { Value, ConvertError, Overflow };

struct Expectation {
  Outcome outcome;
  double value;  // for Outcome::Value
};

locale_t cLocale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

Expectation expected(std::string_view text, std::string_view separator) {
  std::string cText;
  if (!acceptedForm(text, separator, cText)) return {Outcome::ConvertError, 0.0};
  errno = 0;
  char* end = nullptr;
  const long double v = strtold_l(cText.c_str(), &end, cLocale());
  const int err = errno;
  if (end != cText.c_str() + cText.size()) {
    std::fprintf(stderr, "reference: strtold stopped early in \"%s\"\n", escaped(cText).c_str());
    std::abort();
  }
  if (err == ERANGE && std::isinf(v)) return {Outcome::ConvertError, 0.0};
  const double d = static_cast<double>(v);
  if (std::isinf(d)) return {Outcome::Overflow, 0.0};
  return {Outcome::Value, d};
}

std::string describe(const Expectation& e) {
  switch (e.outcome) {
    case Outcome::Value:
      return "value " + bits(e.value);
    case Outcome::ConvertError:
      return "EConvertError";
    case Outcome::Overflow:
      return "EOverflow";
  }
  return "?";
}

void check(std::string_view text, std::string_view separator) {
  const Expectation want = expected(text, separator);
  const std::string quoted = "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
  try {
    const double got = wurzel::fieldValue(text, separator);
    if (want.outcome != Outcome::Value)
      disagree(text, separator, describe(want), "value " + bits(got));
    if (std::memcmp(&got, &want.value, sizeof got) != 0)
      disagree(text, separator, describe(want), "value " + bits(got));
  } catch (const wurzel::EConvertError& e) {
    if (want.outcome != Outcome::ConvertError)
      disagree(text, separator, describe(want), "EConvertError \"" + escaped(e.message()) + "\"");
    if (e.message() != quoted)
      disagree(text, separator, "EConvertError \"" + escaped(quoted) + "\"",
               "EConvertError \"" + escaped(e.message()) + "\"");
  } catch (const wurzel::EOverflow& e) {
    if (want.outcome != Outcome::Overflow)
      disagree(text, separator, describe(want), "EOverflow \"" + escaped(e.message()) + "\"");
  } catch (const std::exception& e) {
    disagree(text, separator, describe(want), std::string("other exception: ") + e.what());
  } catch (...) {
    disagree(text, separator, describe(want), "exception of unknown type");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text, ",");
  check(text, ".");
  // A separator of more than one byte (U+066B ARABIC DECIMAL SEPARATOR), as
  // some regional settings have.
  check(text, "\xd9\xab");
  return 0;
}
