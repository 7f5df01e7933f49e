// A Google Benchmark reporter that shows the usual table and keeps, for every
// benchmark, its fastest time per iteration (over --benchmark_repetitions)
// and its "rows" counter, so that a binary can print a summary afterwards.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace wurzel::bench {

class FastestReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  FastestReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
      const double t = r.real_accumulated_time / static_cast<double>(r.iterations);
      const std::string name = r.run_name.function_name;
      auto [it, fresh] = seconds_.emplace(name, t);
      if (!fresh) it->second = std::min(it->second, t);
      if (auto c = r.counters.find("rows"); c != r.counters.end()) rows_[name] = c->second;
    }
  }

  // Fastest seconds per iteration of the benchmark, or nullptr if it did not run.
  const double* seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? nullptr : &it->second;
  }

  // The benchmark's "rows" counter, 0 if it has none.
  double rows(const std::string& name) const {
    auto it = rows_.find(name);
    return it == rows_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, double> rows_;
};

}  // namespace wurzel::bench
