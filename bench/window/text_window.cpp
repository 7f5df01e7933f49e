// The bare window with one line of text on it. Not a yardstick of its own: it
// shows what showing any text at all costs (fontconfig, FreeType, HarfBuzz),
// which the empty bare_window never pays and every real window does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(696, 480);
  QLabel label(QStringLiteral("Berechnung beginnen"), &window);
  label.move(8, 8);
  window.show();
  return QApplication::exec();
}
