/*
 * Checks the chain that turns map contents into a rarity class for each breed. Town trigger texts
 * and world cells add up to a presence per zone, presence gives each breed a score, the scores
 * give an order with the commonest first, and that order is dealt into classes with class 1 at the
 * front. The tests feed each step hand-made input, and the BuildRarityTable test then runs the
 * chain from files in a temporary folder. Zones, breeds and classes count from 1 while the arrays
 * behind them count from 0, hence the many "- 1" indexes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/skill_ids.h"
#include "model/files/map_files.h"
#include "model/world_tables/rarity_table.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

// Zone must be at least 1: zone 0 would become -1 and then a huge index once cast to size_t.
float Presence(const ZonePresence& presence, int zone) {
  return presence[static_cast<std::size_t>(zone - 1)];
}

// With this order a breed's place equals its id, so the class table can be checked by position
// alone.
std::vector<int> IdsInOrder() {
  std::vector<int> order;
  for (int id = 1; id <= kBreedCount; ++id) order.push_back(id);
  return order;
}

TEST(RarityClasses, TwelveClassesOfShrinkingSize) {
  const RarityClassTable classes = DealRarityClasses(IdsInOrder(), 12);
  // The sizes add up to 261, one place for each breed. Class 1 holds breeds 1 to 40, class 2 holds
  // 41 to 76, and class 12 holds 258 to 261.
  const int sizes[] = {40, 36, 34, 30, 27, 23, 20, 17, 13, 10, 7, 4};
  int first = 1;
  for (int cls = 1; cls <= 12; ++cls) {
    const int last = first + sizes[cls - 1] - 1;
    EXPECT_EQ(classes[static_cast<std::size_t>(first - 1)], cls) << "breed " << first;
    EXPECT_EQ(classes[static_cast<std::size_t>(last - 1)], cls) << "breed " << last;
    first = last + 1;
  }
  // One past the last breed, which proves that the twelve sizes cover all 261 without a remainder.
  EXPECT_EQ(first, 262);

  // 300 asks for more classes than there are breeds, so the last class need not be reached. Up to
  // 30 the last breed must land exactly in class n.
  for (int n : {1, 2, 5, 30, 300}) {
    const RarityClassTable table = DealRarityClasses(IdsInOrder(), n);
    EXPECT_EQ(table.front(), 1) << n;
    if (n <= 30) {
      EXPECT_EQ(table.back(), n) << n;
    }
    EXPECT_LE(table.back(), n) << n;
    for (std::size_t i = 1; i < table.size(); ++i) {
      EXPECT_LE(table[i] - table[i - 1], 1) << n;  // never skips a class
      EXPECT_GE(table[i], table[i - 1]) << n;
    }
  }
  EXPECT_THROW(DealRarityClasses(IdsInOrder(), 0), GameError);
}

TEST(RarityClasses, NobodyMetAnywhereKeepsIdOrder) {
  // With no presence every score is zero, so only the tie rule orders the breeds and the result
  // matches dealing them by id.
  const RarityClassTable classes = RarityClassesFromPresence(ZonePresence{}, 12);
  for (int id : {1, 40}) EXPECT_EQ(classes[static_cast<std::size_t>(id - 1)], 1) << id;
  EXPECT_EQ(classes[40], 2);
  for (int id : {258, 261}) EXPECT_EQ(classes[static_cast<std::size_t>(id - 1)], 12) << id;
}

TEST(RarityClasses, ScoresCountStagesAndLandingAndTiesKeepIdOrder) {
  ZonePresence presence{};
  presence[7 - 1] = 2;  // zone 7: ROOKY 60, BATTENBALL 30, SPARK 10
  const int rooky = BreedIdByName("ROOKY");
  const int battenball = BreedIdByName("BATTENBALL");
  // The factors 3, 2 and 1 below hold for stages 1, 2 and 3, so the test stops here if ROOKY is
  // not a first stage.
  ASSERT_EQ(BreedStage(rooky), 1);
  EXPECT_FLOAT_EQ(RarityScore(rooky, presence), 60 * 2 * 3);
  EXPECT_FLOAT_EQ(RarityScore(rooky + 1, presence), 60 * 2 * 2);
  EXPECT_FLOAT_EQ(RarityScore(rooky + 2, presence), 60 * 2 * 1);
  EXPECT_FLOAT_EQ(RarityScore(battenball + 1, presence), 30 * 2 * 2);  // ties ROOKY's third

  const std::vector<int> order = BreedsByRarity(presence);
  // Scores run 360, 240, 180, 120, 120. The last two tie, and the lower id goes first; min and max
  // keep the check independent of which breed that is.
  const int third = std::min(rooky + 2, battenball + 1);
  const int other = std::max(rooky + 2, battenball + 1);
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ(order[0], rooky);
  EXPECT_EQ(order[1], rooky + 1);
  EXPECT_EQ(order[2], battenball);
  EXPECT_EQ(order[3], third);
  EXPECT_EQ(order[4], other);

  // In a water zone a breed hard to land counts less: 1.2 - 0.2 r.
  ZonePresence sea{};
  sea[92 - 1] = 1;  // zone 92: GOBBY 100
  const int gobby = BreedIdByName("GOBBY");
  // The rating is looked up, not written in, so the check follows the breed data. A rating of 3,
  // for example, would give 100 * 3 * 0.6 = 180.
  const int rating = GetBreedDetails(gobby).SkillRating[kLandingSkill];
  EXPECT_FLOAT_EQ(RarityScore(gobby, sea), static_cast<float>(100 * 3 * (1.2 - 0.2 * rating)));
}

TEST(RarityClasses, BarredStagesScoreNothingWhereTheyAreBarred) {
  ZonePresence presence{};
  presence[9 - 1] = 1;  // zone 9: PLACEBO 70, FUZZLE 27, ELECTRICOM 3
  const int fuzzle = BreedIdByName("FUZZLE");
  EXPECT_FLOAT_EQ(RarityScore(fuzzle, presence), 0);
  // The third stage still counts, with factor 1: 27 * 1 * 1.
  EXPECT_FLOAT_EQ(RarityScore(fuzzle + 2, presence), 27);
}

TownCells TownWithTexts(const std::vector<std::pair<int, std::string>>& texts_by_x) {
  TownCells town;
  // The row follows from the column and stays within 1 to 50, so a text at x = 4 lands in cell (4,
  // 5), which the error test looks for.
  for (const auto& [x, text] : texts_by_x) town.At(x, x % 50 + 1).Text = text;
  return town;
}

// Covers repeats within a town, adding up across towns, and how texts are matched: leading spaces
// and letter case don't matter, "3.4" counts as zone 3, and a TRIGGER that doesn't open the text
// is ignored.
TEST(TownPresence, EachZoneCountsOncePerTown) {
  ZonePresence presence{};
  std::vector<std::pair<int, std::string>> texts;
  // Made in place: GCC 12 at -O3 takes the copy of a temporary pair for a
  // write past its end (a false -Warray-bounds).
  for (int x = 1; x <= 10; ++x) texts.emplace_back(x, "TRIGGER KIBBIX 12");
  texts.push_back({11, "  trigger encounter 3.4 and more"});
  texts.push_back({12, "script shakebushpark"});
  texts.push_back({13, "SCRIPT ShakeBushCity"});
  texts.push_back({14, "SCRIPT SHAKEBUSH"});
  texts.push_back({15, "SCRIPT SHAKEBUSHES"});
  texts.push_back({16, "SIGN TRIGGER KIBBIX 40"});
  AddTownPresence(TownWithTexts(texts), "gmdat\\map\\A.dat", presence);
  // The same presence array is passed again, so this town's count is added to the first town's.
  AddTownPresence(TownWithTexts({{1, "TRIGGER KIBBIX 91"}}), "gmdat\\map\\B.dat", presence);

  EXPECT_EQ(Presence(presence, 12), 1);
  EXPECT_EQ(Presence(presence, 91), 2);  // water of zone 12 in A, named in B
  EXPECT_EQ(Presence(presence, 3), 1);
  EXPECT_EQ(Presence(presence, 89), 1);  // water of zone 3
  EXPECT_EQ(Presence(presence, 53), 1);
  EXPECT_EQ(Presence(presence, 51), 1);
  EXPECT_EQ(Presence(presence, 8), 1);  // both SHAKEBUSH cells: once
  EXPECT_EQ(Presence(presence, 40), 0);
}

TEST(TownPresence, ATriggerWithoutAZoneIsAnErrorNamingTownAndCell) {
  // A missing number, zero, a negative, a word and a number above the zone range must all be
  // refused.
  for (const char* text : {"TRIGGER KIBBIX", "TRIGGER KIBBIX 0", "TRIGGER ENCOUNTER 115",
                           "TRIGGER KIBBIX -3", "TRIGGER KIBBIX twelve"}) {
    ZonePresence presence{};
    try {
      AddTownPresence(TownWithTexts({{4, text}}), "gmdat\\map\\Bad.dat", presence);
      // ADD_FAILURE records the miss without leaving the loop, so the remaining texts are still
      // tried.
      ADD_FAILURE() << text;
    } catch (const GameError& error) {
      EXPECT_EQ(error.failure(), Failure::BadFileFormat);
      EXPECT_NE(std::string(error.what()).find("gmdat\\map\\Bad.dat"), std::string::npos);
      EXPECT_NE(std::string(error.what()).find("(4, 5)"), std::string::npos) << error.what();
    }
  }
}

TEST(WorldPresence, CellsCountForTheirZoneAndHalfForItsWater) {
  WorldCells world;
  world.At(10, 10).Zone() = 9;    // and its water zone 63 half
  world.At(11, 10).Zone() = 1;    // no water zone
  world.At(12, 10).Tile = 47;     // open cold sea: zone 9
  world.At(13, 10).Zone() = 300;  // no such zone: counts nowhere
  world.At(300, 400).Tile = 48;   // hot sea
  ZonePresence presence{};
  AddWorldPresence(world, presence);
  EXPECT_EQ(Presence(presence, 9), 2);
  // Two halves: one from the cell set to zone 9, one from the cold sea tile that counts as zone 9.
  EXPECT_EQ(Presence(presence, 63), 1);
  EXPECT_EQ(Presence(presence, 1), 1);
  EXPECT_EQ(Presence(presence, 60), 1);
  EXPECT_EQ(Presence(presence, 87), 0.5f);
  float total = 0;
  for (float p : presence) total += p;
  // 2 + 1 + 1 + 1 + 0.5. The sum shows that neither the blank cells nor zone 300 added anything
  // elsewhere. Halves are exact in a float, so plain equality works.
  EXPECT_EQ(total, 5.5f);
}

TEST(TownList, NamesInBracketsUpToTheFirstEmptyLine) {
  // Spaces around the brackets are dropped and those inside a name are kept. A line of spaces
  // alone counts as empty, so "After" is not read.
  EXPECT_EQ(ListedTowns({"[Jasper]", "  [Port Ulm] ", "[X]", "   ", "[After]"}),
            (std::vector<std::string>{"Jasper", "Port Ulm", "X"}));
  EXPECT_TRUE(ListedTowns({}).empty());
  EXPECT_THROW(ListedTowns({"[Jasper]", "[]"}), GameError);
}

// A garbage town list named a garbage town path; it names the list and the
// line instead.
TEST(TownList, AGarbageLineNamesTheListAndTheLine) {
  // A name becomes part of a map path, so separators, ".." and control bytes are refused along
  // with missing brackets and an empty name.
  for (const std::string& garbage :
       {std::string("[]"), std::string("Jasper"), std::string("[Jasper"),
        std::string("\x89PNG\x1a"), std::string("[..]"), std::string("[..\\..\\Career]"),
        std::string("[a/b]"), std::string("[\x01\xff]")}) {
    SCOPED_TRACE(garbage);
    try {
      ListedTowns({"[Jasper]", garbage});
      ADD_FAILURE() << "taken as a town";
    } catch (const GameError& error) {
      EXPECT_EQ(error.failure(), Failure::BadFileFormat);
      EXPECT_NE(std::string(error.what()).find("\"gmdat\\str\\maps.dat\" line 2"),
                std::string::npos)
          << error.what();
      // The message must not carry the raw bytes of the bad line.
      EXPECT_EQ(std::string(error.what()).find_first_of("\x01\x1a\xff"), std::string::npos);
    }
  }
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // An ofstream does not create missing folders, so the parent has to exist before the file is
  // opened.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

TEST(BuildRarityTable, ReadsTheListedTownsAndTheWorldAndLeavesTheLastTownInPlay) {
  testing::TempFolder temp;
  const auto gmdat = temp.path() / "gmdat";
  // The empty line ends the list, so "Missing" needs no map file. "beta" must find BETA.dat,
  // whatever the case.
  temp.Write("gmdat/str/maps.dat", "[Alpha]\r\n[beta]\r\n\r\n[Missing]\r\n");
  const TownCells alpha = TownWithTexts({{1, "TRIGGER KIBBIX 7"}});
  const TownCells beta = TownWithTexts({{2, "TRIGGER KIBBIX 7"}, {3, "SCRIPT SHAKEBUSH"}});
  WriteBytes(gmdat / "map" / "Alpha.dat", EncodeTownMap(alpha, 3, "Alpha"));
  WriteBytes(gmdat / "map" / "BETA.dat", EncodeTownMap(beta, 4, "Beta"));
  const DataFolder data(gmdat);

  ModelState model;
  WorldState world;
  world.WorldGrid.At(5, 5).Zone() = 7;
  BuildRarityTable(model, world, data, 12);

  ZonePresence presence{};
  // One each from Alpha, beta and the world cell at (5, 5).
  presence[7 - 1] = 3;
  presence[8 - 1] = 1;
  EXPECT_EQ(model.RarityClass, RarityClassesFromPresence(presence, 12));
  EXPECT_EQ(model.RarityClass[static_cast<std::size_t>(BreedIdByName("ROOKY") - 1)], 1);
  // Beta is read last, so its cells are the ones left in the grid.
  EXPECT_EQ(world.TownGrid, beta);
  EXPECT_EQ(world.TownMusic, 0);  // only the cells are taken

  // The list is replaced and the same objects are used again, so the build has to read it afresh.
  // Gamma has no map file, and the error must name both that path and the list line asking for it.
  temp.Write("gmdat/str/maps.dat", "[Alpha]\n[Gamma]\n");
  try {
    BuildRarityTable(model, world, data, 12);
    ADD_FAILURE();
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), Failure::FileNotFound);
    EXPECT_NE(std::string(error.what()).find("gmdat\\map\\Gamma.dat"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("\"gmdat\\str\\maps.dat\" line 2"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace kv
