// Click-to-lists-filled time of the worst interval-halving run in the real
// main window, offscreen.
//
// The worst run: radicand 1e-300, start values -1,7976931348623157e308 and
// 1,7976931348623157e308, precision 0. It can never reach its precision; it
// halves its interval some 1,600 times until a pair comes round again and then
// ends with the "not reachable" message, which the window's box runner takes
// down here instead of showing it.
//
//   BM_ClickToListsFilled   click on "Berechnung beginnen" with empty lists,
//                           until the click has returned and both lists hold
//                           every row (the case of the first click)
//   BM_ClickAgain           the same click while the lists still hold the
//                           previous run's rows, which have to go first
//   BM_ClickToListsPainted  the first case plus the paint of the window that
//                           shows the filled lists
//
// After the usual table the binary prints a summary with the three times in
// milliseconds; our aim is under 50 ms for the click to lists filled. It does
// not judge the figures. Usual Google Benchmark flags apply.
//
// The window runs with the offscreen platform and LANG=de_DE.UTF-8 (comma as
// decimal separator), whatever the calling environment says.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "dialogs.h"
#include "fastest_reporter.h"
#include "methods/runs.h"
#include "startup.h"
#include "tform1.h"

namespace {

TForm1* form = nullptr;

// What the runs of one benchmark ended with.
struct Outcome {
  int boxes = 0;
  QString lastBox;
};
Outcome outcome;

void fillFirstPage() {
  form->ui.PageControl1->setCurrentIndex(0);
  form->ui.Edit1->setText(QStringLiteral("1e-300"));
  form->ui.Edit2->setText(QStringLiteral("-1,7976931348623157e308"));
  form->ui.Edit3->setText(QStringLiteral("1,7976931348623157e308"));
  form->ui.Edit4->setText(QStringLiteral("0"));
}

void clearLists() {
  form->ui.Memo1->clear();
  form->ui.Memo2->clear();
  QCoreApplication::processEvents();
}

void click() { QTest::mouseClick(form->ui.Button1, Qt::LeftButton); }

// Checks that the last run was the worst case and records its row count.
void finish(benchmark::State& state) {
  const int left = form->ui.Memo1->document()->blockCount();
  const int right = form->ui.Memo2->document()->blockCount();
  if (outcome.boxes == 0 || outcome.lastBox != QString::fromUtf8(wurzel::kUnreachableMessage)) {
    state.SkipWithError("the run did not end with the 'not reachable' message");
    return;
  }
  if (left != right || left < 1000) {
    state.SkipWithError("the lists do not hold the worst run's rows");
    return;
  }
  state.counters["rows"] = left;
}

void BM_ClickToListsFilled(benchmark::State& state) {
  fillFirstPage();
  for (auto _ : state) {
    state.PauseTiming();
    clearLists();
    state.ResumeTiming();
    click();
  }
  finish(state);
}
BENCHMARK(BM_ClickToListsFilled)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClickAgain(benchmark::State& state) {
  fillFirstPage();
  clearLists();
  click();
  for (auto _ : state) click();
  finish(state);
}
BENCHMARK(BM_ClickAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClickToListsPainted(benchmark::State& state) {
  fillFirstPage();
  for (auto _ : state) {
    state.PauseTiming();
    clearLists();
    form->repaint();
    state.ResumeTiming();
    click();
    QCoreApplication::processEvents();
    form->repaint();
  }
  finish(state);
}
BENCHMARK(BM_ClickToListsPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

void line(const wurzel::bench::FastestReporter& r, const char* label, const std::string& name) {
  if (const double* t = r.seconds(name)) std::printf("  %s %8.2f ms\n", label, *t * 1e3);
}

void printSummary(const wurzel::bench::FastestReporter& r) {
  std::printf("\nSummary (worst interval-halving run, %.0f rows per list)\n",
              r.rows("BM_ClickToListsFilled"));
  line(r, "click to lists filled  ", "BM_ClickToListsFilled");
  line(r, "click with full lists  ", "BM_ClickAgain");
  line(r, "click to lists painted ", "BM_ClickToListsPainted");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  unsetenv("LC_ALL");
  unsetenv("LC_NUMERIC");

  QApplication app(argc, argv);
  wurzel::prepareApplication(app);
  if (QLocale::system().decimalPoint() != QStringLiteral(",")) {
    std::fprintf(stderr, "window_bench: the de_DE.UTF-8 locale is missing (scripts/install-deps)\n");
    return 1;
  }
  wurzel::setBoxRunner([](QMessageBox& box) {
    ++outcome.boxes;
    outcome.lastBox = box.text();
  });

  auto window = std::make_unique<TForm1>();
  form = window.get();
  form->show();
  if (!QTest::qWaitForWindowExposed(form)) {
    std::fprintf(stderr, "window_bench: the window was never exposed\n");
    return 1;
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  wurzel::bench::FastestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printSummary(reporter);
  std::fflush(stdout);
  benchmark::Shutdown();
  wurzel::setBoxRunner({});
  return 0;
}
