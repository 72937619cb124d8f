#include "script/healing_verbs.h"
#include "breeds/part_types.h"
#include "model/files/npc_file.h"
#include "model/rules/fielding_fitness.h"
#include "ui/screen_stack.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "verb_fixture.h"
#include "verb_test_breeds.h"

namespace kv::testing {
namespace {

// Tobin Hollin, who sells every new breeder of Jasper a first kibbix:
// Pipkin is the first of his two.
constexpr int kTobinHollin = 205;

// An injury screen that always picks one type (-1: leaves).
void PickAlways(Game& game, int type, std::vector<InjuryListRequest>* calls = nullptr) {
  game.seams.show_injury_list = [type, calls](Game&, const InjuryListRequest& r) {
    if (calls) calls->push_back(r);
    return type;
  };
}

TEST(TreatablePart, KeepsTheFloorTheManeAndTheDestroyedParts) {
  struct Case {
    int type;
    BodyPart part;
    std::string flags;
    bool treatable;
  };
  for (const Case& c : {Case{part::kBody, {3, 250}, "", false},  // at its floor of 3
                        Case{part::kBody, {4, 250}, "", true},
                        Case{part::kLeg, {100, 100}, "", false},  // destroyed, does not regrow
                        Case{part::kClaw, {100, 100}, "", true},  // destroyed, regrows
                        Case{part::kMane, {50, 100}, "", false},
                        Case{part::kBody, {50, 100}, "|HAD_FIRST_AID:1|", false},
                        Case{part::kBody, {50, 100}, "|HAD_FIRST_AID:11|", true}}) {
    SCOPED_TRACE(c.type);
    KibbixRecord k;
    k.BodyTable[c.type] = c.part;
    k.Flags = c.flags;
    EXPECT_EQ(IsTreatablePart(k, c.type), c.treatable);
  }
  EXPECT_EQ(PartFloor({0, 250}), 3);
  EXPECT_EQ(PartFloor({0, 100}), 1);
  EXPECT_EQ(PartFloor({0, 1}), 1);
}

TEST(HealInjuries, PricesByTreatableParts) {
  struct Case {
    std::string verb;
    std::string offer;  // "" asks nothing
  };
  for (const Case& c : {Case{"HEAL", "Spend 40 Coins to perform first-aid on Nib?"},
                        Case{"FIXEDRATEHEAL", "Spend 5 Coins to perform first-aid on Nib?"},
                        Case{"FREEHEAL", ""}}) {
    SCOPED_TRACE(c.verb);
    VerbFixture f;
    KibbixRecord& k = f.Give(1, kHeesquee, "Nib", 40);
    k.BodyTable[part::kBody].Damage = 80;
    k.BodyTable[part::kLeg].Damage = 30;
    k.Bleeding = 4;
    f.Breeder().Coins = 100;
    if (!c.offer.empty()) f.SignThenYes();
    f.Script("msc/Heal.dat", c.verb + " injuries\r\nSOUND after\r\n");
    f.Run("SCRIPT Heal");
    Texts signs{"Nib's injuries are successfully treated!"};
    if (!c.offer.empty()) signs.insert(signs.begin(), c.offer);
    EXPECT_EQ(f.Signs(), signs);
    EXPECT_EQ(f.Hand(1).BodyTable[part::kBody].Damage, 20);
    EXPECT_EQ(f.Hand(1).BodyTable[part::kLeg].Damage, 1);  // not below the floor
    EXPECT_EQ(f.Hand(1).Bleeding, 0);
    EXPECT_EQ(f.Hand(1).Flags, "|HAD_FIRST_AID:1|HAD_FIRST_AID:3|");
    EXPECT_EQ(f.Marks(), (Marks{"after"}));
    EXPECT_FALSE(f.Lines("REDRAW ").empty());
  }
}

TEST(HealInjury, TakesSixtyPercentForAHealerAndTheSkillsShareForSelfHeal) {
  struct Case {
    std::string verb;
    int first_aid;
    int left;
  };
  for (const Case& c :
       {Case{"FREEHEAL", 0, 50}, Case{"SELFHEAL", 0, 125}, Case{"SELFHEAL", 100, 50}}) {
    SCOPED_TRACE(c.verb + std::to_string(c.first_aid));
    VerbFixture f;
    f.Give(1, kHeesquee, "Nib").BodyTable[part::kBody] = {200, 250};
    f.Breeder().FirstAid = static_cast<std::int16_t>(c.first_aid);
    PickAlways(f.game, part::kBody);
    f.SignThenYes();
    f.Script("msc/Heal.dat", c.verb + " INJURY\r\n" + c.verb + " INJURY\r\nSOUND after\r\n");
    f.Run("SCRIPT Heal");
    EXPECT_EQ(f.Signs(), (Texts{"Perform first-aid on Nib's damaged body?",
                                "The injury to Nib's body is successfully treated!"}));
    EXPECT_EQ(f.Hand(1).BodyTable[part::kBody].Damage, c.left);
    // The second line finds nothing left to treat: one kibbix, the file ends.
    EXPECT_EQ(f.Messages(), (Texts{"This kibbix has no injuries which can be treated!"}));
    EXPECT_TRUE(f.Marks().empty());
  }
}

TEST(HealInjury, ACoveredPartCostsTwiceAndARefusedPickShowsTheListAgain) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib", 10);
  k.BodyTable[part::kMetamorphicGland] = {50, 100};
  k.BodyTable[part::kLeg] = {100, 100};
  f.Breeder().Coins = 10;
  std::vector<InjuryListRequest> calls;
  int call = 0;
  f.game.seams.show_injury_list = [&](Game&, const InjuryListRequest& r) {
    calls.push_back(r);
    return ++call == 1 ? part::kLeg : part::kMetamorphicGland;
  };
  f.keys = {vk::kEnter, vk::kLeft, vk::kEnter};  // the refusal, then YES to the question
  f.Script("msc/Heal.dat", "HEAL INJURY\r\n");
  f.Run("SCRIPT Heal");
  EXPECT_EQ(f.Messages(), (Texts{"This injury is far beyond the scope of first-aid!"}));
  EXPECT_EQ(f.Signs().front(),
            "Spend 10 Coins to perform first-aid on Nib's damaged metamorphic gland?");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].first_part, part::kLeg);  // the last pick highlighted
  EXPECT_FALSE(calls[1].barding_entry);
  EXPECT_EQ(calls[1].part_list, "");
  EXPECT_EQ(f.Hand(1).BodyTable[part::kMetamorphicGland].Damage, 1);
  EXPECT_EQ(f.Breeder().Coins, 0);
}

TEST(HealInjury, ABleedingIsStaunchedFirst) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib", 10);
  k.Bleeding = 10;
  k.BodyTable[part::kBody].Damage = 50;
  f.Breeder().FirstAid = 50;
  f.Script("msc/Heal.dat", "SELFHEAL INJURY\r\n");
  f.Run("SCRIPT Heal");
  EXPECT_EQ(f.Hand(1).Bleeding, 5);
  EXPECT_EQ(f.Messages(), (Texts{"Nib's bleeding is partially staunched!"}));
  EXPECT_EQ(f.Hand(1).BodyTable[part::kBody].Damage, 50);

  VerbFixture paid;
  paid.Give(1, kHeesquee, "Nib", 10).Bleeding = 10;
  paid.Breeder().Coins = 5;
  paid.SignThenYes();
  paid.Script("msc/Heal.dat", "HEAL INJURY\r\n");
  paid.Run("SCRIPT Heal");
  EXPECT_EQ(paid.Signs(), (Texts{"Spend 5 Coins to perform first-aid on Nib?"}));
  EXPECT_EQ(paid.Hand(1).Bleeding, 0);
  EXPECT_EQ(paid.Breeder().Coins, 0);
  EXPECT_EQ(paid.Messages(), (Texts{"Nib's bleeding is fully staunched!"}));
}

TEST(HealKinds, RefillAndStaunch) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib");
  k.EnduranceBase = 200;
  k.Endurance = 30;
  k.Bleeding = 3;
  k.Stamina = 40;
  k.Poison = 2;
  f.Script("msc/Heal.dat",
           "FREEHEAL ENDURANCE\r\nFREEHEAL poison\r\nFREEHEAL POISON\r\nFREEHEAL COAGULANT\r\n"
           "FREEHEAL WHATEVER\r\nSOUND after\r\n");
  f.Run("SCRIPT Heal");
  EXPECT_EQ(f.Messages(),
            (Texts{"Nib regains 170 Endurance!", "Nib fully recovers from the poison!",
                   "Nib is unaffected.", "Nib's bleeding is fully staunched!",
                   "Nib's Stamina is reduced as her blood thickens."}));
  EXPECT_EQ(f.Hand(1).Endurance, 200);
  EXPECT_EQ(f.Hand(1).Bleeding, 0);
  EXPECT_EQ(f.Hand(1).Stamina, 0);
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

// A refill to the base gives only what is missing: what a pill gave above
// it is kept, and a kibbix with nothing to gain is told so, not that it
// regains nothing or less.
TEST(HealKinds, ARefillNeverLowersAndSaysWhenThereIsNothingToGive) {
  struct Case {
    const char* what;
    const char* line;
    int endurance;  // of 200
    int stamina;    // of 100
    const char* said;
  };
  for (const Case& c : {Case{"Endurance above the base", "HEAL ENDURANCE", 240, 100,
                             "Pipkin already has all her Endurance!"},
                        Case{"Endurance at the base", "FREEHEAL ENDURANCE", 200, 100,
                             "Pipkin already has all her Endurance!"},
                        Case{"Stamina above the base", "HEAL STAMINA", 200, 130,
                             "Pipkin already has all her Stamina!"}}) {
    SCOPED_TRACE(c.what);
    VerbFixture f;
    KibbixRecord& k = f.Give(1, kHeesquee, "Pipkin");
    k.EnduranceBase = 200;
    k.Endurance = static_cast<std::int16_t>(c.endurance);
    k.Stamina = static_cast<std::int16_t>(c.stamina);
    f.Script("msc/Heal.dat", std::string(c.line) + "\r\nSOUND after\r\n");
    f.Run("SCRIPT Heal");
    EXPECT_EQ(f.Messages(), Texts{c.said});
    EXPECT_EQ(f.Hand(1).Endurance, c.endurance);
    EXPECT_EQ(f.Hand(1).Stamina, c.stamina);
    EXPECT_EQ(f.Marks(), (Marks{"after"}));
  }
}

// Treating an injury raises the maximum Endurance and with it the share a
// match needs, as a castration does when it takes a damaged gland out of the
// parts counted, and a surgeon's transplant or setting cuts the Endurance
// itself: a treatment that leaves the kibbix short of that share says so, in
// the words of every refusal for it; one that leaves it fit says nothing
// more. A refill to the base of a kibbix whose maximum is too low to come to
// leaves it unfit all the same. The figures are worked out by hand from the
// twelve parts of a heesquee, each of capacity 100 but the body's 250 where
// set: a maximum of base x (100 - the rounded percent of damage) / 100,
// rounded, of which half, rounded up, is needed.
TEST(HealInjuries, ATreatmentThatLeavesTheKibbixUnfitSaysItStillCannotFight) {
  enum Told { kNothing, kStillRecovering, kTooInjured };
  struct Case {
    const char* line;
    int picked;  // the part the injury list gives
    void (*hurt)(KibbixRecord&);
    Told told;
    const char* figures = "";  // what a kibbix still recovering has and needs
    int regrowth = 30;         // the percent of its capacity a new part regrows, of 30
  };
  const auto body_hurt = [](KibbixRecord& k) { k.BodyTable[part::kBody] = {240, 250}; };
  // At 20 of 100, the body treated down to 90 of 250: 90 of 1350 is 7 %,
  // a maximum of 93, 47 needed.
  const auto weak = [](KibbixRecord& k) {
    k.BodyTable[part::kBody] = {240, 250};
    k.Endurance = 20;
  };
  // Pipkin as Tobin Hollin sells her to every new breeder, at 200 of 200
  // (as she was measured in the game), her eyes and legs destroyed: the eyes
  // transplanted cut her to 60, short of the share of a maximum her legs
  // still lower. Her flesh parts hold 461; new eyes that regrow 20 % come
  // back to 22 of 28, and with the legs' 46 that is 68 damaged, 15 %: a
  // maximum of 170, 85 needed. The regrowth roll moves it: 84 for 1 to 8 %,
  // 85 for 9 to 26 %, 86 for 27 to 30 %.
  const auto pipkin_eyes_and_legs_lost = [](KibbixRecord& k) {
    k = ReadNpcFile(DataFolder(KV_DATA_DIR), kTobinHollin).Kibbix[1];
    for (const int type : {part::kEye, part::kLeg})
      k.BodyTable[type].Damage = k.BodyTable[type].Capacity;
    k.Endurance = k.EnduranceBase = 200;
  };
  const auto leg_lost = [](KibbixRecord& k) { k.BodyTable[part::kLeg] = {100, 100}; };
  // At 96 of 200, the gland destroyed: 100 of 1200 is 8 %, a maximum of 184
  // and 92 needed, until castration leaves it out: 200, and 100 needed.
  const auto gland_lost = [](KibbixRecord& k) {
    k.BodyTable[part::kMetamorphicGland] = {100, 100};
    k.EnduranceBase = 200;
    k.Endurance = 96;
  };
  // Base Endurance 2, her legs and an eye destroyed, her body hurt: too
  // badly injured to come to, whatever is set or transplanted.
  const auto frail = [](KibbixRecord& k) {
    k.EnduranceBase = 2;
    k.Endurance = 1;
    k.BodyTable[part::kLeg] = {100, 100};
    k.BodyTable[part::kEye] = {100, 100};
    k.BodyTable[part::kBody] = {200, 250};
  };
  const Case cases[] = {
      {"FREEHEAL INJURIES", part::kBody, weak, kStillRecovering, "Endurance 20 of the 47 needed"},
      {"FREEHEAL INJURIES", part::kBody, body_hurt, kNothing},
      {"FREEHEAL INJURY", part::kBody, weak, kStillRecovering, "Endurance 20 of the 47 needed"},
      {"FREETRANSPLANT", part::kEye, pipkin_eyes_and_legs_lost, kStillRecovering,
       "Endurance 60 of the 85 needed", 20},
      {"TRANSPLANT", part::kEye, pipkin_eyes_and_legs_lost, kStillRecovering,
       "Endurance 60 of the 85 needed", 20},
      {"FREESETLIMB", part::kLeg, leg_lost, kNothing},
      {"FREESETLIMB", part::kLeg, frail, kTooInjured},
      {"SETLIMB", part::kLeg, frail, kTooInjured},
      {"FREETRANSPLANT", part::kEye, frail, kTooInjured},
      {"FREEHEAL ENDURANCE", part::kBody, frail, kTooInjured},
      {"CASTRATE", part::kBody, gland_lost, kStillRecovering, "Endurance 96 of the 100 needed"},
      {"FREECASTRATE", part::kBody, gland_lost, kStillRecovering, "Endurance 96 of the 100 needed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    VerbFixture f;
    KibbixRecord& k = f.Give(1, kHeesquee, "Nib");
    c.hurt(k);
    f.Breeder().Coins = 10000;
    PickAlways(f.game, c.picked);
    f.SignThenYes();
    f.game.dice.ForceScript({ForcedRoll::Of(30, c.regrowth)});
    f.Script("msc/Heal.dat", std::string(c.line) + "\r\n");
    f.Run("SCRIPT Heal");
    const KibbixRecord& treated = f.Hand(1);
    const std::string& name = treated.Name;
    Texts told;
    if (c.told == kStillRecovering)
      told.push_back(name + " is still recovering and cannot fight yet (" + std::string(c.figures) +
                     "). A night's rest or a walk on the road brings " + name + " back.");
    if (c.told == kTooInjured)
      told.push_back(name +
                     " is too badly injured to come to and cannot fight yet: the injuries need "
                     "treatment at a surgery.");
    Texts said = f.Messages();
    std::erase_if(said,
                  [](const std::string& m) { return m.find("regains") != std::string::npos; });
    EXPECT_EQ(said, told);
    EXPECT_EQ(IsRecovering(treated), c.told != kNothing);
  }
}

TEST(HealFrame, RetriesWithTheOtherKibbixAfterARefusal) {
  VerbFixture f;
  f.Give(1, kHeesquee, "Nib");
  f.Give(2, kHeesquee, "Tok").Bleeding = 6;
  // Nib, the refusal, then Tok (Down from Nib), the message.
  f.keys = {vk::kEnter, vk::kEnter, vk::kDown, vk::kEnter};
  f.Script("msc/Heal.dat", "FREEHEAL BLEEDING\r\nSOUND after\r\n");
  f.Run("SCRIPT Heal");
  EXPECT_EQ(f.Messages(),
            (Texts{"This kibbix is not bleeding!", "Tok's bleeding is fully staunched!"}));
  EXPECT_EQ(f.Hand(2).Bleeding, 0);
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(HealFrame, GivesItsScreenBackOnEveryWayOut) {
  struct Case {
    const char* name;
    bool two = false;
    std::deque<int> keys;
    std::string line;
    bool throws = false;
  };
  for (const Case& c : {Case{"success", false, {}, "FREEHEAL ENDURANCE"},
                        Case{"back", true, {vk::kEscape}, "FREEHEAL ENDURANCE"},
                        Case{"refusal with one kibbix", false, {}, "FREEHEAL BLEEDING"},
                        Case{"NO with one kibbix", false, {}, "HEAL INJURIES"},
                        Case{"left the injury list", false, {}, "HEAL INJURY"},
                        Case{"an error inside", false, {}, "FREEHEAL INJURY", true}}) {
    SCOPED_TRACE(c.name);
    VerbFixture f;
    f.Give(1, kHeesquee, "Nib", 50).BodyTable[part::kBody].Damage = 50;
    if (c.two) f.Give(2, kHeesquee, "Tok");
    f.Breeder().Coins = 100;
    f.keys = c.keys;
    if (c.throws) {
      f.game.seams.show_injury_list = [](Game&, const InjuryListRequest&) -> int {
        throw GameError(Failure::InvalidCall, "screen failed");
      };
    } else {
      PickAlways(f.game, -1);
    }
    f.Script("msc/Heal.dat", c.line + "\r\n");
    if (c.throws) {
      EXPECT_EQ(ErrorOf([&] { f.Run("SCRIPT Heal"); }).failure(), Failure::InvalidCall);
    } else {
      f.Run("SCRIPT Heal");
    }
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
    EXPECT_TRUE(f.game.ui.ScreenStack.empty());
  }
}

}  // namespace
}  // namespace kv::testing
