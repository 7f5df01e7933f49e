// Benchmarks of the numeric core, each beside a yardstick from the C library:
//
//   parsing a field   fieldValue(text, ",")   vs  strtold on the same text ("." form)
//   formatting a row  rowText(value, ",")     vs  snprintf("%.8f") on the same double
//   whole runs        the two worst cases of interval halving and Heron's method
//                     (precision 0, widest start values), into a plain page
//
// After the usual table the binary prints a summary: the two ratios and the
// run times in milliseconds. Our aims on a desktop machine are parsing and
// formatting within twice their yardstick and each worst-case run under 1 ms;
// the summary reports the figures and does not judge them.
//
// Usual Google Benchmark flags apply, e.g. --benchmark_repetitions=5 (the
// summary then takes the fastest repetition) or --benchmark_filter=Run.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "methods/field_value.h"
#include "methods/page.h"
#include "methods/row_text.h"
#include "methods/runs.h"
#include "fastest_reporter.h"

namespace {

// ---------------------------------------------------------------------------
// Parsing

struct FieldText {
  const char* typed;  // as in an entry field, separator ","
  const char* c;      // the same number for strtold
};

constexpr std::array<FieldText, 3> kFieldTexts = {{
    {"1,4142135623730951", "1.4142135623730951"},
    {"0,001", "0.001"},
    {"1,7976931348623157e308", "1.7976931348623157e308"},
}};

void BM_Parse_fieldValue(benchmark::State& state) {
  for (auto _ : state) {
    for (const FieldText& t : kFieldTexts) {
      double v = wurzel::fieldValue(t.typed, ",");
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}
BENCHMARK(BM_Parse_fieldValue);

void BM_Parse_strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const FieldText& t : kFieldTexts) {
      // fieldValue takes a string_view: hand strtold a pointer that the
      // compiler cannot see through either.
      const char* p = t.c;
      benchmark::DoNotOptimize(p);
      long double v = std::strtold(p, nullptr);
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}
BENCHMARK(BM_Parse_strtold);

// ---------------------------------------------------------------------------
// Formatting

// Values as they turn up in the result lists.
constexpr std::array<double, 5> kRowValues = {
    1.4142135623730951,   // sqrt(2)
    0.3333333333333333,   // 1/3
    0.001,                //
    1234567.123456789,    //
    2.0,                  //
};

void BM_Format_rowText(benchmark::State& state) {
  for (auto _ : state) {
    for (double v : kRowValues) {
      benchmark::DoNotOptimize(v);
      std::string s = wurzel::rowText(v, ",");
      benchmark::DoNotOptimize(s.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kRowValues.size()));
}
BENCHMARK(BM_Format_rowText);

void BM_Format_snprintf(benchmark::State& state) {
  char buf[400];  // %.8f of the largest double needs 318 characters
  for (auto _ : state) {
    for (double v : kRowValues) {
      benchmark::DoNotOptimize(v);
      int n = std::snprintf(buf, sizeof buf, "%.8f", v);
      benchmark::DoNotOptimize(n);
      benchmark::DoNotOptimize(buf);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kRowValues.size()));
}
BENCHMARK(BM_Format_snprintf);

// ---------------------------------------------------------------------------
// Whole runs

// A page that stores what a run gives it and nothing more.
struct BenchPage : wurzel::Page {
  std::array<std::string, 4> fields;
  std::array<std::vector<std::string>, 2> lists;
  std::vector<std::string> messages;

  BenchPage(std::string a, std::string x, std::string y, std::string e)
      : fields{std::move(a), std::move(x), std::move(y), std::move(e)} {}

  std::string fieldText(wurzel::Field f) override { return fields[static_cast<std::size_t>(f)]; }
  std::string decimalSeparator() override { return ","; }
  void clearList(wurzel::List l) override { lists[static_cast<std::size_t>(l)].clear(); }
  void appendLine(wurzel::List l, const std::string& line) override {
    lists[static_cast<std::size_t>(l)].push_back(line);
  }
  void showMessage(const std::string& text) override { messages.push_back(text); }

  void reset() {
    for (auto& l : lists) l.clear();
    messages.clear();
  }
};

template <void (*run)(wurzel::Page&)>
void runInto(benchmark::State& state, BenchPage& page) {
  for (auto _ : state) {
    page.reset();
    run(page);
    benchmark::DoNotOptimize(page.lists[0].data());
  }
  state.counters["rows"] = static_cast<double>(page.lists[0].size());
}

// Interval halving from the widest interval down to precision 0: the interval
// shrinks through the whole exponent range before it stops changing.
void BM_Run_intervalHalving(benchmark::State& state) {
  BenchPage page("1e-300", "-1,7976931348623157e308", "1,7976931348623157e308", "0");
  runInto<wurzel::runIntervalHalving>(state, page);
}
BENCHMARK(BM_Run_intervalHalving)->Unit(benchmark::kMicrosecond);

// Heron's method from the widest start: y halves itself down the exponent
// range towards the root of the tiny radicand.
void BM_Run_heron(benchmark::State& state) {
  BenchPage page("1e-300", "1e-300", "1,7976931348623157e308", "0");
  runInto<wurzel::runHeron>(state, page);
}
BENCHMARK(BM_Run_heron)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// Summary

void ratio(const wurzel::bench::FastestReporter& r, const char* label, const std::string& ours,
           const std::string& theirs) {
  const double* a = r.seconds(ours);
  const double* b = r.seconds(theirs);
  if (!a || !b) return;
  std::printf("  %s %6.2f  (%.1f ns vs %.1f ns per iteration)\n", label, *a / *b, *a * 1e9, *b * 1e9);
}

void runTime(const wurzel::bench::FastestReporter& r, const char* label, const std::string& name) {
  const double* t = r.seconds(name);
  if (!t) return;
  std::printf("  %s %8.3f ms  (%.0f rows)\n", label, *t * 1e3, r.rows(name));
}

void printSummary(const wurzel::bench::FastestReporter& r) {
  std::printf("\nSummary\n");
  ratio(r, "parse  fieldValue / strtold ", "BM_Parse_fieldValue", "BM_Parse_strtold");
  ratio(r, "format rowText / snprintf   ", "BM_Format_rowText", "BM_Format_snprintf");
  runTime(r, "interval halving worst case", "BM_Run_intervalHalving");
  runTime(r, "Heron worst case           ", "BM_Run_heron");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  wurzel::bench::FastestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printSummary(reporter);
  std::fflush(stdout);
  benchmark::Shutdown();
  return 0;
}
