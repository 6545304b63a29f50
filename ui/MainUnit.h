// SPDX-License-Identifier: MIT
#pragma once

#include "ui/WarningBoxes.h"

#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class TCheckPage;
class TClickLabel;
class TColorBox;
class TForm2;
class TMap;
class TMapPicture;
class TPaletteIcon;
class TRegionListBox;
class TTextMemo;
class TUpDown;

// The main window: the map picture and the region list on two pages, the
// instrument palette on the right, the option controls and commands below.
// Its showing builds the palette and loads the campaign; from then on every
// command goes to that one map. When the map cannot be made, the window stays
// open without one and the commands do nothing.
class TForm1 : public QWidget {
  Q_OBJECT
public:
  // n_CampaignDir names the campaign's folder as the user gave it (a folder
  // with the four files, a mod's data/ folder or the one above); empty reads
  // the campaign beside the program.
  explicit TForm1(TForm2* n_Form2, const QString& n_CampaignDir = QString(), QWidget* parent = nullptr);
  ~TForm1() override;

  TMap* ActiveMap() const { return f_ActiveMap.get(); }
  // The folder of the loaded campaign, as the captions show it.
  const QString& CampaignName() const { return f_CampaignName; }

  // The chosen instrument: 0 to 5 the base instruments (select, eraser, brush,
  // sea, city, port), 6 + i the resource of catalogue entry i, -1 none.
  int16_t Instrument() const { return f_Instrument; }
  void SetInstrument(int16_t v);
  int16_t BaseInstrumentCount() const { return f_BaseInstrumentCount; }
  const std::vector<TPaletteIcon*>& ResImgs() const { return f_ResImgs; }
  const std::vector<TClickLabel*>& ResLbls() const { return f_ResLbls; }

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateBottomPanel();
  QWidget* CreateMapPage();
  QWidget* CreateRegionPage();
  void CreatePalette();
  void FormShow();
  void CreateMap(uint8_t scale);
  void SetBorderControlsEnabled(bool enabled);
  // The map page with the cell selected and scrolled into view.
  void ShowCell(QPoint cell);

  // Handlers.
  void PicMouseMove(int X, int Y);
  void PicMouseUp(Qt::MouseButton Button, int X, int Y);
  void FormMouseWheel(int WheelDelta);
  void OptionsChange(QObject* Sender);
  void btn_OpenClick();
  void btn_SaveClick();
  void BitBtn1Click();
  void btn_AddRandomRessClick();
  void btn_CreateOutsideRessVisibleClick();
  void ResClick(QObject* Sender);

  TForm2* f_Form2;
  QString f_CampaignDir;
  QString f_CampaignName;
  std::unique_ptr<TMap> f_ActiveMap;
  TWarningBoxes f_Warnings{this};
  bool f_Shown = false;
  ulong f_LastWheelTimestamp = 0; // of the last wheel event from the system
  QPointF f_LastWheelPosition;

  int8_t i_MouseWheelCounter = -1;
  std::vector<TPaletteIcon*> f_ResImgs;
  std::vector<TClickLabel*> f_ResLbls;
  int16_t f_BaseInstrumentCount = 6;
  int16_t f_Instrument = -1; // 16 bits: a mod may list more than 121 resource types

  // Controls, named as in the window's layout.
  QWidget* Panel1;
  QScrollArea* scbx_Instruments;
  QWidget* Panel2;
  QPushButton* btn_Open;
  QPushButton* btn_Save;
  QPushButton* BitBtn1;
  QLabel* lbl_Scale;
  QLineEdit* edt_Scale;
  TUpDown* updn_Scale;
  QLabel* lbl_Border;
  TColorBox* clbx_Border;
  QCheckBox* chb_Border;
  QLabel* lbl_ResBorderColor;
  TColorBox* clbx_ResBorderColor;
  QCheckBox* chb_ResBorder;
  QLabel* lbl_CurColor;
  TColorBox* clbx_CurColor;
  QLabel* lbl_SelColor;
  TColorBox* clbx_SelColor;
  QTabWidget* PageControl1;
  TCheckPage* f_CheckPage;
  QScrollArea* scbx_Image;
  TMapPicture* Pic;
  TRegionListBox* lbx_Regions;
  QSplitter* Splitter1;
  QSplitter* Splitter2;
  TTextMemo* memo_Regions;
  QPushButton* btn_AddRandomRess;
  QLineEdit* edt_AddRandomRess;
  TUpDown* updn_AddRandomRess;
  QLabel* lbl_edt_AddRandomRess;
  QCheckBox* chb_AddRandomRessUnique;
  QCheckBox* chb_AddRandomRessExcephSilk;
  QPushButton* btn_CreateOutsideRessVisible;
};
