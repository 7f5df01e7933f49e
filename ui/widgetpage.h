// A run's view of one page of the main window: the page's four entry fields,
// its two result lists and the message dialog.
//
// A run can append well over a thousand lines per list, and a QPlainTextEdit
// lays itself out again on every append. So lines are collected per list and
// handed to the widget in one go: before a message dialog is shown, when the
// run has ended and when an error has ended it (see dispatchRun).
#pragma once

#include <array>
#include <string>

#include <QString>

#include "methods/page.h"

class QLineEdit;
class QPlainTextEdit;

namespace wurzel {

class WidgetPage final : public Page {
 public:
  // fields in the order radicand, first value, second value, precision;
  // lists in the order left, right.
  WidgetPage(const std::array<QLineEdit*, 4>& fields, const std::array<QPlainTextEdit*, 2>& lists);

  std::string fieldText(Field field) override;
  std::string decimalSeparator() override;
  void clearList(List list) override;
  void appendLine(List list, const std::string& line) override;
  void showMessage(const std::string& text) override;

  // Puts the lines collected since the last flush into their lists.
  void flush();

 private:
  struct PendingLines {
    QPlainTextEdit* box = nullptr;
    QString text;          // the collected lines, joined with '\n'
    qsizetype count = 0;   // how many lines text holds (a line may be empty)
  };

  PendingLines& pending(List list);

  std::array<QLineEdit*, 4> fields_;
  std::array<PendingLines, 2> lists_;
};

// The body of a button's click handler: carries out run on page and shows an
// error that ends it in the error box. Nothing is thrown out of here, so no
// exception ever reaches Qt's event loop. Lines appended before an error stay.
void dispatchRun(WidgetPage& page, void (*run)(Page&)) noexcept;

}  // namespace wurzel
