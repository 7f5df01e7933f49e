// What the program sets up on its application object before the main window
// is created. The tests call it too, so they see the window as users do.
#pragma once

class QApplication;

namespace wurzel {

// Font substitution, Qt's own translations, version and icon.
void prepareApplication(QApplication& app);

}  // namespace wurzel
