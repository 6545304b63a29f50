// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TColorBox;
class TEngine;
class TMapDocument;
class TUpDown;

// The row of options under the map: the picture commands (open and save the
// region picture, the texts window), the scale box, the quantity of new
// resources, and the colours and frames the map is drawn with.
//
// Owns its controls. Gives the colours and frames to the open campaign's map
// and the quantity to its document at once; the scale and the commands are
// the window's, told through its signals.
class TOptionsBar : public QWidget {
  Q_OBJECT
public:
  explicit TOptionsBar(QWidget* parent = nullptr);

  // The open campaign's document; nullptr when none is open.
  void SetDocument(TMapDocument* document);
  // The colours the settings keep, as the boxes' choices.
  void ShowColors(const TEngine& settings);

  // The scale as the box reads it (0 when it holds no number).
  double Scale() const;
  void SetScale(int scale);
  // Frames are drawn from scale 3 on: below, their controls rest.
  void SetFrameControlsEnabled(bool enabled);
  bool Frames() const;
  bool ResourceFrames() const;
  // The quantity of new resources, 1 to 99.
  int32_t Quantity() const;
  // Whether the strategy file's lines carry quantities to edit.
  void SetQuantityEnabled(bool enabled);

signals:
  void OpenPictureClicked();
  void SavePictureClicked();
  void TextsClicked();
  // The scale box holds another text.
  void ScaleChanged();

protected:
  void changeEvent(QEvent* event) override;

private:
  void RetranslateUi();
  // The frames and colours chosen, given to the map.
  void ApplyLook(QObject* sender);

  TMapDocument* f_Document = nullptr;
  QPushButton* btn_OpenPicture;
  QPushButton* btn_SavePicture;
  QPushButton* btn_Texts;
  QLabel* lbl_Scale;
  QLineEdit* edt_Scale;
  TUpDown* updn_Scale;
  QLabel* lbl_Quantity;
  QLineEdit* edt_Quantity;
  TUpDown* updn_Quantity;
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
};
