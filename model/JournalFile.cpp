// SPDX-License-Identifier: MIT
#include "model/JournalFile.h"

#include "model/EditJournal.h"
#include "model/JournalRecords.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace {

QString Escaped(const QString& field) {
  QString out;
  out.reserve(field.size());
  for (const QChar c : field) {
    switch (c.unicode()) {
    case u'\\':
      out += QStringLiteral("\\\\");
      break;
    case u'\t':
      out += QStringLiteral("\\t");
      break;
    case u'\n':
      out += QStringLiteral("\\n");
      break;
    case u'\r':
      out += QStringLiteral("\\r");
      break;
    default:
      out += c;
    }
  }
  return out;
}

// False for a backslash that starts no known pair.
bool Unescaped(QStringView field, QString& out) {
  if (!field.contains(u'\\')) {
    out = field.toString();
    return true;
  }
  out.clear();
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] != u'\\') {
      out += field[i];
      continue;
    }
    if (++i == field.size())
      return false;
    switch (field[i].unicode()) {
    case u'\\':
      out += u'\\';
      break;
    case u't':
      out += u'\t';
      break;
    case u'n':
      out += u'\n';
      break;
    case u'r':
      out += u'\r';
      break;
    default:
      return false;
    }
  }
  return true;
}

QString Tr(const char* text) { return QCoreApplication::translate("Journal", text); }

} // namespace

// Written before each edit is shown: a field with nothing to escape (all
// of them, nearly) goes as it is.
QByteArray TJournalFile::Line(const QStringList& fields) {
  QByteArray bytes;
  bytes.reserve(64);
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i)
      bytes += '\t';
    const QString& field = fields[i];
    const bool plain = std::none_of(field.begin(), field.end(),
                                    [](QChar c) { return c == u'\\' || c == u'\t' || c == u'\n' || c == u'\r'; });
    bytes += (plain ? field : Escaped(field)).toUtf8();
  }
  bytes += '\n';
  return bytes;
}

TJournalFile TJournalFile::Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    TJournalFile journal;
    journal.Path = path;
    journal.Stop = TStop{0, file.errorString(), false};
    return journal;
  }
  return Parse(file.readAll(), path);
}

TJournalFile TJournalFile::Parse(const QByteArray& bytes, const QString& path) {
  TJournalFile journal;
  journal.Path = path;
  int lineNo = 0;
  qsizetype start = 0;
  auto stop = [&journal, &lineNo](const QString& reason, bool cut = false) {
    journal.Stop = TStop{lineNo, reason, cut};
  };
  while (start < bytes.size()) {
    ++lineNo;
    const qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) {
      stop(Tr(QT_TRANSLATE_NOOP("Journal", "the record was cut short (the program ended while writing it)")), true);
      return journal;
    }
    const QString text = QString::fromUtf8(bytes.constData() + start, end - start);
    start = end + 1;
    QStringList fields;
    for (const QStringView raw : QStringView(text).split(u'\t')) {
      QString field;
      if (!Unescaped(raw, field)) {
        stop(Tr(QT_TRANSLATE_NOOP("Journal", "a field holds a backslash that starts no known pair")));
        return journal;
      }
      fields.append(field);
    }
    const QString& kind = fields.front();
    if (lineNo == 1) {
      bool ok = false;
      journal.Version = fields.value(1).toInt(&ok);
      if (kind != QLatin1String(TEditJournal::kMagic) || fields.size() != 2 || !ok) {
        stop(Tr(QT_TRANSLATE_NOOP("Journal", "this is not an edit journal")));
        return journal;
      }
      if (journal.Version > TEditJournal::kVersion) {
        stop(Tr(QT_TRANSLATE_NOOP("Journal",
                                  "the journal was written by a newer version (format %1; this version reads %2)"))
                 .arg(journal.Version)
                 .arg(TEditJournal::kVersion));
        return journal;
      }
      continue;
    }
    if (kind == u"started" && fields.size() == 2 && journal.Records.empty()) {
      journal.Started = QDateTime::fromString(fields[1], Qt::ISODateWithMs);
    } else if (kind == u"campaign" && fields.size() == 2 && journal.Records.empty()) {
      journal.Campaign = fields[1];
    } else if (kind == u"file" && (fields.size() == 4 || fields.size() == 5) && journal.Records.empty()) {
      bool ok = false;
      const qint64 size = fields[2].toLongLong(&ok);
      if (!ok) {
        stop(Tr(QT_TRANSLATE_NOOP("Journal", "a file line without its size")));
        return journal;
      }
      journal.Files.push_back({fields[1], size, fields[3].toLatin1(), fields.value(4).toLongLong()});
    } else if (const QString problem = JournalRecordProblem(fields); problem.isEmpty()) {
      journal.Records.push_back({lineNo, std::move(fields)});
    } else {
      stop(problem);
      return journal;
    }
  }
  return journal;
}

int TJournalFile::EditsInEffect() const {
  TJournalHistory history;
  for (const TRecord& record : Records)
    history.Take(record.Fields);
  return history.InEffect();
}
