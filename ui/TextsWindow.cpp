// SPDX-License-Identifier: MIT
#include "ui/TextsWindow.h"

#include "ui/TextMemo.h"
#include "ui/WindowFont.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// The window's starting size in pixels, and the starting width of the left memo; the right memo
// gets the rest, 1008 − 505 = 503.
constexpr int kWidth = 1008;
constexpr int kHeight = 637;
constexpr int kMemo1Width = 505;
} // namespace

// The memos are made without a parent; adding them to the splitter gives them one, so they go with
// the window. f_Close is set in the body, not here.
TTextsWindow::TTextsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), f_RegionsMemo(new TTextMemo), f_Splitter(new QSplitter(Qt::Horizontal, this)),
      f_StratMemo(new TTextMemo) {
  setObjectName(QStringLiteral("TextsWindow"));
  setWindowTitle(QStringLiteral("Caravan — texts"));
  setFont(WindowFont());
  // Closing the main window ends the program even while the texts are open.
  setAttribute(Qt::WA_QuitOnClose, false);
  f_RegionsMemo->setObjectName(QStringLiteral("RegionsMemo"));
  f_StratMemo->setObjectName(QStringLiteral("StratMemo"));
  f_Splitter->setObjectName(QStringLiteral("TextsSplitter"));
  f_Splitter->addWidget(f_RegionsMemo);
  f_Splitter->addWidget(f_StratMemo);
  // Dragging the handle can never squeeze either memo out of sight.
  f_Splitter->setChildrenCollapsible(false);
  // Only the right memo (index 1) stretches, so a wider window widens the strategy lines while the
  // region summary keeps its width.
  f_Splitter->setStretchFactor(1, 1);
  f_Splitter->setSizes({kMemo1Width, kWidth - kMemo1Width});
  auto* buttons = new QDialogButtonBox(this);
  f_Close = new QPushButton(tr("Close"), buttons);
  buttons->addButton(f_Close, QDialogButtonBox::RejectRole);
  f_Close->setObjectName(QStringLiteral("btn_Close"));
  connect(f_Close, &QPushButton::clicked, this, &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  // Only a bottom margin of 4 is kept, so the splitter reaches the window's edges; the button row
  // gets its own right margin below.
  layout->setContentsMargins(0, 0, 0, 4);
  layout->addWidget(f_Splitter, 1);
  layout->addWidget(buttons);
  buttons->setContentsMargins(0, 0, 4, 0);
  resize(kWidth, kHeight);
}

void TTextsWindow::keyPressEvent(QKeyEvent* event) {
  // Only a plain Escape closes; Escape with a modifier goes on to QWidget.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TTextsWindow::changeEvent(QEvent* event) {
  // The button's text was translated once when it was made, so it is set again when the language
  // changes.
  if (event->type() == QEvent::LanguageChange)
    f_Close->setText(tr("Close"));
  QWidget::changeEvent(event);
}

void TTextsWindow::SetCampaign(const QString& name) { setWindowTitle(QStringLiteral("Caravan — texts — ") + name); }
