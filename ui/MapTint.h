// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QStatusBar;
class TEconomyTableModel;
class TMapDocument;
struct TRequirement;

// Which tint the map shows, with its legend in the status bar: the land
// trade each region earns (a check in the View menu), or the regions whose
// resource line holds a name (chosen on the Resources page). The map has one
// tint at a time, so choosing one puts the other away.
//
// Follows the estimate the Economy page keeps and the document's resource
// lines; sets the map's tint and nothing else of the document.
class TMapTint : public QObject {
  Q_OBJECT
public:
  TMapTint(QStatusBar* bar, const TEconomyTableModel& economy, QObject* parent);

  // The open campaign's document; nullptr when none is open. Another
  // campaign starts without the regions-having tint.
  void SetDocument(TMapDocument* document);
  // The View menu's check of the land trade tint.
  QAction* TradeAction() const { return act_TradeTint; }
  // The name whose holders are tinted; empty when that tint is off.
  const QString& Having() const { return f_Having; }
  void ShowHaving(const QString& name);
  // The regions able to meet this requirement (of the document's); nullptr:
  // that tint is off.
  void ShowRequirement(const TRequirement* requirement);
  void Retranslate();

signals:
  // The regions-having tint was turned to another name, or off (empty).
  void HavingChanged(const QString& name);

public slots:
  // Draws the tint again from what it follows.
  void Update();

private:
  void ShowTradeLegend(double most);

  const TEconomyTableModel& f_Economy;
  TMapDocument* f_Document = nullptr;
  QString f_Having;
  const TRequirement* f_Requirement = nullptr;
  QAction* act_TradeTint;
  QLabel* lbl_TradeLegend;
  QLabel* lbl_TradeScale;
  QLabel* lbl_HavingLegend;
  QLabel* lbl_HavingSwatch;
};
