// What the designer file cannot say about the main window: sizes given in
// pixels, labels that size themselves to their text, and an outer window
// size that includes the frame.
#pragma once

#include <QPoint>

class QWidget;

namespace wurzel {

// The form is laid out in pixels at 96 dots per inch, and its fonts are meant
// the same way (8 pt = 11 px, 14 pt = 19 px). Turns every font the designer
// file sets in points into the corresponding pixel size, so the texts keep
// fitting their places whatever DPI the screen reports.
void usePixelFonts(QWidget& form);

// Gives every label below form the size of its text: a label without word
// wrap gets its size hint, a word-wrapped one keeps its width and takes the
// height its wrapped text needs.
void sizeLabelsToText(QWidget& form);

// Places the top-level window so that its outer frame has its top-left corner
// at frameTopLeft and the window's current size as its outer size.
//
// The frame is only known once a window manager has framed the shown window,
// which happens asynchronously. Until then the window is moved (frame
// position) and keeps its size as client size; when the frame shows up, the
// client area is shrunk once by the frame's margins. Without a window manager
// (no frame) nothing changes.
void placeWithFrame(QWidget& window, QPoint frameTopLeft);

}  // namespace wurzel
