#include "methods/field_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

#include "methods/errors.h"

namespace wurzel {
namespace {

std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

struct Accepted {
  std::string text;
  const char* separator;
  double value;
};

class AcceptedText : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedText, GivesTheStoredDoubleBitForBit) {
  const Accepted& c = GetParam();
  EXPECT_EQ(bits(fieldValue(c.text, c.separator)), bits(c.value)) << '"' << c.text << '"';
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinDenormal = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Grammar, AcceptedText,
    testing::Values(
        Accepted{"2", ",", 2.0}, Accepted{"0,001", ",", 0.001}, Accepted{"0.001", ".", 0.001},
        Accepted{"  1,5  ", ",", 1.5}, Accepted{"+1,5", ",", 1.5}, Accepted{"-1,5", ",", -1.5},
        Accepted{"   -0,25", ",", -0.25}, Accepted{",5", ",", 0.5}, Accepted{"5,", ",", 5.0},
        // A lone separator reads as zero, with or without a sign.
        Accepted{",", ",", 0.0}, Accepted{"-,", ",", -0.0}, Accepted{" +, ", ",", 0.0},
        Accepted{".", ".", 0.0}, Accepted{",e7", ",", 0.0},
        // An exponent marker without digits reads as exponent zero.
        Accepted{"5e", ",", 5.0}, Accepted{"5E+", ",", 5.0}, Accepted{"5e- ", ",", 5.0},
        Accepted{"5E-2", ",", 0.05}, Accepted{"2,5e3", ",", 2500.0}, Accepted{"1e+2", ".", 100.0},
        Accepted{"1e" + std::string(30, '0') + "2", ",", 100.0},
        Accepted{"-0", ",", -0.0}, Accepted{"000123", ",", 123.0},
        // Long digit strings.
        Accepted{"1" + std::string(5000, '0') + "e-5000", ",", 1.0},
        Accepted{"0," + std::string(5000, '0') + "1e5001", ",", 1.0},
        Accepted{"0," + std::string(5000, '3'), ",", 1.0 / 3},
        // Both ends of the double range.
        Accepted{"1,7976931348623157e308", ",", kMax},
        Accepted{"-1,7976931348623157e308", ",", -kMax},
        Accepted{"1.7976931348623158e308", ".", kMax},
        Accepted{"4,9406564584124654e-324", ",", kMinDenormal},
        Accepted{"3e-324", ",", kMinDenormal}, Accepted{"2e-324", ",", 0.0},
        // Tiny values underflow quietly, in the double and in the extended range.
        Accepted{"1e-400", ",", 0.0}, Accepted{"1e-4950", ",", 0.0},
        Accepted{"1e-5000", ",", 0.0}, Accepted{"-1e-99999999999999999999", ",", -0.0},
        Accepted{"0e99999999999999999999", ",", 0.0},
        // Rounded to extended precision first, then to double: the text lies
        // just above the midpoint between 1 and the next double, but within
        // half an extended ulp of it, so the second rounding ties to even.
        Accepted{"1.00000000000000011102230246251565404236316680908203125000001", ".", 1.0},
        Accepted{"1.0000000000000001111", ".", 1.0000000000000002}));

struct Rejected {
  std::string text;
  const char* separator;
};

class RejectedText : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedText, ThrowsTheConversionErrorQuotingTheText) {
  const Rejected& c = GetParam();
  try {
    fieldValue(c.text, c.separator);
    ADD_FAILURE() << "accepted \"" << c.text << '"';
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.message(), "'" + c.text + "' ist kein gültiger Gleitkommawert");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, RejectedText,
    testing::Values(
        Rejected{"", ","}, Rejected{" ", ","}, Rejected{"abc", ","}, Rejected{"+", ","},
        Rejected{"-", ","}, Rejected{"e5", ","}, Rejected{",,", ","}, Rejected{"1,2,3", ","},
        Rejected{"++1", ","}, Rejected{"1e5e", ","}, Rejected{"1e+-5", ","}, Rejected{"1 e5", ","},
        Rejected{"1 2", ","}, Rejected{"- 1", ","}, Rejected{"\t1", ","}, Rejected{"1\t", ","},
        Rejected{"\xC2\xA0" "1", ","}, Rejected{"1\n", ","},
        // The other separator, and thousands separators.
        Rejected{"1.5", ","}, Rejected{"1,5", "."}, Rejected{"1.000,5", ","},
        Rejected{"1,000.5", "."}, Rejected{"1 000", ","},
        Rejected{"0x10", ","}, Rejected{"inf", ","}, Rejected{"nan", ","}, Rejected{"1d5", ","},
        // Format directives are text like any other.
        Rejected{"%s%n%d", ","},
        // Beyond the extended range.
        Rejected{"1,19e4932", ","}, Rejected{"-1e5000", ","}, Rejected{"1e99999999999999999999", ","},
        Rejected{"1" + std::string(5000, '0') + "e0", ","}));

TEST(FieldValue, BeyondTheDoubleRangeButWithinExtendedOverflows) {
  for (const char* text : {"1,7976931348623159e308", "1e309", "-1e309", "1,18e4932", "-1e4000"}) {
    EXPECT_THROW(fieldValue(text, ","), EOverflow) << text;
  }
}

TEST(FieldValue, DoesNotDependOnTheProcessLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing: scripts/install-deps generates it";
  EXPECT_EQ(bits(fieldValue("1,25", ",")), bits(1.25));
  EXPECT_EQ(bits(fieldValue("1.25", ".")), bits(1.25));
  EXPECT_EQ(bits(fieldValue("-2,5e-3", ",")), bits(-0.0025));
  EXPECT_THROW(fieldValue("1,25", "."), EConvertError);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(FieldValue, TakesASeparatorOfSeveralBytes) {
  // U+066B ARABIC DECIMAL SEPARATOR
  EXPECT_EQ(bits(fieldValue("1\xD9\xAB" "5", "\xD9\xAB")), bits(1.5));
  EXPECT_THROW(fieldValue("1\xD9" "5", "\xD9\xAB"), EConvertError);
}

}  // namespace
}  // namespace wurzel
