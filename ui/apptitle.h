// The program's title as shown in the captions of its message boxes: derived
// from the executable's file name, the way the program has always named itself.
#pragma once

#include <QString>

namespace wurzel {

// The file name without its directory and without everything from the first
// "." on, with every character after the first in lower case:
//   "WURZEL.EXE" -> "Wurzel", "/usr/bin/wurzel" -> "wurzel".
QString applicationTitle(const QString& executablePath);

}  // namespace wurzel
