// SPDX-License-Identifier: MIT
#include "ui/OptionsBar.h"

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Map.h"
#include "model/MapDocument.h"
#include "ui/ColorBox.h"
#include "ui/MakeWidget.h"
#include "ui/UpDown.h"
#include "ui/Zoom.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kColorBoxMinWidth = 112;

// Each colour box keeps at least 112 pixels and room for 8 characters plus its colour icon, so a
// short colour name does not shrink it.
TColorBox* ColorBox(QWidget* parent, const char16_t* name) {
  auto* box = Named(new TColorBox(parent), name);
  box->setMinimumWidth(kColorBoxMinWidth);
  box->setMinimumContentsLength(8);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return box;
}

// A colour box under its label, with the frame switch, when there is one,
// at the right of the label.
QVBoxLayout* ColorGroup(QLabel* label, TColorBox* box, QCheckBox* frame = nullptr) {
  // The stretch pushes the frame check box to the right edge, above the end of the colour box.
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  top->addWidget(label);
  top->addStretch(1);
  if (frame)
    top->addWidget(frame);
  // No spacing, so the box sits right under its label.
  auto* group = new QVBoxLayout;
  group->setSpacing(0);
  group->addLayout(top);
  group->addWidget(box);
  return group;
}

} // namespace

TOptionsBar::TOptionsBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OptionsBar"));
  btn_OpenPicture = Button(this, u"btn_OpenPicture");
  btn_SavePicture = Button(this, u"btn_SavePicture");
  btn_Texts = Button(this, u"btn_Texts");

  // The scale box starts at 6; its up-down keeps it between 1 and 255, the range to which the map
  // view clamps the scale.
  edt_Scale = Edit(this, u"edt_Scale", QStringLiteral("6"), 25);
  lbl_Scale = Label(this, u"lbl_Scale");
  lbl_Scale->setBuddy(edt_Scale);
  updn_Scale = Named(new TUpDown(edt_Scale, 1, 255, this), u"updn_Scale");
  updn_Scale->setFixedWidth(16);

  // The quantity of new resources, of a strategy file whose lines carry one.
  edt_Quantity = Edit(this, u"edt_Quantity", QStringLiteral("1"), 25);
  lbl_Quantity = Label(this, u"lbl_Quantity");
  lbl_Quantity->setBuddy(edt_Quantity);
  // The up-down's range of 1 to 99 matches the clamp in Quantity().
  updn_Quantity = Named(new TUpDown(edt_Quantity, 1, 99, this), u"updn_Quantity");
  updn_Quantity->setFixedWidth(16);

  lbl_Border = Label(this, u"lbl_Border");
  clbx_Border = ColorBox(this, u"clbx_Border");
  chb_Border = CheckBox(this, u"chb_Border", true);
  lbl_ResBorderColor = Label(this, u"lbl_ResBorderColor");
  clbx_ResBorderColor = ColorBox(this, u"clbx_ResBorderColor");
  chb_ResBorder = CheckBox(this, u"chb_ResBorder", true);
  lbl_CurColor = Label(this, u"lbl_CurColor");
  clbx_CurColor = ColorBox(this, u"clbx_CurColor");
  lbl_SelColor = Label(this, u"lbl_SelColor");
  clbx_SelColor = ColorBox(this, u"clbx_SelColor");

  // One row: the commands, the scale, then each colour box under its label.
  // Texts of any length push the controls apart instead of under each other.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);
  // Aligned to the bottom, the buttons line up with the colour boxes, which stand under their
  // labels.
  for (QPushButton* button : {btn_OpenPicture, btn_SavePicture, btn_Texts})
    row->addWidget(button, 0, Qt::AlignBottom);
  row->addSpacing(8);
  auto* scale = new QHBoxLayout;
  scale->setSpacing(0);
  scale->addWidget(lbl_Scale);
  scale->addSpacing(3);
  scale->addWidget(edt_Scale);
  scale->addWidget(updn_Scale);
  row->addLayout(scale);
  // A nested layout is aligned through the row's setAlignment, here to the bottom like the
  // buttons.
  row->setAlignment(scale, Qt::AlignBottom);
  auto* quantity = new QHBoxLayout;
  quantity->setSpacing(0);
  quantity->addWidget(lbl_Quantity);
  quantity->addSpacing(3);
  quantity->addWidget(edt_Quantity);
  quantity->addWidget(updn_Quantity);
  row->addSpacing(4);
  row->addLayout(quantity);
  row->setAlignment(quantity, Qt::AlignBottom);
  row->addSpacing(4);
  // Each colour group has stretch 1, so spare width is shared evenly among the four groups while
  // the buttons, scale and quantity keep their size.
  row->addLayout(ColorGroup(lbl_Border, clbx_Border, chb_Border), 1);
  row->addLayout(ColorGroup(lbl_ResBorderColor, clbx_ResBorderColor, chb_ResBorder), 1);
  row->addLayout(ColorGroup(lbl_CurColor, clbx_CurColor), 1);
  row->addLayout(ColorGroup(lbl_SelColor, clbx_SelColor), 1);

  connect(btn_OpenPicture, &QPushButton::clicked, this, &TOptionsBar::OpenPictureClicked);
  connect(btn_SavePicture, &QPushButton::clicked, this, &TOptionsBar::SavePictureClicked);
  connect(btn_Texts, &QPushButton::clicked, this, &TOptionsBar::TextsClicked);
  // textChanged also fires when SetScale writes the box, so a scale set by the wheel reaches the
  // window through ScaleChanged too.
  connect(edt_Scale, &QLineEdit::textChanged, this, &TOptionsBar::ScaleChanged);
  // The quantity goes to the document at each change; with no document it stays only in the box,
  // and SetDocument hands it over later.
  connect(edt_Quantity, &QLineEdit::textChanged, this, [this] {
    if (f_Document)
      f_Document->SetNewQuantity(Quantity());
  });
  // Each connection captures its own control, so ApplyLook knows which single setting to copy to
  // the map.
  for (QCheckBox* box : {chb_Border, chb_ResBorder})
    connect(box, &QCheckBox::toggled, this, [this, box] { ApplyLook(box); });
  for (TColorBox* box : {clbx_Border, clbx_ResBorderColor, clbx_CurColor, clbx_SelColor})
    connect(box, &QComboBox::currentIndexChanged, this, [this, box] { ApplyLook(box); });
  // Texts are set once here; changeEvent sets them again when the language changes.
  RetranslateUi();
}

void TOptionsBar::SetDocument(TMapDocument* document) {
  f_Document = document;
  // A newly opened document takes the quantity the box holds at once.
  if (document)
    document->SetNewQuantity(Quantity());
}

void TOptionsBar::ShowColors(const TEngine& settings) {
  clbx_Border->SetSelected(settings.ColorBorder());
  clbx_ResBorderColor->SetSelected(settings.ColorResBorder());
  clbx_CurColor->SetSelected(settings.ColorCur());
  clbx_SelColor->SetSelected(settings.ColorSel());
}

double TOptionsBar::Scale() const { return ReadRoundedNumber(edt_Scale->text()); }
void TOptionsBar::SetScale(int scale) { edt_Scale->setText(QString::number(scale)); }

void TOptionsBar::SetFrameControlsEnabled(bool enabled) {
  clbx_Border->setEnabled(enabled);
  chb_Border->setEnabled(enabled);
}

bool TOptionsBar::Frames() const { return chb_Border->isChecked(); }
bool TOptionsBar::ResourceFrames() const { return chb_ResBorder->isChecked(); }

// Out-of-range readings are pulled into 1 to 99: a reading of 150 gives 99, one of 0 gives 1.
int32_t TOptionsBar::Quantity() const { return int32_t(ClampRound32(ReadRoundedNumber(edt_Quantity->text()), 1, 99)); }

void TOptionsBar::SetQuantityEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{lbl_Quantity, edt_Quantity, updn_Quantity})
    control->setEnabled(enabled);
}

// Only the setting of the control that changed is given to the map, so the map's other settings
// stay as they are. With no document open, the change stays in the control alone.
void TOptionsBar::ApplyLook(QObject* sender) {
  if (!f_Document)
    return;
  TMap& map = f_Document->Map();
  if (sender == chb_Border)
    map.SetIsBorder(chb_Border->isChecked());
  else if (sender == chb_ResBorder)
    map.SetIsResBorder(chb_ResBorder->isChecked());
  else if (sender == clbx_Border)
    map.SetColorBorder(clbx_Border->Selected());
  else if (sender == clbx_ResBorderColor)
    map.SetColorResBorder(clbx_ResBorderColor->Selected());
  else if (sender == clbx_CurColor)
    map.SetColorCur(clbx_CurColor->Selected());
  else if (sender == clbx_SelColor)
    map.SetColorSel(clbx_SelColor->Selected());
}

// The labels are translated before the base class handles the event.
void TOptionsBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QWidget::changeEvent(event);
}

// Both check boxes read just "frame", because each stands beside its own colour label.
void TOptionsBar::RetranslateUi() {
  btn_OpenPicture->setText(tr("Open..."));
  btn_SavePicture->setText(tr("Save..."));
  btn_Texts->setText(tr("Resources..."));
  lbl_Scale->setText(tr("Scale:"));
  lbl_Quantity->setText(tr("Quantity:"));
  lbl_Quantity->setToolTip(tr("The quantity of new resources in a strategy file whose lines carry one; "
                              "over a cell + and - change it, a double click edits it"));
  lbl_Border->setText(tr("Frame colour"));
  chb_Border->setText(tr("frame"));
  lbl_ResBorderColor->setText(tr("Resource colour"));
  chb_ResBorder->setText(tr("frame"));
  lbl_CurColor->setText(tr("Cursor colour"));
  lbl_SelColor->setText(tr("Selection colour"));
}
