// SPDX-License-Identifier: MIT
#include "catalogue/ModResources.h"

#include "catalogue/Text.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// A trade value is a whole number of 0 or more; anything else is none, as a
// type the game would trade for nothing must not look like one worth 0.
std::optional<int32_t> TradeValueOf(QStringView text) {
  const std::optional<double> value = ReadWholeNumberText(TrimmedOfControls(text));
  if (!value || !std::isfinite(*value) || *value < 0 || *value != std::floor(*value) ||
      *value > double(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return int32_t(*value);
}

// ---- The classic form: "type<TAB>NAME" lines ----

bool IsSpace(QChar c) { return c.unicode() <= 0x20; }

QStringList Words(QStringView text) {
  QStringList words;
  qsizetype i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i]))
      ++i;
    const qsizetype start = i;
    while (i < text.size() && !IsSpace(text[i]))
      ++i;
    if (i > start)
      words.append(text.mid(start, i - start).toString());
  }
  return words;
}

// A name has to survive being written into a resource line and read back:
// the reader cuts at commas and ";" and refuses names with blanks.
bool UsableName(const QString& name) {
  if (name.isEmpty())
    return false;
  for (QChar c : name)
    if (IsSpace(c) || c == u',' || c == u';' || c == u'"')
      return false;
  return true;
}

// What follows the line's first word, up to a comment: an icon path may hold blanks.
QStringView AfterFirstWord(QStringView content, const QString& first) {
  return TrimmedOfControls(content.mid(content.indexOf(first) + first.size()));
}

std::vector<TModResource> ParseClassic(const QStringList& lines) {
  std::vector<TModResource> types;
  // The type whose block the lines belong to; none before the first "type"
  // line and after a "type" line that names no usable type.
  TModResource* current = nullptr;
  for (const QString& line : lines) {
    const qsizetype comment = line.indexOf(u';');
    const QStringView content = QStringView(line).left(comment < 0 ? line.size() : comment);
    const QStringList words = Words(content);
    if (words.isEmpty())
      continue;
    const QString key = AsciiLower(words[0]);
    if (key == u"type") {
      // "type gold" names a type; a "type" line with anything else is not one.
      current = nullptr;
      if (words.size() == 2 && UsableName(words[1])) {
        types.push_back({words[1], false, std::nullopt, QString()});
        current = &types.back();
      }
    } else if (current && key == u"trade_value") {
      current->TradeValue = words.size() == 2 ? TradeValueOf(words[1]) : std::nullopt;
    } else if (current && key == u"hidden") {
      current->Hidden = true; // a hidden resource: never drawn, named by region lines and requirements
    } else if (current && key == u"icon" && words.size() >= 2) {
      current->Icon = AfterFirstWord(content, words[0]).toString();
    }
  }
  return types;
}

// ---- The JSON-like form ----

struct TToken {
  enum Kind { String, Punct, Word } kind;
  QString text; // the string without its quotes, the punctuation character, or the word
};

// The tokens of one line, or nothing when the line is broken (a string that
// does not end on it): such a line is left out whole.
std::optional<std::vector<TToken>> Tokens(const QString& line) {
  std::vector<TToken> tokens;
  qsizetype i = 0;
  while (i < line.size()) {
    const QChar c = line[i];
    if (IsSpace(c)) {
      ++i;
    } else if (c == u';') {
      break; // ";;" comments; a single ";" cannot start anything else either
    } else if (c == u'"') {
      QString text;
      ++i;
      while (i < line.size() && line[i] != u'"') {
        if (line[i] == u'\\' && i + 1 < line.size())
          ++i;
        text += line[i++];
      }
      if (i >= line.size())
        return std::nullopt;
      ++i;
      tokens.push_back({TToken::String, text});
    } else if (c == u'{' || c == u'}' || c == u'[' || c == u']' || c == u':' || c == u',') {
      tokens.push_back({TToken::Punct, QString(c)});
      ++i;
    } else {
      const qsizetype start = i;
      while (i < line.size() && !IsSpace(line[i]) && !QStringView(u"{}[]:,;\"").contains(line[i]))
        ++i;
      tokens.push_back({TToken::Word, line.mid(start, i - start)});
    }
  }
  return tokens;
}

// Walks the tokens with a stack of open braces and brackets. The container
// opened under the key "resources" holds the types: each key directly in it
// is a type, and the object under that key may say "subtype": "hidden" and
// give "trade value" and "icon".
class TJsonWalk {
public:
  void Feed(const std::vector<TToken>& tokens) {
    for (size_t i = 0; i < tokens.size(); ++i) {
      const TToken& t = tokens[i];
      const bool keyed = i + 1 < tokens.size() && tokens[i + 1].kind == TToken::Punct && tokens[i + 1].text == u":";
      if (t.kind == TToken::String && keyed) {
        Key(t.text);
        ++i; // the ":"
      } else if (t.kind == TToken::Punct && (t.text == u"{" || t.text == u"[")) {
        Open();
      } else if (t.kind == TToken::Punct && (t.text == u"}" || t.text == u"]")) {
        if (!f_Stack.empty())
          f_Stack.pop_back();
        f_Key.clear();
      } else {
        Value(t);
      }
    }
  }
  bool FoundResources() const { return f_FoundResources; }
  std::vector<TModResource> Types() const { return f_Types; }

private:
  enum class TFrame { Other, Resources, Type };

  bool InResources() const { return !f_Stack.empty() && f_Stack.back() == TFrame::Resources; }

  void Key(const QString& key) {
    f_Key = key.trimmed();
    f_TypeIndex.reset();
    if (InResources() && UsableName(f_Key)) {
      f_TypeIndex = f_Types.size();
      f_Types.push_back({f_Key, false, std::nullopt, QString()});
    }
  }

  void Open() {
    TFrame frame = TFrame::Other;
    if (AsciiLower(f_Key) == u"resources") {
      frame = TFrame::Resources;
      f_FoundResources = true;
    } else if (InResources() && f_TypeIndex) {
      frame = TFrame::Type;
      f_OpenType = f_TypeIndex;
    }
    f_Stack.push_back(frame);
    f_Key.clear();
  }

  void Value(const TToken& t) {
    const bool inType = !f_Stack.empty() && f_Stack.back() == TFrame::Type && f_OpenType;
    if (inType && t.kind != TToken::Punct)
      TypeValue(f_Types[*f_OpenType], AsciiLower(f_Key), t);
    if (t.kind == TToken::Punct && t.text == u",")
      f_Key.clear();
  }

  static void TypeValue(TModResource& type, const QString& key, const TToken& t) {
    if (key == u"subtype" && AsciiLower(t.text.trimmed()) == u"hidden")
      type.Hidden = true;
    else if (key == u"trade value")
      type.TradeValue = TradeValueOf(t.text);
    else if (key == u"icon" && t.kind == TToken::String)
      type.Icon = t.text.trimmed();
  }

  std::vector<TFrame> f_Stack;
  std::vector<TModResource> f_Types;
  QString f_Key;                     // the key whose value comes next
  std::optional<size_t> f_TypeIndex; // the type that key names, inside "resources"
  std::optional<size_t> f_OpenType;  // the type whose object is open
  bool f_FoundResources = false;
};

} // namespace

std::vector<TModResource> ParseModResources(const QStringList& lines) {
  TJsonWalk walk;
  for (const QString& line : lines)
    if (const auto tokens = Tokens(line))
      walk.Feed(*tokens);
  return walk.FoundResources() ? walk.Types() : ParseClassic(lines);
}

std::vector<TModResource> ReadModResources(const QString& path) { return ParseModResources(ReadTextLines(path)); }
