// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

// The names a region's resource line may hold, as the campaign declares them:
// the types of its type list (descr_sm_resources.txt; resources.txt stands in
// for a campaign without one), visible or hidden, and the hidden resources of
// the hidden_resources line of export_descr_buildings.txt. Names compare
// without letter case.
class TDeclaredNames {
public:
  enum class TKind : uint8_t { None, Visible, Hidden, Undeclared };

  // The game reads this many names of the hidden_resources line in the first
  // game; the later game's mods ship more.
  static constexpr int kFirstGameHiddenCap = 64;

  // From the catalogue in force (the campaign's type list, or resources.txt
  // standing in) and the hidden_resources line of `buildings`, a path of
  // export_descr_buildings.txt; empty: none. Throws TFileError when the file
  // is there and cannot be read.
  static TDeclaredNames Read(const QString& buildings);

  // A type of the type list; `fromList` false for a name of resources.txt
  // standing in for one. The first declaration of a name counts.
  void AddType(const QString& name, bool hidden, bool fromList);
  // The names of the hidden_resources line and where it stands.
  void SetHiddenLine(QStringList names, const QString& file, int32_t line);

  TKind KindOf(QStringView name) const;
  // The name as it was declared first, for a name written onto a line;
  // empty when nothing declares it.
  QString Spelling(QStringView name) const;
  // Every declared name, each once: the types in list order, then the
  // hidden_resources line's names.
  const QStringList& Names() const { return f_Names; }
  // The hidden names the campaign itself declares, which regions are meant
  // to hold: hidden types of its own type list and the hidden_resources
  // line's names, each once.
  const QStringList& OwnHidden() const { return f_OwnHidden; }

  // The hidden_resources line: its names as written (a name twice counts
  // twice, as the game counts them), the file and its line (from 1); no
  // file when none was found.
  const QStringList& HiddenLine() const { return f_HiddenLine; }
  const QString& HiddenLineFile() const { return f_HiddenLineFile; }
  int32_t HiddenLineNo() const { return f_HiddenLineNo; }

  // The names of the first uncommented line whose first word is
  // hidden_resources (";" starts a comment), and its line number from 1;
  // nothing when no line is one. The bytes are those of the file.
  struct THiddenLine {
    QStringList Names;
    int32_t Line = 0;
  };
  static std::optional<THiddenLine> FindHiddenLine(const QByteArray& bytes);

private:
  void Declare(const QString& name, TKind kind);

  QSet<QString> f_Visible; // folded
  QSet<QString> f_Hidden;  // folded
  QStringList f_Names;
  QStringList f_OwnHidden;
  QSet<QString> f_OwnHiddenFolded;
  QStringList f_HiddenLine;
  QString f_HiddenLineFile;
  int32_t f_HiddenLineNo = 0;
};
