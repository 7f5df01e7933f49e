// The main window driven as a user drives it: typing, clicking, tabbing.
// Runs under a German locale (see CMakeLists.txt), so numbers use a comma.

#include <stdexcept>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "boxrecorder.h"
#include "methods/errors.h"
#include "startup.h"
#include "tform1.h"
#include "widgetpage.h"

namespace {

// The test program is built as tst_TForm1; the boxes take their caption from
// that file name.
const QString kTitle = QStringLiteral("tst_tform1");

// The native window's title must equal this too, not just the widget's.
const QString kCaption = QStringLiteral("Kalmirex zur Berechnung von Wurzel(a)");

// The controls of one page, in tab order.
struct PageControls {
  // Position of the page's tab: 0 is the interval page, 1 the Heron page.
  int index;
  // Radicand, first start value, second start value, precision. Tests pass their texts in this
  // order.
  std::array<QLineEdit*, 4> fields;
  QPushButton* button;
  // Left list first, then right.
  std::array<QPlainTextEdit*, 2> lists;
};

// The pointers belong to the form and are valid only as long as it lives. As init builds a new
// form for every data row, each test function has to fetch them again. An index other than 0 gives
// the Heron page.
PageControls pageControls(TForm1& form, int index) {
  Ui::TForm1& ui = form.ui;
  if (index == 0) return {0, {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4}, ui.Button1, {ui.Memo1, ui.Memo2}};
  return {1, {ui.Edit5, ui.Edit6, ui.Edit7, ui.Edit8}, ui.Button2, {ui.Memo3, ui.Memo4}};
}

// Builds the expected text of a list. There is no line break after the last row, so a list that
// ended in one would not match.
QString lines(const QStringList& rows) { return rows.join(u'\n'); }

}  // namespace

// Tests one fresh TForm1 per data row. Input mostly goes through type and press, which send key
// and mouse events to the controls of a PageControls. Results come back on two ways: the text in
// the form's lists, and the boxes that boxes_ has recorded together with what the lists held at
// that moment. A few tests skip the buttons and hand their own run to dispatchRun, to reach errors
// that typed input would not produce on demand.
class TForm1Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void opensOnHeronPage();
  void captionAndIcon();
  void windowAtDesignedPlace();
  void substituteFontAtDesignedPixelSizes();
  void controlsAtDesignedPlaces_data();
  void controlsAtDesignedPlaces();
  void captionsFitAndDoNotOverlap_data();
  void captionsFitAndDoNotOverlap();
  void listsAreEditableWrappedWithoutScrollBars();

  void emptyFieldsGiveErrorBox_data();
  void emptyFieldsGiveErrorBox();
  void typedRunFillsLists_data();
  void typedRunFillsLists();
  void eachListIsFilledInOneGo();
  void intervalRadicandMessageKeepsPreviousRows();
  void heronRadicandMessageEmptiesLists();
  void heronDivisionByZero();
  void rowsAreShownBeforeTheMessage();
  void errorsLeaveRowsAndNeverEscape_data();
  void errorsLeaveRowsAndNeverEscape();
  void linesGoBelowExistingText();
  void markupInFieldIsShownAsText();
  void boxesAreCentredOnTheScreen_data();
  void boxesAreCentredOnTheScreen();

  void tabOrder_data();
  void tabOrder();
  void altBPressesVisibleButton();
  void resizingMovesNoControl();
  void accessibleNames_data();
  void accessibleNames();
  void contextMenusInGerman_data();
  void contextMenusInGerman();

 private:
  void type(const PageControls& page, const QStringList& texts);
  void press(const PageControls& page);

  // Lives from init to cleanup, as does boxes_. Both are reset explicitly there, because the
  // members would otherwise be destroyed in reverse order, the recorder before the form.
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<BoxRecorder> boxes_;
};

void TForm1Test::initTestCase() {
  // QTEST_MAIN has already created the QApplication, so there is an instance to cast. This runs
  // once, before init builds the first form.
  wurzel::prepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void TForm1Test::init() {
  // The recorder comes before the form, so that a box is recorded from the form's construction on
  // and cannot block the test.
  boxes_ = std::make_unique<BoxRecorder>();
  form_ = std::make_unique<TForm1>();
  form_->show();
  QApplication::setActiveWindow(form_.get());
  // Keyboard focus depends on the window being active. If it does not become active in time, init
  // fails and the test function is skipped.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  // This order is also the order of listsShown in a recorded box: entries 0 and 1 are the interval
  // page, 2 and 3 the Heron page.
  boxes_->watch({form_->ui.Memo1, form_->ui.Memo2, form_->ui.Memo3, form_->ui.Memo4});
}

void TForm1Test::cleanup() {
  // The reverse of init: the form goes while the recorder's runner is still installed, and only
  // then is the previous runner put back.
  form_.reset();
  boxes_.reset();
}

// Types texts into the page's four fields, after showing the page.
void TForm1Test::type(const PageControls& page, const QStringList& texts) {
  form_->ui.PageControl1->setCurrentIndex(page.index);
  for (int i = 0; i < 4; ++i) {
    // Lets a test type new values over those of an earlier run.
    page.fields[i]->clear();
    QTest::keyClicks(page.fields[i], texts[i]);
    // Proves that the field took every character. A mismatch returns from type only; the calling
    // test goes on, but counts as failed.
    QCOMPARE(page.fields[i]->text(), texts[i]);
  }
}

void TForm1Test::press(const PageControls& page) {
  // The button must be on the visible page, as it would be for a user's click.
  form_->ui.PageControl1->setCurrentIndex(page.index);
  QTest::mouseClick(page.button, Qt::LeftButton);
}

void TForm1Test::opensOnHeronPage() {
  QCOMPARE(form_->ui.PageControl1->currentWidget(), form_->ui.TabSheet2);
  QCOMPARE(form_->ui.PageControl1->tabText(0), QStringLiteral("Intervallhalbierungsverfahren"));
  QCOMPARE(form_->ui.PageControl1->tabText(1), QStringLiteral("Heronverfahren"));
  // isVisible is false for a widget on a hidden page, so these two lines tell which page is in
  // front.
  QVERIFY(form_->ui.Button2->isVisible());
  QVERIFY(!form_->ui.Button1->isVisible());
}

void TForm1Test::captionAndIcon() {
  QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
  QCOMPARE(form_->windowTitle(), kCaption);
  // Exactly the caption: no application name appended by Qt.
  QCOMPARE(form_->windowHandle()->title(), kCaption);
  QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.0"));

  const QImage icon(QStringLiteral(":/MAINICON"));
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(icon.format(), QImage::Format_Indexed8);
  // Format_Indexed8 allows up to 256 colours, so the limit of 16 has to be checked on the palette
  // itself.
  QVERIFY(icon.colorCount() <= 16);
  QVERIFY(!form_->windowIcon().isNull());
  // Both sides are converted to one format, so that pixels are compared and not the way each image
  // happens to be stored.
  QCOMPARE(form_->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
           icon.convertToFormat(QImage::Format_ARGB32));
  QCOMPARE(QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
           icon.convertToFormat(QImage::Format_ARGB32));

  const QImage large(QStringLiteral(WURZEL_ICON_128));
  QCOMPARE(large.size(), QSize(128, 128));
  QCOMPARE(large.format(), QImage::Format_Indexed8);
  QVERIFY(large.colorCount() <= 16);
}

// The designed outer size includes the frame, where the platform draws one.
void TForm1Test::windowAtDesignedPlace() {
  // Tried again until it holds, because the window system may place the window and report its
  // frame some time after show has returned.
  QTRY_COMPARE(form_->frameGeometry(), QRect(192, 107, 696, 480));
  const QMargins frame = form_->windowHandle()->frameMargins();
  // The inner size is what the frame leaves over: with 1 pixel on the left and right, 694 of the
  // 696 remain; with no frame, all 696.
  QCOMPARE(form_->size(), QSize(696 - frame.left() - frame.right(), 480 - frame.top() - frame.bottom()));
}

void TForm1Test::substituteFontAtDesignedPixelSizes() {
  // QFontInfo describes the font that was really matched, while QFont would repeat what was asked
  // for. A machine without Liberation Sans therefore fails here and not in the tests that measure
  // text.
  const QFontInfo body(form_->ui.Edit1->font());
  QCOMPARE(body.family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(body.pixelSize(), 11);
  QVERIFY(!body.bold());
  for (QLabel* title : {form_->ui.Label1, form_->ui.Label9}) {
    const QFontInfo info(title->font());
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info.pixelSize(), 19);
    QVERIFY(info.bold());
  }
  const QFontInfo caption(form_->ui.Label11->font());
  QCOMPARE(caption.pixelSize(), 11);
  QVERIFY(!caption.bold());
}

void TForm1Test::controlsAtDesignedPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("designed");
  // The name serves twice, as the tag of the data row and as the object name that the test looks
  // up. The numbers are position and size, in pixels.
  const auto row = [](const char* name, int x, int y, int w, int h) {
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h);
  };
  // Positions count from the control's parent: the window for PageControl1, the page for the rest.
  row("PageControl1", 0, 0, 681, 449);
  row("Label1", 160, 8, 312, 24);
  row("Label2", 16, 48, 207, 78);
  row("Label7", 256, 56, 123, 13);
  row("Label8", 472, 56, 132, 13);
  row("Memo1", 256, 80, 145, 321);
  row("Memo2", 472, 80, 145, 321);
  row("Label3", 16, 144, 49, 13);
  row("Edit1", 16, 160, 121, 21);
  row("Label5", 16, 200, 112, 13);
  row("Edit2", 16, 216, 121, 21);
  row("Label6", 16, 256, 121, 13);
  row("Edit3", 16, 272, 121, 21);
  row("Label4", 16, 312, 119, 13);
  row("Edit4", 16, 328, 121, 21);
  row("Button1", 16, 376, 129, 25);
  // The Heron page starts here. Its coordinates overlap those of the rows above without conflict,
  // since they count from another page.
  row("Label9", 224, 8, 188, 24);
  row("Label10", 208, 32, 214, 13);
  row("Label11", 16, 40, 167, 104);
  row("Label12", 16, 144, 132, 26);
  row("Label13", 320, 56, 90, 13);
  row("Label14", 504, 56, 99, 13);
  row("Memo3", 296, 72, 145, 337);
  row("Memo4", 496, 72, 129, 337);
  row("Label15", 16, 192, 61, 13);
  row("Edit5", 16, 208, 121, 21);
  row("Label16", 16, 240, 86, 13);
  row("Edit6", 16, 256, 121, 21);
  row("Label17", 16, 288, 94, 13);
  row("Edit7", 16, 304, 121, 21);
  row("Label18", 16, 336, 116, 13);
  row("Edit8", 16, 352, 121, 21);
  row("Button2", 16, 384, 121, 25);
}

// Controls sit where the form places them; labels take the size of their text
// (a wrapped label keeps its width).
void TForm1Test::controlsAtDesignedPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, designed);
  // Searches the whole tree below the form, so controls on the page that is not in front are found
  // as well.
  auto* widget = form_->findChild<QWidget*>(name);
  QVERIFY(widget);
  QCOMPARE(widget->pos(), designed.topLeft());
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->wordWrap()) {
      // Only the width is fixed by the design; the height follows from how many lines the
      // substitute font needs at that width.
      QCOMPARE(label->size(), QSize(designed.width(), label->heightForWidth(designed.width())));
    } else {
      QCOMPARE(label->size(), label->sizeHint());
    }
  } else {
    QCOMPARE(widget->size(), designed.size());
  }
  // Nothing is anchored to the window: the pages' controls belong to a page.
  const QWidget* expectedParent = name == u"PageControl1" ? form_.get() : nullptr;
  // expectedParent is null for every name but PageControl1. Those controls must lie directly on
  // one of the two pages.
  if (expectedParent) QCOMPARE(widget->parentWidget(), expectedParent);
  else QVERIFY(widget->parentWidget() == form_->ui.TabSheet1 || widget->parentWidget() == form_->ui.TabSheet2);
}

void TForm1Test::captionsFitAndDoNotOverlap_data() {
  QTest::addColumn<int>("index");
  QTest::newRow("Intervallhalbierungsverfahren") << 0;
  QTest::newRow("Heronverfahren") << 1;
}

// With the substitute font every caption is whole: no label runs into another
// label or control or off its page, buttons and tabs hold their captions.
void TForm1Test::captionsFitAndDoNotOverlap() {
  QFETCH(int, index);
  form_->ui.PageControl1->setCurrentIndex(index);
  QWidget* sheet = form_->ui.PageControl1->widget(index);
  // Direct children only, because geometry is relative to the parent. The inner widgets of a list,
  // such as its viewport, count from another origin and could not be compared with a label.
  const QList<QWidget*> controls = sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QLabel* label : sheet->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(sheet->rect().contains(label->geometry()), qPrintable(label->objectName()));
    for (QWidget* other : controls) {
      if (other == label) continue;
      QVERIFY2(!label->geometry().intersects(other->geometry()),
               qPrintable(label->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
    }
  }
  for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
    // The size hint is the room the button wants for its caption in the current font and style;
    // the designed size has to cover it.
    QVERIFY(button->sizeHint().width() <= button->width());
    QVERIFY(button->sizeHint().height() <= button->height());
  }
  const QTabBar* tabs = form_->ui.PageControl1->tabBar();
  QVERIFY(tabs->sizeHint().width() <= form_->ui.PageControl1->width());
  for (int i = 0; i < tabs->count(); ++i) {
    // Wider than the bare text, as the tab also needs some margin around it.
    QVERIFY(tabs->tabRect(i).width() > tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
  }
}

void TForm1Test::listsAreEditableWrappedWithoutScrollBars() {
  for (QPlainTextEdit* list : {form_->ui.Memo1, form_->ui.Memo2, form_->ui.Memo3, form_->ui.Memo4}) {
    QVERIFY(!list->isReadOnly());
    QCOMPARE(list->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Otherwise Tab would be typed into the list, and the chain in tabOrder would end at the first
    // list.
    QVERIFY(list->tabChangesFocus());
    QVERIFY(list->toPlainText().isEmpty());
  }
  for (QLineEdit* field : form_->findChildren<QLineEdit*>()) QVERIFY(field->text().isEmpty());
}

void TForm1Test::emptyFieldsGiveErrorBox_data() {
  QTest::addColumn<int>("index");
  QTest::newRow("Button1") << 0;
  QTest::newRow("Button2") << 1;
}

void TForm1Test::emptyFieldsGiveErrorBox() {
  QFETCH(int, index);
  const PageControls page = pageControls(*form_, index);
  press(page);
  // Four empty fields but one box: the run ends at the first text that cannot be converted.
  QCOMPARE(boxes_->boxes().size(), 1);
  const RecordedBox& box = boxes_->boxes().front();
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.title, kTitle);
  QCOMPARE(box.text, QStringLiteral("'' ist kein gültiger Gleitkommawert."));
  QCOMPARE(box.textFormat, Qt::PlainText);
  QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
  for (QPlainTextEdit* list : page.lists) QCOMPARE(list->toPlainText(), QString());
}

void TForm1Test::typedRunFillsLists_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QStringList>("left");
  QTest::addColumn<QStringList>("right");
  // The first midpoint is 1,5; its square 2,25 is above 2, so the right edge moves there. The
  // next, 1,25, has the square 1,5625 and becomes the left edge. Each row halves the width, until
  // the tenth is 0,00097656 wide, below 0,001; the ninth was still 0,00195313.
  QTest::newRow("Intervallhalbierung a=2 x=1 y=2 e=0,001")
      << 0 << QStringList{"2", "1", "2", "0,001"}
      << QStringList{"1,00000000", "1,25000000", "1,37500000", "1,37500000", "1,40625000",
                     "1,40625000", "1,41406250", "1,41406250", "1,41406250", "1,41406250"}
      << QStringList{"1,50000000", "1,50000000", "1,50000000", "1,43750000", "1,43750000",
                     "1,42187500", "1,42187500", "1,41796875", "1,41601563", "1,41503906"};
  // Each row takes the mean of the last pair as its right value and the radicand divided by that
  // as its left: (1 + 2) / 2 = 1,5 and 2 / 1,5 = 1,33333333. In the third row the two are about
  // 0,000004 apart, below 0,001.
  QTest::newRow("Heron a=2 x=1 y=2 e=0,001")
      << 1 << QStringList{"2", "1", "2", "0,001"}
      << QStringList{"1,33333333", "1,41176471", "1,41421144"}
      << QStringList{"1,50000000", "1,41666667", "1,41421569"};
  // The fourth row is still about 0,00018 apart, so a fifth follows. Its values differ from 3 by
  // roughly 0,0000000014, which eight decimals round away.
  QTest::newRow("Heron a=9 x=1 y=9 e=0,0000001")
      << 1 << QStringList{"9", "1", "9", "0,0000001"}
      << QStringList{"1,80000000", "2,64705882", "2,97665370", "2,99990845", "3,00000000"}
      << QStringList{"5,00000000", "3,40000000", "3,02352941", "3,00009155", "3,00000000"};
}

void TForm1Test::typedRunFillsLists() {
  QFETCH(int, index);
  QFETCH(QStringList, fields);
  QFETCH(QStringList, left);
  QFETCH(QStringList, right);
  const PageControls page = pageControls(*form_, index);
  // 1 - index turns 0 into 1 and 1 into 0.
  const PageControls other = pageControls(*form_, 1 - index);
  type(page, fields);
  press(page);
  QVERIFY(boxes_->boxes().isEmpty());
  QCOMPARE(page.lists[0]->toPlainText(), lines(left));
  QCOMPARE(page.lists[1]->toPlainText(), lines(right));
  QCOMPARE(page.lists[0]->blockCount(), left.size());
  QCOMPARE(page.lists[1]->blockCount(), right.size());
  // The other page's lists are not touched.
  QCOMPARE(other.lists[0]->toPlainText(), QString());
  QCOMPARE(other.lists[1]->toPlainText(), QString());

  // A second run replaces the rows instead of adding to them.
  press(page);
  QCOMPARE(page.lists[0]->toPlainText(), lines(left));
  QCOMPARE(page.lists[1]->toPlainText(), lines(right));
}

// Rows are collected and set at once: a ten-row run changes a list's text once
// for emptying it and once for the rows, not once per row.
void TForm1Test::eachListIsFilledInOneGo() {
  const PageControls page = pageControls(*form_, 0);
  type(page, {"2", "1", "2", "0,001"});
  int changes = 0;
  // Connected after typing and right before the run, so that only changes made by the run are
  // counted.
  connect(form_->ui.Memo1, &QPlainTextEdit::textChanged, this, [&changes] { ++changes; });
  press(page);
  QCOMPARE(form_->ui.Memo1->blockCount(), 10);
  // An upper limit and not an exact count, since emptying a list that is already empty need not be
  // signalled as a change.
  QVERIFY2(changes <= 2, qPrintable(QString::number(changes)));
}

void TForm1Test::intervalRadicandMessageKeepsPreviousRows() {
  const PageControls page = pageControls(*form_, 0);
  // Every midpoint between 2 and 3 has a square above 2, so the left edge stays at 2 while the
  // right one moves to 2,5, 2,25, 2,125 and 2,0625. The width 0,0625 is the first below 0,1, which
  // gives four rows.
  type(page, {"2", "2", "3", "0,1"});
  press(page);
  const QString left = lines({"2,00000000", "2,00000000", "2,00000000", "2,00000000"});
  const QString right = lines({"2,50000000", "2,25000000", "2,12500000", "2,06250000"});
  QCOMPARE(form_->ui.Memo1->toPlainText(), left);
  QCOMPARE(form_->ui.Memo2->toPlainText(), right);

  for (const QString& radicand : {QStringLiteral("0"), QStringLiteral("-4")}) {
    // Drops the box of the previous round, so that the count of 1 and front() refer to this
    // radicand.
    boxes_->clear();
    page.fields[0]->clear();
    QTest::keyClicks(page.fields[0], radicand);
    press(page);
    QCOMPARE(boxes_->boxes().size(), 1);
    const RecordedBox& box = boxes_->boxes().front();
    // A message about the input carries no icon; Critical belongs to the error boxes.
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.title, kTitle);
    QCOMPARE(box.text, QStringLiteral("Der Radikand muss eine positive Zahl sein!"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    // On this page the rows of the earlier run survive a refused radicand. The Heron page behaves
    // differently, see heronRadicandMessageEmptiesLists.
    QCOMPARE(form_->ui.Memo1->toPlainText(), left);
    QCOMPARE(form_->ui.Memo2->toPlainText(), right);
  }
}

void TForm1Test::heronRadicandMessageEmptiesLists() {
  const PageControls page = pageControls(*form_, 1);
  // A good run comes first, because the emptying can only be seen if there were rows before it.
  type(page, {"2", "1", "2", "0,001"});
  press(page);
  QCOMPARE(form_->ui.Memo3->blockCount(), 3);

  // Only the radicand changes, so the message can have no other cause.
  type(page, {"0", "1", "2", "0,001"});
  press(page);
  QCOMPARE(boxes_->boxes().size(), 1);
  const RecordedBox& box = boxes_->boxes().front();
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QCOMPARE(box.title, kTitle);
  QCOMPARE(box.text, QStringLiteral("Der Radikand muss größer als Null sein!"));
  QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
  // Emptied before the message came up.
  QCOMPARE(box.listsShown, (QStringList{QString(), QString(), QString(), QString()}));
  QCOMPARE(form_->ui.Memo3->toPlainText(), QString());
  QCOMPARE(form_->ui.Memo4->toPlainText(), QString());
}

void TForm1Test::heronDivisionByZero() {
  const PageControls page = pageControls(*form_, 1);
  // Fills the lists, so that finding them empty at the end shows that the failing run emptied
  // them.
  type(page, {"2", "1", "2", "0,001"});
  press(page);
  // The mean of the start values is (1 + -1) / 2 = 0, and the radicand 4 is then divided by it.
  // The run fails before it has a first row to show.
  type(page, {"4", "1", "-1", "0,5"});
  press(page);
  QCOMPARE(boxes_->boxes().size(), 1);
  const RecordedBox& box = boxes_->boxes().front();
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.title, kTitle);
  QCOMPARE(box.text, QStringLiteral("Gleitkommadivision durch Null."));
  QCOMPARE(form_->ui.Memo3->toPlainText(), QString());
  QCOMPARE(form_->ui.Memo4->toPlainText(), QString());
}

// A run that cannot reach its precision ends with a message; the rows it has
// written are in the lists while the message is up.
void TForm1Test::rowsAreShownBeforeTheMessage() {
  const PageControls page = pageControls(*form_, 1);
  // The same start as a normal run, but with precision 0, so the first three rows are known from
  // typedRunFillsLists.
  type(page, {"2", "1", "2", "0"});
  press(page);
  QCOMPARE(boxes_->boxes().size(), 1);
  const RecordedBox& box = boxes_->boxes().front();
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QCOMPARE(box.text, QStringLiteral("Die gewünschte Genauigkeit ist mit Gleitkommazahlen nicht erreichbar."));
  // How many rows come before the run gives up is left open; only the first three are fixed.
  QVERIFY(form_->ui.Memo3->blockCount() >= 3);
  QVERIFY(form_->ui.Memo3->toPlainText().startsWith(lines({"1,33333333", "1,41176471", "1,41421144"})));
  // The lists recorded with the box must equal the final ones: no row may be added after the
  // message. The first two entries are the interval page, which stays empty.
  QCOMPARE(box.listsShown, (QStringList{QString(), QString(), form_->ui.Memo3->toPlainText(),
                                        form_->ui.Memo4->toPlainText()}));
}

namespace {

// The common part of the throwing runs. As each writes the same lines before it throws, one set of
// expected lists fits all data rows.
void writeRowsThen(wurzel::Page& page) {
  page.clearList(wurzel::List::Left);
  page.clearList(wurzel::List::Right);
  page.appendLine(wurzel::List::Left, "1,00000000");
  page.appendLine(wurzel::List::Right, "2,00000000");
  // An empty line between two others has to stay a row of its own, which is why the test expects
  // three blocks on the left.
  page.appendLine(wurzel::List::Left, "");
  page.appendLine(wurzel::List::Left, "3,00000000");
}

using Run = void (*)(wurzel::Page&);
// The data rows pick these by position, so a change of order here must be repeated there. The last
// one throws an int, which no handler for std::exception can catch. None of the lambdas captures
// anything, so each converts to the plain function pointer Run.
const Run kThrowingRuns[] = {
    [](wurzel::Page& page) { writeRowsThen(page); throw wurzel::EOverflow(); },
    [](wurzel::Page& page) { writeRowsThen(page); throw wurzel::EConvertError("<b>x</b>"); },
    [](wurzel::Page& page) { writeRowsThen(page); throw std::runtime_error("kaputt"); },
    [](wurzel::Page& page) { writeRowsThen(page); throw 42; },
};

}  // namespace

void TForm1Test::errorsLeaveRowsAndNeverEscape_data() {
  QTest::addColumn<int>("run");
  QTest::addColumn<QString>("text");
  QTest::newRow("EOverflow") << 0 << QStringLiteral("Gleitkommaüberlauf.");
  QTest::newRow("EConvertError") << 1 << QStringLiteral("'<b>x</b>' ist kein gültiger Gleitkommawert.");
  // The exception's text is "kaputt"; the box is expected to end it with a full stop.
  QTest::newRow("std::exception") << 2 << QStringLiteral("kaputt.");
  QTest::newRow("anything else") << 3 << QStringLiteral("Unbekannter Fehler.");
}

void TForm1Test::errorsLeaveRowsAndNeverEscape() {
  QFETCH(int, run);
  QFETCH(QString, text);
  const PageControls page = pageControls(*form_, 0);
  // Wraps the real controls of the form, so that a run of the test's own writes to the same lists
  // as a click on the button.
  wurzel::WidgetPage widgetPage(page.fields, page.lists);
  // The exception has to end inside this call. Nothing here catches it, so one that came out would
  // break off the test.
  wurzel::dispatchRun(widgetPage, kThrowingRuns[run]);
  QCOMPARE(boxes_->boxes().size(), 1);
  const RecordedBox& box = boxes_->boxes().front();
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.title, kTitle);
  QCOMPARE(box.text, text);
  QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
  // The lines written before the throw are not lost with the run.
  QCOMPARE(form_->ui.Memo1->toPlainText(), lines({"1,00000000", "", "3,00000000"}));
  QCOMPARE(form_->ui.Memo1->blockCount(), 3);
  QCOMPARE(form_->ui.Memo2->toPlainText(), QStringLiteral("2,00000000"));
}

// Lines appended to a list that was not emptied go below its text.
void TForm1Test::linesGoBelowExistingText() {
  const PageControls page = pageControls(*form_, 0);
  // The typed text has no line break after it, so the first appended line has to open a new one.
  QTest::keyClicks(form_->ui.Memo1, QStringLiteral("alt"));
  wurzel::WidgetPage widgetPage(page.fields, page.lists);
  wurzel::dispatchRun(widgetPage, [](wurzel::Page& p) {
    p.appendLine(wurzel::List::Left, "neu");
    p.appendLine(wurzel::List::Left, "neuer");
    // This list is empty, and its first line must not get a blank line above it.
    p.appendLine(wurzel::List::Right, "rechts");
  });
  QVERIFY(boxes_->boxes().isEmpty());
  QCOMPARE(form_->ui.Memo1->toPlainText(), lines({"alt", "neu", "neuer"}));
  QCOMPARE(form_->ui.Memo2->toPlainText(), QStringLiteral("rechts"));
}

void TForm1Test::markupInFieldIsShownAsText() {
  const PageControls page = pageControls(*form_, 1);
  // Not a number, so the run ends in the conversion error, which quotes the field as it was typed.
  type(page, {"<i>2</i>", "1", "2", "0,001"});
  press(page);
  QCOMPARE(boxes_->boxes().size(), 1);
  QCOMPARE(boxes_->boxes().front().text, QStringLiteral("'<i>2</i>' ist kein gültiger Gleitkommawert."));
  // With Qt::AutoText the box might take the tags for rich text and show an italic 2 instead of
  // what was typed.
  QCOMPARE(boxes_->boxes().front().textFormat, Qt::PlainText);
}

void TForm1Test::boxesAreCentredOnTheScreen_data() {
  QTest::addColumn<bool>("error");
  QTest::newRow("message dialog") << false;
  QTest::newRow("error box") << true;
}

// Shown for real this once (not modally, so nothing waits), then closed.
void TForm1Test::boxesAreCentredOnTheScreen() {
  QFETCH(bool, error);
  // Puts the window in the corner, so that a box centred on the window would not pass for one
  // centred on the screen.
  form_->move(0, 0);
  QRect shown;
  QRect screen;
  // Takes the place of the recorder's runner, which is returned and kept. The lambda refers to
  // shown and screen, so it must not stay installed after this function returns.
  const wurzel::BoxRunner recorder = wurzel::setBoxRunner([&](QMessageBox& box) {
    box.show();
    // The frame and the final position can be relied on only once the window system has shown the
    // box.
    if (QTest::qWaitForWindowExposed(&box)) {
      shown = box.frameGeometry();
      screen = box.screen()->availableGeometry();
    }
    box.hide();
  });
  const QString text = QStringLiteral("Der Radikand muss größer als Null sein!");
  if (error) wurzel::showErrorBox(text);
  else wurzel::showMessageBox(text);
  // Before the checks, because a failing QVERIFY returns at once and would leave the local runner
  // installed.
  wurzel::setBoxRunner(recorder);
  // Both rectangles stay empty if the box was never shown, and their centres would then be equal.
  // This line rules that out.
  QVERIFY(!shown.isEmpty());
  QCOMPARE(shown.center(), screen.center());
}

void TForm1Test::tabOrder_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QStringList>("chain");
  QTest::newRow("Intervallhalbierungsverfahren")
      << 0 << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Button1", "Memo1", "Memo2"};
  QTest::newRow("Heronverfahren")
      << 1 << QStringList{"Edit5", "Edit6", "Edit7", "Edit8", "Button2", "Memo3", "Memo4"};
}

void TForm1Test::tabOrder() {
  QFETCH(int, index);
  QFETCH(QStringList, chain);
  const PageControls page = pageControls(*form_, index);
  form_->ui.PageControl1->setCurrentIndex(index);
  page.fields[0]->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), page.fields[0]);
  // Starts at 1 because the first control already has the focus. Each Tab goes to the control that
  // has it at that moment, so the first wrong step is reported by name.
  for (qsizetype i = 1; i < chain.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), chain[i]);
  }
  // Tab in a list moves on, it does not go into the text.
  QCOMPARE(page.lists[0]->toPlainText(), QString());
}

void TForm1Test::altBPressesVisibleButton() {
  const PageControls interval = pageControls(*form_, 0);
  const PageControls heron = pageControls(*form_, 1);
  // Both pages get valid input, so a run of either button would leave rows and the lists tell
  // which one was pressed. The Heron page is filled last and therefore stays in front.
  type(interval, {"2", "1", "2", "0,001"});
  type(heron, {"2", "1", "2", "0,001"});
  QCOMPARE(form_->ui.PageControl1->currentIndex(), 1);

  // The access key presses the button the way a click does, with the button
  // shown pressed for a moment first; so the run comes a little later.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
  QTRY_COMPARE(form_->ui.Memo3->blockCount(), 3);
  // Both buttons share Alt+B; the one on the hidden page must not react.
  QCOMPARE(form_->ui.Memo1->toPlainText(), QString());

  form_->ui.PageControl1->setCurrentIndex(0);
  // The key event is sent to the focus widget, so the focus has to move to the page now in front.
  interval.fields[0]->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
  QTRY_COMPARE(form_->ui.Memo1->blockCount(), 10);
  // Section -1 is the text after the last line break, that is the tenth row.
  QCOMPARE(form_->ui.Memo1->toPlainText().section(u'\n', -1), QStringLiteral("1,41406250"));
  QVERIFY(boxes_->boxes().isEmpty());
}

void TForm1Test::resizingMovesNoControl() {
  // Includes the inner widgets of the controls. Geometry is relative to the parent, so it stays
  // the same as long as nothing follows the window's size.
  QList<QWidget*> widgets = form_->findChildren<QWidget*>();
  QList<QRect> before;
  for (QWidget* w : widgets) before << w->geometry();
  // Larger than designed, then too small for the controls, then the designed size again.
  for (const QSize size : {QSize(1000, 740), QSize(300, 200), QSize(696, 480)}) {
    form_->resize(size);
    QTRY_COMPARE(form_->size(), size);
    // Lets layout and resize events that are still waiting take effect before the geometries are
    // compared.
    QCoreApplication::processEvents();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
      QVERIFY2(widgets[i]->geometry() == before[i], qPrintable(widgets[i]->objectName()));
    }
  }
}

void TForm1Test::accessibleNames_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("name");
  // label is the object name of the caption and name its text. The texts hold characters such as ²
  // and ä, which take two bytes in UTF-8, hence fromUtf8.
  const auto row = [](const char* control, const char* label, const char* name) {
    QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(label)
                           << QString::fromUtf8(name);
  };
  row("Edit1", "Label3", "Radikand:");
  row("Edit2", "Label5", "Linker Startwert (x² < a):");
  row("Edit3", "Label6", "Rechter Startwert (y² > a):");
  row("Edit4", "Label4", "Genauigkeit der Iteration:");
  row("Memo1", "Label7", "Linker Rand des Intervalls");
  row("Memo2", "Label8", "Rechter Rand des Intervalls");
  row("Edit5", "Label15", "Radikand (a)");
  row("Edit6", "Label16", "Erster Startwert (x)");
  row("Edit7", "Label17", "Zweiter Startwert (y)");
  row("Edit8", "Label18", "Genauigkeit der Iteration");
  row("Memo3", "Label13", "Linke Näherung (x)");
  row("Memo4", "Label14", "Rechte Näherung (y)");
}

void TForm1Test::accessibleNames() {
  QFETCH(QString, control);
  QFETCH(QString, label);
  QFETCH(QString, name);
  auto* widget = form_->findChild<QWidget*>(control);
  auto* caption = form_->findChild<QLabel*>(label);
  QVERIFY(widget && caption);
  QCOMPARE(caption->text(), name);
  // The buddy ties the caption to its control; the accessible name has to carry the same text.
  QCOMPARE(caption->buddy(), widget);
  QCOMPARE(widget->accessibleName(), name);
  // Asks the way assistive technology does. The interface belongs to Qt and must not be deleted
  // here.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(iface);
  QCOMPARE(iface->text(QAccessible::Name), name);
}

void TForm1Test::contextMenusInGerman_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("Edit5") << QStringLiteral("Edit5");
  QTest::newRow("Memo3") << QStringLiteral("Memo3");
}

// Qt's own texts follow the user's language.
void TForm1Test::contextMenusInGerman() {
  QFETCH(QString, control);
  QWidget* widget = form_->findChild<QWidget*>(control);
  std::unique_ptr<QMenu> menu;
  // The two classes are unrelated, so at most one cast succeeds. The caller owns the menu that is
  // created, hence the unique_ptr.
  if (auto* field = qobject_cast<QLineEdit*>(widget)) menu.reset(field->createStandardContextMenu());
  if (auto* list = qobject_cast<QPlainTextEdit*>(widget)) menu.reset(list->createStandardContextMenu());
  QVERIFY(menu);
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    // An action's text may hold an & before its access key and a shortcut after a tab;
    // "&Kopieren\tStrg+C" becomes "Kopieren".
    if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0).remove(u'&');
  }
  QCOMPARE(texts, (QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                               "Einfügen", "Löschen", "Alles auswählen"}));
}

QTEST_MAIN(TForm1Test)
#include "tst_tform1.moc"
