#include "startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#ifndef WURZEL_VERSION
#error "WURZEL_VERSION must be defined by the build"
#endif

namespace wurzel {
namespace {

// The form asks for "MS Sans Serif", which Linux systems don't have; Liberation
// Sans has nearly the same metrics, so the captions keep fitting their places.
void substituteFonts() { QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")); }

// Qt's own texts (the context menu of the fields and lists, for instance) in
// the user's language. The program's own texts are German whatever the locale.
void installQtTranslations(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

// The icon of the application and, through it, of the window. The resource has
// no file suffix, and Qt would open its MIME database and every image plugin to
// find out what it is; it is a PNG.
QIcon mainIcon() {
  QImageReader reader(QStringLiteral(":/MAINICON"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace

void prepareApplication(QApplication& app) {
  substituteFonts();
  installQtTranslations(app);
  QApplication::setApplicationVersion(QStringLiteral(WURZEL_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("wurzel"));
  QApplication::setWindowIcon(mainIcon());
}

}  // namespace wurzel
