// SPDX-License-Identifier: MIT
#pragma once

#include "model/JournalFile.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TMapDocument;

// What replaying a journal onto a campaign did.
struct TJournalReplay {
  // A record that did nothing, or not all it recorded, and why.
  struct TSkipped {
    int Line = 0;
    QString Why;
  };
  int Applied = 0; // records replayed whole
  std::vector<TSkipped> Skipped;
  // The campaign files whose size or hash differ from the journal's start
  // (a region picture read since, too).
  QStringList ChangedFiles;
  // Where reading stopped short, if it did: records past it are not replayed.
  std::optional<TJournalFile::TStop> Stop;

  // Every line of the report, in the interface language.
  QStringList Lines() const;
};

// Makes the journal's records on the document, in order, as edits of its
// history, so that each can be undone: the map comes out as the recorded
// steps made it. A record that no longer applies (a cell now off the map, a
// type the campaign no longer knows, a region gone) is left out and named.
// `records` < 0 replays them all, else only the first so many. The document's
// own journal, if it keeps one, begins again afterwards from the edits made.
TJournalReplay ReplayJournal(TMapDocument& document, const TJournalFile& journal, int records = -1);
