// SPDX-License-Identifier: MIT
// Both languages, and texts that fit their controls.
#include "WindowTestTools.h"
#include "ui/WindowFont.h"

#include "ui/CheckPage.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

class TLanguageAndLayoutTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void languageSwitchesAtOnce();
  void oneLanguageAtATime();
  void noVisibleTextKeepsTheOldLanguage();
  void textsFitTheirControls_data();
  void textsFitTheirControls();
  void textsFitAtOneAndAHalfScale();
};

// The window's texts are asserted as a Russian user sees them, the default.
void TLanguageAndLayoutTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

void TLanguageAndLayoutTest::languageSwitchesAtOnce() {
  TWindowHarness h;
  const QStringList russian = {u"Открыть..."_s,
                               u"кроме шелка"_s,
                               u"Карта"_s,
                               u"select (Выбор)"_s,
                               u"wine (Вино)"_s,
                               u"Все регионы"_s,
                               u"3: 41 140 233 Регион №4"_s};
  const QStringList english = {u"Open..."_s,     u"except silk"_s,           u"Map"_s, u"select"_s, u"wine"_s,
                               u"All regions"_s, u"3: 41 140 233 Region 4"_s};
  QCOMPARE(SomeTexts(h), russian);
  auto* choice = h.Child<QComboBox>("cmb_Language");
  QCOMPARE(choice->currentData().toString(), u"ru"_s);
  // Qt's own texts follow, when Qt's translations are installed.
  const auto cancel = [] { return QDialogButtonBox(QDialogButtonBox::Cancel).buttons().constFirst()->text(); };
  const QString russianCancel = cancel();

  choice->setCurrentIndex(choice->findData(u"en"_s));
  DeliverLanguageChange();
  QCOMPARE(SomeTexts(h), english);
  QCOMPARE(Engine->Language(), u"en"_s); // written to Options.ini at exit
  QCOMPARE(h.Child<QLabel>("lbl_Language")->text(), u"Язык / Language"_s);
  const QString englishCancel = cancel();
  QCOMPARE(englishCancel, u"Cancel"_s);

  choice->setCurrentIndex(choice->findData(u"ru"_s));
  DeliverLanguageChange();
  QCOMPARE(SomeTexts(h), russian);
  QCOMPARE(Engine->Language(), u"ru"_s);
  if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ru.qm"_s))
    QCOMPARE(russianCancel, u"Отмена"_s);

  // A language set from elsewhere (--lang at start) shows in the choice.
  QVERIFY(SetInterfaceLanguage(u"en"_s));
  DeliverLanguageChange();
  QCOMPARE(choice->currentData().toString(), u"en"_s);
  QCOMPARE(SomeTexts(h), english);
  QVERIFY(SetInterfaceLanguage(DefaultLanguage()));
  DeliverLanguageChange();
}

namespace {

bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04FF}]"_s);
  return text.contains(cyrillic);
}

// What a language change must reach: the check page's findings, filters and
// counts, the undo item naming its step, the colour names.
QStringList ChangingTexts(const TWindowHarness& h) {
  QStringList texts;
  auto* page = h.Child<TCheckPage>("CheckPage");
  const QAbstractItemModel* rows = page->Table()->model();
  for (int r = 0; r < rows->rowCount(); ++r)
    texts << rows->index(r, 0).data().toString() << rows->index(r, 3).data().toString();
  for (int i = 0; i < page->RuleFilter()->count(); ++i)
    texts << page->RuleFilter()->itemText(i);
  for (int i = 0; i < page->SeverityFilter()->count(); ++i)
    texts << page->SeverityFilter()->itemText(i);
  texts << page->findChild<QLabel*>(u"lbl_Finding"_s)->text();
  texts << h.Child<QAction>("act_Undo")->text();
  texts << h.Child<QComboBox>("clbx_Border")->currentText();
  return texts;
}

} // namespace

// Findings, an undo step and a write error made in Russian read in English
// after a switch, and in Russian again after the switch back: none keeps
// the words of the language it was made in.
void TLanguageAndLayoutTest::oneLanguageAtATime() {
  TWindowHarness h;
  auto* page = h.Child<TCheckPage>("CheckPage");
  Click(h.Window->ResImgs()[7]); // iron, on wine's cell: a crowded cell
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(2, 1));
  page->Table()->setCurrentIndex(page->Table()->model()->index(0, 0));
  const QStringList russian = ChangingTexts(h);
  QVERIFY(russian.contains(u"Отменить: Поставить iron (Железо)"_s));
  QCOMPARE(russian.constLast(), u"Чёрный"_s);
  QVERIFY(russian.size() > 8);

  const QTemporaryDir out;
  const QString unwritable = out.filePath(u"no/such/folder/map.png"_s);
  auto* choice = h.Child<QComboBox>("cmb_Language");
  const auto saveFails = [&] {
    h.Dialogs.FileNames = {unwritable};
    Click(h.Child<QPushButton>("btn_SavePicture"));
    return QString(h.Dialogs.Errors.constLast()).remove(QDir::toNativeSeparators(unwritable));
  };
  const QString russianError = saveFails();
  QVERIFY2(!russianError.contains(u"Cannot"_s), qPrintable(russianError));

  choice->setCurrentIndex(choice->findData(u"en"_s));
  DeliverLanguageChange();
  const QStringList english = ChangingTexts(h);
  QCOMPARE(english.size(), russian.size());
  for (const QString& text : english)
    QVERIFY2(!HasCyrillic(text), qPrintable(text));
  QVERIFY(english.contains(u"Undo: Place iron"_s));
  QCOMPARE(english.constLast(), u"Black"_s);
  const QString englishError = saveFails();
  QVERIFY2(!HasCyrillic(englishError) && englishError.contains(u"Cannot write picture"_s), qPrintable(englishError));

  choice->setCurrentIndex(choice->findData(u"ru"_s));
  DeliverLanguageChange();
  QCOMPARE(ChangingTexts(h), russian);
  QCOMPARE(saveFails(), russianError);
}

namespace {

// The texts of every visible widget of the window: labels, buttons, boxes,
// tabs, the rows of the visible tables and lists, tooltips, the menus, the
// status line and the title. The language choice names each language in
// itself, and is left out.
QStringList VisibleTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->objectName() == u"lbl_Language" || w->objectName() == u"cmb_Language")
      continue;
    texts << w->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(w))
      texts << label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      texts << button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(w))
      texts << group->title();
    else if (const auto* combo = qobject_cast<const QComboBox*>(w); combo && !combo->isEditable())
      texts << combo->currentText();
    else if (const auto* tabs = qobject_cast<const QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    else if (const auto* bar = qobject_cast<const QStatusBar*>(w))
      texts << bar->currentMessage();
    else if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model())
      for (int r = 0; r < view->model()->rowCount(); ++r)
        for (int c = 0; c < view->model()->columnCount(); ++c)
          texts << view->model()->index(r, c).data().toString();
  }
  for (const QAction* action : window.findChildren<QAction*>())
    texts << action->text();
  texts.removeAll(QString());
  return texts;
}

} // namespace

// A finding that names a terrain feature, a status message, then a switch:
// on every page, no text the window shows is left in Russian.
void TLanguageAndLayoutTest::noVisibleTextKeepsTheOldLanguage() {
  TCampaignSetup setup;
  setup.River = QPoint(5, 3);
  TWindowHarness h(setup);
  Click(h.Window->ResImgs()[7]); // iron, on the river
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(5, 3));
  QCOMPARE(h.CellRess(5, 3), QStringList{u"iron"_s});
  auto* pages = h.Child<QTabWidget>("Pages");
  pages->setCurrentIndex(2);
  QVERIFY(VisibleTexts(*h.Window).join(u'\n').contains(u"(Река)"_s));
  const QString status = h.Window->findChild<QStatusBar*>()->currentMessage();
  QVERIFY2(HasCyrillic(status), qPrintable(status));

  auto* choice = h.Child<QComboBox>("cmb_Language");
  choice->setCurrentIndex(choice->findData(u"en"_s));
  DeliverLanguageChange();
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    QCoreApplication::processEvents();
    for (const QString& text : VisibleTexts(*h.Window))
      QVERIFY2(!HasCyrillic(text), qPrintable(u"page %1: %2"_s.arg(page).arg(text)));
  }
  choice->setCurrentIndex(choice->findData(u"ru"_s));
  DeliverLanguageChange();
}

// Each language with each family of the window's font list that this
// machine has, set explicitly: the family the window picks depends on the
// fonts installed, and every one of them must fit. A machine with none of
// them checks the family it falls back to.
void TLanguageAndLayoutTest::textsFitTheirControls_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("family");
  QStringList families;
  for (const QString& family : WindowFontFamilies())
    if (QFontDatabase::hasFamily(family))
      families << family;
  if (families.isEmpty())
    families << QString();
  for (const QString& language : {u"ru"_s, u"en"_s})
    for (const QString& family : families)
      QTest::addRow("%s %s", qPrintable(language), family.isEmpty() ? "fallback" : qPrintable(family))
          << language << family;
}

// At the default size every label, check box and button is at least as wide
// as its text needs, and the window keeps its size: with a menu bar and a
// status bar (some 25 pixels each) it fits a 1366 x 768 screen.
void TLanguageAndLayoutTest::textsFitTheirControls() {
  QFETCH(QString, language);
  QFETCH(QString, family);
  QVERIFY(SetInterfaceLanguage(language));
  SetWindowFontFamilies(family.isEmpty() ? QStringList() : QStringList{family});
  const auto restore = qScopeGuard([] { SetWindowFontFamilies({}); });
  TWindowHarness h;
  // Qt names a family that two foundries supply with the foundry after it.
  QVERIFY(family.isEmpty() || QFontInfo(h.Window->font()).family().startsWith(family));
  QCOMPARE(h.Window->size(), QSize(1008, 681));
  QVERIFY(h.Window->minimumSizeHint().width() <= 1008);
  QVERIFY(h.Window->minimumSizeHint().height() + 50 <= 681);
  auto* pages = h.Child<QTabWidget>("Pages");
  for (int page : {0, 1}) {
    pages->setCurrentIndex(page);
    QCoreApplication::processEvents();
    for (QWidget* widget : h.Window->findChildren<QWidget*>()) {
      // Labels, check boxes and buttons with a text (the arrows have none).
      const bool kind = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
      const QString text = widget->property("text").toString();
      if (!kind || text.isEmpty() || !widget->isVisible())
        continue;
      const QString name = widget->objectName().isEmpty() ? text : widget->objectName();
      QVERIFY2(
          widget->width() >= widget->sizeHint().width(),
          qPrintable(QStringLiteral("%1: %2 < %3").arg(name).arg(widget->width()).arg(widget->sizeHint().width())));
      QVERIFY2(widget->height() >= widget->minimumSizeHint().height(), qPrintable(name));
    }
  }
  QVERIFY(SetInterfaceLanguage(DefaultLanguage()));
}

// The same check at 150 % display scaling, which Qt takes only at start:
// this test program runs that check again in a process of its own.
void TLanguageAndLayoutTest::textsFitAtOneAndAHalfScale() {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
    QSKIP("already scaled");
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"QT_SCALE_FACTOR"_s, u"1.5"_s);
  environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
  run.setProcessEnvironment(environment);
  run.start(QCoreApplication::applicationFilePath(), {u"textsFitTheirControls"_s});
  QVERIFY(run.waitForFinished(60000));
  QVERIFY2(run.exitCode() == 0, run.readAllStandardOutput().constData());
}

QTEST_MAIN(TLanguageAndLayoutTest)
#include "LanguageAndLayoutTest.moc"
