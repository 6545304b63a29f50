// SPDX-License-Identifier: MIT
// A map made in memory for the model's tests: no campaign file is read, the
// test feeds the readers with lines and decoded pictures of its own.
#pragma once

#include "RegionRows.h"
#include "model/Map.h"
#include "model/MemoryControls.h"
#include "model/Picture.h"
#include "tests/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace maptest {

// Religions known to the tests' catalogue, in catalogue order.
inline const QString kBeliefs = QStringLiteral("sunfaith\nsp\nsn\ns\nsr\nsu\nso\n"
                                               "oldgods\nop\non\no\nor\nou\noo\n"
                                               "seaward\nwp\nwn\nw\nwr\nwu\nwo\n");

// Resource names of the tests' catalogue: dogs and pigs are the hidden ones.
inline const QString kResources = QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ndogs\tСобаки\nвино\nPigs\n");

// A decoded picture from rows given top first, each row left to right.
inline TDecodedPicture Picture(std::initializer_list<std::vector<TColor>> rowsFromTop) {
  TDecodedPicture picture;
  picture.Height = int(rowsFromTop.size());
  for (const auto& row : rowsFromTop) {
    picture.Width = int(row.size());
    picture.Pixels.insert(picture.Pixels.end(), row.begin(), row.end());
  }
  return picture;
}

// A width x height picture of one colour.
inline TDecodedPicture Plain(int width, int height, TColor color) {
  TDecodedPicture picture;
  picture.Width = width;
  picture.Height = height;
  picture.Pixels.assign(size_t(width) * size_t(height), color);
  return picture;
}

inline QStringList Lines(const QString& text) { return text.split(u'\n'); }

// Texts compared as std::string print readably when a test fails.
inline std::string S(const QString& text) { return text.toStdString(); }
inline std::vector<std::string> S(const QStringList& texts) {
  std::vector<std::string> out;
  for (const QString& t : texts)
    out.push_back(t.toStdString());
  return out;
}

// Names parameterised cases after their Name field.
struct ByName {
  template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& param) const {
    return param.param.Name;
  }
};

// The window's controls in memory and a map that read nothing yet.
struct TMapHarness {
  TMemoryPicture Img;
  TRegionRows List;
  TMemoryWarnings Warnings;
  std::unique_ptr<TMap> Map;

  // With b_Described, an empty description is read first, as the map's
  // constructor would: the list box then starts with "Все регионы".
  explicit TMapHarness(bool b_Described = true) {
    Map = std::make_unique<TMap>(QString(), &Img, uint8_t(6), true, true, 0x000000, 0xFFFFFF, 0x0000FF, 0x00FFFF,
                                 0x008000, TCampaignFiles{}, &Warnings);
    if (b_Described)
      Map->LoadDescrRegions(QStringList());
    List.Attach(*Map);
  }
  TMap* operator->() const { return Map.get(); }
  TMap& operator*() const { return *Map; }
  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < List.Count(); ++i)
      items.append(List.Text(i));
    return items;
  }
};

} // namespace maptest
