// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Engine.h"
#include "catalogue/Text.h"
#include "model/Map.h"
#include "model/MemoryControls.h"
#include "model/Picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

// The program's engine for the benchmarks, made once from a temporary program
// folder holding the game family's resource names, and made the global Engine
// again on every call (other benchmarks may have set their own meanwhile).
inline TEngine& BenchEngine() {
  static QTemporaryDir dir;
  static std::unique_ptr<TEngine> engine = [] {
    QFile file(dir.filePath(QStringLiteral("resources.txt")));
    if (file.open(QIODevice::WriteOnly))
      file.write(QByteArray("\xEF\xBB\xBF") +
                 QStringLiteral("gold\tЗолото\nsilver\tСеребро\nfish\tРыба\nfurs\tМеха\ngrain\tЗерно\n"
                                "timber\tЛес\niron\tЖелезо\nivory\tСлоновая кость\nwine\tВино\nslaves\tРабы\n"
                                "chocolate\tШоколад\nmarble\tМрамор\ntextiles\tТкани\ndyes\tКрасители\n"
                                "tobacco\tТабак\nsilk\tШёлк\nsugar\tСахар\nsulfur\tСера\ntin\tОлово\n"
                                "spices\tПряности\ncotton\tХлопок\namber\tЯнтарь\ncoal\tУголь\nwool\tШерсть\n"
                                "elephants\tСлоны\ncamels\tВерблюды\ndogs\tСобаки\ngeneric\tТовары\n"
                                "olive_oil\tОливковое масло\npurple_dye\tПурпур\nglass\tСтекло\n"
                                "pottery\tГончарные изделия\nincense\tБлаговония\nwild_animals\tДикие звери\n"
                                "hides\tШкуры\nlead\tСвинец\ncopper\tМедь\npigs\tСвиньи\n")
                     .toUtf8());
    file.close();
    return std::make_unique<TEngine>(dir.path());
  }();
  Engine = engine.get();
  return *engine;
}

// A campaign made in memory, laid out like the game's: 26 by 24 blocks of
// land regions (about 600, whatever the size), a strip of sea along the left
// edge, a city in the middle of each region, a port on the coast of each
// block row, a river every 37 columns, and `resources` resources placed on
// random cells of random names.
class TBenchCampaign {
public:
  TBenchCampaign(int width, int height, int resources, uint8_t scale = 6) {
    BenchEngine();
    f_Map = std::make_unique<TMap>(QString(), &Picture, scale, true, true, 0x000000, 0xFFFFFF, 0x0000FF, 0x00FFFF,
                                   0x008000, TCampaignFiles{});
    const int seaWidth = std::max(2, width / 32);
    const int blockW = std::max(1, (width - seaWidth) / 26), blockH = std::max(1, height / 24);
    const auto regionOf = [&](int x, int yFromTop) {
      return std::min(25, (x - seaWidth) / blockW) + 26 * std::min(23, yFromTop / blockH);
    };
    const auto colorOf = [](int r) { return Rgb(20 + r % 200, 30 + (r / 200) * 40, 100); };

    QStringList descr;
    for (int r = 0; r < 26 * 24; ++r) {
      const TColor c = colorOf(r);
      descr << QStringLiteral("Region_%1").arg(r) << QStringLiteral("\tTown_%1").arg(r) << QStringLiteral("\tkethari")
            << QStringLiteral("\tMarsh_Brigands")
            << QStringLiteral("\t%1 %2 %3").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c))
            << QStringLiteral("\twine, iron, dogs") << QStringLiteral("\t5") << QStringLiteral("\t3");
    }
    f_Map->LoadDescrRegions(descr);

    TDecodedPicture regions{width, height, std::vector<TColor>(size_t(width) * size_t(height))};
    TDecodedPicture features{width, height, std::vector<TColor>(size_t(width) * size_t(height), 0)};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t at = size_t(y) * size_t(width) + size_t(x);
        regions.Pixels[at] = x < seaWidth ? Rgb(41, 140, 233) : colorOf(regionOf(x, y));
        if (x > seaWidth && (x - seaWidth) % blockW == blockW / 2 && y % blockH == blockH / 2)
          regions.Pixels[at] = kBlack;
        if (x == seaWidth && y % blockH == blockH / 2)
          regions.Pixels[at] = kWhite;
        if (x % 37 == 36)
          features.Pixels[at] = 0xFF0000;
      }
    }
    f_Map->LoadMapRegions(regions, false);
    f_Map->LoadMapFeatures(features, false);

    SeedRandom(20240601);
    const int16_t names = Engine->ResNameCount();
    while (f_Map->ResVisibleCount() < resources)
      f_Map->AddResVisibleByXY(int16_t(seaWidth + Random(width - seaWidth)), int16_t(Random(height)),
                               Engine->GetResName(int16_t(Random(names))));
    f_Map->Repaint();
    Picture.Changed.clear();
  }

  TMap& Map() { return *f_Map; }

  TMemoryPicture Picture;

private:
  std::unique_ptr<TMap> f_Map;
};
