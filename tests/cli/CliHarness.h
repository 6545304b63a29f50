// SPDX-License-Identifier: MIT
// Runs the built caravan-cli from a program folder of the test's own, so that
// it reads the test's resources.txt and writes its Options.ini there.
#pragma once

#include "tests/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace clitest {

struct TRun {
  int Code = -1;
  QByteArray Out;
  QByteArray Err;
  QString OutText() const { return QString::fromUtf8(Out); }
  QString ErrText() const { return QString::fromUtf8(Err); }
  std::string Show() const {
    return "exit " + std::to_string(Code) + "\nstdout:\n" + Out.toStdString() + "\nstderr:\n" + Err.toStdString();
  }
};

inline const QString kResources = QStringLiteral("wine\tВино\niron\tЖелезо\nsilk\tШёлк\n");

class TProgram {
public:
  explicit TProgram(const QString& resources = kResources) {
    f_Folder = f_Dir.path() + u'/';
    const QString exe = Exe();
    EXPECT_TRUE(QFile::copy(QStringLiteral(CARAVAN_CLI), exe));
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!resources.isNull())
      WriteFile(f_Folder + QStringLiteral("resources.txt"), Utf8Bom(resources));
  }
  const QString& Folder() const { return f_Folder; }

  TRun Run(const QStringList& arguments) const {
    QProcess process;
    process.setWorkingDirectory(f_Folder);
    process.start(Exe(), arguments);
    TRun run;
    if (!process.waitForFinished(60000)) {
      ADD_FAILURE() << "caravan-cli did not finish: " << process.errorString().toStdString();
      process.kill();
      process.waitForFinished();
      return run;
    }
    run.Code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
  }

private:
  // The copy keeps the built file's name: on Windows it ends in .exe.
  QString Exe() const { return f_Folder + QFileInfo(QStringLiteral(CARAVAN_CLI)).fileName(); }

  QTemporaryDir f_Dir;
  QString f_Folder;
};

// Colours of the small campaign, $00BBGGRR.
inline constexpr int32_t kA = 10 | 20 << 8 | 30 << 16;
inline constexpr int32_t kB = 40 | 50 << 8 | 60 << 16;
inline constexpr int32_t kSea = 41 | 140 << 8 | 233 << 16;
inline constexpr int32_t kCity = 0;
inline constexpr int32_t kPort = 0xFFFFFF;

// A 4 x 3 map, rows from the top:  A A B B / A city B sea / A A B port.
// The city belongs to Region_A, the port to Region_B.
inline const std::vector<int32_t> kRegionsPicture = {kA, kA, kB, kB, kA, kCity, kB, kSea, kA, kA, kB, kPort};

inline const QString kDescrRegions = QStringLiteral(
    "; two regions\r\n"
    "Region_A\r\n\tTown_A\r\n\tfaction_a\r\n\trebels_a\r\n\t10 20 30\r\n\twine, iron, amber\r\n\t3\r\n\t4\r\n"
    "Region_B\r\n\tlegion: Legio_B\r\n\tTown_B\r\n\tfaction_b\r\n\trebels_b\r\n\t40 50 60\r\n\tsilk\r\n\t5\r\n\t6\r\n");

// Line 7 gives the format warning, line 8 the number warning; gold is not in
// resources.txt and so is placed but not written.
inline const QString kDescrStrat = QStringLiteral("; start of the script\n"
                                                  "resource\twine,\t0,\t0\n"
                                                  "resource\tiron,\t1,\t2\n"
                                                  "resource silk, 2, 0\n"
                                                  "resource\tWine,\t0,\t0\n"
                                                  "resource\tgold,\t3,\t2\n"
                                                  "resources\twine,\t1,\t1\n"
                                                  "resource\twine,\t1x,\t1\n");

// The four files of the small campaign: descr_regions.txt and the pictures in
// `base`, descr_strat.txt in `strat`.
inline void WriteSmallCampaign(const QString& base, const QString& strat, const QString& stratText = kDescrStrat) {
  WriteFile(base + QStringLiteral("/descr_regions.txt"), Utf8Bom(kDescrRegions));
  WriteFile(base + QStringLiteral("/map_regions.tga"), MakeTga(4, 3, kRegionsPicture));
  WriteFile(base + QStringLiteral("/map_features.tga"), MakeTga(4, 3, std::vector<int32_t>(12, 0)));
  WriteFile(strat + QStringLiteral("/descr_strat.txt"), stratText.toUtf8());
}

// The produced lines of the small campaign as loaded.
inline const QString kStratLines = QStringLiteral(";0: 10 20 30 Region_A|Town_A\r\n"
                                                  "resource\twine,\t0,\t0\r\n"
                                                  "resource\tiron,\t1,\t2\r\n"
                                                  ";1: 40 50 60 Region_B|Town_B\r\n"
                                                  "resource\tsilk,\t2,\t0\r\n");

} // namespace clitest
