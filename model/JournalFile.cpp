// SPDX-License-Identifier: MIT
#include "model/JournalFile.h"

#include "model/EditJournal.h"
#include "model/JournalRecords.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace {

// A character a field cannot hold as it is, and the letter after the
// backslash that stands for it.
constexpr std::pair<char16_t, char16_t> kEscapes[] = {{u'\\', u'\\'}, {u'\t', u't'}, {u'\n', u'n'}, {u'\r', u'r'}};

// Returns the table entry or null. As a pointer it also serves as a yes-or-no test in
// std::none_of.
const std::pair<char16_t, char16_t>* EscapeOf(QChar c) {
  const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes), [c](auto pair) { return pair.first == c; });
  return e == std::end(kEscapes) ? nullptr : e;
}

// Nearly every field has nothing to escape: it goes as it is.
QString Escaped(const QString& field) {
  // A field with nothing to escape goes back unchanged and is not copied character by character.
  if (std::none_of(field.begin(), field.end(), EscapeOf))
    return field;
  QString out;
  // Each escape adds one character, so four spare places cover up to four escapes before the
  // string grows.
  out.reserve(field.size() + 4);
  for (const QChar c : field) {
    if (const auto* e = EscapeOf(c))
      out.append(u'\\').append(QChar(e->second));
    else
      out += c;
  }
  return out;
}

// False for a backslash that starts no known pair.
bool Unescaped(QStringView field, QString& out) {
  // A field without a backslash is copied as it stands.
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
    // A backslash as the last character starts no pair and is rejected. Example: "ab\" fails,
    // while "a\tb" becomes a, a tab, then b.
    if (++i == field.size())
      return false;
    const QChar letter = field[i];
    const auto* e =
        std::find_if(std::begin(kEscapes), std::end(kEscapes), [letter](auto pair) { return pair.second == letter; });
    if (e == std::end(kEscapes))
      return false;
    out += QChar(e->first);
  }
  return true;
}

QString Tr(const char* text) { return QCoreApplication::translate("Journal", text); }

} // namespace

// Written before each edit is shown.
QByteArray TJournalFile::Line(const QStringList& fields) {
  QByteArray bytes;
  bytes.reserve(64);
  // Fields are joined by tabs and a newline ends the record, which is why Escaped turns those
  // characters into pairs. Example: fields "file" and a-tab-b give "file\ta\\tb" and a newline.
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i)
      bytes += '\t';
    bytes += Escaped(fields[i]).toUtf8();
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
    // A last line without its newline is a record cut short; it is marked as cut, and what came
    // before it is kept.
    const qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) {
      stop(Tr(QT_TRANSLATE_NOOP("Journal", "the record was cut short (the program ended while writing it)")), true);
      return journal;
    }
    const QString text = QString::fromUtf8(bytes.constData() + start, end - start);
    start = end + 1;
    QStringList fields;
    // Escaping keeps tabs out of fields, so splitting on tabs gives the fields back. The split
    // always yields at least one part, even for an empty line, so front() below has something to
    // return.
    for (const QStringView raw : QStringView(text).split(u'\t')) {
      QString field;
      if (!Unescaped(raw, field)) {
        stop(Tr(QT_TRANSLATE_NOOP("Journal", "a field holds a backslash that starts no known pair")));
        return journal;
      }
      fields.append(field);
    }
    const QString& kind = fields.front();
    // The first line must be exactly the magic word and a whole-number version; a newer version
    // than this one stops reading.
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
    // Header lines are accepted only before the first record. After that they go to
    // JournalRecordProblem like any other line.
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
  // Reaching the end without a stop leaves Stop as the struct's default.
  return journal;
}

// Replays every record into a TJournalHistory in file order and returns the count it reports as in
// effect.
int TJournalFile::EditsInEffect() const {
  TJournalHistory history;
  for (const TRecord& record : Records)
    history.Take(record.Fields);
  return history.InEffect();
}
