#include "dialogs.h"

#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "apptitle.h"

namespace wurzel {
namespace {

// A box centred on the screen. Left alone, Qt centres a box over the active
// window and does so before the box knows its final size.
class ScreenCentredBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // gives the box its final size
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // Before a window manager has framed the box, this is the client area;
    // the box then sits off centre by half the title bar, which is close enough.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
};

BoxRunner& boxRunner() {
  static BoxRunner runner;
  return runner;
}

void runBox(QMessageBox::Icon icon, const QString& text) {
  ScreenCentredBox box(icon, applicationTitle(QCoreApplication::applicationFilePath()), text,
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
