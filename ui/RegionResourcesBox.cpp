// SPDX-License-Identifier: MIT
#include "ui/RegionResourcesBox.h"

#include "catalogue/Text.h"
#include "model/MapDocument.h"
#include "model/Region.h"
#include "model/RegionResources.h"
#include "model/Requirements.h"
#include "ui/Dialogs.h"
#include "ui/MakeWidget.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column indices of tree_RegionResources. The constructor makes three columns, and ShowNames fills
// them in this order: the name, the kind text, and the count of the selected regions holding the
// name.
enum TColumn { kNameColumn, kKindColumn, kHoldersColumn };

// What a resource line can hold: one word, without commas, comments or
// quotes.
const QRegularExpression& LineNamePattern() {
  // The pattern is a function-local static, so it is built once on the first call and shared. The
  // validator matches it against the whole text, so the `*` keeps an empty edit acceptable.
  // Keystrokes that add whitespace, a comma, a semicolon or a double quote are refused.
  static const QRegularExpression pattern(QStringLiteral("[^\\s,;\"]*"));
  return pattern;
}

// Gives the translated label for the Kind column. None gives an empty string, but ShowNames drops
// names of kind None before it makes any row.
QString KindText(TDeclaredNames::TKind kind) {
  switch (kind) {
  case TDeclaredNames::TKind::Visible:
    return TRegionResourcesBox::tr("visible");
  case TDeclaredNames::TKind::Hidden:
    return TRegionResourcesBox::tr("hidden");
  case TDeclaredNames::TKind::Undeclared:
    return TRegionResourcesBox::tr("not declared");
  case TDeclaredNames::TKind::None:
    break;
  }
  return QString();
}

// Copies the document's mutable region pointers into a vector of const pointers. The document's
// edit calls and ClausesLost take them in that form.
std::vector<const TRegion*> Const(const std::vector<TRegion*>& regions) { return {regions.begin(), regions.end()}; }

} // namespace

TRegionResourcesBox::TRegionResourcesBox(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("RegionResourcesBox"));
  // The table of names has flat rows with no tree decoration. The name column takes the spare
  // width, and the other two columns fit their text.
  tree_RegionResources = Named(new QTreeWidget(this), u"tree_RegionResources");
  tree_RegionResources->setColumnCount(3);
  tree_RegionResources->setRootIsDecorated(false);
  tree_RegionResources->setUniformRowHeights(true);
  tree_RegionResources->header()->setStretchLastSection(false);
  tree_RegionResources->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  tree_RegionResources->header()->setSectionResizeMode(kKindColumn, QHeaderView::ResizeToContents);
  tree_RegionResources->header()->setSectionResizeMode(kHoldersColumn, QHeaderView::ResizeToContents);

  // Lists the requirements that name the picked name. It stays hidden until ShowUnlocks finds at
  // least one such requirement.
  tree_Unlocks = Named(new QTreeWidget(this), u"tree_Unlocks");
  tree_Unlocks->setColumnCount(4);
  tree_Unlocks->setRootIsDecorated(false);
  tree_Unlocks->setUniformRowHeights(true);
  tree_Unlocks->setMaximumHeight(110);
  tree_Unlocks->hide();

  edt_RegionResource = Named(new QLineEdit(this), u"edt_RegionResource");
  edt_RegionResource->setValidator(new QRegularExpressionValidator(LineNamePattern(), edt_RegionResource));
  edt_RegionResource->setClearButtonEnabled(true);
  // One string model feeds three views: the edit's completer, the combo's list and the combo's own
  // completer. A single setStringList in ShowChoices therefore updates all three.
  f_Choices = new QStringListModel(this);
  f_Completer = new QCompleter(f_Choices, this);
  f_Completer->setCaseSensitivity(Qt::CaseInsensitive);
  // Typing any part of a name, in any case, offers that name.
  f_Completer->setFilterMode(Qt::MatchContains);
  edt_RegionResource->setCompleter(f_Completer);
  btn_AddRegionResource = Button(this, u"btn_AddRegionResource");
  btn_RemoveRegionResource = Button(this, u"btn_RemoveRegionResource");
  btn_ReplaceRegionResource = Button(this, u"btn_ReplaceRegionResource");

  lbl_RegionsHaving = Label(this, u"lbl_RegionsHaving");
  cmb_RegionsHaving = Named(new QComboBox(this), u"cmb_RegionsHaving");
  cmb_RegionsHaving->setEditable(true);
  // NoInsert keeps typed text from being added to f_Choices as a new entry. Only ShowChoices fills
  // that model, from the document.
  cmb_RegionsHaving->setInsertPolicy(QComboBox::NoInsert);
  cmb_RegionsHaving->setModel(f_Choices);
  auto* completer = new QCompleter(f_Choices, cmb_RegionsHaving);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  cmb_RegionsHaving->setCompleter(completer);
  cmb_RegionsHaving->lineEdit()->setClearButtonEnabled(true);
  // Keeps the combo's width from following the longest name. It stays at least 16 characters wide.
  cmb_RegionsHaving->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmb_RegionsHaving->setMinimumContentsLength(16);
  lbl_RegionsHaving->setBuddy(cmb_RegionsHaving);

  lbl_RegionResourcesNote = Label(this, u"lbl_RegionResourcesNote");
  lbl_RegionResourcesNote->setWordWrap(true);

  auto* edits = new QHBoxLayout;
  edits->addWidget(edt_RegionResource, 1);
  edits->addWidget(btn_AddRegionResource);
  edits->addWidget(btn_RemoveRegionResource);
  edits->addWidget(btn_ReplaceRegionResource);
  auto* having = new QHBoxLayout;
  having->addWidget(lbl_RegionsHaving);
  having->addWidget(cmb_RegionsHaving, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(tree_RegionResources, 1);
  layout->addWidget(tree_Unlocks);
  layout->addWidget(lbl_RegionResourcesNote);
  layout->addLayout(edits);
  layout->addLayout(having);

  // A mouse click on any row asks for a tint of that name, even when the row is already current.
  // Moving the selection with the keyboard changes the pick but asks for no tint.
  connect(tree_RegionResources, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { emit HavingChosen(item->text(kNameColumn)); });
  // ShowNames blocks the tree's signals while it rebuilds the rows. It then calls both of these
  // slots itself at its end.
  connect(tree_RegionResources, &QTreeWidget::itemSelectionChanged, this, &TRegionResourcesBox::UpdateButtons);
  connect(tree_RegionResources, &QTreeWidget::itemSelectionChanged, this, &TRegionResourcesBox::ShowUnlocks);
  connect(edt_RegionResource, &QLineEdit::textChanged, this, &TRegionResourcesBox::UpdateButtons);
  // Enter goes through AddClick, which returns early while the Add button is disabled. So Enter
  // does nothing when no region is selected or the text is blank.
  connect(edt_RegionResource, &QLineEdit::returnPressed, this, &TRegionResourcesBox::AddClick);
  connect(btn_AddRegionResource, &QPushButton::clicked, this, &TRegionResourcesBox::AddClick);
  connect(btn_RemoveRegionResource, &QPushButton::clicked, this, &TRegionResourcesBox::RemoveClick);
  connect(btn_ReplaceRegionResource, &QPushButton::clicked, this, &TRegionResourcesBox::ReplaceClick);
  // textActivated covers an entry chosen from the list. Text typed and confirmed with Enter is
  // covered by the returnPressed connection below.
  connect(cmb_RegionsHaving, &QComboBox::textActivated, this, &TRegionResourcesBox::HavingChosen);
  connect(cmb_RegionsHaving->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { emit HavingChosen(cmb_RegionsHaving->currentText()); });
  // The clear button, or the text deleted: no tint.
  connect(cmb_RegionsHaving->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text.isEmpty())
      emit HavingChosen(QString());
  });
  // RetranslateUi sets the texts and the headers. ShowNames then runs with no document yet: it
  // leaves the table empty, shows the note asking for a selection, and disables the edit and the
  // combo.
  RetranslateUi();
  ShowNames();
}

void TRegionResourcesBox::SetDocument(TMapDocument* document) {
  // Drops every connection from the old document to this box, the lambdas included. Without this,
  // the old document's signals would keep rebuilding the box.
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  // The outcome of the last edit belongs to the old document, so it is dropped.
  f_Note.clear();
  if (document) {
    // Shared by selection changes and map replacement. The last edit's note speaks of the old
    // selection, so it is cleared before the rows are rebuilt.
    const auto again = [this] {
      f_Note.clear();
      ShowNames();
    };
    connect(document, &TMapDocument::RegionSelectionChanged, this, again);
    // A language change rebuilds the rows for the kind texts and the notes, but keeps f_Note.
    connect(document, &TMapDocument::LanguageChanged, this, &TRegionResourcesBox::ShowNames);
    // "resource NAME" is met by a resource placed in the region too.
    connect(document, &TMapDocument::CellsChanged, this, &TRegionResourcesBox::ShowUnlocks);
    // A new map may bring other names, so the choices are refreshed before the rows.
    connect(document, &TMapDocument::MapReplaced, this, [this, again] {
      ShowChoices();
      again();
    });
    // Unlike the selection path, this path leaves f_Note as it is.
    connect(document, &TMapDocument::RegionResourcesChanged, this, [this] {
      ShowChoices();
      ShowNames();
    });
  }
  // This also runs with a null document: it empties the choices and shows the note for no
  // document.
  ShowChoices();
  ShowNames();
}

void TRegionResourcesBox::ShowHaving(const QString& name) {
  // Returns early when the combo already shows the name.
  if (cmb_RegionsHaving->currentText() == name)
    return;
  // Both the combo and its line edit are blocked. Otherwise setEditText would fire textChanged,
  // and for an empty name the lambda would emit HavingChosen back to the window, which has just
  // told the box the name.
  const QSignalBlocker blockCombo(cmb_RegionsHaving);
  const QSignalBlocker blockEdit(cmb_RegionsHaving->lineEdit());
  cmb_RegionsHaving->setEditText(name);
}

void TRegionResourcesBox::FocusHaving() {
  // Selecting the whole text lets the user type a new name over the current one.
  cmb_RegionsHaving->setFocus(Qt::ShortcutFocusReason);
  cmb_RegionsHaving->lineEdit()->selectAll();
}

void TRegionResourcesBox::ShowChoices() {
  // With no document, the list is emptied.
  const QStringList names = f_Document ? f_Document->RegionResources().AllNames() : QStringList();
  // When the list is unchanged, nothing is touched: the combo's text and the completers stay as
  // they are.
  if (names == f_Choices->stringList())
    return;
  // The tint's text stays as it is while its list changes under it.
  const QString having = cmb_RegionsHaving->currentText();
  // setStringList resets the model, which can change the combo's edit text. With the signals
  // blocked, that change does not emit HavingChosen, and the saved text is put back just after.
  const QSignalBlocker blockCombo(cmb_RegionsHaving);
  const QSignalBlocker blockEdit(cmb_RegionsHaving->lineEdit());
  f_Choices->setStringList(names);
  cmb_RegionsHaving->setEditText(having);
}

void TRegionResourcesBox::ShowNames() {
  // Read before clear(), which removes the current item. The same name is picked again among the
  // new rows.
  const QString picked = PickedName();
  // The rows made anew say once, below, that the pick may have changed.
  const QSignalBlocker quiet(tree_RegionResources);
  tree_RegionResources->clear();
  // described counts the selected regions that have a block, that is, where LineOf is non-null.
  // withLine counts those whose line is editable. Together they choose the note below and the "of
  // N" in the third column.
  int described = 0, withLine = 0;
  if (f_Document) {
    const TRegionResources& lines = f_Document->RegionResources();
    // Each name once, in the order the lines give them, with how many of
    // the selected regions hold it.
    std::vector<std::pair<QString, int>> rows;
    // rowOf maps a FoldCase key to the name's index in rows, so rows keep first-seen order. The
    // first spelling met is the one shown. Example: the lines "iron, wine" and "Wine", if FoldCase
    // gives both wines one key, make two rows: iron held by 1 and wine held by 2.
    QHash<QString, size_t> rowOf;
    for (const TRegion* region : f_Document->SelectedRegions()) {
      const TRegionResources::TLine* line = lines.LineOf(region);
      if (!line)
        continue;
      ++described;
      if (!line->Editable)
        continue;
      ++withLine;
      // `here` holds the keys already counted for this region. A name repeated on one line
      // therefore counts that region once.
      QSet<QString> here;
      for (const QString& name : line->Names) {
        const QString key = FoldCase(name);
        // Names of kind None get no row.
        if (lines.KindOf(name) == TDeclaredNames::TKind::None || here.contains(key))
          continue;
        here.insert(key);
        auto at = rowOf.constFind(key);
        if (at == rowOf.constEnd()) {
          at = rowOf.insert(key, rows.size());
          rows.emplace_back(name, 0);
        }
        ++rows[*at].second;
      }
    }
    for (const auto& [name, holders] : rows) {
      const TDeclaredNames::TKind kind = lines.KindOf(name);
      auto* item =
          new QTreeWidgetItem(tree_RegionResources, {name, KindText(kind), tr("%1 of %2").arg(holders).arg(withLine)});
      // Undeclared names get a red kind text and a tooltip warning that the game may crash.
      if (kind == TDeclaredNames::TKind::Undeclared) {
        item->setForeground(kKindColumn, QColor(176, 0, 0));
        item->setToolTip(kKindColumn, tr("Neither the type list nor the hidden_resources line of "
                                         "export_descr_buildings.txt declares it: the game may crash at start."));
      }
      // Restores the earlier pick. With the tree's signals blocked, this emits no
      // itemSelectionChanged; UpdateButtons and ShowUnlocks are called below instead.
      if (SameResourceName(name, picked))
        tree_RegionResources->setCurrentItem(item);
    }
  }
  // How many of the selected regions hold a name says something only when
  // more than one is selected.
  tree_RegionResources->setColumnHidden(kHoldersColumn, withLine <= 1);
  // The last edit's note, when set, wins. Otherwise an empty table is explained in this order: no
  // document or no selection, no block, no editable line, then lines that name nothing shown.
  QString note = f_Note;
  if (note.isEmpty() && tree_RegionResources->topLevelItemCount() == 0)
    note = !f_Document || f_Document->SelectedRegions().empty()
               ? tr("Select regions in the list to see their resource lines.")
           : described == 0 ? tr("The selected regions have no block in descr_regions.txt.")
           : withLine == 0  ? tr("The selected regions' blocks have no resource line: the line after the colour "
                                  "is the triumph value.")
                            : tr("The resource lines of the selected regions say none.");
  lbl_RegionResourcesNote->setText(note);
  // The label is hidden when there is nothing to say, so it leaves no blank gap.
  lbl_RegionResourcesNote->setVisible(!note.isEmpty());
  // Called by hand because the blocked tree sent no selection signal for the new rows.
  UpdateButtons();
  ShowUnlocks();
}

// Judging the requirements for every region takes milliseconds on a big mod:
// done while the box is seen, and once when it is shown again, not after
// every placement on the map.
void TRegionResourcesBox::ShowUnlocks() {
  // While hidden, ShowUnlocks only marks the table stale, and showEvent runs it again. A visible
  // run clears the flag.
  f_UnlocksStale = !isVisible();
  if (f_UnlocksStale)
    return;
  tree_Unlocks->clear();
  // No picked row or no document leaves `naming` empty, and the table is hidden.
  const QString name = PickedName();
  std::vector<const TRequirement*> naming;
  if (f_Document && !name.isEmpty())
    for (const TRequirement& requirement : f_Document->Requirements().Clauses())
      if (requirement.Names(name))
        naming.push_back(&requirement);
  tree_Unlocks->setVisible(!naming.empty());
  if (naming.empty())
    return;
  // The facts are built once and shared by the counts of every row.
  const TRegionFacts facts(f_Document->RegionResources(), f_Document->Map());
  for (const TRequirement* requirement : naming) {
    // A Gates value of "level" is shown as a translated phrase; any other value is shown as it
    // stands.
    const QString gates = requirement->Gates == u"level" ? tr("the level") : requirement->Gates;
    // The first column gives the gate when the requirement opens by this name, and "closes …"
    // otherwise. The fourth column counts the regions able to meet the requirement.
    auto* item = new QTreeWidgetItem(tree_Unlocks, {requirement->Opens(name) ? gates : tr("closes %1").arg(gates),
                                                    requirement->Building, requirement->Level,
                                                    QString::number(facts.CountMeeting(*requirement))});
    item->setToolTip(0, QStringLiteral("requires ") + requirement->Clause);
  }
}

QString TRegionResourcesBox::PickedName() const {
  const QTreeWidgetItem* item = tree_RegionResources->currentItem();
  // The current item can remain after the selection is cleared. Only a current item that is also
  // selected counts as picked.
  return item && item->isSelected() ? item->text(kNameColumn) : QString();
}

void TRegionResourcesBox::UpdateButtons() {
  // Add needs selected regions and non-blank text. Remove needs selected regions and a picked row.
  // Replace needs all three. The edit and the combo only need a document.
  const bool regions = f_Document && !f_Document->SelectedRegions().empty();
  const bool typed = !edt_RegionResource->text().trimmed().isEmpty();
  const bool picked = !PickedName().isEmpty();
  btn_AddRegionResource->setEnabled(regions && typed);
  btn_RemoveRegionResource->setEnabled(regions && picked);
  btn_ReplaceRegionResource->setEnabled(regions && picked && typed);
  edt_RegionResource->setEnabled(f_Document);
  cmb_RegionsHaving->setEnabled(f_Document);
}

void TRegionResourcesBox::AddClick() {
  // Enter in the edit reaches this slot whatever the button's state. The enabled button stands for
  // the checks in UpdateButtons, which also ensure f_Document is non-null.
  if (!btn_AddRegionResource->isEnabled())
    return;
  // The text is passed as typed; the validator keeps spaces and commas out of it.
  const auto edit = f_Document->AddRegionResource(Const(f_Document->SelectedRegions()), edt_RegionResource->text());
  // With no refusal, Report still says "No line changed" when Changed is false.
  Report(edit.Changed, edit.Refused.empty() ? QString() : TMapDocument::RefusalText(edit.Refused));
}

// Before a name leaves the selected regions' lines, the requirements they
// could meet and no longer could are listed for the user to confirm.
bool TRegionResourcesBox::MayLoseRequirements(const QString& removed, const QString& added) {
  const TRequirements& requirements = f_Document->Requirements();
  // With no requirements loaded, nothing can be lost, so no question is asked.
  if (requirements.Clauses().empty())
    return true;
  const std::vector<const TRegion*> regions = Const(f_Document->SelectedRegions());
  const TRegionFacts facts(f_Document->RegionResources(), f_Document->Map());
  // An empty `added` means a plain removal. Each entry holds an index into Clauses() and the
  // number of regions that would stop meeting it.
  const std::vector<TLostClause> lost = ClausesLost(requirements, facts, regions, removed, added);
  if (lost.empty())
    return true;
  QStringList lines;
  for (const TLostClause& clause : lost) {
    const TRequirement& requirement = requirements.Clauses()[clause.Clause];
    // Each line reads, for example, "the level — BUILDING, level LEVEL: 3 regions". %n takes the
    // plural form from clause.Regions.
    lines.append(tr("%1 — %2, level %3: %n region(s)", nullptr, clause.Regions)
                     .arg(requirement.Gates == u"level" ? tr("the level") : requirement.Gates, requirement.Building,
                          requirement.Level));
  }
  const QString text = added.isEmpty()
                           ? tr("Removing \"%1\" leaves %n requirement(s) of export_descr_buildings.txt unmet in "
                                "regions that meet them now. Remove it?",
                                nullptr, int(lost.size()))
                                 .arg(removed)
                           : tr("Replacing \"%1\" with \"%2\" leaves %n requirement(s) of "
                                "export_descr_buildings.txt unmet in regions that meet them now. Replace it?",
                                nullptr, int(lost.size()))
                                 .arg(removed, added);
  // Returns the user's answer. On false, the caller makes no edit and leaves f_Note unchanged.
  return AskLoseRequirements(this, text, lines);
}

void TRegionResourcesBox::RemoveClick() {
  const QString name = PickedName();
  // The question comes before the edit, so a cancel changes neither the lines nor the note.
  if (!f_Document || name.isEmpty() || !MayLoseRequirements(name, QString()))
    return;
  const auto edit = f_Document->RemoveRegionResource(Const(f_Document->SelectedRegions()), name);
  Report(edit.Changed, edit.Refused.empty() ? QString() : TMapDocument::RefusalText(edit.Refused));
}

void TRegionResourcesBox::ReplaceClick() {
  const QString name = PickedName();
  // The question uses the trimmed text, while the edit gets the text as typed. The validator keeps
  // the two equal.
  if (!f_Document || name.isEmpty() || edt_RegionResource->text().trimmed().isEmpty() ||
      !MayLoseRequirements(name, edt_RegionResource->text().trimmed()))
    return;
  const auto edit =
      f_Document->ReplaceRegionResource(Const(f_Document->SelectedRegions()), name, edt_RegionResource->text());
  Report(edit.Changed, edit.Refused.empty() ? QString() : TMapDocument::RefusalText(edit.Refused));
}

void TRegionResourcesBox::Report(bool changed, const QString& refusal) {
  // A refusal takes first place. A change needs no note. No change and no refusal means every line
  // already read that way.
  f_Note = !refusal.isEmpty() ? refusal
           : changed          ? QString()
                              : tr("No line changed: the selected regions' lines are so already.");
  // ShowNames puts the note under the buttons and refreshes the rows.
  ShowNames();
}

void TRegionResourcesBox::showEvent(QShowEvent* event) {
  QGroupBox::showEvent(event);
  // Catches up on a ShowUnlocks that was skipped while the box was hidden.
  if (f_UnlocksStale)
    ShowUnlocks();
}

void TRegionResourcesBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QGroupBox::changeEvent(event);
}

void TRegionResourcesBox::RetranslateUi() {
  setTitle(tr("Region resources"));
  tree_RegionResources->setHeaderLabels({tr("Name"), tr("Kind"), tr("Selected regions")});
  tree_Unlocks->setHeaderLabels({tr("Unlocks"), tr("Building"), tr("Level"), tr("Regions able")});
  tree_Unlocks->headerItem()->setToolTip(3, tr("How many described regions can meet the requirement: its resource "
                                               "terms hold there, and its other terms (factions, events, buildings) "
                                               "may"));
  // The rows hold translated texts such as "the level" and "closes …", so they are rebuilt.
  ShowUnlocks();
  edt_RegionResource->setPlaceholderText(tr("A resource name"));
  btn_AddRegionResource->setText(tr("Add"));
  btn_AddRegionResource->setToolTip(tr("Adds the name to the resource lines of the selected regions"));
  btn_RemoveRegionResource->setText(tr("Remove"));
  btn_RemoveRegionResource->setToolTip(tr("Takes the name picked above off the selected regions' lines"));
  btn_ReplaceRegionResource->setText(tr("Replace"));
  btn_ReplaceRegionResource->setToolTip(tr("Puts the name typed in the place of the name picked above"));
  lbl_RegionsHaving->setText(tr("Tint the regions having:"));
}
