#include "methods/row_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace wurzel {
namespace {

struct Case {
  double value;
  const char* text;
};

class RowTextComma : public testing::TestWithParam<Case> {};

TEST_P(RowTextComma, IsWrittenLetterForLetter) {
  EXPECT_EQ(rowText(GetParam().value, ","), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RowTextComma,
    testing::Values(
        Case{1.0 / 3, "0,33333333"}, Case{1234567.123456789, "1234567,12346000"},
        Case{0.000000005, "0,00000001"}, Case{-0.000000004, "0,00000000"},
        Case{999999999999.0, "999999999999,00000000"}, Case{1e12, "1E12"},
        Case{12345678901234567.0, "1,23456789012E16"},
        // Exact halves round away from zero, below and above 10^4, in the
        // decimals, in the integer digits and in the scientific form.
        Case{1.416015625, "1,41601563"}, Case{-1.416015625, "-1,41601563"},
        Case{0.001953125, "0,00195313"}, Case{12345.00390625, "12345,00390630"},
        Case{123456789012.5, "123456789013,00000000"}, Case{999999999999.5, "1E12"},
        Case{1234567890125000.0, "1,23456789013E15"}, Case{-1234567890125000.0, "-1,23456789013E15"},
        // Zero in every form, and values that round to it.
        Case{0.0, "0,00000000"}, Case{-0.0, "0,00000000"}, Case{1e-300, "0,00000000"},
        Case{-std::numeric_limits<double>::denorm_min(), "0,00000000"},
        Case{-0.000000005, "-0,00000001"},
        // Integer digits, padding, and 12 significant digits above 10^4.
        Case{2.0, "2,00000000"}, Case{-1.5, "-1,50000000"}, Case{0.125, "0,12500000"},
        Case{9999.99999999, "9999,99999999"}, Case{9999.999999996, "10000,00000000"},
        Case{12345.6789012345, "12345,67890120"}, Case{98765432.123456789, "98765432,12350000"},
        // The scientific form: trailing zeros dropped, no sign or zeros in the exponent.
        Case{1e22, "1E22"}, Case{1e23, "1E23"}, Case{2.5e15, "2,5E15"}, Case{-3e200, "-3E200"},
        Case{std::numeric_limits<double>::max(), "1,79769313486E308"},
        Case{-std::numeric_limits<double>::max(), "-1,79769313486E308"}));

TEST(RowText, WritesTheSeparatorGiven) {
  EXPECT_EQ(rowText(1.41601562, "."), "1.41601562");
  EXPECT_EQ(rowText(0.0, "."), "0.00000000");
  EXPECT_EQ(rowText(2.5e15, "."), "2.5E15");
  EXPECT_EQ(rowText(1.5, "\xD9\xAB"), "1\xD9\xAB" "50000000");
}

TEST(RowText, DoesNotDependOnTheProcessLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing: scripts/install-deps generates it";
  EXPECT_EQ(rowText(1234567.123456789, "."), "1234567.12346000");
  EXPECT_EQ(rowText(12345678901234567.0, "."), "1.23456789012E16");
  EXPECT_EQ(rowText(1.0 / 3, ","), "0,33333333");
  std::setlocale(LC_ALL, saved.c_str());
}

// Thousands of doubles of every magnitude, exact halves among them, against
// texts computed with exact decimal arithmetic (make_row_text_reference.py).
TEST(RowText, MatchesTheExactDecimalReference) {
  std::ifstream in(WURZEL_ROW_TEXT_REFERENCE);
  ASSERT_TRUE(in) << WURZEL_ROW_TEXT_REFERENCE;
  std::string hex;
  std::string expected;
  int compared = 0;
  while (in >> hex >> expected) {
    const double value = std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
    EXPECT_EQ(rowText(value, ","), expected) << hex;
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace wurzel
