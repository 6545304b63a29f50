// SPDX-License-Identifier: MIT
#include "model/EditCommand.h"

#include "model/Map.h"

// The name is built once now for the stack's text, and the function is kept so Retranslate can
// build it again.
TEditCommand::TEditCommand(TMap& n_Map, QPoint n_Cell, std::function<QString()> n_Name)
    : QUndoCommand(n_Name()), f_Map(&n_Map), f_Cell(n_Cell), f_Name(std::move(n_Name)) {}

void TEditCommand::undo() {
  Undo();
  f_Done = false;
}

void TEditCommand::redo() {
  // The first redo, called by push, is skipped because the edit was already made.
  if (f_Done)
    return;
  Redo();
  f_Done = true;
}
