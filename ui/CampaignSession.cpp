// SPDX-License-Identifier: MIT
#include "ui/CampaignSession.h"

#include "catalogue/Engine.h"
#include "catalogue/FileError.h"
#include "catalogue/Text.h"
#include "model/BackupStore.h"
#include "model/CampaignFolder.h"
#include "model/JournalFile.h"
#include "model/JournalFolder.h"
#include "model/JournalReplay.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/MapRenderer.h"
#include "model/Picture.h"
#include "model/ProtectedFiles.h"
#include "model/RegionResources.h"
#include "model/RegionsScript.h"
#include "model/StratScript.h"
#include "ui/Dialogs.h"
#include "ui/MakeWidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <algorithm>
#include <limits>

namespace {

// The File menu lists this many campaigns opened last.
constexpr qsizetype kRecentCount = 8;

// The folder is made absolute, and the "." and ".." parts and the trailing separator are removed.
// On Windows, "C:/camp/../mod/" becomes "C:\mod".
QString ShownFolder(const QString& dir) {
  return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(dir).absoluteFilePath()));
}

} // namespace

// An empty dir means the program's folder is the campaign. f_FirstEngine keeps the catalogue in
// force at construction so that Close can put it back, and f_InForce starts on it. The recent menu
// is filled at once.
TCampaignSession::TCampaignSession(QWidget* window, const QString& dir, std::function<TMapLook()> look)
    : QObject(window), f_Window(window), f_Look(std::move(look)), f_CampaignDir(dir),
      f_CampaignName(ShownFolder(dir.isEmpty() ? Engine->Folder() : dir)), f_FirstEngine(Engine), f_InForce(Engine),
      f_Warnings(window) {
  menu_Recent = Named(new QMenu(window), u"menu_Recent");
  FillRecentMenu();
}

// The window has let go of the document (Close); the map goes before the
// catalogue in force is put back.
TCampaignSession::~TCampaignSession() = default;

// An empty f_CampaignDir is read from Engine at each call, so it follows whichever catalogue is in
// force.
QString TCampaignSession::Folder() const { return f_CampaignDir.isEmpty() ? Engine->Folder() : f_CampaignDir; }

// This opens the construction's campaign with the catalogue already in force. Open passes null
// instead, so the document makes its own catalogue.
void TCampaignSession::OpenFirst() { MakeDocument(f_FirstEngine); }

// Opens the campaign of f_CampaignDir with `catalogue` when one was made for
// it, else with one of its own.
void TCampaignSession::MakeDocument(TEngine* catalogue) {
  f_Warnings.StartFile();
  try {
    TOpenRequest request;
    request.Folder = Folder();
    request.ProgramFolder = Engine->Folder();
    request.GameFolder = Engine->GameFolder();
    request.Catalogue = catalogue;
    request.Look = f_Look();
    request.Views = {nullptr, &f_Warnings};
    // OpenCampaign throws TFileError on failure, and then f_Document is not assigned. It is null
    // here at construction and after Close, so a failed opening leaves no document.
    f_Document = ::OpenCampaign(request);
    // When the document made its own catalogue, that catalogue takes the settings of the one in
    // force and then becomes the one in force.
    if (TEngine* own = f_Document->Catalogue()) {
      own->TakeSettings(*Engine);
      f_InForce.Swap(own);
    }
    // Later campaign and picture dialogs start in the folder that holds the document's MapRegions
    // file.
    f_CampaignFolder = QFileInfo(f_Document->Location().Files.MapRegions).absolutePath();
    KeepJournal();
  } catch (const TFileError& error) {
    const QString text = tr("The map was not loaded: %1").arg(error.Message());
    ShowErrorBox(f_Window, text);
    // Said again below, where it stays: the File menu can open another campaign.
    emit Status(text);
  }
  // Only a campaign that opened joins the recent list. DocumentChanged is emitted either way, with
  // null after a failure.
  if (f_Document)
    AddRecentCampaign(Folder());
  emit DocumentChanged(f_Document.get());
}

// The journal is made before asking about an old one: a restore's edits go
// into it at once.
void TCampaignSession::KeepJournal() {
  // Each journal failure the document reports from now on shows a warning box. Editing goes on,
  // unprotected, until the next save.
  connect(f_Document.get(), &TMapDocument::JournalFailed, this, [this](const QString& reason) {
    ShowWarningBox(f_Window, tr("The edit journal cannot be written (%1): edits from now on are not kept against a "
                                "crash until the next save.")
                                 .arg(reason));
  });
  try {
    // A journal that cannot be started is only reported in the status line; the document stays
    // open.
    f_Document->KeepJournal();
  } catch (const TFileError& error) {
    emit Status(error.Message());
  }
  // Only the first abandoned journal is offered at each opening. Any others stay in the folder for
  // a later opening.
  const QStringList abandoned = TJournalFolder(f_Document->JournalCampaign()).Abandoned();
  if (!abandoned.isEmpty())
    OfferRestore(abandoned.front());
}

void TCampaignSession::OfferRestore(const QString& path) {
  const TJournalFile journal = TJournalFile::Read(path);
  const int edits = journal.EditsInEffect();
  // A journal with no edits in effect and without Stop is removed without asking. One with Stop
  // set is offered even with zero edits.
  if (edits == 0 && !journal.Stop) { // nothing to restore
    TJournalFolder::Remove(path);
    return;
  }
  const QString time = QLocale().toString(journal.Started.toLocalTime(), QLocale::ShortFormat);
  const TJournalChoice choice =
      AskRestoreJournal(f_Window, tr("Restore %n unsaved edit(s) from %1?", nullptr, edits).arg(time));
  // Later leaves the file in place, so it is offered again at the next opening. After Restore or
  // the remaining choice, the file is removed.
  if (choice == TJournalChoice::Later)
    return;
  if (choice == TJournalChoice::Restore) {
    // The replay goes into the document whose own journal is already running. Lines the report
    // could not apply are shown together in one box, and the status counts report.Applied.
    const TJournalReplay report = ReplayJournal(*f_Document, journal);
    const QStringList lines = report.Lines();
    if (!lines.isEmpty())
      ShowRestoreReport(f_Window, tr("Not every unsaved edit could be restored:"), lines);
    emit Status(tr("%n journal record(s) restored; the edits are not saved yet.", nullptr, report.Applied));
  }
  TJournalFolder::Remove(path);
}

void TCampaignSession::Close() {
  // Listeners hear DocumentGoing while the document still exists.
  emit DocumentGoing();
  // The document's own catalogue hands its settings back to the first one, so settings changed
  // during this campaign outlive it.
  if (f_Document && f_Document->Catalogue())
    f_FirstEngine->TakeSettings(*f_Document->Catalogue());
  // The map goes while the catalogue whose names it holds is in force.
  f_Document.reset();
  // When the document had no catalogue of its own, the first catalogue was still in force and this
  // changes nothing.
  f_InForce.Swap(f_FirstEngine);
}

// The recent menu's items are folder paths, so only the menu title needs translating.
void TCampaignSession::Retranslate() {
  menu_Recent->setTitle(tr("Recent campaigns"));
  if (f_Document)
    f_Document->Retranslate();
}

void TCampaignSession::ChooseCampaignFolder() {
  // The dialog starts in the last campaign's folder, or in the program's folder before any
  // campaign opened. An empty answer means the user cancelled.
  const QString start = f_CampaignFolder.isEmpty() ? Engine->Folder() : f_CampaignFolder;
  const QString dir = AskCampaignFolder(f_Window, start);
  if (!dir.isEmpty())
    Open(dir);
}

// A campaign without a type list of its own uses the game's; the open
// campaign takes it at once (asking about unsaved edits, as any reopening).
void TCampaignSession::ChooseGameFolder() {
  // The dialog starts in the current game folder, or in the campaign's folder when no game folder
  // is set.
  const QString start = Engine->GameFolder().isEmpty() ? f_CampaignFolder : Engine->GameFolder();
  const QString dir = AskGameFolder(f_Window, start);
  if (dir.isEmpty())
    return;
  // A folder without the game's type list is refused before the setting changes.
  if (GameTypeList(dir).isEmpty()) {
    const QString text = tr("\"%1\" holds no data/descr_sm_resources.txt; the game folder stays as it was.")
                             .arg(QDir::toNativeSeparators(dir));
    ShowErrorBox(f_Window, text);
    emit Status(text);
    return;
  }
  Engine->SetGameFolder(dir);
  emit Status(tr("The game folder is %1.").arg(QDir::toNativeSeparators(dir)));
  // Only a campaign without ModResources reads the game's list, so only such a campaign is
  // reopened. Open may still refuse if the user cancels about unsaved edits.
  if (f_Document && f_Document->Location().ModResources.isEmpty())
    Open(Folder());
}

bool TCampaignSession::Open(const QString& dir) {
  // A folder without a campaign is refused before anything changes.
  try {
    (void)FindCampaign(dir);
  } catch (const TFileError& error) {
    const QString text = tr("The campaign was not opened: %1").arg(error.Message());
    ShowErrorBox(f_Window, text);
    emit Status(text);
    return false;
  }
  // Cancelling, or a save that fails or is declined, leaves the open campaign untouched and
  // returns false.
  if (!MayDiscardEdits(tr("The resources have edits not saved into descr_strat.txt. Save them before opening "
                          "another campaign?")))
    return false;

  // The settings of the run so far are written, as at the end; the new
  // campaign comes with a fresh catalogue of its own (resources.txt and the
  // campaign's own types) and goes on with these settings.
  Close();
  try {
    // A failure to write the settings is shown, but the opening goes on.
    Engine->Shutdown();
  } catch (const TFileError& error) {
    ShowErrorBox(f_Window, error.Message());
  }
  // The new folder is set before MakeDocument, so Folder() and the recent list see it. After a
  // failed opening the new name stays, with no document.
  f_CampaignDir = dir;
  f_CampaignName = ShownFolder(dir);
  emit CampaignNamed(f_CampaignName);
  // Passing null makes the document build its own catalogue.
  MakeDocument(nullptr);
  if (f_Document)
    emit Status(tr("Opened the campaign %1.").arg(f_CampaignName));
  // False here means the old campaign is closed and no new one has opened.
  return f_Document != nullptr;
}

bool TCampaignSession::Save() {
  if (!f_Document)
    return false;
  // file is empty when the document has no strat script, and the messages then name no file.
  const TStratScript* script = f_Document->StratScript();
  const QString file = script ? QDir::toNativeSeparators(script->FileName()) : QString();
  TMapDocument::TWritten written;
  try {
    try {
      // The first write passes false. Only when the user answers Overwrite to a TFileChangedError
      // is the write repeated with true.
      written = f_Document->WriteStrat(false);
    } catch (const TFileChangedError&) {
      QStringList changed = f_Document->FilesChangedOnDisk();
      for (QString& path : changed)
        path = QDir::toNativeSeparators(path);
      // With one changed file, the .bak name is built from that file's name; with an empty list it
      // falls back to the strat file. For "C:\camp\descr_strat.txt", the text names
      // "descr_strat.txt.bak".
      const QString question =
          changed.size() > 1
              ? tr("%1 changed on disk since they were read.\nOverwrite them with the edits (the versions on disk "
                   "are kept beside them as .bak files), or read them again and make the edits not yet saved on "
                   "them?")
                    .arg(changed.join(QStringLiteral(", ")))
              : tr("%1 changed on disk since it was read.\nOverwrite it with the edited resources "
                   "(the version on disk is kept as %2.bak), or read it again and make the edits "
                   "not yet saved on it?")
                    .arg(changed.value(0, file), QFileInfo(changed.value(0, file)).fileName());
      const TChangedChoice choice = AskChangedOnDisk(f_Window, question);
      if (choice == TChangedChoice::Reload) {
        // The edits are made on the other version; the user looks before saving.
        ReadStratAgain();
        return false;
      }
      // Any choice other than Reload or Overwrite leaves the edits unsaved.
      if (choice != TChangedChoice::Overwrite) {
        emit Status(tr("The resources were not saved: %1 changed on disk.").arg(file));
        return false;
      }
      // A TFileError from this second write reaches the outer catch, as one from the first write
      // does.
      written = f_Document->WriteStrat(true);
    }
  } catch (const TFileError& error) {
    // The edits stay, unsaved.
    ShowErrorBox(f_Window, tr("The resources were not saved. %1").arg(error.Message()));
    return false;
  }
  // When Written is false, nothing changed and the file was not touched. Kept is reported in both
  // cases.
  QString status = written.Written ? tr("%1 written: %2, %3, %4.")
                                         .arg(file, KeptLinesText(written.Kept), tr("%n removed", "", written.Removed),
                                              tr("%n added", "", written.Added))
                                   : tr("%1 not written: nothing changed (%2).").arg(file, KeptLinesText(written.Kept));
  // The regions script may be written together with the strat file, and its name and count are
  // added to the same status line.
  if (written.RegionsWritten)
    status += u' ' + tr("%1 written: %n resource line(s) changed.", "", written.RegionLines)
                         .arg(QDir::toNativeSeparators(f_Document->RegionResources().Script().Text()->FileName()));
  emit Status(status);
  // This returns true after every write without an error, including a save where nothing changed.
  return true;
}

// Both the written and the not-written messages use this, so the count reads the same in each.
QString TCampaignSession::KeptLinesText(int count) { return tr("%n resource line(s) kept", "", count); }

bool TCampaignSession::MayDiscardEdits(const QString& why) {
  // With no document, or with no edits, discarding is allowed at once without asking.
  if (!f_Document || !f_Document->IsModified())
    return true;
  switch (AskSaveEdits(f_Window, why)) {
  case TSaveChoice::Save:
    // Save returns false on a failure, a Reload or a cancelled overwrite, and then the discard is
    // refused too.
    return Save();
  case TSaveChoice::Discard:
    return true;
  case TSaveChoice::Cancel:
    break;
  }
  return false;
}

namespace {

// A resource named wine at (3, 4) reads "wine 3,4". An unknown name id gives " 3,4".
QString ResAtText(const TResAt& at) {
  const TResName* name = Engine->GetResName(at.NameId);
  return QStringLiteral("%1 %2,%3").arg(name ? name->Eng() : QString()).arg(at.x).arg(at.y);
}

} // namespace

// This returns false only when ReloadStrat throws. Otherwise it reports how many unsaved edits
// were made on the file as read again.
bool TCampaignSession::ReadStratAgain() {
  const QString file = QDir::toNativeSeparators(f_Document->StratScript()->FileName());
  TMapDocument::TReapplied reapplied;
  f_Warnings.StartFile();
  try {
    reapplied = f_Document->ReloadStrat();
  } catch (const TFileError& error) {
    ShowErrorBox(f_Window, tr("%1 was not read again. %2").arg(file, error.Message()));
    return false;
  }
  QString status = tr("%1 read again; edits made on it: %2.").arg(file).arg(reapplied.Applied);
  // An edit no longer applies when an erase finds no resource or a placing finds one already
  // there. All of these go into one warning box, while the status line gives only their count.
  if (!reapplied.NotErased.empty() || !reapplied.NotPlaced.empty()) {
    QStringList lines;
    for (const TResAt& at : reapplied.NotErased)
      lines.append(tr("erase %1: the file no longer has it").arg(ResAtText(at)));
    for (const TResAt& at : reapplied.NotPlaced)
      lines.append(tr("place %1: the file has it already").arg(ResAtText(at)));
    status += u' ' + tr("Edits that no longer apply: %1.").arg(lines.size());
    ShowWarningBox(f_Window, tr("%1 was read again and the edits not yet saved were made on it. These no longer "
                                "apply:\n%2")
                                 .arg(file, lines.join(u'\n')));
  }
  emit Status(status);
  return true;
}

// The versions of descr_strat.txt kept in the user's data folder; restoring
// one reads it as a file changed on disk, with the unsaved edits made on it.
void TCampaignSession::ChooseBackup() {
  // Without a strat file there is nothing to back up or restore.
  if (!f_Document || !f_Document->StratScript())
    return;
  const QString path = f_Document->StratScript()->FileName();
  const TBackupStore store(path);
  const std::vector<TBackupStore::TVersion> versions = store.Versions();
  // To the second: versions of one minute must be told apart.
  const auto when = [](const TBackupStore::TVersion& version) {
    return version.Time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  };
  const auto size = [](const TBackupStore::TVersion& version) {
    // %n takes an int, so the size is capped: a 3 GB version shows 2147483647 bytes.
    return int(std::min<qint64>(version.Size, std::numeric_limits<int>::max()));
  };
  QStringList texts;
  for (const TBackupStore::TVersion& version : versions) {
    QString text = tr("%1, %n byte(s)", "", size(version)).arg(when(version));
    if (version.Original)
      text = tr("%1 (the original: the file as the program first found it)").arg(text);
    texts.append(text);
  }
  const int chosen = AskVersion(f_Window, path, texts);
  // A cancelled dialog (-1) or a row outside the list ends here without a change.
  if (chosen < 0 || size_t(chosen) >= versions.size())
    return;
  // Restoring replaces the file at once: the user sees first which version
  // and of when.
  const TBackupStore::TVersion& version = versions[size_t(chosen)];
  const QString shown = QDir::toNativeSeparators(path);
  const QString question =
      version.Original
          ? tr("Restore %1 to its original, as the program first found it, kept on %2 (%n byte(s))?", "", size(version))
                .arg(shown, when(version))
          : tr("Restore %1 to the version kept on %2 (%n byte(s))?", "", size(version)).arg(shown, when(version));
  if (!AskRestoreVersion(f_Window, question + u' ' +
                                       tr("The file as it is now is kept among the backups; edits not yet saved are "
                                          "made on the restored version.")))
    return;
  try {
    // When the restore fails, the file is not read again, and the document stays as it was.
    store.Restore(version);
  } catch (const TFileError& error) {
    ShowErrorBox(f_Window, tr("The version was not restored. %1").arg(error.Message()));
    return;
  }
  // texts[chosen] names the restored version in the status by its time and size.
  if (ReadStratAgain())
    emit Status(tr("%1 restored to the version of %2; the file as it was is kept among the backups.")
                    .arg(QDir::toNativeSeparators(path), texts[chosen]));
}
void TCampaignSession::OpenPicture() {
  if (!f_Document)
    return;
  const QString file = AskPictureFile(f_Window, TPictureDialog::Open, f_CampaignFolder);
  if (file.isEmpty())
    return;
  try {
    // A load failure is shown in a box, with no status message.
    f_Document->LoadMapRegionsFromFile(file);
  } catch (const TFileError& error) {
    ShowErrorBox(f_Window, error.Message());
  }
}

void TCampaignSession::SavePicture() {
  if (!f_Document)
    return;
  const TMap* map = &f_Document->Map();
  TPictureSize size;
  try {
    // A picture that cannot be held is refused before a file is asked for.
    size = WholePictureSize(*map);
  } catch (const TFileError& error) {
    ShowErrorBox(f_Window, error.Message());
    return;
  }
  const TCampaignFiles& campaign = f_Document->Location().Files;
  const QString file =
      AskPictureFile(f_Window, TPictureDialog::Save, PictureSaveFolder(campaign), PictureSaveName(campaign));
  if (file.isEmpty())
    return;
  // The dialog's own "replace?" cannot tell a picture of the map from the map.
  if (const QString protecting = TProtectedFiles(campaign, Engine->Folder()).Protecting(file); !protecting.isEmpty()) {
    const QString text = tr("The picture was not saved: %1 would replace %2, which the campaign or the program "
                            "reads. Save it under another name or elsewhere.")
                             .arg(QDir::toNativeSeparators(file), protecting);
    ShowErrorBox(f_Window, text);
    emit Status(text);
    return;
  }
  // This is checked after the protected files: a name that differs from an existing file only in
  // letter case is refused.
  if (const QString taken = NameTakenInOtherCase(file); !taken.isEmpty()) {
    const QString text = tr("The picture was not saved: the folder already has %1, whose name differs from %2 only "
                            "in letter case, and Windows and the game would take the two for one file. Save it "
                            "under another name, or under that very name to replace it.")
                             .arg(taken, QDir::toNativeSeparators(file));
    ShowErrorBox(f_Window, text);
    emit Status(text);
    return;
  }
  // At high scales the picture takes seconds and gigabytes: say so first.
  emit Status(tr("Saving a picture of %1 x %2 pixels (%3 MB) to %4...")
                  .arg(size.Width)
                  .arg(size.Height)
                  .arg(size.Megabytes())
                  .arg(QDir::toNativeSeparators(file)));
  // The wait cursor is pushed once and then restored on both the success path and the TFileError
  // path.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    ::SavePicture(RenderWholeMap(*map), file);
    QApplication::restoreOverrideCursor();
    emit Status(tr("Saved a picture of %1 x %2 pixels to %3.")
                    .arg(size.Width)
                    .arg(size.Height)
                    .arg(QDir::toNativeSeparators(file)));
  } catch (const TFileError& error) {
    QApplication::restoreOverrideCursor();
    // Clearing the status removes the "Saving..." message before the error box appears.
    emit Status(QString());
    ShowErrorBox(f_Window, error.Message());
  }
}

void TCampaignSession::FillRecentMenu() {
  menu_Recent->clear();
  // With no Engine, the menu stays empty and disabled.
  const QStringList recent = Engine ? Engine->RecentCampaigns() : QStringList();
  for (const QString& dir : recent) {
    QString text = QDir::toNativeSeparators(dir);
    // An & would mark a shortcut letter in a menu text, so each one is doubled: "C:\R&D" then
    // shows as it is spelled.
    QAction* action = menu_Recent->addAction(text.replace(u'&', QStringLiteral("&&")));
    // Each lambda keeps its own copy of dir. clear() deletes the menu's old actions, and their
    // connections go with them.
    connect(action, &QAction::triggered, this, [this, dir] { Open(dir); });
  }
  // An empty list disables the submenu instead of showing it empty.
  menu_Recent->setEnabled(!recent.isEmpty());
}

void TCampaignSession::AddRecentCampaign(const QString& dir) {
  if (!Engine)
    return;
  // The path is cleaned like ShownFolder's but keeps "/" separators, so "camp/" and "camp" are
  // stored as one folder.
  const QString path = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
  QStringList recent = Engine->RecentCampaigns();
  recent.removeAll(path);
  recent.prepend(path);
  // Reopening a folder moves it to the front. The list is then cut to kRecentCount (8), so a ninth
  // folder pushes out the oldest.
  while (recent.size() > kRecentCount)
    recent.removeLast();
  Engine->SetRecentCampaigns(recent);
  FillRecentMenu();
}
