// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QUndoCommand>
#include <functional>
#include <vector>

class TMap;
class TRegion;

// One step of editing the resources of a map, as an undo stack holds it. The
// commands are made by the functions of EditCommands.h after they have done
// their edit, so the first redo() that QUndoStack::push() calls does nothing;
// later redo() and undo() calls restore the map exactly to the state after
// and before the step, and refresh the region memo.
class TEditCommand : public QUndoCommand {
public:
  // The cell the step changed (for a step over many cells, the first cell it
  // gave a resource). The map's selection is left alone: after an undo or a
  // redo the window scrolls to this cell when it is out of view and selects
  // it, as it does for a click.
  QPoint Cell() const { return f_Cell; }
  // Every cell whose resources the step placed or erased, in the order of
  // the step (a cell may come more than once).
  virtual std::vector<QPoint> Cells() const { return {f_Cell}; }
  // Every region whose resource line of descr_regions.txt the step changed;
  // none for a step of placed resources.
  virtual std::vector<const TRegion*> Regions() const { return {}; }

  void undo() final;
  void redo() final;
  // Names the step again in the interface language of the moment: a step
  // keeps what its name is made of, not the words.
  void Retranslate() { setText(f_Name()); }

protected:
  TEditCommand(TMap& n_Map, QPoint n_Cell, std::function<QString()> n_Name);
  TMap& Map() const { return *f_Map; }
  virtual void Undo() = 0;
  virtual void Redo() = 0;

private:
  TMap* f_Map;
  QPoint f_Cell;
  std::function<QString()> f_Name;
  bool f_Done = true; // the edit was made before the command was pushed
};
