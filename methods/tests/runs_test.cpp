/*
 * Drives the two square-root runs against a FakePage and compares the rows, messages and call log
 * they leave behind. Tables of cases call the run through a function pointer, so both methods pass
 * through the same checks; single tests cover call order, exceptions and extreme ranges. Each test
 * builds its own page, so no state passes from one case to the next. The last test checks
 * errorBoxText() by itself, without a run.
 */
#include "methods/runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_page.h"
#include "methods/errors.h"

namespace wurzel {
namespace {

using testing::FakePage;
using Lines = std::vector<std::string>;
using Run = void (*)(Page&);

// The two old lines differ, so lists that were swapped or left uncleared show up in a comparison.
const Lines kOldLeft{"alt links"};
const Lines kOldRight{"alt rechts"};

// Plants the old rows without going through appendLine(), so the log is still empty when the run
// starts and can be compared whole.
FakePage pageWithOldRows(std::string a, std::string x, std::string y, std::string e) {
  FakePage page(std::move(a), std::move(x), std::move(y), std::move(e));
  page.lists = {kOldLeft, kOldRight};
  return page;
}

struct RowsCase {
  // Becomes part of the test's name through the lambda at the end of the table, so it must be
  // unique and hold only letters, digits and underscores.
  const char* name;
  Run run;
  const char* a;
  const char* x;
  const char* y;
  const char* e;
  // One line per step: left holds x and right holds y as they stand after the step; the start
  // values themselves are not listed.
  Lines left;
  Lines right;
};

// The leading colons are needed: inside wurzel, plain testing names the namespace of FakePage, not
// GoogleTest's.
class RowTable : public ::testing::TestWithParam<RowsCase> {};

// Because the page starts with old rows, a case that expects empty lists also proves that the run
// cleared them.
TEST_P(RowTable, ReplacesTheListsByTheRunsRows) {
  const RowsCase& c = GetParam();
  FakePage page = pageWithOldRows(c.a, c.x, c.y, c.e);
  c.run(page);
  EXPECT_EQ(page.left(), c.left);
  EXPECT_EQ(page.right(), c.right);
  EXPECT_TRUE(page.messages.empty());
}

// BisectionSqrt2 takes ten steps because the gap after n steps is 1/2^n: 1/512 is still above
// 0,001, 1/1024 is not. A gap equal to the precision ends the run, as in
// BisectionAlreadyCloseEnough (1,5 - 1 = 0,5). If the root lies outside the interval, or the ends
// are reversed, each midpoint's square is at least a, so only y moves and closes in on x.
// HeronSqrt2 starts with y = (1 + 2) / 2 = 1,5 and x = 2 / 1,5 = 1,33333333.
INSTANTIATE_TEST_SUITE_P(
    Runs, RowTable,
    ::testing::Values(
        RowsCase{"BisectionSqrt2", runIntervalHalving, "2", "1", "2", "0,001",
                 {"1,00000000", "1,25000000", "1,37500000", "1,37500000", "1,40625000", "1,40625000",
                  "1,41406250", "1,41406250", "1,41406250", "1,41406250"},
                 {"1,50000000", "1,50000000", "1,50000000", "1,43750000", "1,43750000", "1,42187500",
                  "1,42187500", "1,41796875", "1,41601563", "1,41503906"}},
        RowsCase{"BisectionEndsTogether", runIntervalHalving, "2", "1", "1", "0", {}, {}},
        RowsCase{"BisectionAlreadyCloseEnough", runIntervalHalving, "2", "1", "1,5", "0,5", {}, {}},
        // m * m == a moves the right end.
        RowsCase{"BisectionExactSquare", runIntervalHalving, "4", "1", "3", "0,5",
                 {"1,00000000", "1,50000000"}, {"2,00000000", "2,00000000"}},
        RowsCase{"BisectionRootOutside", runIntervalHalving, "2", "2", "3", "0,1",
                 {"2,00000000", "2,00000000", "2,00000000", "2,00000000"},
                 {"2,50000000", "2,25000000", "2,12500000", "2,06250000"}},
        RowsCase{"BisectionReversedEnds", runIntervalHalving, "2", "2", "1", "0,3",
                 {"2,00000000", "2,00000000"}, {"1,50000000", "1,75000000"}},
        RowsCase{"HeronSqrt2", runHeron, "2", "1", "2", "0,001",
                 {"1,33333333", "1,41176471", "1,41421144"}, {"1,50000000", "1,41666667", "1,41421569"}},
        RowsCase{"HeronSqrt9", runHeron, "9", "1", "9", "0,0000001",
                 {"1,80000000", "2,64705882", "2,97665370", "2,99990845", "3,00000000"},
                 {"5,00000000", "3,40000000", "3,02352941", "3,00009155", "3,00000000"}},
        RowsCase{"HeronStartValuesNotAProduct", runHeron, "2", "1", "3", "0,001",
                 {"1,00000000", "1,33333333", "1,41176471", "1,41421144"},
                 {"2,00000000", "1,50000000", "1,41666667", "1,41421569"}},
        RowsCase{"HeronEqualStartValues", runHeron, "2", "1", "1", "0,001", {}, {}},
        RowsCase{"HeronNegativeRoot", runHeron, "4", "-1", "-4", "0,001",
                 {"-1,60000000", "-1,95121951", "-1,99939043", "-1,99999991"},
                 {"-2,50000000", "-2,05000000", "-2,00060976", "-2,00000009"}},
        // With e = 0 this run ends because x and y become equal, not by the cycle rule.
        RowsCase{"HeronReachesEquality", runHeron, "5", "1", "5", "0",
                 {"1,66666667", "2,14285714", "2,23404255", "2,23606706", "2,23606798", "2,23606798"},
                 {"3,00000000", "2,33333333", "2,23809524", "2,23606890", "2,23606798", "2,23606798"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The precision must be typed with the point too, since one separator serves for reading and
// writing. The gaps 1 and 0.5 exceed 0.3 and 0.25 does not, hence two rows.
TEST(Runs, WriteTheSeparatorInForce) {
  FakePage page("2", "1", "2", "0.3");
  page.separator = ".";
  runIntervalHalving(page);
  EXPECT_EQ(page.left(), (Lines{"1.00000000", "1.25000000"}));
  EXPECT_EQ(page.right(), (Lines{"1.50000000", "1.50000000"}));
}

// The order of reading, emptying and testing.
TEST(Runs, BisectionTestsTheRadicandBeforeEmptyingTheLists) {
  // A precision of 0,6 allows exactly one step: the gap is 1 at the start and 0,5 after the
  // midpoint 1,5 replaces y.
  FakePage page("2", "1", "2", "0,6");
  runIntervalHalving(page);
  EXPECT_EQ(page.log, (Lines{"read a", "read x", "read y", "read e", "clear left", "clear right",
                             "append left", "append right"}));
}

TEST(Runs, HeronEmptiesTheListsBeforeTestingTheRadicand) {
  FakePage page("0", "1", "2", "0,6");
  runHeron(page);
  EXPECT_EQ(page.log, (Lines{"read a", "read x", "read y", "read e", "clear left", "clear right",
                             "message"}));
}

struct RadicandCase {
  Run run;
  const char* a;
  const char* message;
  // True for the run that tests the radicand before clearing; the other has emptied its lists by
  // the time the message appears.
  bool listsKept;
};

class RadicandNotPositive : public ::testing::TestWithParam<RadicandCase> {};

TEST_P(RadicandNotPositive, ShowsTheMessage) {
  const RadicandCase& c = GetParam();
  FakePage page = pageWithOldRows(c.a, "1", "2", "0,001");
  c.run(page);
  // Comparing the whole vector also rules out a second message.
  EXPECT_EQ(page.messages, Lines{c.message});
  EXPECT_EQ(page.left(), c.listsKept ? kOldLeft : Lines{});
  EXPECT_EQ(page.right(), c.listsKept ? kOldRight : Lines{});
}

// "-0" is read as negative zero, which is not greater than zero and so is refused just like "0".
INSTANTIATE_TEST_SUITE_P(
    Runs, RadicandNotPositive,
    ::testing::Values(RadicandCase{runIntervalHalving, "0", kBisectionRadicandMessage, true},
                      RadicandCase{runIntervalHalving, "-0", kBisectionRadicandMessage, true},
                      RadicandCase{runIntervalHalving, "-2", kBisectionRadicandMessage, true},
                      RadicandCase{runHeron, "0", kHeronRadicandMessage, false},
                      RadicandCase{runHeron, "-0", kHeronRadicandMessage, false},
                      RadicandCase{runHeron, "-2", kHeronRadicandMessage, false}));

struct FieldErrorCase {
  Run run;
  std::array<const char*, 4> fields;
  const char* message;
  // The complete expected log, so a clear, an append or a message after the failing read would
  // break the comparison.
  Lines reads;
};

class FieldError : public ::testing::TestWithParam<FieldErrorCase> {};

// Conversion errors and overflow are both caught as Error; the message text tells them apart.
// "1e999" still fits extended precision, so it fails as an overflow when stored, not as a
// conversion error.
TEST_P(FieldError, EndsTheRunAtThatFieldWithTheListsKept) {
  const FieldErrorCase& c = GetParam();
  FakePage page = pageWithOldRows(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
  try {
    c.run(page);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), c.message);
  }
  EXPECT_EQ(page.log, c.reads);
  EXPECT_EQ(page.left(), kOldLeft);
  EXPECT_EQ(page.right(), kOldRight);
  EXPECT_TRUE(page.messages.empty());
}

// fieldText() logs before the text is converted, so the field that fails is the last one in the
// list.
const Lines kReadA{"read a"};
const Lines kReadAX{"read a", "read x"};
const Lines kReadAll{"read a", "read x", "read y", "read e"};

INSTANTIATE_TEST_SUITE_P(
    Runs, FieldError,
    ::testing::Values(
        FieldErrorCase{runIntervalHalving, {"", "", "", ""}, "'' ist kein gültiger Gleitkommawert", kReadA},
        FieldErrorCase{runHeron, {"", "", "", ""}, "'' ist kein gültiger Gleitkommawert", kReadA},
        FieldErrorCase{runIntervalHalving, {"2", "eins", "", ""}, "'eins' ist kein gültiger Gleitkommawert",
                       kReadAX},
        FieldErrorCase{runHeron, {"2", "1e999", "", ""}, "Gleitkommaüberlauf", kReadAX},
        // All four fields are read before the radicand is tested.
        FieldErrorCase{runIntervalHalving, {"-1", "1", "2", "0.001"},
                       "'0.001' ist kein gültiger Gleitkommawert", kReadAll},
        FieldErrorCase{runHeron, {"0", "1", "2", "x"}, "'x' ist kein gültiger Gleitkommawert", kReadAll}));

// The gap of 2 exceeds 0,5, so a step begins: y becomes (1 + -1) / 2 = 0 and a / y throws. The
// lists were cleared before the loop, so they end up empty.
TEST(Runs, HeronMeanOfZeroDividesByZero) {
  FakePage page = pageWithOldRows("4", "1", "-1", "0,5");
  EXPECT_THROW(runHeron(page), EZeroDivide);
  EXPECT_EQ(page.left(), Lines{});
  EXPECT_EQ(page.right(), Lines{});
}

TEST(Runs, HeronQuotientBeyondTheDoubleRangeOverflows) {
  // The first mean is about 5e-304, and 1e300 divided by it exceeds the double range.
  FakePage page = pageWithOldRows("1e300", "1e-300", "-9,99e-301", "0");
  // The quotient, about 2e603, fits extended precision; the error arises when store() rounds it to
  // double, before the row is appended.
  EXPECT_THROW(runHeron(page), EOverflow);
  EXPECT_EQ(page.left(), Lines{});
  EXPECT_EQ(page.right(), Lines{});
}

// Runs whose precision cannot be reached end when a pair comes round again.
struct UnreachableCase {
  const char* name;
  Run run;
  const char* a;
  const char* x;
  const char* y;
  const char* e;
  int rows;  // -1: any number
  // Null for cases without rows, where there is no last line to compare.
  const char* lastLeft;
  const char* lastRight;
};

class Unreachable : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(Unreachable, EndsWithTheMessageAfterTheLastNewPair) {
  const UnreachableCase& c = GetParam();
  FakePage page(c.a, c.x, c.y, c.e);
  c.run(page);
  ASSERT_EQ(page.messages, Lines{kUnreachableMessage});
  EXPECT_EQ(page.log.back(), "message");
  // Equal sizes, together with the check below that left is not empty, make right().back() valid
  // as well.
  ASSERT_EQ(page.left().size(), page.right().size());
  if (c.rows >= 0) {
    EXPECT_EQ(page.left().size(), static_cast<std::size_t>(c.rows));
  }
  if (c.lastLeft != nullptr) {
    ASSERT_FALSE(page.left().empty());
    EXPECT_EQ(page.left().back(), c.lastLeft);
    EXPECT_EQ(page.right().back(), c.lastRight);
  }
}

// In BisectionPrecisionZero the midpoint of two neighbouring doubles rounds to one of them, so
// step 53 repeats the pair and adds no row. BisectionWholeDoubleRange starts with a gap of twice
// the largest double, which only extended precision can hold.
INSTANTIATE_TEST_SUITE_P(
    Runs, Unreachable,
    ::testing::Values(
        // [1, 2] halves 52 times until its ends are neighbouring doubles.
        UnreachableCase{"BisectionPrecisionZero", runIntervalHalving, "2", "1", "2", "0", 52, "1,41421356",
                        "1,41421356"},
        UnreachableCase{"BisectionPrecisionNegative", runIntervalHalving, "2", "1", "1", "-1", 0, nullptr,
                        nullptr},
        UnreachableCase{"BisectionWholeDoubleRange", runIntervalHalving, "1e-300", "-1,7976931348623157e308",
                        "1,7976931348623157e308", "0", -1, "0,00000000", "0,00000000"},
        UnreachableCase{"HeronPrecisionZero", runHeron, "2", "1", "2", "0", -1, "1,41421356", "1,41421356"},
        UnreachableCase{"HeronPrecisionNegative", runHeron, "4", "2", "2", "-1", 0, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Runs, HeronOverTheWholeDoubleRangeEndsWithEqualValues) {
  // y halves from the largest double down to the root of 1e-300, then x and y meet.
  FakePage page("1e-300", "1e-300", "1,7976931348623157e308", "0");
  runHeron(page);
  EXPECT_TRUE(page.messages.empty());
  // Halving from about 2^1024 down to about 2^-498, the root of 1e-300, takes some 1500 steps. In
  // the early ones a / y underflows quietly to 0, yet the pairs stay new because y keeps changing.
  ASSERT_GT(page.left().size(), 1000u);
  EXPECT_EQ(page.left().back(), "0,00000000");
  EXPECT_EQ(page.right().back(), "0,00000000");
  // The last entry is a row, so the loop condition ended the run and not a repeated pair.
  EXPECT_EQ(page.log.back(), "append right");
}

// A gap of 0 is greater than -1, so the loop is entered. The first step gives back the start pair,
// which PairsSeen already holds from its constructor, and the run returns before appendRow().
TEST(Runs, NegativePrecisionWithEqualValuesGivesNoRow) {
  FakePage bisection("2", "1", "1", "-1");
  runIntervalHalving(bisection);
  EXPECT_TRUE(bisection.left().empty());
  FakePage heron("4", "2", "2", "-1");
  runHeron(heron);
  EXPECT_TRUE(heron.left().empty());
}

// "!" (33) sorts before "." (46), so a text ending in either stays as it is, while "t" (116) and
// "f" (102) gain a full stop. An empty text has no last character and stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  EXPECT_EQ(errorBoxText("'abc' ist kein gültiger Gleitkommawert"), "'abc' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(errorBoxText("Gleitkommaüberlauf"), "Gleitkommaüberlauf.");
  EXPECT_EQ(errorBoxText("Fertig."), "Fertig.");
  EXPECT_EQ(errorBoxText("Fertig!"), "Fertig!");
  EXPECT_EQ(errorBoxText(""), "");
}

}  // namespace
}  // namespace wurzel
