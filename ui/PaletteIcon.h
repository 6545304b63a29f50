// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// One icon of the instrument palette: a 16 x 16 view with a one-pixel frame
// around it while its instrument is chosen. The widget is 18 x 18 so the frame
// never covers the icon.
class TPaletteIcon : public QWidget {
  Q_OBJECT
public:
  static constexpr int kSide = 16;

  explicit TPaletteIcon(QWidget* parent = nullptr);

  // Reads the icon: TGA through the campaign picture decoder, PNG and the
  // others through Qt. `fit` scales it smoothly into 16 x 16; otherwise its top
  // left 16 x 16 pixels show. A missing or unreadable file leaves the view empty.
  void Load(const QString& path, bool fit);
  const QImage& Image() const { return f_Image; }

  bool Framed() const { return f_Framed; }
  void SetFramed(bool framed);

signals:
  void Clicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QImage f_Image;
  bool f_Framed = false;
};
