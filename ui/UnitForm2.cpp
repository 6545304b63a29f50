// SPDX-License-Identifier: MIT
#include "ui/UnitForm2.h"

#include "ui/TextMemo.h"
#include "ui/WindowFont.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Starting size in pixels and the left memo's starting width; the right memo takes 1008 − 505 =
// 503.
constexpr int kWidth = 1008;
constexpr int kHeight = 637;
constexpr int kMemo1Width = 505;
} // namespace

// Both memos are created parentless and become the splitter's children when added to it; f_Close
// is assigned in the body.
TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window), f_Memo1(new TTextMemo), f_Splitter1(new QSplitter(Qt::Horizontal, this)),
      f_Memo2(new TTextMemo) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Form2"));
  setFont(WindowFont());
  // Closing the main window ends the program even while the texts are open.
  setAttribute(Qt::WA_QuitOnClose, false);
  f_Memo1->setObjectName(QStringLiteral("Memo1"));
  f_Memo2->setObjectName(QStringLiteral("Memo2"));
  f_Splitter1->setObjectName(QStringLiteral("Splitter1"));
  f_Splitter1->addWidget(f_Memo1);
  f_Splitter1->addWidget(f_Memo2);
  // Neither memo can be dragged down to nothing.
  f_Splitter1->setChildrenCollapsible(false);
  // Only the second memo stretches: extra width from resizing goes to it, the first keeps its
  // size.
  f_Splitter1->setStretchFactor(1, 1);
  f_Splitter1->setSizes({kMemo1Width, kWidth - kMemo1Width});
  auto* buttons = new QDialogButtonBox(this);
  f_Close = new QPushButton(tr("Close"), buttons);
  buttons->addButton(f_Close, QDialogButtonBox::RejectRole);
  f_Close->setObjectName(QStringLiteral("btn_Close"));
  connect(f_Close, &QPushButton::clicked, this, &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  // Just a 4-pixel bottom margin; the button row gets a 4-pixel right margin of its own.
  layout->setContentsMargins(0, 0, 0, 4);
  layout->addWidget(f_Splitter1, 1);
  layout->addWidget(buttons);
  buttons->setContentsMargins(0, 0, 4, 0);
  resize(kWidth, kHeight);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // Escape with any modifier held is passed on to QWidget instead of closing.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm2::changeEvent(QEvent* event) {
  // tr ran once in the constructor, so the caption is redone on a language change.
  if (event->type() == QEvent::LanguageChange)
    f_Close->setText(tr("Close"));
  QWidget::changeEvent(event);
}

void TForm2::SetCampaign(const QString& name) { setWindowTitle(QStringLiteral("Form2 — ") + name); }
