// SPDX-License-Identifier: MIT
#pragma once

#include "model/StratScript.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

class TRegionResources;

// descr_regions.txt with the resource lines as edited. Only the lines whose
// names changed differ, and in them only the span from the first name to the
// last: indentation, a comma after the last name and a comment stay, and so
// does every other byte of the file (order, comments, line ends, encoding, a
// missing last line end).
struct TRegionsRewrite {
  QByteArray Bytes;
  // The file as it will be after writing.
  std::unique_ptr<TStratScript> Script;
  // The lines changed, with their new text, in file order.
  struct TChange {
    int32_t Line;
    QString Text;
  };
  std::vector<TChange> Changes;
  // A name the file's code page has no letters for; nothing can be written then.
  QString Unencodable;

  bool Changed() const { return !Changes.empty(); }
};

TRegionsRewrite RewriteRegionLines(const TRegionResources& lines);

// A resource line with other names: the span from its first name to its
// last (or its "none", or where names would start on an empty line) becomes
// `joined`, the names as they are to be written ("none" for no names).
QString ResourceLineWith(QStringView line, const QString& joined);
// What stands between the first two names of a resource line ("," ", "
// " , "); empty for a line of fewer than two names.
QString LineSeparator(QStringView line);

// A unified diff of the rewrite against the file as read, as the strategy
// file's diff is made; empty when nothing changes.
QString RegionsDiff(const TStratScript& script, const TRegionsRewrite& rewrite, const QString& label);
