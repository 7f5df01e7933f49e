// The program's two modal boxes: the plain message dialog a run shows for a
// rejected radicand, and the error box for an error that ends a run. Both are
// captioned with the application title and carry a single "OK" button.
#pragma once

#include <functional>

#include <QString>

class QMessageBox;

namespace wurzel {

// Shows text without an icon; returns when the user has closed the box.
void showMessageBox(const QString& text);

// Shows text with the stop icon; returns when the user has closed the box.
void showErrorBox(const QString& text);

// What is done with a fully prepared box. The default runs it modally
// (QMessageBox::exec). Tests install a runner that records the box instead,
// so that nothing ever waits for a user.
using BoxRunner = std::function<void(QMessageBox&)>;

// Installs runner (an empty one restores the default) and returns the one
// installed before.
BoxRunner setBoxRunner(BoxRunner runner);

}  // namespace wurzel
