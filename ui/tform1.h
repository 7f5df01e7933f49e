// The main window: a page control with one page per method. Everything on it
// comes from tform1.ui; the class adds the two button handlers.
#pragma once

#include <QWidget>

#include "ui_tform1.h"

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The controls, named as in the designer file (ui.Edit1, ui.Memo3, ...).
  Ui::TForm1 ui;

 public slots:
  // Bound to the buttons' clicked() signals in tform1.ui.
  void Button1Click();  // interval halving, first page
  void Button2Click();  // Heron's method, second page
};
