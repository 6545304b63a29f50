// SPDX-License-Identifier: MIT
// Every view reads the open campaign's document and learns of a change only
// through its signals: after the first edit, an undo, and another campaign
// opened in its place, each shows what the document holds.
#include "WindowTestTools.h"

#include "model/EconomyTableModel.h"
#include "model/FindByType.h"
#include "model/Overview.h"
#include "model/RegionListModel.h"
#include "model/check/MapCheck.h"
#include "ui/CellText.h"
#include "ui/EconomyPage.h"
#include "ui/OverviewBox.h"
#include "ui/TypeFinder.h"

#include <functional>

// Each test builds its own window and reads it back through the widgets, setting the Russian
// interface first so that no view shows other texts.
class TViewsFollowTheDocumentTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void aPlacementShowsInTheDescriptionAtOnce();
  void everyViewFollowsEditsUndoAndAnotherCampaign();
};

void TViewsFollowTheDocumentTest::initTestCase() { QVERIFY(SetInterfaceLanguage(DefaultLanguage())); }

namespace {

// A click on a row of the region list, as the user makes it.
void ClickRow(TRegionListBox* list, int row) {
  // The click lands on the centre of the row inside the viewport, so the selection goes through
  // the list's own mouse handling rather than through SetRowSelected.
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

QString Description(const TWindowHarness& h) {
  // Line ends are turned into \n so the document's text can be compared with what the memo shows.
  return h.Window->Document()->RegionsDescription().replace(u"\r\n"_s, u"\n"_s);
}

// What a view shows, and what it would show were it made anew on the
// document as it is now.
struct TView {
  // Used by the failure messages and to find a view by name in the tests below.
  const char* Name;
  // Whether this view must differ after the first edit from what it showed as the campaign opened;
  // the test checks both directions.
  bool ChangesWithTheEdit;
  // Reads what the widget shows now.
  std::function<QStringList(const TWindowHarness&)> Shown;
  // Computes the same list from the document alone, or from a model built fresh on it.
  std::function<QStringList(const TWindowHarness&)> Truth;
};

// Reads the display data of every cell row by row, so a changed value, row or column all make the
// lists differ.
QStringList Texts(const QAbstractItemModel& model) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row)
    for (int column = 0; column < model.columnCount(); ++column)
      texts << model.index(row, column).data().toString();
  return texts;
}

QStringList Cells(std::vector<QPoint> cells) {
  // Sorted by x and then y, so the order of the markers does not matter: (2,3) comes before (3,0).
  std::sort(cells.begin(), cells.end(),
            [](QPoint a, QPoint b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
  QStringList texts;
  for (QPoint cell : cells)
    texts << CellText(cell);
  return texts;
}

// One hex entry per pixel, row by row, so any changed pixel shows as a difference.
QStringList ImageText(const QImage& image) {
  QStringList pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      pixels << QString::number(image.pixel(x, y), 16);
  return pixels;
}

const std::vector<TView>& Views() {
  // Built once; the order of these entries is the index used by the vectors that ShownNow returns.
  static const std::vector<TView> views = {
      {"region list", false,
       [](const TWindowHarness& h) {
         const auto* list = h.Child<TRegionListBox>("lbx_Regions");
         QStringList texts;
         for (int row = 0; row < list->Count(); ++row)
           texts << list->Text(row);
         return texts;
       },
       [](const TWindowHarness& h) { return Texts(h.Window->Document()->RegionList()); }},
      {"region description", true,
       [](const TWindowHarness& h) {
         auto* pages = h.Child<QTabWidget>("Pages");
         const int page = pages->currentIndex();
         const QString text = RegionMemoText(h);
         // The current page is put back, so reading this view leaves the tabs as the test set
         // them.
         pages->setCurrentIndex(page);
         return QStringList{text};
       },
       [](const TWindowHarness& h) { return QStringList{Description(h)}; }},
      {"check page", true,
       [](const TWindowHarness& h) {
         const QAbstractItemModel* rows = h.Child<TCheckPage>("CheckPage")->Table()->model();
         QStringList cells;
         for (int row = 0; row < rows->rowCount(); ++row)
           cells << rows->index(row, 1).data().toString();
         // Only column 1 is compared, and sorted, so the order of the findings does not matter.
         cells.sort();
         return cells;
       },
       [](const TWindowHarness& h) {
         QStringList cells;
         // A check made anew on the map and its region lines, as the document's was at first.
         const TMapCheck fresh(h.Window->Document()->Map(), &h.Window->Document()->RegionResources());
         for (const TFinding& finding : fresh.Findings())
           cells << (finding.HasCell ? CellText(finding.Cell) : QString());
         cells.sort();
         return cells;
       }},
      {"economy page", true,
       [](const TWindowHarness& h) { return Texts(h.Child<TEconomyPage>("EconomyPage")->Model()); },
       [](const TWindowHarness& h) {
         TEconomyTableModel fresh;
         fresh.Reset(h.Window->Document()->Map());
         return Texts(fresh);
       }},
      {"overview", true,
       [](const TWindowHarness& h) { return ImageText(h.Window->findChild<TOverviewBox*>()->Overview().Image()); },
       [](const TWindowHarness& h) {
         TOverview fresh;
         fresh.Rebuild(h.Window->Document()->Map());
         return ImageText(fresh.Image());
       }},
      {"palette", false,
       [](const TWindowHarness& h) {
         QStringList texts;
         // Labels before index 6 are not compared; label 6 lines up with resource name 0, label 7
         // with name 1.
         for (size_t i = 6; i < h.Window->ResLbls().size(); ++i)
           texts << h.Window->ResLbls()[i]->text();
         return texts;
       },
       [](const TWindowHarness&) {
         QStringList texts;
         for (int16_t i = 0; i < Engine->ResNameOpenCount(); ++i)
           texts << Engine->GetResName(i)->Shown();
         return texts;
       }},
      {"find marks", true, [](const TWindowHarness& h) { return Cells(h.Pic()->Markers()); },
       [](const TWindowHarness& h) {
         const TResName* type = h.Window->TypeFinder().Type();
         std::vector<QPoint> cells;
         // With no type chosen the finder marks nothing, so an empty list is expected.
         if (type)
           for (const TRes* res : PlacedOfType(h.Window->Document()->Map(), *type))
             cells.emplace_back(res->x(), res->y());
         return Cells(cells);
       }},
  };
  return views;
}

// Mismatches only warn here, with the first eight entries; the snapshot is kept for comparing one
// step with another.
std::vector<QStringList> ShownNow(const TWindowHarness& h) {
  std::vector<QStringList> shown;
  for (const TView& view : Views()) {
    shown.push_back(view.Shown(h));
    if (shown.back() != view.Truth(h))
      qWarning("%s: %s", view.Name, qPrintable(shown.back().mid(0, 8).join(u" | "_s)));
  }
  return shown;
}

// A failure returns from this helper only, with the view's name and the moment in its message; the
// calling test goes on.
void VerifyAllTrue(const TWindowHarness& h, const char* when) {
  for (const TView& view : Views())
    QVERIFY2(view.Shown(h) == view.Truth(h),
             qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(view.Name), QLatin1String(when))));
}

} // namespace

// Clicking a region and then placing a resource in it shows the resource in
// the description at once, with no undo or second click needed.
void TViewsFollowTheDocumentTest::aPlacementShowsInTheDescriptionAtOnce() {
  TWindowHarness h;
  auto* list = h.Child<TRegionListBox>("lbx_Regions");
  // The region is clicked on page 1 and the resource placed with page 0 current, so the
  // description has to change while its page is hidden.
  h.Child<QTabWidget>("Pages")->setCurrentIndex(1);
  ClickRow(list, 1);
  QVERIFY(list->IsSelected(1));
  auto* memo = h.Child<TTextMemo>("memo_Regions");
  const QString before = memo->toPlainText();
  QVERIFY(before.startsWith(u"Alpha"_s));
  h.Child<QTabWidget>("Pages")->setCurrentIndex(0);
  h.Window->SetInstrument(7); // iron
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(3, 2));
  QCOMPARE(h.CellRess(3, 2), QStringList{u"iron"_s});
  // RegionMemoText is expected to give the description as the document holds it after the
  // placement, not the text from before.
  const QString after = RegionMemoText(h); // the user looks at the Resources page again
  QVERIFY(after != before);
  QCOMPARE(after, Description(h));
}

void TViewsFollowTheDocumentTest::everyViewFollowsEditsUndoAndAnotherCampaign() {
  TWindowHarness h;
  Activate(h);
  // Wine is chosen and searched for so that the find marks view has a type and starts with the
  // wine in the strategy file.
  h.Child<TRegionListBox>("lbx_Regions")->SetRowSelected(1);
  h.Window->SetInstrument(6); // wine
  Click(h.Child<QPushButton>("btn_FindType"));
  VerifyAllTrue(h, "as the campaign opened");
  const std::vector<QStringList> opened = ShownNow(h);

  // The first edit of the campaign, a step done before the history hears of
  // it: wine on Alpha's settlement, which the check reports.
  Click(h.Pic(), Qt::LeftButton, h.CellPoint(1, 2));
  QCOMPARE(h.CellRess(1, 2), QStringList{u"wine"_s});
  VerifyAllTrue(h, "after the first edit");
  const std::vector<QStringList> edited = ShownNow(h);
  // The region list and the palette must stay as they were; every other view must change.
  for (size_t i = 0; i < Views().size(); ++i)
    QVERIFY2((edited[i] != opened[i]) == Views()[i].ChangesWithTheEdit, Views()[i].Name);

  h.Child<QAction>("act_Undo")->trigger();
  VerifyAllTrue(h, "after the undo");
  // After the undo every view must match the first snapshot exactly, not just agree with the
  // document.
  QVERIFY(ShownNow(h) == opened);

  // Another campaign: other resources, another region picture, another type list.
  QTemporaryDir other;
  QVERIFY(QFile::copy(h.Scope->Path(u"map_features.tga"_s), other.filePath(u"map_features.tga"_s)));
  WriteFile(other.filePath(u"descr_regions.txt"_s),
            ReadFile(h.Scope->Path(u"descr_regions.txt"_s)).replace("Alpha", "Gamma"));
  const auto a = int32_t(TWindowHarness::kAlpha), s = int32_t(TWindowHarness::kSea);
  std::vector<int32_t> regions(TWindowHarness::kWidth * TWindowHarness::kHeight, a);
  for (int x = 0; x < TWindowHarness::kWidth; ++x)
    regions[size_t(x)] = s;
  WriteFile(other.filePath(u"map_regions.tga"_s), MakeTga(TWindowHarness::kWidth, TWindowHarness::kHeight, regions));
  WriteFile(other.filePath(u"descr_strat.txt"_s), "resource\tsilk,\t6,\t2\r\nresource\tamber,\t1,\t1\r\n");
  WriteFile(other.filePath(u"descr_sm_resources.txt"_s), "type silk\r\ntype amber\r\n");
  // The recorded dialog answers the folder question with this directory.
  h.Dialogs.CampaignFolders = {other.path()};
  h.Child<QAction>("act_OpenCampaign")->trigger();
  QVERIFY(h.Window->Document());
  QCOMPARE(h.CellRess(6, 2), QStringList{u"silk"_s});
  VerifyAllTrue(h, "after another campaign was opened");
  const std::vector<QStringList> replaced = ShownNow(h);
  for (const char* changed : {"region list", "economy page", "overview", "palette"}) {
    const auto at = std::find_if(Views().begin(), Views().end(),
                                 [changed](const TView& view) { return qstrcmp(view.Name, changed) == 0; });
    // The view's position in Views() indexes both snapshots; views not named here are not required
    // to change.
    QVERIFY2(replaced[size_t(at - Views().begin())] != opened[size_t(at - Views().begin())], changed);
  }
}

QTEST_MAIN(TViewsFollowTheDocumentTest)
#include "ViewsFollowTheDocumentTest.moc"
