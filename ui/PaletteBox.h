// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;
class TClickLabel;
class TPaletteIcon;
class TResName;
class TTypeFinder;

// The instrument palette at the right of the window: the language choice,
// the switch that keeps to the campaign's own types, one row per instrument
// (the six base instruments, then every type of the catalogue in force, each
// with its icon and the colour the map draws it with), and "Show all".
//
// Owns its controls and the chosen instrument. Reads the catalogue in force
// (Engine) and the type finder; tells the window of a choice, a status line,
// a language and a search through its signals, and changes nothing else.
class TPaletteBox : public QWidget {
  Q_OBJECT
public:
  TPaletteBox(const TTypeFinder& finder, QWidget* parent = nullptr);

  // Makes the rows anew for the catalogue in force and chooses "select".
  void Build();

  // The chosen instrument: 0 to 5 the base instruments (select, eraser,
  // brush, sea, city, port), 6 + i the resource of catalogue entry i, -1 none.
  int16_t Instrument() const { return f_Instrument; }
  void SetInstrument(int16_t v);
  int16_t BaseInstrumentCount() const { return kBaseCount; }
  bool EraserChosen() const { return f_Instrument == kEraser; }
  // The catalogue entry of the chosen row; nullptr for a base instrument.
  const TResName* ChosenType() const;
  // What the left and the right button do with the chosen instrument.
  QString InstrumentHint() const;

  const std::vector<TPaletteIcon*>& ResImgs() const { return f_ResImgs; }
  const std::vector<TClickLabel*>& ResLbls() const { return f_ResLbls; }
  // Beside each type's icon, the colour the map draws the type with (the
  // legend of the map); nullptr for the base instruments.
  const std::vector<QWidget*>& ResSwatches() const { return f_ResSwatches; }
  // The row behind the chosen instrument, in the rows' coordinates.
  QRect HighlightedRow() const;
  // Whether the widget is the palette's list of rows or inside it (the
  // wheel scrolls it there).
  bool HoldsRows(const QWidget* widget) const;
  // Whether "Show all" may search (a campaign is open).
  void SetSearchable(bool searchable);

signals:
  void InstrumentChanged();
  void Status(const QString& text);
  void LanguageChosen(const QString& code);
  void FindRequested();
  void ClearFoundRequested();

protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  static constexpr int16_t kBaseCount = 6;
  static constexpr int16_t kEraser = 1;

  void CreateLanguageChoice();
  void RetranslateUi();
  void SetTexts();
  void Layout();
  void RowClicked(QObject* sender);
  bool Key(const QKeyEvent& key);
  void Menu(QPoint pos);

  const TTypeFinder& f_Finder;
  bool f_Searchable = false;
  QLabel* lbl_Language;
  QComboBox* cmb_Language;
  QCheckBox* chb_OnlyCampaignTypes;
  QScrollArea* scbx_Instruments;
  QPushButton* btn_FindType;
  QWidget* f_Rows = nullptr;
  QWidget* f_RowHighlight = nullptr;
  std::vector<TPaletteIcon*> f_ResImgs;
  std::vector<TClickLabel*> f_ResLbls;
  std::vector<QWidget*> f_ResSwatches;
  int f_RowsWidth = 0;       // of the longest row
  int f_RowPitch = 20;       // from one row's top to the next's
  int16_t f_Instrument = -1; // 16 bits: a mod may list more than 121 resource types
  QString f_Typed;           // the letters typed into the palette lately
  QElapsedTimer f_Typing;
};
