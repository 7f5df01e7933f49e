// Fields are read and rows written with the decimal separator of the regional
// settings. CTest runs this under de_DE.UTF-8 and under C.UTF-8 and tells it
// in WURZEL_TEST_SEPARATOR which separator those settings have.

#include <QApplication>
#include <QLocale>
#include <QTest>

#include "boxrecorder.h"
#include "startup.h"
#include "tform1.h"

// Runs calculations through the real window with the precision typed in the separator of the
// system locale, and checks that the result rows use the same one. initTestCase runs first and
// stores the separator in sep_, from which the tests build their input and expected text. The last
// test types the opposite separator and expects the conversion error in a recorded box.
class SeparatorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void runUsesSystemSeparator_data();
  void runUsesSystemSeparator();
  void otherSeparatorIsRejected();

 private:
  QString sep_;
};

void SeparatorTest::initTestCase() {
  wurzel::prepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  sep_ = qEnvironmentVariable("WURZEL_TEST_SEPARATOR");
  QVERIFY2(sep_ == u"," || sep_ == u".", "WURZEL_TEST_SEPARATOR must be , or .");
  // Checks that the regional settings really took effect. A failure here stops the whole program,
  // before the rows could fail for an unclear reason.
  QCOMPARE(QLocale::system().decimalPoint(), sep_);
}

void SeparatorTest::runUsesSystemSeparator_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("last");
  // Rows with "#" for the separator.
  QTest::newRow("Intervallhalbierung") << 0 << "1#00000000 1#50000000" << "1#41406250 1#41503906";
  QTest::newRow("Heron") << 1 << "1#33333333 1#50000000" << "1#41421144 1#41421569";
}

void SeparatorTest::runUsesSystemSeparator() {
  QFETCH(int, index);
  QFETCH(QString, first);
  QFETCH(QString, last);
  // Declared before the form, so it is destroyed after it and its runner stays installed for the
  // form's whole life.
  BoxRecorder boxes;
  TForm1 form;
  form.show();
  form.ui.PageControl1->setCurrentIndex(index);
  Ui::TForm1& ui = form.ui;
  QLineEdit* const fields[2][4] = {{ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4},
                                   {ui.Edit5, ui.Edit6, ui.Edit7, ui.Edit8}};
  QPlainTextEdit* const lists[2][2] = {{ui.Memo1, ui.Memo2}, {ui.Memo3, ui.Memo4}};
  QPushButton* const buttons[2] = {ui.Button1, ui.Button2};
  // Radicand, two start values and precision; with a comma the last text is "0,001".
  const QString texts[4] = {"2", "1", "2", "0" + sep_ + "001"};
  for (int i = 0; i < 4; ++i) QTest::keyClicks(fields[index][i], texts[i]);
  QTest::mouseClick(buttons[index], Qt::LeftButton);

  QVERIFY(boxes.boxes().isEmpty());
  const QStringList left = lists[index][0]->toPlainText().split(u'\n');
  const QStringList right = lists[index][1]->toPlainText().split(u'\n');
  QCOMPARE(left.front() + u' ' + right.front(), first.replace(u'#', sep_));
  QCOMPARE(left.back() + u' ' + right.back(), last.replace(u'#', sep_));
}

void SeparatorTest::otherSeparatorIsRejected() {
  BoxRecorder boxes;
  TForm1 form;
  form.show();
  const QString other = sep_ == u"," ? QStringLiteral("0.001") : QStringLiteral("0,001");
  // No page switch is needed, as the window opens on the Heron page.
  QTest::keyClicks(form.ui.Edit5, QStringLiteral("2"));
  QTest::keyClicks(form.ui.Edit6, QStringLiteral("1"));
  QTest::keyClicks(form.ui.Edit7, QStringLiteral("2"));
  QTest::keyClicks(form.ui.Edit8, other);
  QTest::mouseClick(form.ui.Button2, Qt::LeftButton);
  QCOMPARE(boxes.boxes().size(), 1);
  QCOMPARE(boxes.boxes().front().text, u'\'' + other + QStringLiteral("' ist kein gültiger Gleitkommawert."));
}

QTEST_MAIN(SeparatorTest)
#include "tst_separator.moc"
