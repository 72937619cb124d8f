/*
 * Plays out a wild kibbix's attack on the breeder, from the animation to its lasting results.
 * RunAmbush rolls each kibbix in hand against the attacker's agility; those that win go to Defend,
 * where one of them takes the blow, and with none Undefended decides between losing the horse,
 * injury, a lucky escape and death. RunAttackAfterFailedAttempt has no defenders and weighs injury
 * and luck in its own order. Everything works on the encounter context, and both paths close the
 * encounter screen before the outcome is told. The order and number of dice rolls matter, since
 * later rolls draw on the same dice.
 */
#include <string>
#include <vector>

#include "breeds/breed_names.h"
#include "breeds/skill_ids.h"
#include "model/encounter_texts/death_texts.h"
#include "model/files/media_paths.h"
#include "model/rules/body_part_words.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/skill_roll.h"
#include "platform/frame_pacing.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "util/text_file.h"
#include "world/career_end.h"
#include "world/catch_chances.h"
#include "world/defence_blow.h"
#include "world/encounter_context.h"
#include "world/encounter_handlers.h"
#include "world/encounter_screen.h"

namespace kv {

namespace {

constexpr int kEntryFrames = 17;
constexpr int kFightFrames = 18;
// The frame on which the struck defender is chosen. It must come before kClawFirstFrame, because
// the claw stroke is placed by the victim's hand.
constexpr int kVictimFrame = 9;
constexpr int kClawFirstFrame = 10;
constexpr int kClawLastFrame = 14;
constexpr int kClawWidth = 48;
constexpr int kClawHeight = 22;
// In the picture sheet the stroke images start at x 0 and their masks at 49, one column past the
// 48-pixel width. Rows are 23 apart for a height of 22, again leaving one pixel between.
constexpr int kClawMaskX = 49;
constexpr int kClawRowPitch = 23;
constexpr int kDefenderTop = 30;
constexpr int kDefenderBottomClip = 10;
constexpr int kHand1X = 160;
constexpr int kHand2X = 310;
constexpr float kPause = 0.5f;

constexpr char kHarmlessKillerText[] =
    "Most kibbix are not dangerous to humans, but in this case, your adversary is lethal. Your "
    "last thought as you hit the floor in a confused flash of darkening vision is that perhaps "
    "you should have been more careful, or just more lucky.";
constexpr char kLuckyEscape[] = "By an amazing stroke of luck, you manage to escape unharmed.";
constexpr char kLuckyEscapeAmbush[] =
    "By an amazing stroke of luck, you manage to escape unharmed...";
constexpr char kLuckWarning[] =
    "You should be more careful in future, though: you can't always rely on your luck to save "
    "you.";
constexpr char kBadlyInjured[] =
    "However, you are badly injured in the struggle. You should seek medical attention as soon "
    "as possible.";

bool Injured(const ViduzirRecord& breeder) {
  return HasFlag(breeder.Flags, "INJURED");
}

// "Injured, or a 1 in 3": the die is cast either way, so that what follows
// rolls the same dice for a breeder hurt or whole.
bool InjuredOrUnlucky(Game& game, const ViduzirRecord& breeder) {
  const bool one_in_three = game.dice.RollDice(3, 1) == 1;
  return Injured(breeder) || one_in_three;
}

void Pause(Game& game) {
  WaitSeconds(game.platform, kPause);
}

// The death text of the killer's breed; a breed the file forgot gets the
// text of a kibbix not dangerous to humans rather than no text at all.
std::string DeathText(const EncounterContext& encounter) {
  Game& game = encounter.game;
  std::string text;
  // The lines are joined again with one newline each, so the search sees the same line ends
  // whichever kind the file uses.
  for (const std::string& line : ReadTextLines(game.data.Resolve(kDeathTextsPath)))
    text += line + "\n";
  return FindDeathText(text, encounter.wild_details.Name).value_or(kHarmlessKillerText);
}

void BreederDies(EncounterContext& encounter, const std::string& text) {
  encounter.Sign(text);
  EndCareerByDeath(encounter.game);
}

void GetAwayInjured(EncounterContext& encounter, bool world_cell_redraw) {
  // The flag only chooses how the redraw is sent; the signs and the injury go out as world
  // commands in both cases.
  if (world_cell_redraw)
    encounter.WorldCommand("REDRAW");
  else
    encounter.Command("REDRAW");
  Pause(encounter.game);
  encounter.WorldCommand("SIGN Somehow, you manage to get away from the wild " +
                         encounter.WildName() + ".");
  encounter.WorldCommand(std::string("SIGN ") + kBadlyInjured);
  encounter.WorldCommand("FLAG Injured");
}

void EscapeByLuck(EncounterContext& encounter, const char* first_sign) {
  // Luck is not touched here: both callers take the point off before they call.
  encounter.Command("REDRAW");
  Pause(encounter.game);
  encounter.Sign(first_sign);
  encounter.Sign(kLuckWarning);
}

// --- The defence --------------------------------------------------------------

struct Defenders {
  // Indexed by hand number, 1 or 2, so entry 0 stays unused and false. Count adds the two flags as
  // 0 or 1.
  bool hand[3] = {false, false, false};
  int Count() const { return hand[1] + hand[2]; }
};

KibbixSprite DefenderSprite(const KibbixRecord& kibbix, int x, int y) {
  // Holds only what the entry and the fight have in common; each caller adds its own clipping,
  // mirroring and barding settings.
  KibbixSprite sprite;
  sprite.breed = kibbix.Breed;
  sprite.x = x;
  sprite.y = y;
  sprite.back_view = true;
  sprite.colour_tags = kibbix.ColourTags;
  return sprite;
}

void DrawDefendersEntering(EncounterContext& encounter, const Defenders& defenders, int i) {
  Game& game = encounter.game;
  DrawBackdropWindow(game);
  DrawWildKibbix(encounter, 0);
  for (int hand = 1; hand <= 2; ++hand) {
    if (!defenders.hand[hand]) continue;
    const KibbixRecord& kibbix = encounter.Hand(hand);
    // i is the distance still to go. Hand 2 moves in from i pixels right of its place, while hand
    // 1 keeps its x and only its left clip shrinks. At i = 0 both have the x they hold in
    // DrawFightFrame, so the fight starts without a jump.
    KibbixSprite sprite = DefenderSprite(kibbix, hand == 1 ? kHand1X : kHand2X + i, kDefenderTop);
    sprite.clip_bottom = kDefenderBottomClip;
    if (hand == 1)
      sprite.clip_left = i;
    else
      sprite.clip_right = i;
    sprite.mirror = hand == 2;
    sprite.grounded = kibbix.Barding != 0;
    DrawKibbixSprite(game, sprite);
  }
  ProwessPlate(game, encounter.wild.Prowess, 320);
}

void DrawFightFrame(EncounterContext& encounter, const Defenders& defenders, int offset, int victim,
                    int shake) {
  Game& game = encounter.game;
  // The whole window is drawn afresh for each frame, from back to front: backdrop, wild kibbix,
  // defenders, then the plate.
  DrawBackdropWindow(game);
  DrawWildKibbix(encounter, offset);
  for (int hand = 1; hand <= 2; ++hand) {
    if (!defenders.hand[hand]) continue;
    const KibbixRecord& kibbix = encounter.Hand(hand);
    // Only the victim shakes. Until one is chosen victim is 0, which matches no hand, so both
    // defenders stand still.
    const int e = hand == victim ? shake : 0;
    KibbixSprite sprite = DefenderSprite(kibbix, hand == 1 ? kHand1X : kHand2X, kDefenderTop + e);
    // The bottom clip grows by as much as the sprite moves down, so its lower edge stays at the
    // same height on the screen.
    sprite.clip_bottom = kDefenderBottomClip + e;
    sprite.mirror = hand == 2;
    sprite.barding = kibbix.Barding;
    DrawKibbixSprite(game, sprite);
  }
  ProwessPlate(game, encounter.wild.Prowess, 320);
}

void DrawClawStroke(Game& game, int victim, int frame) {
  const int x = victim == 1 ? 180 : 420;
  // Each frame moves the stroke down 2 pixels and one row on in the sheet: frame 10 draws row 0 at
  // y 140, frame 14 the row at 92 at y 148.
  const int y = 120 + 2 * frame;
  const int row = kClawRowPitch * (frame - kClawFirstFrame);
  Surface& screen = game.platform.GFXPage;
  // The mask goes first, clearing the stroke's shape to black so that the picture can be ORed into
  // the gap. In the other order the mask would wipe out the picture just drawn.
  Blit(screen, {x, y, kClawWidth, kClawHeight}, game.pictures.MoveGFX, {kClawMaskX, row},
       rop::kSrcAnd);
  Blit(screen, {x, y, kClawWidth, kClawHeight}, game.pictures.MoveGFX, {0, row}, rop::kSrcPaint);
}

void PaceFrame(Game& game) {
  PresentFrame(game.platform);
  WaitSeconds(game.platform, kAnimationFrameTime);
}

int FightAnimation(EncounterContext& encounter, const Defenders& defenders) {
  Game& game = encounter.game;
  int offset = 0;
  int victim = 0;
  for (int frame = 1; frame <= kFightFrames; ++frame) {
    // Each offset is worked out from the one before, so the frames must run in order from an
    // offset of 0.
    offset = LungeOffsetAfter(frame, offset);
    // A die is cast only when both defend; a lone defender is the victim without a roll.
    if (frame == kVictimFrame)
      victim = defenders.Count() == 2 ? game.dice.RollDice(2, 1) : (defenders.hand[1] ? 1 : 2);
    // Rolled on every frame, even before there is a victim to shake, so the animation always uses
    // 18 rolls here. Changing the number of frames would shift every roll after it.
    const int shake = 3 * game.dice.RollDice(3, 1);
    DrawFightFrame(encounter, defenders, offset, victim, shake);
    if (frame == 2 || frame == 5) PlaySound(game, media::kAttackSound);
    if (frame == kVictimFrame) PlaySound(game, media::kHitSound);
    if (frame >= kClawFirstFrame && frame <= kClawLastFrame) DrawClawStroke(game, victim, frame);
    PaceFrame(game);
  }
  return victim;
}

void Defend(EncounterContext& encounter, const Defenders& defenders) {
  // Needs at least one defender: with none, FightAnimation would still name hand 2 as the victim.
  // RunAmbush sees to this.
  Game& game = encounter.game;
  DrawScreenPage(game.platform, kEncounterPage);
  DrawEncounterMessageBox(game);
  for (int step = 0; step < kEntryFrames; ++step) {
    // Runs from 160 down to 0 in tens, which takes exactly the 17 steps of kEntryFrames (160 - 10
    // x 16 = 0). Change one and the other must follow.
    const int i = 160 - 10 * step;
    DrawDefendersEntering(encounter, defenders, i);
    // Met once, at step 6. The comparison is exact, so another step size could pass 100 by and
    // leave the sound out.
    if (i == 100) PlaySound(game, media::kAttackSound);
    PaceFrame(game);
  }
  const bool both = defenders.Count() == 2;
  // The name of a hand that does not defend is left empty, so the one sentence serves both cases:
  // "Pip leaps" or "Pip and Bruise leap".
  const std::string a = defenders.hand[1] ? encounter.Hand(1).Name : "";
  const std::string b = defenders.hand[2] ? encounter.Hand(2).Name : "";
  EncounterPanelAndWait(
      game, a + (both ? " and " : "") + b + (both ? " leap" : " leaps") + " to your defense...",
      true);
  DrawScreenPage(game.platform, kEncounterPage);
  DrawEncounterMessageBox(game);
  const int victim = FightAnimation(encounter, defenders);
  EncounterPanelAndWait(
      game,
      "The " + encounter.WildName() + " injures " + encounter.Hand(victim).Name + " as it escapes!",
      true);
  CloseEncounterScreen(game);
  encounter.Command("REDRAW");
  KibbixRecord& struck = encounter.Hand(victim);
  DefenceBlow blow;
  blow.part = PickHitPart(game.dice, struck, {.aimed_part = 0, .accuracy = 3, .skill_value = 1});
  // The damage comes from the wild kibbix's own strength, adjusted by its whole-body skill.
  blow.damage = SkillAdjustedValue(encounter.wild, kWholeBodySkill, encounter.wild.Strength);
  // Applies the blow and shows the text it returns. The hand number counts from 1, but
  // player_details counts from 0, hence the subtraction.
  encounter.Sign(ApplyDefenceBlow(encounter.Breeder(), victim,
                                  encounter.player_details[static_cast<std::size_t>(victim - 1)],
                                  blow));
  // Ends the state RunAmbush set on the defenders. Both hands are cleared, whichever of them took
  // part.
  encounter.Hand(1).InMatch = kFalse;
  encounter.Hand(2).InMatch = kFalse;
}

// --- Without defenders ----------------------------------------------------------

void Undefended(EncounterContext& encounter) {
  Game& game = encounter.game;
  ViduzirRecord& breeder = encounter.Breeder();
  LungeAnimation(encounter);
  CloseEncounterScreen(game);
  // Cast before the horse is looked at, so a breeder with no horse, or away from the world map,
  // uses the same dice.
  const bool horse_roll = game.dice.RollDice(3, 1) == 1;
  if (horse_roll && UpperCase(breeder.MapName) == "WORLD" && breeder.HasHorse != kFalse) {
    encounter.Sign("By an amazing stroke of fortune, you manage to escape unharmed...");
    encounter.Sign(
        "Unfortunately, your horse is not so lucky, and you are forced to abandon it to the "
        "wild " +
        encounter.WildName() + "!");
    encounter.Command("TAKEHORSE");
    encounter.Command("REDRAW");
    Pause(game);
    encounter.Sign("You should be more careful in future!");
    return;
  }
  // A breeder who was not already injured gets away with an injury two times in three. The rest,
  // and everyone already injured, go on to stake their luck.
  if (!InjuredOrUnlucky(game, breeder)) {
    GetAwayInjured(encounter, true);
    return;
  }
  // Luck has no floor here: below 1 it only makes death possible.
  breeder.Luck = static_cast<std::int16_t>(breeder.Luck - 1);
  // Tested after the point is taken: a Luck of 2 falls to 1 and still saves the breeder, while 1
  // falls to 0 and does not.
  if (breeder.Luck >= 1) {
    EscapeByLuck(encounter, kLuckyEscapeAmbush);
    return;
  }
  // A fresh roll for a breeder whose luck is spent. One already injured always dies here; an
  // uninjured one reaches this roll one time in three and dies on one in three of those, 1 in 9
  // once past the horse roll.
  if (InjuredOrUnlucky(game, breeder)) {
    // The death texts file is read only for a dangerous breed.
    BreederDies(encounter,
                encounter.wild_details.Dangerous ? DeathText(encounter) : kHarmlessKillerText);
    return;
  }
  // Tells the same ending as GetAwayInjured, but through Sign and Command instead of world
  // commands.
  encounter.Command("REDRAW");
  Pause(game);
  encounter.Sign("Somehow, you manage to get away from the wild " + encounter.WildName() + ".");
  encounter.Sign(kBadlyInjured);
  encounter.Command("FLAG Injured");
}

void ExplainAmbush(EncounterContext& encounter) {
  const ViduzirRecord& breeder = encounter.Breeder();
  // Adds nothing when the breeder does not know the breed, or when the breed is dangerous and its
  // attack is no surprise.
  if (!KnowsBreed(breeder, encounter.wild.Breed) || encounter.wild_details.Dangerous) return;
  encounter.WorldCommand("REDRAW");
  Pause(encounter.game);
  const std::string name = encounter.WildName();
  if (HasFlag(breeder.Flags, "HELPED_WARWICK_MINE"))
    encounter.WorldCommand("SIGN " + name +
                           "s are not usually dangerous to humans. The kibnip you are wearing "
                           "probably attracted that one.");
  else
    encounter.WorldCommand("SIGN " + name +
                           "s are not usually dangerous to humans. You wonder why that one chose "
                           "to attack you...");
}

// "Pip is out cold and cannot defend you!", "Pip and Bruise are ..." when
// both are kept back alike, else each as it is: "Pip is out cold and Bruise
// is too badly injured to come to: neither can defend you!".
std::string StayedBackBesideYou(const std::vector<const KibbixRecord*>& kept) {
  // Expects one or two entries, never none. RunAmbush adds hand 1 first, so the names come in hand
  // order.
  const KibbixRecord& a = *kept[0];
  if (kept.size() == 1) return a.Name + " " + CannotComeToWords(a) + " and cannot defend you!";
  const KibbixRecord& b = *kept[1];
  // The plural wording doubles as the test: when it is the same for both, the two share one
  // sentence, otherwise each gets its own words.
  const std::string alike = CannotComeToWords(a, true);
  if (alike == CannotComeToWords(b, true))
    return a.Name + " and " + b.Name + " " + alike + " and cannot defend you!";
  return a.Name + " " + CannotComeToWords(a) + " and " + b.Name + " " + CannotComeToWords(b) +
         ": neither can defend you!";
}

}  // namespace

void RunAmbush(EncounterContext& encounter) {
  Game& game = encounter.game;
  // Picks one of six tracks, 31.dat to 36.dat, by joining the roll to the 3.
  PlayMusic(game, "gmdat\\thm\\3" + NumberText(game.dice.RollDice(6, 1)) + ".dat",
            MusicRepeat::kLoop);
  EncounterScene(encounter);
  EncounterPanelAndWait(game, "You are ambushed by a wild " + encounter.WildName() + "!", true);
  Defenders defenders;
  std::vector<const KibbixRecord*> kept_back;
  for (int hand = 1; hand <= 2; ++hand) {
    KibbixRecord& kibbix = encounter.Hand(hand);
    // Rolled for every hand, kept back or not, so that the dice after it do
    // not move with the state of a kibbix.
    const int r = game.dice.RollDice(kibbix.Agility, 1);
    // A hand with a breed below 1 or a chrysalis cannot defend, however high it rolls.
    const bool holds = kibbix.Breed >= 1 && !IsChrysalis(kibbix);
    // A kibbix that cannot come to cannot spring to its breeder's aid; one
    // that has come to defends by its roll, however weak it still is.
    if (CannotComeTo(kibbix)) kept_back.push_back(&kibbix);
    // The roll must beat the attacker's agility, not just equal it. With 40 against 25, rolls of
    // 26 to 40 defend, 15 chances in 40; a kibbix no more agile than the attacker never does.
    defenders.hand[hand] = holds && !CannotComeTo(kibbix) && r > encounter.wild.Agility;
    // Set only for those that defend, and cleared again at the end of Defend. Undefended is
    // reached only when no hand was marked here.
    if (defenders.hand[hand]) kibbix.InMatch = kTrue;
  }
  // The player is told of a kibbix that stayed back, whatever the other did.
  if (!kept_back.empty()) EncounterPanelAndWait(game, StayedBackBesideYou(kept_back), true);
  if (defenders.Count() == 0)
    Undefended(encounter);
  else
    Defend(encounter, defenders);
  ExplainAmbush(encounter);
}

// Returns false only when the breeder has died, true after either kind of escape.
bool RunAttackAfterFailedAttempt(EncounterContext& encounter) {
  Game& game = encounter.game;
  ViduzirRecord& breeder = encounter.Breeder();
  encounter.Sign("The " + encounter.WildName() + " attacks you!");
  LungeAnimation(encounter);
  CloseEncounterScreen(game);
  // Every such attack costs this much bravado, and a lucky escape costs it a second time below, 12
  // in all.
  ChangeBravado(breeder, -6);
  if (InjuredOrUnlucky(game, breeder)) {
    // Luck is tested before the point is taken, the reverse of Undefended: a Luck of 1 still saves
    // the breeder here and falls to 0. It is therefore never taken below 0 on this path.
    if (breeder.Luck < 1) {
      BreederDies(encounter, DeathText(encounter));
      return false;
    }
    breeder.Luck = static_cast<std::int16_t>(breeder.Luck - 1);
    EscapeByLuck(encounter, kLuckyEscape);
    ChangeBravado(breeder, -6);
    return true;
  }
  // Reached only by a breeder who was not injured before and who missed the 1 in 3.
  GetAwayInjured(encounter, false);
  return true;
}

}  // namespace kv
