// SPDX-License-Identifier: MIT
#include "model/EditCommand.h"

#include "model/Map.h"

TEditCommand::TEditCommand(TMap& n_Map, QPoint n_Cell, const QString& n_Text)
    : QUndoCommand(n_Text), f_Map(&n_Map), f_Cell(n_Cell) {}

void TEditCommand::undo() {
  Undo();
  f_Done = false;
  f_Map->lbx_RegionsClick();
}

void TEditCommand::redo() {
  if (f_Done)
    return;
  Redo();
  f_Done = true;
  f_Map->lbx_RegionsClick();
}
