#include "tform1.h"

#include "formsetup.h"
#include "methods/runs.h"
#include "widgetpage.h"

namespace {

// Where the window's outer frame starts on the screen; its outer size is the
// form's size in tform1.ui.
constexpr QPoint kFrameTopLeft(192, 107);

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  wurzel::usePixelFonts(*this);
  wurzel::sizeLabelsToText(*this);
  wurzel::placeWithFrame(*this, kFrameTopLeft);
}

void TForm1::Button1Click() {
  wurzel::WidgetPage page({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4}, {ui.Memo1, ui.Memo2});
  wurzel::dispatchRun(page, wurzel::runIntervalHalving);
}

void TForm1::Button2Click() {
  wurzel::WidgetPage page({ui.Edit5, ui.Edit6, ui.Edit7, ui.Edit8}, {ui.Memo3, ui.Memo4});
  wurzel::dispatchRun(page, wurzel::runHeron);
}
