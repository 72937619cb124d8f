/*
 * Checks the rules built on move names and on lists of them joined by bars, such as "SWEEP|KICK".
 * PrerequisiteMove gives such a list for a move, and MoveListItems splits it. The proficiency and
 * mastery tests weigh a list against the skills in a kibbix's slots, while MayLearnMoves weighs it
 * against a breed's skill ratings and the prerequisites behind the moves. The last tests cover the
 * description shown for a move and MayTakeMove, which judges a move by the others the kibbix
 * already has. "NOTHING" stands for no move throughout, and differs from an empty name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "breeds/breed_details.h"
#include "model/moves/move_body_plans.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_description.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/move_lists.h"
#include "model/moves/move_prerequisites.h"

namespace kv {
namespace {

// Builds a kibbix with the given moves and skills in order, from slot 1 on. The slots left over
// hold "NOTHING". The index is not checked here, so the list must fit the kibbix's slots.
KibbixRecord WithMoves(std::vector<std::pair<std::string, int>> moves) {
  KibbixRecord kibbix;
  for (MoveSlot& slot : kibbix.Moves) slot.Name = "NOTHING";
  std::size_t slot = 1;
  for (const auto& [name, skill] : moves) {
    kibbix.Moves[slot].Name = name;
    kibbix.Moves[slot].Skill = static_cast<std::int16_t>(skill);
    ++slot;
  }
  return kibbix;
}

TEST(PrerequisiteMoveTest, LooksUpUpperCasedNamesWithoutTrimming) {
  EXPECT_EQ(PrerequisiteMove("bicycle kick"), "FLURRY KICK|FLYING KICK");
  EXPECT_EQ(PrerequisiteMove("DOUBLE SCRATCH"), "SLASH");
  EXPECT_EQ(PrerequisiteMove("KICK"), "NOTHING");
  // The leading space makes this another name, one without a prerequisite, although the case of
  // the letters does not matter.
  EXPECT_EQ(PrerequisiteMove(" BICYCLE KICK"), "NOTHING");
  EXPECT_EQ(PrerequisiteMove("NOTHING"), "NOTHING");
  EXPECT_EQ(PrerequisiteTable().size(), 80u);
}

// Following every prerequisite from every move ends, and the longest chain
// is the five moves from SHELL SPIN down to POUNCE.
TEST(PrerequisiteMoveTest, ChainsEndAndTheLongestHasFiveMoves) {
  std::size_t longest = 0;
  std::string longest_from;
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    std::vector<std::string> chain = {move.name};
    std::set<std::string> seen = {move.name};
    for (std::string at = move.name;;) {
      const std::string first = MoveListItems(PrerequisiteMove(at)).front();
      if (first == "NOTHING") break;
      // A name met before makes insert report false, which fails the test at once. Without this a
      // loop in the table would keep the walk going forever.
      ASSERT_TRUE(seen.insert(first).second) << "a loop through " << first;
      chain.push_back(first);
      at = first;
    }
    // The chain counts the move it starts from. As a tie does not replace the longest,
    // longest_from is the earliest such move in catalogue order.
    if (chain.size() > longest) {
      longest = chain.size();
      longest_from = move.name;
    }
  }
  EXPECT_EQ(longest, 5u);
  EXPECT_EQ(longest_from, "SHELL SPIN");
}

TEST(MoveListTest, WalksItemsWithOrWithoutAClosingBar) {
  using Items = std::vector<std::string>;
  EXPECT_EQ(MoveListItems("SWEEP|KICK"), (Items{"SWEEP", "KICK"}));
  EXPECT_EQ(MoveListItems("SWEEP|KICK|"), (Items{"SWEEP", "KICK"}));
  // An empty text gives one item with an empty name, not an empty list. The results for "" in the
  // next two tests rest on this.
  EXPECT_EQ(MoveListItems(""), (Items{""}));
  EXPECT_EQ(MoveListItems("NOTHING"), (Items{"NOTHING"}));
}

TEST(MoveListTest, ProficiencyIsTheRoundedMeanOfTheSlots) {
  const KibbixRecord kibbix = WithMoves({{"KICK", 75}, {"PUNCH", 100}, {"Kick", 10}});
  struct Case {
    const char* list;
    int expected;
  };
  // A listed move the kibbix lacks counts as 0, and NOTHING as 100. So KICK|PUNCH is 175 / 2 =
  // 87.5, rounded to 88, KICK|SLAP is 75 / 2 = 37.5, rounded to 38, and NOTHING|SLAP is 100 / 2 =
  // 50. The second slot named Kick, with skill 10, does not lower the 75 of the first.
  for (const Case& c :
       {Case{"NOTHING", 100}, Case{"", 0}, Case{"KICK|PUNCH", 88}, Case{"KICK|SLAP", 38},
        Case{"kick|punch|", 88}, Case{"KICK", 75}, Case{"NOTHING|SLAP", 50}}) {
    EXPECT_EQ(ListProficiency(c.list, kibbix), c.expected) << c.list;
  }
  // A slot that was never filled holds no move of an empty name.
  EXPECT_EQ(ListProficiency("", KibbixRecord{}), 0);
}

TEST(MoveListTest, MasteryNeedsEveryListedMoveAtNinety) {
  const KibbixRecord kibbix = WithMoves({{"KICK", 90}, {"PUNCH", 89}});
  EXPECT_TRUE(MastersAllOfList("NOTHING", kibbix));
  EXPECT_TRUE(MastersAllOfList("kick", kibbix));
  // PUNCH at 89 is one short, and a high skill in another listed move does not make up for it, as
  // this is no mean.
  EXPECT_FALSE(MastersAllOfList("KICK|PUNCH", kibbix));
  EXPECT_FALSE(MastersAllOfList("KICK|SLAP", kibbix));
  // The one item of an empty list has an empty name, which no slot holds, so the list is not
  // mastered.
  EXPECT_FALSE(MastersAllOfList("", kibbix));
}

TEST(MoveListTest, ListsReadAsEnglish) {
  EXPECT_EQ(ListToText("FLURRY KICK|FLYING KICK"), "FLURRY KICK and FLYING KICK");
  EXPECT_EQ(ListToText("PUNCH"), "PUNCH");
  EXPECT_EQ(ListToText("A|B|C"), "A, B and C");
}

// Makes a breed with a rating of 3 in the given skills. Other skills keep the default of
// BreedDetails.
BreedDetails RatedIn(std::initializer_list<int> skills) {
  BreedDetails breed;
  for (const int skill : skills) breed.SkillRating[skill] = 3;
  return breed;
}

TEST(MayLearnMovesTest, FollowsPrerequisitesThroughEveryChain) {
  // DOUBLE SHELL CRUSH needs SHELL CRUSH and DOUBLE PINCER GRIP, and both of
  // those need PINCER GRIP, of a skill this breed lacks.
  EXPECT_FALSE(MayLearnMoves(RatedIn({54, 53, 52}), "DOUBLE SHELL CRUSH"));
  // Skill 23, that of PINCER GRIP, is the one difference from the breed refused above, so the
  // refusal came from a move two steps down the chain.
  EXPECT_TRUE(MayLearnMoves(RatedIn({54, 53, 52, 23}), "DOUBLE SHELL CRUSH"));
  EXPECT_TRUE(MayLearnMoves(RatedIn({23}), "pincer grip"));
  EXPECT_FALSE(MayLearnMoves(RatedIn({1}), "FLURRY KICK|BITE"));
  EXPECT_TRUE(MayLearnMoves(RatedIn({}), "NOTHING"));
}

TEST(MayLearnMovesTest, MovesOfParticularBreedsAreNeverLearned) {
  BreedDetails everything;
  // Skill numbers start at 1 and include kSkillCount itself.
  for (int skill = 1; skill <= kSkillCount; ++skill) {
    everything.SkillRating[skill] = 5;
  }
  EXPECT_FALSE(MayLearnMoves(everything, "TUCK UP"));
  // HIBERNATE is of skill 30, a skill of particular breeds. One such move refuses the whole list,
  // even when every skill is rated.
  EXPECT_FALSE(MayLearnMoves(everything, "KICK|HIBERNATE"));
  EXPECT_TRUE(MayLearnMoves(everything, "BICYCLE KICK"));
}

TEST(MayLearnMovesTest, AsksTheKibbixsOwnBreed) {
  // A kibbix without a breed has the defaults: the whole body only.
  const KibbixRecord nobody = WithMoves({});
  EXPECT_TRUE(MayLearnMoves(nobody, "DANCE"));
  EXPECT_FALSE(MayLearnMoves(nobody, "KICK"));
  EXPECT_FALSE(MayLearnMoves(nobody, "BODYSLAM|TUCK UP"));
}

// The sentence is put together from the phrase for the move's skill, the stats that help its user
// and the stats that make a good target. A part without stats is left out, as for DANCE. The BOLD
// marks belong to the text, so a change to them changes the expected strings.
TEST(MoveDescriptionTest, NamesTheBodyPlanAndTheFavouredStats) {
  EXPECT_EQ(MoveDescription("KICK"),
            "This move can be learned by bipedal kibbix, and is best used by kibbix with high "
            "{BOLD:TRUE}Strength{BOLD:FALSE}.");
  EXPECT_EQ(MoveDescription("DANCE"), "This move can be learned by all kibbix.");
  EXPECT_EQ(MoveDescription("RAM"),
            "This move can be learned by quadrupedal kibbix, and is best used by kibbix with high "
            "{BOLD:TRUE}Agility and Endurance{BOLD:FALSE}.");
  EXPECT_EQ(MoveDescription("THRASH ABOUT"),
            "This move can be learned by all kibbix, and is best used by kibbix with high "
            "{BOLD:TRUE}Agility, Endurance and Strength{BOLD:FALSE}.");
  // A healing weight counts as much as any other.
  EXPECT_EQ(MoveDescription("SOOTHE"),
            "This move can be learned by telepathic kibbix, and is best used by kibbix with high "
            "{BOLD:TRUE}Psyche{BOLD:FALSE}.");
  EXPECT_EQ(MoveDescription("CLOTHESLINE"),
            "This move can be learned by kibbix with arms, and is best used by kibbix with high "
            "{BOLD:TRUE}Agility and Strength{BOLD:FALSE}, against kibbix with high "
            "{BOLD:TRUE}Agility{BOLD:FALSE}.");
  // HIBERNATE describes its fixed values, whatever its chance part may add.
  EXPECT_EQ(MoveDescription("HIBERNATE"), "This move can be learned by specific kibbix.");

  // A record built by hand, as it needs target stats without any for the user. The wording then
  // changes from "best used by" to "best used against". Stamina 12 is what HIBERNATE's chance part
  // sets, which its own description above leaves out.
  MoveRecord against_only;
  against_only.TargetWeights.Stamina = 12;
  against_only.KnockWeights.Power = -2;  // a knock weight counts only when above 0
  EXPECT_EQ(DescribeMove(against_only, 30),
            "This move can be learned by specific kibbix, and is best used against kibbix with "
            "high {BOLD:TRUE}Stamina{BOLD:FALSE}.");
}

TEST(MoveDescriptionTest, BodyPlanPhrasesExistOnlyForTheMovesSkills) {
  EXPECT_EQ(BodyPlanCategoryName(1), "bipedal kibbix");
  // Different skill numbers may share a phrase: 30 and 35 both read as "specific kibbix".
  EXPECT_EQ(BodyPlanCategoryName(30), BodyPlanCategoryName(35));
  EXPECT_EQ(BodyPlanCategoryName(58), "kibbix with an opposable shell");
  // Numbers without a phrase, zero and negative ones included, give an empty text and not an
  // error.
  for (const int none : {0, 59, 60, 61, -1}) EXPECT_EQ(BodyPlanCategoryName(none), "") << none;
}

// The third argument is true and the kibbix has KICK beside, so the refusals rest on the moves
// named.
TEST(MayTakeMoveTest, ShowMovesAndSelfDestructionAreNeverGiven) {
  const KibbixRecord kibbix = WithMoves({{"KICK", 50}});
  for (const char* name : {"DANCE", "TAUNT", "SHOWBOAT", "PSIONIC DETONATION"}) {
    EXPECT_FALSE(MayTakeMove(kibbix, name, true)) << name;
  }
  EXPECT_TRUE(MayTakeMove(kibbix, "PUNCH", false));
}

TEST(MayTakeMoveTest, StancesNeedASlotThatIsNoStance) {
  const KibbixRecord stances =
      WithMoves({{"DODGE", 1}, {"PARRY", 1}, {"TAUNT", 1}, {"SHOWBOAT", 1}, {"DANCE", 1}});
  // The five stances leave no slot for another kind of move. Already having DODGE is not the
  // reason, since the last case here has it too and is allowed.
  EXPECT_FALSE(MayTakeMove(stances, "DODGE", true));
  EXPECT_FALSE(MayTakeMove(stances, "PARRY", true));
  // An empty slot holds "NOTHING", which is no stance.
  EXPECT_TRUE(MayTakeMove(WithMoves({{"DODGE", 1}}), "DODGE", true));
}

TEST(MayTakeMoveTest, MovesForParticularTargetsNeedAPlainMoveBeside) {
  // The kibbix is the same in this line and the next, so the third argument alone decides. With it
  // true, SOOTHE still needs a plain move beside it.
  EXPECT_FALSE(MayTakeMove(WithMoves({{"KICK", 1}}), "SOOTHE", false));
  EXPECT_TRUE(MayTakeMove(WithMoves({{"KICK", 1}}), "SOOTHE", true));
  EXPECT_FALSE(MayTakeMove(WithMoves({}), "SOOTHE", true));
  // Neither a stance nor STOMP itself counts as the plain move.
  EXPECT_FALSE(MayTakeMove(WithMoves({{"DODGE", 1}, {"STOMP", 1}}), "STOMP", true));
  EXPECT_TRUE(MayTakeMove(WithMoves({{"FLASH", 1}}), "STOMP", true));  // an area move is plain
  EXPECT_TRUE(MayTakeMove(WithMoves({{"GRIP", 1}}), "BURN OUT", true));
}

TEST(MayTakeMoveTest, AerialDropNeedsAHoldThatLifts) {
  EXPECT_TRUE(MayTakeMove(WithMoves({{"GRIP", 1}}), "AERIAL DROP", true));
  EXPECT_TRUE(MayTakeMove(WithMoves({{"TRANSFIX", 1}}), "AERIAL DROP", true));
  // PIN DOWN is a hold that does not lift, and KICK, plain enough for SOOTHE, does not help here.
  // FORCE CAGE is refused below as well, while GRIP and TRANSFIX each suffice alone.
  EXPECT_FALSE(MayTakeMove(WithMoves({{"PIN DOWN", 1}, {"KICK", 1}}), "AERIAL DROP", true));
  EXPECT_FALSE(MayTakeMove(WithMoves({{"FORCE CAGE", 1}}), "AERIAL DROP", true));
  EXPECT_FALSE(MayTakeMove(WithMoves({{"KICK", 1}}), "AERIAL DROP", true));
}

}  // namespace
}  // namespace kv
