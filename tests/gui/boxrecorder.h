// Records the message boxes the program would show instead of running them,
// so that no test ever waits on a modal dialog.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "dialogs.h"

struct RecordedBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  Qt::TextFormat textFormat = Qt::AutoText;
  QStringList buttons;      // the texts of the box's buttons
  QStringList listsShown;   // what the watched lists held while the box was up
};

class BoxRecorder {
 public:
  BoxRecorder() {
    previous_ = wurzel::setBoxRunner([this](QMessageBox& box) {
      RecordedBox r;
      r.icon = box.icon();
      r.title = box.windowTitle();
      r.text = box.text();
      r.textFormat = box.textFormat();
      for (QAbstractButton* b : box.buttons()) r.buttons << b->text();
      for (const QPlainTextEdit* list : watched_) r.listsShown << list->toPlainText();
      boxes_ << r;
    });
  }
  ~BoxRecorder() { wurzel::setBoxRunner(previous_); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  // The lists whose content is taken down with every box.
  void watch(QList<const QPlainTextEdit*> lists) { watched_ = std::move(lists); }

  const QList<RecordedBox>& boxes() const { return boxes_; }
  void clear() { boxes_.clear(); }

 private:
  wurzel::BoxRunner previous_;
  QList<const QPlainTextEdit*> watched_;
  QList<RecordedBox> boxes_;
};
