/*
 * Checks how a kibbix bleeds, suffers poison, regains Endurance and Stamina and heals, in a
 * breeder's hands and in the kennel. Cases start from Rested, spoil a few fields, and for
 * RecoverOverTime wrap the record with Breeder, which puts it in hand 1. Forced dice fix the
 * rolls, so the expected numbers can be worked out by hand. RecoverOverTime treats bleeding before
 * poison and poison before regain, and the tests of deaths depend on that order. The kennel
 * functions count rests and need no breeder.
 */
#include <gtest/gtest.h>

#include <limits>

#include "breeds/part_types.h"
#include "model/files/kennel.h"
#include "model/rules/abilities.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/recovery.h"
#include "model/saved_folder.h"
#include "test_breeds.h"
#include "util/dice.h"
#include "util/game_error.h"

namespace kv {
namespace {

using testing::kBeastie;

// Both maxima are computed from the record as it stands, so a test that changes wounds or bases
// has to call this afterwards to have a rested kibbix. The casts narrow to 16 bits, which suits
// maxima up to 32767.
void FillUp(KibbixRecord& kibbix) {
  kibbix.Endurance = static_cast<std::int16_t>(MaxEndurance(kibbix, 0, false));
  kibbix.Stamina = static_cast<std::int16_t>(MaxStamina(kibbix, 0, false));
}

// A grown BEASTIE of ample Endurance, rested: Endurance and Stamina at their
// maxima in a temperate zone.
KibbixRecord Rested(const std::string& name, std::uint32_t seed = 1) {
  Dice dice(seed);
  GenerateKibbixOptions options;
  options.breed = kBeastie;
  options.extra_levels = 12;
  options.natural_moves = true;
  KibbixRecord kibbix = GenerateKibbix(DataFolder("gmdat"), options, dice);
  kibbix.Name = name;
  // Fixed bases replace whatever the generator rolled, so the maxima do not hang on its choice of
  // them. They must be set before FillUp, which reads them.
  kibbix.EnduranceBase = 1000;
  kibbix.StaminaBase = 800;
  FillUp(kibbix);
  return kibbix;
}

// Hand 1 gets the first kibbix and hand 2 the second, or a default record. The world position
// comes back in the signs that the tests compare, as 120, 340.
ViduzirRecord Breeder(KibbixRecord first, KibbixRecord second = {}) {
  ViduzirRecord breeder;
  breeder.Name = "Ada";
  breeder.Zone = 0;  // no climate
  breeder.WorldX = 120;
  breeder.WorldY = 340;
  breeder.Kibbix[1] = std::move(first);
  breeder.Kibbix[2] = std::move(second);
  return breeder;
}

TEST(RecoverOverTimeTest, BleedingPastEnduranceWoundsTheBrain) {
  KibbixRecord kibbix = Rested("Pip");
  // The first round takes 5 from an Endurance of 3, and the 2 left over go to the brain. With
  // Endurance at 0 the later rounds of 4, 3, 2 and 1 land there whole, 12 in all, well under the
  // capacity of 100, so Pip lives.
  kibbix.Endurance = 3;
  kibbix.Bleeding = 5;
  kibbix.BodyTable[part::kBrain] = {0, 100};
  kibbix.Flags = "|PILL_STAMINA|VENOMIZED|";
  ViduzirRecord breeder = Breeder(kibbix);
  Dice dice;
  dice.Force({1, 1, 1, 1, 1});  // the wound closes by one a round: 5, 4, 3, 2, 1
  const PlayerNotices notices = RecoverOverTime(breeder, 0, dice);
  const KibbixRecord& after = breeder.Kibbix[1];
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(after.Bleeding, 0);
  EXPECT_EQ(after.BodyTable[part::kBrain].Damage, 2 + 4 + 3 + 2 + 1);
  EXPECT_EQ(after.Endurance, 0);  // hours 0: no regain
  EXPECT_EQ(after.Flags, "|");    // the pills and coatings wore off all the same
}

TEST(RecoverOverTimeTest, ACoagulantClosesTheWoundFaster) {
  KibbixRecord kibbix = Rested("Pip");
  kibbix.Bleeding = 6;
  kibbix.Flags = "|PILL_COAGULANT|";
  ViduzirRecord breeder = Breeder(kibbix);
  Dice dice;
  // With the pill a roll of 1 takes 2 off the wound and a roll of 3 clears the remaining 4, so two
  // rounds are enough. Without it, as in the test above, a roll of 1 takes off just 1.
  dice.Force({1, 3});  // 6 - 2, then 4 - 4
  RecoverOverTime(breeder, 0, dice);
  EXPECT_EQ(dice.ForcedLeft(), 0u);
  EXPECT_EQ(breeder.Kibbix[1].Bleeding, 0);
}

// Pins the size of the die from both sides. A forced value one above the expected sides must be
// refused with a GameError, and a value equal to the sides must be accepted. Poison 10 gives 3
// sides, or 6 with the antidote; 100 gives 30, and 1 still gives a die of 1.
TEST(RecoverOverTimeTest, PoisonRollsADieOfItsStrength) {
  struct Case {
    int poison;
    const char* flags;
    int sides;
  };
  for (const Case& c :
       {Case{10, "|", 3}, Case{10, "|PILL_ANTIDOTE|", 6}, Case{1, "|", 1}, Case{100, "|", 30}}) {
    KibbixRecord kibbix = Rested("Pip");
    kibbix.Poison = static_cast<std::int16_t>(c.poison);
    kibbix.Flags = c.flags;
    // Enough Endurance to outlast the poison, so that the rounds end because it is spent and not
    // because the kibbix died. The Breed check at the end of the loop confirms this.
    kibbix.Endurance = 30000;
    ViduzirRecord too_high = Breeder(kibbix);
    Dice dice;
    dice.Force({c.sides + 1});
    EXPECT_THROW(RecoverOverTime(too_high, 0, dice), GameError) << c.poison << c.flags;
    // A fresh breeder, because the call that threw may have stopped halfway through its changes.
    ViduzirRecord breeder = Breeder(kibbix);
    Dice exact;
    exact.Force({c.sides});
    RecoverOverTime(breeder, 0, exact);
    EXPECT_EQ(breeder.Kibbix[1].Poison, 0) << c.poison << c.flags;  // it works until spent
    EXPECT_EQ(breeder.Kibbix[1].Breed, kBeastie);
  }
}

TEST(RecoverOverTimeTest, ADeathByPoisonMovesTheSecondKibbixUpAndItStillRecovers) {
  KibbixRecord dying = Rested("Pip");
  // No Endurance is left to absorb the poison, so the first round of strength 100 goes past the
  // vital organ's capacity of 50 and kills.
  dying.Endurance = 0;
  dying.Poison = 100;
  dying.BodyTable[part::kVitalOrgan] = {0, 50};
  KibbixRecord tired = Rested("Moss", 2);
  FillUp(tired);
  const int most = tired.Endurance;
  // Two hours must lift Moss from 1 to the full value noted just before. That happens only if the
  // regain step looks at hand 1 after Moss has moved into it.
  tired.Endurance = 1;
  ViduzirRecord breeder = Breeder(dying, tired);
  Dice dice;
  dice.Force({1});
  const PlayerNotices notices = RecoverOverTime(breeder, 2, dice);
  EXPECT_EQ(notices, (PlayerNotices{SoundNotice(kNowaySound),
                                    SignNotice("Pip dies from the poison!", 120, 340)}));
  EXPECT_EQ(breeder.Kibbix[1].Name, "Moss");
  EXPECT_EQ(breeder.Kibbix[1].Endurance, most);
  // Breed 0 marks an empty hand: Moss was moved, not copied.
  EXPECT_EQ(breeder.Kibbix[2].Breed, 0);
}

TEST(RecoverOverTimeTest, AKibbixMovedUpAfterBleedingToDeathDoesNotBleedButIsPoisoned) {
  KibbixRecord dying = Rested("Pip");
  // With Endurance at 0, the whole 10 of the first bleeding round falls on a brain of capacity 5.
  dying.Endurance = 0;
  dying.Bleeding = 10;
  dying.BodyTable[part::kBrain] = {0, 5};
  KibbixRecord second = Rested("Moss", 2);
  second.Bleeding = 4;
  second.Poison = 1;
  second.Endurance = 50;
  ViduzirRecord breeder = Breeder(dying, second);
  Dice dice;
  dice.Force({1, 1});  // Pip's first round; Moss's poison round
  const PlayerNotices notices = RecoverOverTime(breeder, 2, dice);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].text, "SIGN Pip bleeds to death!");
  const KibbixRecord& moved = breeder.Kibbix[1];
  EXPECT_EQ(moved.Name, "Moss");
  // Bleeding was being settled when Moss moved up, and the moved kibbix is passed over for the
  // rest of that step. Poison comes as a later step, so it does reach Moss and takes 1 from the
  // 50.
  EXPECT_EQ(moved.Bleeding, 4);
  EXPECT_EQ(moved.Poison, 0);
  EXPECT_EQ(moved.Endurance, 49);  // still bleeding: no regain
}

TEST(RecoverOverTimeTest, ARestedKibbixHealsAndIsToldOfAWholePart) {
  KibbixRecord kibbix = Rested("Pip");
  kibbix.BodyTable[part::kLeg].Damage = 1;
  kibbix.Flags = "|HAD_FIRST_AID:3|";
  // Filled up after the leg is hurt, since healing is for a kibbix already at its maxima and those
  // are worked out from the wounded record.
  FillUp(kibbix);
  ViduzirRecord breeder = Breeder(kibbix);
  Dice dice;
  dice.Force({6, 1});  // 6 passes only after first aid to part 3; heals 1
  const PlayerNotices notices = RecoverOverTime(breeder, 1, dice);
  EXPECT_EQ(notices, (PlayerNotices{
                         SoundNotice(kSpeakSound),
                         SignNotice("The damage to Pip's legs is completely healed.", 120, 340)}));
  EXPECT_EQ(breeder.Kibbix[1].BodyTable[part::kLeg].Damage, 0);
  EXPECT_EQ(breeder.Kibbix[1].Flags, "|");
}

// Endurance + 900 x hours left the 16-bit range for a long rest.
TEST(RecoverOverTimeTest, ALongRestStopsAtTheMaximum) {
  KibbixRecord kibbix = Rested("Pip");
  kibbix.EnduranceBase = 32767;
  kibbix.StaminaBase = 32767;
  for (BodyPart& part : kibbix.BodyTable) part = {0, 0};
  // At 900 an hour, 36 hours add 32400, and 32000 + 32400 = 64400 does not fit in 16 bits, so the
  // sum has to be capped before it is stored. Stamina needs 32367 points to reach the same
  // maximum.
  kibbix.Endurance = 32000;
  kibbix.Stamina = 400;
  ViduzirRecord breeder = Breeder(kibbix);
  Dice dice;
  RecoverOverTime(breeder, 36, dice);
  EXPECT_EQ(breeder.Kibbix[1].Endurance, 32767);
  EXPECT_EQ(breeder.Kibbix[1].Stamina, 32767);
  RecoverOverTime(breeder, -5, dice);  // a negative rest takes nothing away
  EXPECT_EQ(breeder.Kibbix[1].Endurance, 32767);
}

TEST(RestKennelledKibbixTest, RegainsFirstAndHealsOnlyWhenRestedBefore) {
  KibbixRecord kibbix = Rested("Pip");
  kibbix.BodyTable[part::kTooth] = {40, 40};  // destroyed but regrowing
  kibbix.BodyTable[part::kLeg].Damage = kibbix.BodyTable[part::kLeg].Capacity;  // destroyed
  FillUp(kibbix);
  const int most_endurance = kibbix.Endurance;
  const int most_stamina = kibbix.Stamina;

  // The copy is tired by 400 and 100 points, while the original stays rested for the second half.
  // Three rests fill the copy up, but it was not full when any of them began, so its tooth stays
  // at 40.
  KibbixRecord tired = kibbix;
  tired.Endurance = static_cast<std::int16_t>(most_endurance - 400);
  tired.Stamina = static_cast<std::int16_t>(most_stamina - 100);
  Dice none;
  RestKennelledKibbix(tired, 3, none);  // +150, +150, +100; +100 in the first rest
  EXPECT_EQ(tired.Endurance, most_endurance);
  EXPECT_EQ(tired.Stamina, most_stamina);
  EXPECT_EQ(tired.BodyTable[part::kTooth].Damage, 40);  // no healing at all

  Dice dice;
  dice.Force({3, 1});  // the tooth's check passes and heals 1; the leg gets none
  RestKennelledKibbix(kibbix, 5, dice);
  EXPECT_EQ(dice.ForcedLeft(), 0u);
  // Five rests were asked for, yet the tooth is one point better and both forced rolls are used
  // up.
  EXPECT_EQ(kibbix.BodyTable[part::kTooth].Damage, 39);
  EXPECT_EQ(kibbix.BodyTable[part::kLeg].Damage, kibbix.BodyTable[part::kLeg].Capacity);
}

// A maximum the 16-bit fields cannot hold is never reached: billions of
// rests (a GameTime near 2^31) end as soon as they change nothing, as a
// thousand would.
TEST(RestKennelledKibbixTest, AMaximumOutOfReachEndsTheRestsWhenTheyChangeNothing) {
  KibbixRecord kibbix = Rested("Pip");
  FillUp(kibbix);
  kibbix.EnduranceBase = 32767;
  kibbix.StaminaBase = 32767;
  kibbix.Flags += "|PILL_ENDURANCE|";
  // The case depends on this: Endurance stops at 32767, below the maximum, so the kibbix can never
  // count as full and fullness cannot be what ends the rests.
  ASSERT_GT(MaxEndurance(kibbix, 0, false), 32767);
  kibbix.Endurance = 0;
  kibbix.Stamina = 100;
  // At 150 a rest, Endurance climbs from 0 to 32767 in 219 rests, so a thousand are ample to show
  // where it settles.
  KibbixRecord thousand = kibbix;
  Dice dice;
  RestKennelledKibbix(kibbix, std::numeric_limits<int>::max(), dice);
  RestKennelledKibbix(thousand, 1000, dice);
  EXPECT_EQ(kibbix.Endurance, 32767);
  EXPECT_EQ(kibbix, thousand);
}

TEST(RestKennelTest, RestsOnlyTheOwnersKibbix) {
  KibbixRecord mine = Rested("Pip");
  FillUp(mine);
  mine.Endurance = 10;
  // Copied after Endurance is lowered, so the two differ just in name and owner, and a different
  // outcome must come from the owner number.
  KibbixRecord theirs = mine;
  theirs.Name = "Moss";
  KennelContents kennel;
  kennel.entries = {{1, mine}, {2, theirs}};
  Dice dice;
  // Owner 1 rests twice: 10 + 2 x 150 = 310. The entry of owner 2 has to stay at 10.
  RestKennel(kennel, 1, 2, dice);
  ASSERT_EQ(kennel.entries.size(), 2u);
  EXPECT_EQ(kennel.entries[0].kibbix.Endurance, 310);
  EXPECT_EQ(kennel.entries[1].kibbix.Endurance, 10);
  const KennelContents rested = kennel;
  RestKennel(kennel, 1, 0, dice);  // no time passed
  EXPECT_EQ(kennel, rested);
}

}  // namespace
}  // namespace kv
