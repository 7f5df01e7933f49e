#include "widgetpage.h"

#include <exception>

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "dialogs.h"
#include "methods/errors.h"

namespace wurzel {

WidgetPage::WidgetPage(const std::array<QLineEdit*, 4>& fields,
                       const std::array<QPlainTextEdit*, 2>& lists)
    : fields_(fields) {
  lists_[0].box = lists[0];
  lists_[1].box = lists[1];
}

std::string WidgetPage::fieldText(Field field) {
  return fields_[static_cast<std::size_t>(field)]->text().toStdString();
}

std::string WidgetPage::decimalSeparator() {
  // Asked afresh for every run, so a changed regional setting counts from the
  // next run on.
  return QLocale::system().decimalPoint().toStdString();
}

WidgetPage::PendingLines& WidgetPage::pending(List list) {
  return lists_[list == List::Left ? 0 : 1];
}

void WidgetPage::clearList(List list) {
  PendingLines& lines = pending(list);
  lines.text.clear();
  lines.count = 0;
  lines.box->clear();
}

void WidgetPage::appendLine(List list, const std::string& line) {
  PendingLines& lines = pending(list);
  if (lines.count > 0) lines.text += u'\n';
  lines.text += QString::fromStdString(line);
  ++lines.count;
}

void WidgetPage::showMessage(const std::string& text) {
  // The user reads the message next to the rows the run has written so far.
  flush();
  showMessageBox(QString::fromStdString(text));
}

void WidgetPage::flush() {
  for (PendingLines& lines : lists_) {
    if (lines.count == 0) continue;
    // After clearList the box is empty and setPlainText fills it at once;
    // otherwise the lines go below what the box already holds.
    if (lines.box->document()->isEmpty()) {
      lines.box->setPlainText(lines.text);
    } else {
      lines.box->appendPlainText(lines.text);
    }
    lines.text.clear();
    lines.count = 0;
  }
}

void dispatchRun(WidgetPage& page, void (*run)(Page&)) noexcept {
  try {
    std::string error;
    try {
      run(page);
    } catch (const Error& e) {
      error = errorBoxText(e.message());
    } catch (const std::exception& e) {
      error = errorBoxText(e.what());
    } catch (...) {
      error = errorBoxText("Unbekannter Fehler");
    }
    page.flush();
    if (!error.empty()) showErrorBox(QString::fromStdString(error));
  } catch (...) {
    // Only running out of memory gets here; there is nothing left to show it
    // with, and letting it through would tear down the event loop.
  }
}

}  // namespace wurzel
