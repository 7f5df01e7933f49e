#include <QApplication>

#include "startup.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  wurzel::prepareApplication(app);
  TForm1 Form1;  // the first and only window: closing it ends the program
  Form1.show();
  return QApplication::exec();
}
