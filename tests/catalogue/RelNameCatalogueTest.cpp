// SPDX-License-Identifier: MIT
#include "catalogue/Engine.h"
#include "catalogue/RelName.h"

#include "tests/TestSupport.h"
#include "tests/catalogue/QtPrinters.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Values = std::array<QString, 7>;

// Walks the ids from 0 up to RelNameCount() and collects each entry's seven values in file order,
// checking along the way that every entry's Id() equals its position. The result compares element
// by element, so the expected lists below can be plain brace lists.
std::vector<Values> Religions(const TEngine& engine) {
  std::vector<Values> out;
  for (int16_t i = 0; i < engine.RelNameCount(); ++i) {
    const TRelName* r = engine.GetRelName(i);
    EXPECT_EQ(r->Id(), i);
    out.push_back({r->Name(), r->PipPositive(), r->PipNegative(), r->Pip(), r->LabelReligion(), r->LabelUnrest(),
                   r->LabelOrder()});
  }
  return out;
}

// Quotes every value, so a null slot shows as "" in a failure message and each entry stays
// bracketed on its own.
std::string Show(const std::vector<Values>& religions) {
  std::string out;
  for (const Values& v : religions) {
    out += '[';
    for (const QString& s : v)
      out += '"' + s.toStdString() + "\" ";
    out += "] ";
  }
  return out;
}

// Numbered values, one a line: v1, v2, ...
QString Numbered(int count) {
  QString text;
  for (int i = 1; i <= count; ++i)
    text += u'v' + QString::number(i) + u"\r\n"_s;
  return text;
}

// Fills only the first count slots with v<first>, v<first+1>, and so on. The remaining slots stay
// null, as for an entry cut short by the end of the file. For example, NumberedReligion(15, 1)
// gives {"v15", {}, {}, {}, {}, {}, {}}. count must not exceed 7, the size of the array.
Values NumberedReligion(int first, int count) {
  Values v;
  for (int i = 0; i < count; ++i)
    v[size_t(i)] = u'v' + QString::number(first + i);
  return v;
}

// A religion file of the given names, each followed by six values of its own.
QString Beliefs(std::initializer_list<const char16_t*> names) {
  QString text;
  for (const char16_t* name : names) {
    text += QString::fromUtf16(name) + u'\n';
    for (int i = 1; i <= 6; ++i)
      text += QString::fromUtf16(name).trimmed() + u'_' + QString::number(i) + u'\n';
  }
  return text;
}

TEST(RelNameLoading, ValuesGroupInSevensAcrossLines) {
  const struct {
    const char* Name;
    QString Text;
    // Slots that the file never reaches are null QStrings, not empty strings.
    std::vector<Values> Expected;
  } cases[] = {
      {"fourteen values", Numbered(14), {NumberedReligion(1, 7), NumberedReligion(8, 7)}},
      {"fifteen values", Numbered(15), {NumberedReligion(1, 7), NumberedReligion(8, 7), NumberedReligion(15, 1)}},
      {"seven values", Numbered(7), {NumberedReligion(1, 7)}},
      {"six values", Numbered(6), {NumberedReligion(1, 6)}},
      {"comments, blanks and tabs",
       u";; religions of the campaign\n"
       "  catholic ;the faith of the west\n"
       "pip_pos.tga\n"
       "\t\t\n"
       "   ; a comment line does not shift the group\n"
       "pip_neg.tga\t\n"
       "pip.tga;trailing\n"
       "  \t  \n"
       "\n"
       "label religion\n"
       "label_unrest\r\n"
       "label_order ; x ; y\r"
       "orthodox\t;comment\n"_s,
       {{u"catholic "_s, u"pip_pos.tga"_s, u"pip_neg.tga"_s, u"pip.tga"_s, u"label religion"_s, u"label_unrest"_s,
         u"label_order "_s},
        {u"orthodox\t"_s, {}, {}, {}, {}, {}, {}}}},
      {"with or without a comment", u"abc;def\nabc\n"_s, {{u"abc"_s, u"abc"_s, {}, {}, {}, {}, {}}}},
      {"only blanks and tabs are trimmed",
       u"\x01x\x1F\n\u00A0y\n"_s,
       {{u"\x01x\x1F"_s, u"\u00A0y"_s, {}, {}, {}, {}, {}}}},
      {"comments only", u"; a\n;b\n   ;\n\n"_s, {}},
      {"an empty file", QString(), {}},
  };
  // The expected lists show the rules. A ';' cuts the line and the text before it keeps its
  // trailing blank ("catholic "). Leading and trailing blanks and tabs are trimmed only when no
  // comment follows ("pip_neg.tga\t" becomes "pip_neg.tga"). Lines left empty or holding only a
  // comment are skipped and do not shift the group. A lone CR ends a line. Other control
  // characters and U+00A0 are kept. Fifteen values give a third entry with six null slots.
  for (const auto& c : cases) {
    QTemporaryDir dir;
    // Each case gets a fresh folder with the same one-line resources.txt, so only
    // descr_beliefs.txt differs between runs.
    WriteFile(dir.filePath(u"resources.txt"_s), "wine\n");
    // The byte order mark fixes the decoding, so this test varies only the line and group rules.
    WriteFile(dir.filePath(u"descr_beliefs.txt"_s), Utf8Bom(c.Text));
    const TEngine engine(dir.path());
    // Religions runs a second time for the message; that pass also re-checks the ids.
    EXPECT_EQ(Religions(engine), c.Expected) << c.Name << ": " << Show(Religions(engine));
  }
}

TEST(RelNameLoading, MissingFileLeavesTheCatalogueEmpty) {
  TEngineScope scope; // no descr_beliefs.txt
  EXPECT_EQ(scope.engine().RelNameCount(), 0);
  // RelNameHigh is the last valid index, count minus one, so an empty catalogue gives -1.
  EXPECT_EQ(scope.engine().RelNameHigh(), -1);
  EXPECT_EQ(scope.engine().RelNameIdByName(u"catholic"_s, false), -1);
  EXPECT_EQ(scope.engine().GetRelName(0), nullptr);
}

TEST(RelNameLoading, ByteOrderMarkOrCodePageDecodesTheNames) {
  QStringEncoder utf16be(QStringConverter::Utf16BE);
  const QString text = u"православие\r\nЁлка ; comment\r\n"_s;
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"Windows-1251", Cp1251(text)},
      {"UTF-8 with mark", Utf8Bom(text)},
      {"UTF-16 BE with mark", QByteArray("\xFE\xFF") + QByteArray(utf16be(text))},
  };
  // All three encodings must give the same two names. The Windows-1251 bytes carry no mark, so a
  // file without a mark is read in that code page. "Ёлка " keeps the blank that stood before its
  // comment.
  for (const auto& c : cases) {
    QTemporaryDir dir;
    WriteFile(dir.filePath(u"resources.txt"_s), "wine\n");
    WriteFile(dir.filePath(u"descr_beliefs.txt"_s), c.Bytes);
    const TEngine engine(dir.path());
    EXPECT_EQ(Religions(engine), (std::vector<Values>{{u"православие"_s, u"Ёлка "_s, {}, {}, {}, {}, {}}})) << c.Name;
  }
}

TEST(RelNameCatalogue, IdByNameFindsTheFirstMatchExactlyOrFolded) {
  // "catholic" appears at both 0 and 2, so a lookup that returns 0 shows that the first match
  // wins.
  TEngineScope scope(u"wine\n"_s, Beliefs({u"catholic", u"orthodox", u"catholic", u"Православие", u"Ђ"}));
  const TEngine& engine = scope.engine();
  ASSERT_EQ(engine.RelNameCount(), 5);
  const struct {
    const char16_t* Name;
    int16_t Folded, Exact;
  } cases[] = {
      {u"catholic", 0, 0},     {u"CATHOLIC", 0, -1},
      {u"orthodox", 1, 1},     {u"orthodox ", -1, -1},
      {u" orthodox", -1, -1},  {u"ПРАВОСЛАВИЕ", 3, -1},
      {u"православие", 3, -1}, {u"Православие", 3, 3},
      {u"ђ", -1, -1},          {u"Ђ", 4, 4},
      {u"", -1, -1},           {u"pagan", -1, -1},
  };
  // The second argument true asks for an exact match and false for a folded one. Surrounding
  // blanks never match. "Ђ" (U+0402) is not folded, so the lowercase "ђ" finds nothing either way.
  // An empty name gives -1.
  for (const auto& c : cases) {
    const QString name = QString::fromUtf16(c.Name);
    EXPECT_EQ(engine.RelNameIdByName(name, false), c.Folded) << '"' << name.toStdString() << '"';
    EXPECT_EQ(engine.RelNameIdByName(name, true), c.Exact) << '"' << name.toStdString() << '"';
  }
}

TEST(RelNameCatalogue, IndexOutOfRangeGivesNull) {
  TEngineScope scope(u"wine\n"_s, Beliefs({u"catholic", u"orthodox"}));
  // Both -1 and the count (2) lie outside 0..RelNameHigh, so both give null rather than an entry.
  EXPECT_EQ(scope.engine().GetRelName(-1), nullptr);
  EXPECT_EQ(scope.engine().GetRelName(2), nullptr);
  ASSERT_NE(scope.engine().GetRelName(1), nullptr);
  EXPECT_EQ(scope.engine().GetRelName(1)->Name(), u"orthodox"_s);
  EXPECT_EQ(scope.engine().RelNameHigh(), 1);
}

TEST(Religion, IdIsClampedIntoTheCatalogue) {
  TEngineScope scope(u"wine\n"_s, Beliefs({u"catholic", u"orthodox", u"pagan"}));
  // Each pair is {given id, stored id}. The constructor clamps into 0..RelNameHigh (here 0..2), so
  // 5 and 32767 become 2, and -4, -1 and -32768 become 0.
  const int16_t cases[][2] = {{5, 2}, {-4, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {32767, 2}, {-32768, 0}, {-1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TReligion(c[0]).Id(), c[1]) << c[0];

  const TReligion orthodox(1);
  EXPECT_EQ(orthodox.RelName(), scope.engine().GetRelName(1));
  // The accessors forward to the catalogue entry. The expected values are the ones Beliefs wrote
  // for "orthodox".
  EXPECT_EQ(orthodox.Name(), u"orthodox"_s);
  EXPECT_EQ(orthodox.PipPositive(), u"orthodox_1"_s);
  EXPECT_EQ(orthodox.PipNegative(), u"orthodox_2"_s);
  EXPECT_EQ(orthodox.Pip(), u"orthodox_3"_s);
  EXPECT_EQ(orthodox.LabelReligion(), u"orthodox_4"_s);
  EXPECT_EQ(orthodox.LabelUnrest(), u"orthodox_5"_s);
  EXPECT_EQ(orthodox.LabelOrder(), u"orthodox_6"_s);
}

TEST(Religion, WithoutCatalogueEveryIdIsMinusOne) {
  TEngineScope scope;
  // With no catalogue there is no range to clamp into, so negative, zero and positive ids all
  // become -1. The accessors then give a null entry and empty strings.
  for (const int16_t id : {int16_t(-5), int16_t(0), int16_t(3)}) {
    const TReligion religion(id);
    EXPECT_EQ(religion.Id(), -1) << id;
    EXPECT_EQ(religion.RelName(), nullptr);
    EXPECT_EQ(religion.Name(), QString());
    EXPECT_EQ(religion.LabelOrder(), QString());
  }
}

} // namespace
