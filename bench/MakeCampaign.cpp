// SPDX-License-Identifier: MIT
// Writes a generated campaign into a folder, for the timings that need the
// files on disk (tools/cold_open.py), and optionally a program folder whose
// resources.txt and descr_beliefs.txt list what the campaign names.
//
//   caravan_make_campaign [--width W] [--height H] [--regions N]
//       [--resources N] [--seed S] [--script-lines N] [--amounts] [--misplaced N]
//       [--type-list] [--buildings BYTES] [--program DIR] [CAMPAIGN_DIR]
#include "CampaignGenerator.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {

int Usage() {
  std::fputs("usage: caravan_make_campaign [--width W] [--height H] [--regions N] [--resources N] [--seed S]\n"
             "                             [--script-lines N] [--amounts] [--misplaced N] [--type-list]\n"
             "                             [--buildings BYTES] [--program DIR] [CAMPAIGN_DIR]\n",
             stderr);
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  TCampaignSpec spec;
  QString campaign, program;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    const auto number = [&](auto& field) {
      bool ok = false;
      if (i + 1 < argc)
        field = decltype(+field)(QString::fromLocal8Bit(argv[++i]).toLongLong(&ok));
      return ok;
    };
    bool ok = true;
    if (arg == QStringLiteral("--width"))
      ok = number(spec.Width);
    else if (arg == QStringLiteral("--height"))
      ok = number(spec.Height);
    else if (arg == QStringLiteral("--regions"))
      ok = number(spec.Regions);
    else if (arg == QStringLiteral("--resources"))
      ok = number(spec.ResourceLines);
    else if (arg == QStringLiteral("--seed"))
      ok = number(spec.Seed);
    else if (arg == QStringLiteral("--script-lines"))
      ok = number(spec.ScriptLines);
    else if (arg == QStringLiteral("--misplaced"))
      ok = number(spec.Misplaced);
    else if (arg == QStringLiteral("--buildings"))
      ok = number(spec.BuildingsBytes);
    else if (arg == QStringLiteral("--type-list"))
      spec.TypeList = true;
    else if (arg == QStringLiteral("--amounts"))
      spec.Amounts = true;
    else if (arg == QStringLiteral("--program") && i + 1 < argc)
      program = QString::fromLocal8Bit(argv[++i]);
    else if (!arg.startsWith(u'-') && campaign.isEmpty())
      campaign = arg;
    else
      ok = false;
    if (!ok)
      return Usage();
  }
  if (campaign.isEmpty() && program.isEmpty())
    return Usage();
  try {
    if (!program.isEmpty())
      WriteProgramFolder(program);
    if (campaign.isEmpty())
      return 0;
    const TCampaignCounts counts = WriteCampaign(campaign, spec);
    std::printf("%d x %d: %d regions, %d cities, %d ports, %d resource lines, %d script lines\n", spec.Width,
                spec.Height, counts.Regions, counts.Cities, counts.Ports, counts.ResourceLines, counts.ScriptLines);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "caravan_make_campaign: %s\n", e.what());
    return 1;
  }
  return 0;
}
