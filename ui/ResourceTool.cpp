// SPDX-License-Identifier: MIT
#include "ui/ResourceTool.h"

#include "catalogue/Engine.h"
#include "model/Cell.h"
#include "model/EconomyTableModel.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "model/Trade.h"
#include "ui/CellText.h"
#include "ui/Dialogs.h"
#include "ui/MakeWidget.h"
#include "ui/MapPan.h"
#include "ui/MapPicture.h"
#include "ui/PaletteBox.h"

#include <QMouseEvent>
#include <QStatusBar>
#include <algorithm>

TResourceTool::TResourceTool(TMapPicture* picture, const TPaletteBox& palette, const TEconomyTableModel& economy,
                             QStatusBar* bar, QObject* parent)
    : QObject(parent), f_Picture(picture), f_Palette(palette), f_Economy(economy) {
  lbl_TradeWhatIf = Label(bar, u"lbl_TradeWhatIf");
  lbl_Cell = Label(bar, u"lbl_Cell");
  bar->addPermanentWidget(lbl_TradeWhatIf);
  bar->addPermanentWidget(lbl_Cell);
  connect(picture, &TMapPicture::MouseMoved, this, &TResourceTool::MouseMoved);
  connect(picture, &TMapPicture::MouseReleased, this, &TResourceTool::MouseReleased);
  connect(&palette, &TPaletteBox::InstrumentChanged, this, &TResourceTool::UpdateTradeWhatIf);
  // The estimate the Economy page keeps is the one the what-if figures come
  // from: they follow it after every edit, undo and redo.
  connect(&economy, &QAbstractItemModel::dataChanged, this, &TResourceTool::UpdateTradeWhatIf);
  connect(&economy, &QAbstractItemModel::modelReset, this, &TResourceTool::UpdateTradeWhatIf);
  picture->installEventFilter(this);
}

void TResourceTool::SetDocument(TMapDocument* document) {
  if (f_Document)
    disconnect(f_Document, nullptr, this, nullptr);
  f_Document = document;
  f_UnlistedAllowed.clear();
  if (document) {
    connect(document, &TMapDocument::CellsChanged, this, &TResourceTool::UpdateCellField);
    connect(document, &TMapDocument::MapReplaced, this, &TResourceTool::UpdateCellField);
  }
  UpdateCellField();
}

// A double click on a cell edits the quantity of its last resource; with
// Space held the mouse moves the map instead.
bool TResourceTool::eventFilter(QObject* watched, QEvent* event) {
  if (watched == f_Picture && event->type() == QEvent::MouseButtonDblClick && !(f_Pan && f_Pan->Active()) &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ChangeQuantity(0);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void TResourceTool::UpdateTradeWhatIf() {
  const TMap* map = f_Document ? &f_Document->Map() : nullptr;
  const TTradeEstimate* trade = f_Economy.Trade();
  const QPoint cell = map ? map->Cur() : QPoint(-1, -1);
  const TCell* pixel = map ? map->GetCell(cell.x(), cell.y()) : nullptr;
  const int32_t region = pixel && trade ? trade->IndexOf(pixel->Region()) : -1;
  const TResName* chosen = f_Palette.ChosenType();
  const int16_t type = chosen ? chosen->Id() : int16_t(-1);
  // Only where the chosen type would be placed: on land of a described
  // region, on a cell that has it not yet.
  bool placeable = region >= 0 && type >= 0 && type <= Engine->ResNameHigh();
  for (int16_t i = 0; placeable && i < pixel->ResCount(); ++i)
    placeable = pixel->GetRes(i)->ResName()->Id() != type;
  if (!placeable) {
    lbl_TradeWhatIf->clear();
    return;
  }
  const int64_t goods = map->WritesAmounts() ? f_Document->NewQuantity() : 1;
  lbl_TradeWhatIf->setText(
      TradeWhatIfText(*trade, Engine->GetResName(type)->Eng(), trade->WhatIf(region, type, goods)));
}

void TResourceTool::UpdateCellField() {
  const TMap* map = f_Document ? &f_Document->Map() : nullptr;
  const QPoint cell = map ? map->Cur() : QPoint(-1, -1);
  const TCell* pixel = map ? map->GetCell(cell.x(), cell.y()) : nullptr;
  UpdateTradeWhatIf();
  if (!pixel) {
    lbl_Cell->clear();
    return;
  }
  // Each resource with its quantity, and each further copy that the file's
  // lines place there: "wine 4 + 1"; without quantities "wine ×2".
  QStringList shown;
  for (int16_t i = 0; i < pixel->ResCount(); ++i) {
    const TRes* res = pixel->GetRes(i);
    if (!res)
      continue;
    if (map->WritesAmounts()) {
      QStringList copies;
      for (int32_t copy = 0; copy < res->CopyCount(); ++copy)
        copies << QString::number(res->CopyAmount(copy) < 0 ? 1 : res->CopyAmount(copy));
      shown << res->Eng() + u' ' + copies.join(QStringLiteral(" + "));
    } else if (res->CopyCount() > 1) {
      shown << res->Eng() + QStringLiteral(" ×") + QString::number(res->CopyCount());
    }
  }
  QString text = CellText(cell);
  if (!shown.isEmpty())
    text += QStringLiteral(": ") + shown.join(QStringLiteral(", "));
  lbl_Cell->setText(text);
}

void TResourceTool::ChangeQuantity(int delta) {
  if (!f_Document || !f_Picture->underMouse())
    return;
  const TMap& map = f_Document->Map();
  const QPoint cell = map.Cur();
  const TCell* pixel = map.GetCell(cell.x(), cell.y());
  // The type chosen in the palette when the cell has it, else the cell's
  // last; the change takes its first copy.
  const TRes* res = pixel ? pixel->Res() : nullptr;
  for (int16_t i = 0; pixel && i < pixel->ResCount(); ++i)
    if (pixel->GetRes(i)->ResName() == f_Palette.ChosenType())
      res = pixel->GetRes(i);
  if (!res)
    return;
  if (!f_Document->QuantitiesEditable()) {
    emit Status(tr("Quantities are changed in a strategy file whose lines carry them, "
                   "while the block with quantities is shown."));
    return;
  }
  const int32_t now = std::max(1, res->Quantity());
  int32_t quantity = std::clamp(now + delta, 1, 99);
  if (delta == 0) {
    quantity = AskQuantity(f_Picture->window(), tr("Quantity of %1 on cell %2:").arg(res->Eng(), CellText(cell)), now);
    if (quantity < 1)
      return;
  }
  f_Document->SetQuantity(int16_t(cell.x()), int16_t(cell.y()), res->ResName()->Id(), quantity);
}

void TResourceTool::MouseMoved(int X, int Y) {
  if (!f_Document)
    return;
  // The caption is the hover line.
  f_Picture->window()->setWindowTitle(f_Document->Map().MouseMoveString(X, Y));
  f_Document->Map().SetCurByXXYY(X, Y);
  UpdateCellField();
}

// Every change goes through the document, so that it becomes a step of the
// history; selecting is no edit.
void TResourceTool::MouseReleased(Qt::MouseButton Button, int X, int Y) {
  if (!f_Document)
    return;
  TMap& map = f_Document->Map();
  const QPoint cell = map.CellByXXYY(X, Y);
  const auto x = int16_t(cell.x());
  const auto y = int16_t(cell.y());
  if (const TResName* chosen = f_Palette.ChosenType()) {
    if (Button == Qt::LeftButton)
      PlaceChosen(x, y, Engine->GetResName(chosen->Id()));
    else if (Button == Qt::RightButton)
      f_Document->EraseCell(x, y);
  } else if (Button == Qt::LeftButton && f_Palette.EraserChosen()) {
    f_Document->EraseCell(x, y);
  } else if (Button == Qt::LeftButton) {
    map.SetSelByXXYY(X, Y);
    return;
  } else if (Button == Qt::RightButton || Button == Qt::MiddleButton) {
    f_Document->EraseCell(x, y);
  }
}

// Places the chosen type and says in the status bar what the map will not
// show by itself: a placement that changed nothing, or one the game or the
// map view will take otherwise than the user may think.
void TResourceTool::PlaceChosen(int16_t x, int16_t y, TResName* name) {
  TMap& map = f_Document->Map();
  if (!ConfirmUnlisted(*name))
    return;
  const bool placed = f_Document->PlaceRes(x, y, name);
  const TCell* cell = map.GetCell(x, y);
  if (!placed) {
    emit Status(map.RegionByXY(x, y) ? tr("%1 stands on this cell already.").arg(name->Eng())
                                     : tr("No region here: nothing placed."));
  } else if (!name->Visible()) {
    emit Status(
        tr("%1 is a hidden type: it stays on the map but is not written into descr_strat.txt.").arg(name->Eng()));
  } else if (cell && cell->IsSea()) {
    emit Status(tr("%1 placed on a sea cell: the game wants resources on land.").arg(name->Eng()));
  } else if (cell && cell->ResCount() > 1) {
    emit Status(
        tr("%1 placed on a cell with %n other resource(s): the map shows only the last.", "", cell->ResCount() - 1)
            .arg(name->Eng()));
  }
}

// A type the campaign's list lacks makes the game refuse the campaign at
// start: asked once per type and campaign before the first such placement.
bool TResourceTool::ConfirmUnlisted(const TResName& name) {
  if (!Engine->HasModResNames() || Engine->ModListsResName(&name) || !name.Visible() ||
      f_UnlistedAllowed.contains(name.Id()))
    return true;
  const QString text = tr("The campaign's type list (descr_sm_resources.txt) does not list %1. The game stops at start "
                          "on a resource line of a type it does not know. Place %1 anyway?")
                           .arg(name.Eng());
  if (!AskPlaceUnlisted(f_Picture->window(), text)) {
    emit Status(tr("%1 not placed: the campaign's type list lacks it.").arg(name.Eng()));
    return false;
  }
  f_UnlistedAllowed.insert(name.Id());
  return true;
}
