// SPDX-License-Identifier: MIT
#pragma once

#include "model/Controls.h"

#include <QStringList>
#include <vector>

// The map's picture and warnings kept in memory, for the command line and the tests.

class TMemoryPicture : public IMapPicture {
public:
  void SetPictureSize(int width, int height) override {
    Width = width;
    Height = height;
    ++SizeCount;
  }
  void PictureChanged(const QRect& rect) override { Changed.push_back(rect); }
  int Width = 0;
  int Height = 0;
  int SizeCount = 0;
  std::vector<QRect> Changed;
};

class TMemoryWarnings : public IWarningSink {
public:
  void Warning(const QString& text) override { Texts.append(text); }
  QStringList Texts;
};
