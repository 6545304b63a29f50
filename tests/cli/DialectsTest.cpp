// SPDX-License-Identifier: MIT
// The round trip over campaigns written in every dialect tools/make_dialects.py
// knows: every accepted resource line comes back once per name and cell, and
// the produced lines read back give the same text.
#include "tests/cli/CliHarness.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace clitest;

namespace {

// One set of generated campaigns is shared by every test in the suite, made once before the first
// test. Each dialect is a subfolder holding its campaign and an expected.json. That file gives the
// campaign's path, its accepted lines, warning count, size and check results.
class CliDialects : public testing::Test {
protected:
  static void SetUpTestSuite() {
    s_Out = std::make_unique<QTemporaryDir>();
    Generate(s_Out->path());
  }
  // Runs tools/make_dialects.py with the python3 found on PATH, writing into out and waiting up to
  // 120 seconds. A missing interpreter, a timeout or a non-zero exit fails the test and prints the
  // script's stderr. The ASSERTs return from Generate only.
  static void Generate(const QString& out) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    ASSERT_FALSE(python.isEmpty()) << "python3 is needed to generate the campaigns";
    QProcess process;
    process.start(python, {QStringLiteral(CARAVAN_SOURCE_DIR "/tools/make_dialects.py"), out});
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  }
  static void TearDownTestSuite() { s_Out.reset(); }

  static QString Out() { return s_Out->path(); }
  // Subfolder names in name order, one per dialect. Files such as resources.txt at the top level
  // are skipped.
  static QStringList Dialects() { return QDir(Out()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }
  static QJsonObject Expected(const QString& dialect) {
    return QJsonDocument::fromJson(ReadFile(Out() + u'/' + dialect + QStringLiteral("/expected.json"))).object();
  }

  // Created in SetUpTestSuite and freed in TearDownTestSuite, so Out() is valid only between them.
  static std::unique_ptr<QTemporaryDir> s_Out;
};

std::unique_ptr<QTemporaryDir> CliDialects::s_Out;

// The resource lines of a produced text, without the region comment lines.
QStringList ResourceLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    if (!line.startsWith(u';'))
      lines.append(line);
  // Sorting makes the comparison independent of region grouping and order.
  lines.sort();
  return lines;
}

TEST_F(CliDialects, EveryAcceptedLineComesBackOnceAndReadsBackTheSame) {
  // The generated resources.txt becomes the program's own resource table.
  const TProgram program(QString::fromUtf8(ReadFile(Out() + QStringLiteral("/resources.txt"))));
  // At least six dialects must exist, so an empty output folder cannot pass.
  ASSERT_GE(Dialects().size(), 6);
  for (const QString& dialect : Dialects()) {
    SCOPED_TRACE(dialect.toStdString());
    const QJsonObject expected = Expected(dialect);
    const QString campaign = Out() + u'/' + dialect + u'/' + expected[u"campaign"].toString();
    const TRun first =
        program.Run({QStringLiteral("--campaign"), campaign, QStringLiteral("--print"), QStringLiteral("strat")});
    ASSERT_EQ(first.Code, 0) << first.Show();

    QStringList lines;
    for (const QJsonValue& line : expected[u"lines"].toArray())
      lines.append(line.toString());
    lines.sort();
    // More than 20 lines are required, so a near-empty expectation cannot pass.
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(ResourceLines(first.OutText()).join(u'\n').toStdString(), lines.join(u'\n').toStdString());
    // Warnings are counted by the Russian word "Ошибка", since the default language is used here.
    EXPECT_EQ(first.ErrText().count(QStringLiteral("Ошибка")), expected[u"warnings"].toInt()) << first.Show();

    const QString produced = Out() + u'/' + dialect + QStringLiteral("/produced.txt");
    // The produced text is fed back through --strat. It must read back with the same output and no
    // warnings.
    WriteFile(produced, first.Out);
    const TRun second = program.Run({QStringLiteral("--campaign"), campaign, QStringLiteral("--strat"), produced,
                                     QStringLiteral("--print"), QStringLiteral("strat")});
    ASSERT_EQ(second.Code, 0) << second.Show();
    EXPECT_EQ(second.OutText().toStdString(), first.OutText().toStdString());
    EXPECT_TRUE(second.Err.isEmpty()) << second.Show();
  }
}

// Edits written into the campaign's own file read back as the edited map: a
// second run prints the lines the first one printed.
TEST_F(CliDialects, WrittenEditsReadBackAsTheEditedMap) {
  // Campaigns of its own: the others' stay as generated.
  const QTemporaryDir out;
  // A fresh copy of the campaigns, because --write changes them.
  Generate(out.path());
  const TProgram program(QString::fromUtf8(ReadFile(out.path() + QStringLiteral("/resources.txt"))));
  // Dialect names come from the shared folder while the campaigns are read from the fresh one,
  // which the same script produced.
  for (const QString& dialect : Dialects()) {
    SCOPED_TRACE(dialect.toStdString());
    const QJsonObject expected = Expected(dialect);
    const QString campaign = out.path() + u'/' + dialect + u'/' + expected[u"campaign"].toString();
    // The first accepted line's cell is erased; wine goes on a land cell.
    const QStringList cell = expected[u"lines"].toArray().first().toString().split(u'\t');
    const QString erase = cell[cell.size() - 2].chopped(1) + u',' + cell.last();
    const TRun first = program.Run({QStringLiteral("--campaign"), campaign, QStringLiteral("--erase"), erase,
                                    QStringLiteral("--place"), QStringLiteral("6,20,wine"), QStringLiteral("--write"),
                                    QStringLiteral("--print"), QStringLiteral("strat")});
    ASSERT_EQ(first.Code, 0) << first.Show();
    const TRun second =
        program.Run({QStringLiteral("--campaign"), campaign, QStringLiteral("--print"), QStringLiteral("strat")});
    ASSERT_EQ(second.Code, 0) << second.Show();
    EXPECT_EQ(second.OutText().toStdString(), first.OutText().toStdString());
    // Accepts the placed wine whether its line carries an extra 1 field before the coordinates or
    // not.
    EXPECT_NE(first.OutText().count(QStringLiteral("wine,\t6,\t20")) +
                  first.OutText().count(QStringLiteral("wine,\t1,\t6,\t20")),
              0);
  }
}

// Every dialect draws the same map: RLE, footer-less, top-left and 32-bit
// pictures decode alike, and the sea shades and near-sea colours that no
// region describes become regions of their own.
TEST_F(CliDialects, PicturesOfEveryKindGiveTheSameMap) {
  const TProgram program(QString::fromUtf8(ReadFile(Out() + QStringLiteral("/resources.txt"))));
  const QString items = QStringLiteral(
      "Все регионы\r\n1: 200 30 30 Northmark|Holt\r\n2: 30 200 30 Eastfold|Brigg\r\n3: 30 30 200 Southdale|Marrow\r\n"
      "4: 180 180 20 Westreach|Cairn\r\n5: 120 60 160 Isle_Ven|Venport\r\n6: 41 140 233 Регион №7\r\n"
      "7: 41 140 200 Регион №8\r\n8: 41 141 233 Регион №9\r\n9: 41 140 0 Регион №10\r\n"
      "10: 40 140 233 Регион №11\r\n11: void Регион №12\r\n");
  for (const QString& dialect : Dialects()) {
    SCOPED_TRACE(dialect.toStdString());
    const QJsonObject expected = Expected(dialect);
    const QString campaign = Out() + u'/' + dialect + u'/' + expected[u"campaign"].toString();
    const int w = expected[u"width"].toInt(), h = expected[u"height"].toInt();
    // The last cell of the map, at its top right, and the first one past it.
    const QString last = QStringLiteral("hover:%1,0").arg(w * 6 - 1), past = QStringLiteral("hover:%1,0").arg(w * 6);
    const TRun run =
        program.Run({QStringLiteral("--campaign"), campaign, QStringLiteral("--print"), QStringLiteral("list"),
                     QStringLiteral("--print"), last, QStringLiteral("--print"), past, QStringLiteral("--select"),
                     QStringLiteral("all"), QStringLiteral("--print"), QStringLiteral("memo")});
    ASSERT_EQ(run.Code, 0) << run.Show();
    const QString hover = QStringLiteral("%1,%2").arg(w - 1).arg(h - 1);
    // The top-right cell is the sea colour with empty name and town. The pixel past the map prints
    // bare coordinates. The memo of "all" starts with five named regions and three sea regions.
    const QString expectedStart = items + hover + QStringLiteral("  RGB=41 140 233 |\r\n") +
                                  QStringLiteral("%1,%2\r\n").arg(w).arg(h - 1) +
                                  QStringLiteral(";RegionNamedCount=5 SeaCount3\r\nNorthmark\r\n");
    EXPECT_TRUE(run.OutText().startsWith(expectedStart)) << run.Show();
    EXPECT_TRUE(run.OutText().contains(QStringLiteral(";Pixels 80, Cities 1, Ports 0"))) << run.Show();
  }
}

// The check reports exactly the faults each campaign was given on purpose:
// colours no region describes, and, where the campaign lists its types,
// every placed resource of a type it does not list; and a warning for every
// faulty or off-map resource line.
TEST_F(CliDialects, TheCheckReportsThePlantedFaults) {
  const TProgram program(QString::fromUtf8(ReadFile(Out() + QStringLiteral("/resources.txt"))));
  // The backreference \1 requires the first cell in parentheses to be the cell after "error".
  static const QRegularExpression strayForm(
      QStringLiteral("^error (\\d+,\\d+) -: colour (\\d+ \\d+ \\d+) \\((\\d+) cells, the first at \\1\\) "));
  // Captures the cell or "-", the type name, and the off-map position used when the cell is "-".
  static const QRegularExpression typeForm(
      QStringLiteral("^error (-|\\d+,\\d+) \\S+: resource type \"([^\"]+)\" is not listed in the campaign's "
                     "descr_sm_resources.txt.*?(?: \\(at (\\d+,\\d+), off the map\\))?$"));
  for (const QString& dialect : Dialects()) {
    SCOPED_TRACE(dialect.toStdString());
    const QJsonObject expected = Expected(dialect);
    const QJsonObject check = expected[u"check"].toObject();
    const QString campaign = Out() + u'/' + dialect + u'/' + expected[u"campaign"].toString();
    const TRun run = program.Run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--campaign"),
                                  campaign, QStringLiteral("--check")});
    // Exit code 3 means the check found errors, as the help text states.
    ASSERT_EQ(run.Code, 3) << run.Show();

    QStringList strays, types, wantedStrays, wantedTypes, others;
    int lineWarnings = 0;
    for (const QString& line : run.OutText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
      // Line warnings are counted before the filter that keeps only error lines.
      if (line.startsWith(QStringLiteral("warning - -: descr_strat.txt line ")))
        ++lineWarnings;
      if (!line.startsWith(QStringLiteral("error ")))
        continue;
      // A stray key is "colour/cells/first cell", built the same way as the wanted keys below.
      // Unmatched error lines go to others and must not exist.
      if (const QRegularExpressionMatch m = strayForm.match(line); m.hasMatch())
        strays.append(m.captured(2) + u'/' + m.captured(3) + u'/' + m.captured(1));
      else if (const QRegularExpressionMatch t = typeForm.match(line); t.hasMatch())
        types.append(t.captured(2).toLower() + u'/' + (t.captured(1) == u"-" ? t.captured(3) : t.captured(1)));
      else
        others.append(line);
    }
    for (const QJsonValue& v : check[u"stray_colours"].toArray()) {
      const QJsonObject stray = v.toObject();
      const QJsonArray c = stray[u"colour"].toArray(), first = stray[u"first"].toArray();
      wantedStrays.append(QStringLiteral("%1 %2 %3/%4/%5,%6")
                              .arg(c[0].toInt())
                              .arg(c[1].toInt())
                              .arg(c[2].toInt())
                              .arg(stray[u"cells"].toInt())
                              .arg(first[0].toInt())
                              .arg(first[1].toInt()));
    }
    for (const QJsonValue& v : check[u"unknown_types"].toArray()) {
      const QJsonArray t = v.toArray();
      wantedTypes.append(QStringLiteral("%1/%2,%3").arg(t[0].toString().toLower()).arg(t[1].toInt()).arg(t[2].toInt()));
    }
    // Each dialect is expected to carry exactly two stray colours.
    ASSERT_EQ(wantedStrays.size(), 2);
    strays.sort();
    wantedStrays.sort();
    types.sort();
    wantedTypes.sort();
    EXPECT_EQ(strays.join(u'\n').toStdString(), wantedStrays.join(u'\n').toStdString());
    EXPECT_EQ(types.join(u'\n').toStdString(), wantedTypes.join(u'\n').toStdString());
    EXPECT_TRUE(others.isEmpty()) << others.join(u'\n').toStdString();
    EXPECT_EQ(lineWarnings, check[u"line_warnings"].toInt()) << run.Show();
  }
}

} // namespace
