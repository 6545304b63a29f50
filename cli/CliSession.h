// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/EngineInForce.h"
#include "cli/CliOptions.h"
#include "model/MemoryControls.h"

#include <QByteArray>
#include <QCoreApplication>
#include <memory>

class TMap;
class TResName;
class TMapDocument;
class TResIcons;

// One run of the command line: the engine and the map, built as the editor
// builds them, with the window's controls kept in memory.
class TCliSession {
public:
  // Finds the campaign, starts the engine (with the campaign's own resource
  // types) and loads the map. Throws TFileError naming a file it cannot read.
  explicit TCliSession(const TCliOptions& options);
  // The options this session runs.
  const TCliOptions& Options() const { return f_Options; }
  ~TCliSession();
  TCliSession(const TCliSession&) = delete;
  TCliSession& operator=(const TCliSession&) = delete;
  Q_DECLARE_TR_FUNCTIONS(TCliSession)

public:
  // Throws TUsageError for a list item the region list lacks, and for a
  // place step off the map or of a name the catalogue does not know.
  void Run(const TCliStep& step);
  // The bytes a text output writes to stdout; a render saves its file and
  // gives nothing. Throws TFileError when the picture cannot be written.
  QByteArray Output(const TCliOutput& output);
  // Whether a --check output found an error.
  bool CheckFoundError() const { return f_CheckFoundError; }

private:
  void Select(const std::vector<int>& items);
  void Place(const TCliStep& step);
  void ShowBlock(TShownBlock block);
  void SetQuantity(const TCliStep& step);
  void RefuseQuantity(const QString& option) const;
  TResName* KnownName(const QString& option, const QString& eng) const;
  void ReportUnlisted();
  void Render(const QString& file);
  QString ListItems() const;
  void Write();
  QByteArray Diff() const;
  QString CheckLines();
  void CheckFoundTypes() const;
  QString FoundLines(const QString& name) const;
  void EditRegionResource(const TCliStep& step);
  void Recover();
  QString RequirementRows() const;
  QString RegionResourceRows() const;

  TCliOptions f_Options;
  TMemoryPicture f_Picture;
  std::unique_ptr<IWarningSink> f_Warnings;
  bool f_CheckFoundError = false;
  QString f_GameFolder;               // as the campaign was opened with
  std::unique_ptr<TResIcons> f_Icons; // made by --icons
  QString f_Recovered;                // the journal --recover replayed, until --write saves it
  // Last: the map refers to everything above.
  std::unique_ptr<TMapDocument> f_Document;
  TMap* f_Map = nullptr;
  // Engine points at the document's catalogue until the session ends.
  std::unique_ptr<TEngineInForce> f_InForce;
};
