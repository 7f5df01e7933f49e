#include "dialogs.h"

#include <utility>

#include <QCoreApplication>
#include <QMessageBox>

#include "apptitle.h"

namespace wurzel {
namespace {

BoxRunner& boxRunner() {
  static BoxRunner runner;
  return runner;
}

void runBox(QMessageBox::Icon icon, const QString& text) {
  // No parent: the box is centred on the screen, not over the main window.
  QMessageBox box(icon, applicationTitle(QCoreApplication::applicationFilePath()), text,
                  QMessageBox::Ok);
  // Field texts end up in error messages; they are never markup.
  box.setTextFormat(Qt::PlainText);
  if (const BoxRunner& runner = boxRunner()) {
    runner(box);
  } else {
    box.exec();
  }
}

}  // namespace

void showMessageBox(const QString& text) { runBox(QMessageBox::NoIcon, text); }

void showErrorBox(const QString& text) { runBox(QMessageBox::Critical, text); }

BoxRunner setBoxRunner(BoxRunner runner) { return std::exchange(boxRunner(), std::move(runner)); }

}  // namespace wurzel
