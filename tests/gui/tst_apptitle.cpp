// The application title derived from the executable's file name.

#include <QTest>

#include "apptitle.h"

// Runs a table of paths through wurzel::applicationTitle and compares each result. The rows expect
// the directory to be dropped, the file name to be cut at its first dot, and the letters after the
// first to become lower case.
class AppTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void title_data();
  void title();
};

void AppTitleTest::title_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  const auto row = [](const char* path, const char* title) {
    QTest::newRow(path) << QString::fromUtf8(path) << QString::fromUtf8(title);
  };
  row("WURZEL.EXE", "Wurzel");
  row("wurzel", "wurzel");
  row("/usr/bin/wurzel", "wurzel");
  row("/opt/WURZEL/bin/Wurzel", "Wurzel");
  row("./WurZel.exe", "Wurzel");
  row("/home/x.y/wurzel", "wurzel");
  row("wurzel.tar.gz", "wurzel");
  row("wurzel-1.0.0.0", "wurzel-1");
  row("ÄRGER.BIN", "Ärger");
  row("kALMIREX", "kalmirex");
  row("W", "W");
  row(".wurzel", "");
  row("/usr/bin/", "");
  row("", "");
}

void AppTitleTest::title() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(wurzel::applicationTitle(path), title);
}

QTEST_APPLESS_MAIN(AppTitleTest)
#include "tst_apptitle.moc"
