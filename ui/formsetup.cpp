#include "formsetup.h"

#include <cmath>

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QSize>
#include <QWidget>

namespace wurzel {
namespace {

constexpr double kDesignDpi = 96.0;

void setPixelSize(QWidget& widget) {
  if (!widget.testAttribute(Qt::WA_SetFont)) return;
  QFont font = widget.font();
  if (!(font.resolveMask() & QFont::SizeResolved) || font.pointSizeF() <= 0) return;
  font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * kDesignDpi / 72.0)));
  widget.setFont(font);
}

// Waits for the window manager's frame, then fits the outer size once.
class FrameFitter final : public QObject {
 public:
  FrameFitter(QWidget& window, QPoint frameTopLeft)
      : QObject(&window), window_(window), frameTopLeft_(frameTopLeft), outer_(window.size()) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                                event->type() == QEvent::Show)) {
      const QSize margins = window_.frameGeometry().size() - window_.geometry().size();
      if (margins.width() > 0 || margins.height() > 0) {
        window_.removeEventFilter(this);
        window_.resize(outer_ - margins);
        window_.move(frameTopLeft_);
        deleteLater();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  QPoint frameTopLeft_;
  QSize outer_;
};

}  // namespace

void usePixelFonts(QWidget& form) {
  // Parents before children: a child's own font is resolved against its
  // parent's, so the parent has to be in pixels first.
  setPixelSize(form);
  for (QWidget* child : form.findChildren<QWidget*>()) setPixelSize(*child);
}

void sizeLabelsToText(QWidget& form) {
  for (QLabel* label : form.findChildren<QLabel*>()) {
    if (label->wordWrap()) {
      label->resize(label->width(), label->heightForWidth(label->width()));
    } else {
      label->adjustSize();
    }
  }
}

void placeWithFrame(QWidget& window, QPoint frameTopLeft) {
  // For a top-level widget, move() places the frame, resize() the client area.
  window.move(frameTopLeft);
  new FrameFitter(window, frameTopLeft);
}

}  // namespace wurzel
