// SPDX-License-Identifier: MIT
#pragma once

#include "SmallMap.h"
#include "model/MapDocument.h"

#include <QTemporaryDir>
#include <memory>

// A 4 x 3 campaign in a folder of its own, opened as a document: region A
// holds columns 0 and 1 and describes wine, B columns 2 and 3 and describes
// iron. The catalogue knows wine, iron, silk and the hidden dogs.
class TCampaignOnDisk {
public:
  static constexpr TColor kA = Rgb(10, 20, 30);
  static constexpr TColor kB = Rgb(40, 50, 60);

  // `folder`, when given, holds the campaign instead of a folder of its own.
  explicit TCampaignOnDisk(const QByteArray& strat, const QString& folder = QString())
      : Folder(folder.isEmpty() ? Dir.path() + QStringLiteral("/campaign/") : folder + u'/'),
        Strat(Folder + QStringLiteral("descr_strat.txt")) {
    QStringList descr = RegionBlock(QStringLiteral("Region_A"), QStringLiteral("Town_A"), kA, QStringLiteral("wine"));
    descr += RegionBlock(QStringLiteral("Region_B"), QStringLiteral("Town_B"), kB, QStringLiteral("iron"));
    WriteFile(Folder + QStringLiteral("descr_regions.txt"), descr.join(u'\n').toUtf8());
    const auto a = int32_t(kA), b = int32_t(kB);
    WriteFile(Folder + QStringLiteral("map_regions.tga"), MakeTga(4, 3, {a, a, b, b, a, a, b, b, a, a, b, b}));
    WriteFile(Folder + QStringLiteral("map_features.tga"), MakeTga(4, 3, std::vector<int32_t>(12, 0)));
    WriteFile(Strat, strat);
    Reopen();
  }
  // Reads the campaign's files anew into a new document.
  void Reopen() {
    Document.reset();
    TCampaignLocation location;
    location.Files = TCampaignFiles::InFolder(Folder);
    location.Folder = Folder;
    Document =
        std::make_unique<TMapDocument>(std::make_unique<TMap>(QString(), &Picture, uint8_t(6), true, true, 0, 0xFFFFFF,
                                                              0xFF, 0xFFFF, 0x8000, location.Files, &Warnings),
                                       nullptr, location);
  }
  ~TCampaignOnDisk() { Document.reset(); }

  TMapDocument& operator*() const { return *Document; }
  TMapDocument* operator->() const { return Document.get(); }
  // The English names of the resources on the cell, in order.
  QStringList CellRess(int x, int y) const {
    QStringList names;
    const TCell* cell = Document->Map().GetCell(x, y);
    for (int16_t i = 0; cell && i < cell->ResCount(); ++i)
      names.append(cell->GetRes(i)->Eng());
    return names;
  }

  TEngineScope Engine{QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\ndogs\tСобаки\n")};
  QTemporaryDir Dir;
  QString Folder;
  QString Strat;
  TMemoryPicture Picture;
  TMemoryWarnings Warnings;
  std::unique_ptr<TMapDocument> Document;
};
