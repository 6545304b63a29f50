// SPDX-License-Identifier: MIT
// The requirements of export_descr_buildings.txt that name resources: how
// clauses are read, judged for a region with three-valued logic, and
// printed.
#include "model/Requirements.h"

#include "CampaignOnDisk.h"
#include "model/RegionResources.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// ---- Three-valued logic ----

constexpr TTruth F = TTruth::False, U = TTruth::Unknown, T = TTruth::True;

TEST(Truth, UnknownGivesWayOnlyWhereTheOtherSideDecides) {
  struct TCase {
    TTruth A, B, And, Or;
  };
  const TCase cases[] = {{F, F, F, F}, {F, U, F, U}, {F, T, F, T}, {U, U, U, U},
                         {U, T, U, T}, {T, T, T, T}, {U, F, F, U}, {T, U, U, T}};
  for (const TCase& c : cases) {
    EXPECT_EQ(And(c.A, c.B), c.And) << int(c.A) << ' ' << int(c.B);
    EXPECT_EQ(Or(c.A, c.B), c.Or) << int(c.A) << ' ' << int(c.B);
  }
  EXPECT_EQ(Not(U), U);
  EXPECT_EQ(Not(T), F);
  EXPECT_EQ(Not(F), T);
}

// ---- Reading the clauses ----

// A building as real files have it: tabs, a faction list with a trailing
// comma, comments, a level line, a recruit line and a bonus line.
const QString kBuildings = uR"(;;; comment
hidden_resources capital frontier

building barracks
{
	levels militia_barracks city_barracks
	{
		militia_barracks requires factions { northern_european, } and hidden_resource capital ; only capitals
		{
			capability
			{
				recruit "city guard"  0  requires factions { all, }   and not   hidden_resource frontier
				law_bonus bonus 1 requires resource iron or hidden_resource capital
				recruit "peasants" 0 requires factions { all, }
			}
		}
		city_barracks requires factions { all, }
		{
			capability
			{
				recruit_pool "spearmen" 1 0.1 2 0 requires hidden_resource Frontier and event_counter x 1
			}
		}
	}
}
;law_bonus bonus 1 requires hidden_resource capital
)"_s;

QString Row(const TRequirement& r) {
  QStringList terms;
  for (const auto& all : r.AnyOf) {
    QStringList each;
    for (const TRequirement::TTerm& term : all)
      each << (term.Negated ? u"not "_s : QString()) +
                  (term.Kind == TRequirement::TTerm::TKind::HiddenResource ? u"h:"_s + term.Name
                   : term.Kind == TRequirement::TTerm::TKind::Resource     ? u"r:"_s + term.Name
                                                                           : u"?"_s);
    terms << each.join(u" & "_s);
  }
  return QStringList{r.Building, r.Level, r.Gates, QString::number(r.Line), r.Clause, terms.join(u" | "_s)}.join(
      u" / "_s);
}

TEST(Requirements, OnlyClausesThatNameResourcesAreReadWithWhatTheyGate) {
  const TRequirements requirements = TRequirements::Parse(kBuildings);
  QStringList rows;
  for (const TRequirement& r : requirements.Clauses())
    rows << Row(r);
  const QStringList expected = {
      u"barracks / militia_barracks / level / 8 / factions { northern_european, } and hidden_resource capital / "
      "? & h:capital"_s,
      u"barracks / militia_barracks / recruit \"city guard\" / 12 / factions { all, } and not hidden_resource "
      "frontier / ? & not h:frontier"_s,
      u"barracks / militia_barracks / law_bonus / 13 / resource iron or hidden_resource capital / r:iron | "
      "h:capital"_s,
      u"barracks / city_barracks / recruit_pool \"spearmen\" / 21 / hidden_resource Frontier and event_counter x 1 / "
      "h:Frontier & ?"_s,
  };
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(requirements.Error().isEmpty());
  EXPECT_TRUE(requirements.Clauses()[1].NamesNegated(u"FRONTIER"));
  EXPECT_FALSE(requirements.Clauses()[1].NamesNegated(u"capital"));
  EXPECT_TRUE(requirements.Clauses()[3].Names(u"frontier"));
}

TEST(Requirements, AFileWithoutResourceClausesOrUnreadableGivesNone) {
  EXPECT_TRUE(
      TRequirements::Parse(u"building a\n{\n levels x\n x requires factions { all, }\n}\n"_s).Clauses().empty());
  const TRequirements missing = TRequirements::Read(u"/nonexistent/export_descr_buildings.txt"_s);
  EXPECT_TRUE(missing.Clauses().empty());
  EXPECT_FALSE(missing.Error().isEmpty());
}

// ---- Judged for each region ----

// Region_A's line says "wine" and holds iron placed on its cell (0, 0);
// Region_B's line says "iron".
TEST(Requirements, EachRegionCanMeetWhatIsNotFalseForIt) {
  TCampaignOnDisk campaign("resource\tsilk,\t0,\t0\r\n");
  TMapDocument& doc = *campaign;
  const TRegion* a = doc.RegionResources().Lines()[0].Region;
  ASSERT_EQ(doc.AddRegionResource({a}, u"capital"_s).Changed, true);
  const TRegionFacts facts(doc.RegionResources(), doc.Map());
  ASSERT_EQ(facts.Regions().size(), 2u);

  struct TCase {
    QString Clause;
    TTruth A, B;
  };
  const TCase cases[] = {
      {u"hidden_resource capital"_s, T, F},
      {u"not hidden_resource capital"_s, F, T},
      {u"resource silk"_s, T, F},        // placed in A
      {u"hidden_resource iron"_s, F, T}, // on B's line
      {u"resource IRON"_s, F, T},        // any letter case
      {u"factions { all, } and hidden_resource capital"_s, U, F},
      {u"factions { all, } or hidden_resource capital"_s, T, U},
      {u"not hidden_resource capital and not resource silk"_s, F, T},
      {u"hidden_resource capital or resource iron and event_counter x 1"_s, T, U},
  };
  for (const TCase& c : cases) {
    const TRequirements one = TRequirements::Parse(u"building b\n{\n levels l\n l requires "_s + c.Clause + u'\n');
    ASSERT_EQ(one.Clauses().size(), 1u) << c.Clause.toStdString();
    EXPECT_EQ(facts.Evaluate(one.Clauses()[0], 0), c.A) << c.Clause.toStdString();
    EXPECT_EQ(facts.Evaluate(one.Clauses()[0], 1), c.B) << c.Clause.toStdString();
    EXPECT_EQ(facts.CountMeeting(one.Clauses()[0]), int(c.A != F) + int(c.B != F)) << c.Clause.toStdString();
  }
}

TEST(Requirements, TheCsvGivesEachClauseWithTheRegionsThatCanMeetIt) {
  TCampaignOnDisk campaign("resource\tsilk,\t0,\t0\r\n");
  const TRegionFacts facts(campaign->RegionResources(), campaign->Map());
  EXPECT_EQ(RequirementsCsv(TRequirements::Parse(kBuildings), facts),
            u"building,level,gates,clause,regions\r\n"
            "barracks,militia_barracks,level,\"factions { northern_european, } and hidden_resource capital\",0\r\n"
            "barracks,militia_barracks,\"recruit \"\"city guard\"\"\",\"factions { all, } and not hidden_resource "
            "frontier\",2\r\n"
            "barracks,militia_barracks,law_bonus,resource iron or hidden_resource capital,1\r\n"
            "barracks,city_barracks,\"recruit_pool \"\"spearmen\"\"\",hidden_resource Frontier and event_counter x "
            "1,0\r\n"_s);
}

// ---- What an edit of the lines would lose ----

// Region_A's line says "wine, capital", Region_B's "iron"; iron is placed in
// Region_A. Each case gives the clauses lost as "clause:regions".
TEST(Requirements, ARemovalOrReplacementListsTheClausesItsRegionsStopMeeting) {
  TCampaignOnDisk campaign("resource\tiron,\t0,\t0\r\n");
  TMapDocument& doc = *campaign;
  const TRegion* a = doc.RegionResources().Lines()[0].Region;
  const TRegion* b = doc.RegionResources().Lines()[1].Region;
  ASSERT_TRUE(doc.AddRegionResource({a}, u"capital"_s).Changed);
  const TRegionFacts facts(doc.RegionResources(), doc.Map());
  const TRequirements requirements = TRequirements::Parse(kBuildings);

  struct TCase {
    const char* What;
    std::vector<const TRegion*> Regions;
    QString Removed, Added;
    QString Lost;
  };
  const TCase cases[] = {
      // The level needs capital (its faction term is unknown, so A meets it
      // now); the bonus is still met through the iron placed in A.
      {"capital off A", {a}, u"capital"_s, QString(), u"0:1"_s},
      {"capital off both: only A held it", {a, b}, u"CAPITAL"_s, QString(), u"0:1"_s},
      {"a name no clause needs", {a}, u"wine"_s, QString(), QString()},
      {"a name the regions do not hold", {b}, u"capital"_s, QString(), QString()},
      // frontier closes the recruit in A; the spearmen need it with an
      // unknown term, so A meets them only afterwards.
      {"capital replaced with frontier", {a}, u"capital"_s, u"frontier"_s, u"0:1 1:1"_s},
      {"replaced with itself in another case", {a}, u"capital"_s, u"Capital"_s, QString()},
  };
  for (const TCase& c : cases) {
    QStringList lost;
    for (const TLostClause& clause : ClausesLost(requirements, facts, c.Regions, c.Removed, c.Added))
      lost << QStringLiteral("%1:%2").arg(clause.Clause).arg(clause.Regions);
    EXPECT_EQ(lost.join(u' '), c.Lost) << c.What;
  }
}

} // namespace
