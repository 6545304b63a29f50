// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

// A memo for the texts the map produces: the region memo and the two memos of
// the text window. The texts end their lines with CR LF, as the game's files
// do; the memo shows them as plain lines. The user may edit the text (to cut
// out what to copy); it is never read back.
class TTextMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TTextMemo(QWidget* parent = nullptr);

  void SetText(const QString& text);

protected:
  void changeEvent(QEvent* event) override;

private:
  void UpdateTabStops();
};
