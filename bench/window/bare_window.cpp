// The yardstick for wurzel's start-up: a Qt program that shows an empty
// top-level widget of the main window's size and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(696, 480);
  window.show();
  return QApplication::exec();
}
