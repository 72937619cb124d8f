/*
 * Carries out the script verbs for fishing, sleeping, wild encounters, the vavudod event and the
 * gains after a match. Fishing and sleeping do part of their work by running further script lines
 * at the calling cell, so messages, item removal and flags go through the command runner. The two
 * meet in the breeder's Fished flags: a failed cast adds one that blocks the place, and sleep
 * removes them. Music is seen to again once an encounter or the vavudod event is over.
 */
#include "script/activity_verbs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "breeds/breed_names.h"
#include "model/files/careers_file.h"
#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/flag_strings.h"
#include "model/rules/item_lists.h"
#include "model/rules/player_notices.h"
#include "model/rules/recovery.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/viduzir_progress.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/player_notice_steps.h"
#include "ui/sound.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"
#include "world/encounter.h"

namespace kv {

namespace {

// The chance is counted in ten-thousandths: skill 0 gives 1800, or 18 percent, and skill 100 gives
// 3600. Bait adds 1800 more, so skill 100 with bait has 5400.
constexpr int kFishingOutOf = 10000;
constexpr int kFishingBase = 1800;
constexpr int kFishingPerSkill = 18;
constexpr int kBaitBonus = 1800;
constexpr int kEncounterChanceBelow = 4;
constexpr int kHoursOfGameTimePerHour = 6;

void RunActivityLine(Game& game, const CommandCall& call, const std::string& line) {
  RunScriptCommand(game, line, call.x, call.y);
}

// The zone a town cell's text names: "TRIGGER KIBBIX n", "TRIGGER ENCOUNTER
// n", "KIBBIX n" or "ENCOUNTER n"; 0 for any other text.
int ZoneOfCellText(const std::string& text) {
  const std::string upper = UpperCase(text);
  // No prefix here begins another, so their order does not matter. "Trigger Kibbix 12" leaves "
  // 12" after the prefix and gives 12.
  for (const char* prefix : {"TRIGGER KIBBIX", "TRIGGER ENCOUNTER", "KIBBIX", "ENCOUNTER"}) {
    const std::string_view p(prefix);
    if (upper.rfind(p, 0) == 0) return WholeNumber(TrimSpaces(upper.substr(p.size())));
  }
  return 0;
}

int FishingZone(Game& game, const ViduzirRecord& breeder) {
  // On the world map the zone comes from the grid cell; in a town only the cell's text can name
  // one, and 0 stands for none.
  if (OnWorldMap(breeder)) return ZoneAtCell(game.world.WorldGrid, breeder.WorldX, breeder.WorldY);
  return ZoneOfCellText(game.world.TownGrid.At(breeder.TownX, breeder.TownY).Text);
}

void FishingSkillGain(Game& game, ViduzirRecord& breeder) {
  if (game.dice.RollDice(3, 1) != 3) return;
  // The change is 1 below skill 100 and 0 at it. A skill above 100 is pulled back down: 105 gives
  // -5, the case the word "decreases" serves.
  const int change = std::clamp(1, -static_cast<int>(breeder.Fishing), 100 - breeder.Fishing);
  if (change == 0) return;
  breeder.Fishing = static_cast<std::int16_t>(breeder.Fishing + change);
  const bool up = change > 0;
  PlaySound(game, up ? kFanfareSound : kSpeakSound);
  Tell(game, std::string("Your FISHING SKILL ") + (up ? "increases" : "decreases") + " by " +
                 NumberText(std::abs(change)) + "!");
}

// The town's track after an encounter, when it does not play already and
// the breeder lives.
void TownMusicAfterEncounter(Game& game) {
  if (game.world.TownMusic < 1) return;
  const std::string file = "gmdat\\thm\\" + NumberText(game.world.TownMusic) + ".dat";
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  if (file == game.audio.current_music_file() || IsFreeCareer(breeder)) return;
  PlayMusic(game, file, MusicRepeat::kLoop);
}

}  // namespace

void CheckPostMatchGainsVerb(Game& game, const CommandCall& call) {
  ShowPlayerNotices(game, CheckPostMatchGains(call.breeder, true, game.dice));
}

void GoFishVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  const int zone = FishingZone(game, breeder);
  // The key of a fishing place is the world position and the zone. It holds no letters, so the
  // flag written below as "Fished:" is still found as "FISHED:" once the flags are upper-cased.
  const std::string place =
      NumberText(breeder.WorldX) + "," + NumberText(breeder.WorldY) + "," + NumberText(zone);
  if (HasFlag(UpperCase(breeder.Flags), "FISHED:" + place)) {
    RunActivityLine(
        game, call,
        "SIGN You have already attempted fishing here, to no avail. It may be best to try another "
        "location.");
    return;
  }
  const int water = WaterZoneOf(zone);
  const int backdrop = PickZoneBackdrop(game.dice, zone);
  if (water == 0) {
    RunActivityLine(game, call, "SIGN " + std::string(NoFishingText(zone)));
    return;
  }
  if (!AskYes(game, [&] { RunActivityLine(game, call, "SIGN Attempt fishing here?"); })) return;
  int chance = breeder.Fishing * kFishingPerSkill + kFishingBase;
  if (HoldsItem(UpperCase(breeder.InventoryList), "KIBBIXTREAT")) {
    if (AskYes(game,
               [&] { RunActivityLine(game, call, "SIGN Bait your line with an kibbix treat?"); })) {
      // The treat is gone before the roll, so a failed cast costs it too.
      RunActivityLine(game, call, "REMOVEITEM KibbixTreat");
      chance += kBaitBonus;
    }
  }
  RunActivityLine(game, call, "SIGN You cast a line into the water and spend some time fishing...");
  RunActivityLine(game, call, "REDRAW");
  RunActivityLine(game, call, "PAUSE 1");
  if (game.dice.RollDice(kFishingOutOf, 1) > chance) {
    RunActivityLine(game, call, "SIGN You fail to attract the attention of any kibbix.");
    // Only a failed cast marks the place; after an encounter it stays open for another try.
    RunActivityLine(game, call, "FLAG Fished:" + place);
    return;
  }
  RunEncounter(game, {.zone = water, .backdrop = backdrop, .forced = true, .on_world = true});
  RunActivityLine(game, call, "REDRAW");
  ResumePlaceMusic(game);
  // Uses a fresh lookup of the breeder, as the reference above dates from before the encounter.
  FishingSkillGain(game, BreederInPlay(game.model));
}

void SleepVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  const int hours = std::max(1, static_cast<int>(WholeNumber(call.arguments)));
  // A drink token that SOBERUP cannot lower would keep the night going for
  // ever: a round that changes nothing ends it.
  while (HasKeyedFlag(UpperCase(breeder.Flags), "ALCOHOL")) {
    const std::string before = breeder.Flags;
    RunActivityLine(game, call, "SOBERUP");
    if (breeder.Flags == before) break;
  }
  const int slot = game.model.CurrentSlot;
  // Sleep lifts the marks left by failed casts, one value a pass, so GoFishVerb allows those
  // places again. The loop ends when no value is left or a pass changes nothing.
  for (std::string value = ViduzirFlagValue(game.model, slot, "Fished"); !value.empty();
       value = ViduzirFlagValue(game.model, slot, "Fished")) {
    const std::string before = breeder.Flags;
    RemoveViduzirFlag(game.model, slot, "Fished:" + value);
    if (breeder.Flags == before) break;
  }
  // Eight hours add 48 to GameTime.
  breeder.GameTime += Round16(static_cast<double>(kHoursOfGameTimePerHour) * hours);
  // The names are taken before RecoverOverTime changes the records, so that afterwards a kibbix
  // that has just become fit can be told from one that was fit all along.
  std::vector<std::string> recovering;
  for (const KibbixRecord& kibbix : breeder.Kibbix)
    if (IsRecovering(kibbix)) recovering.push_back(kibbix.Name);
  PlayerNotices notices = RecoverOverTime(breeder, hours, game.dice);
  // A night that brings a kibbix back from a match is not paid for unseen.
  for (const KibbixRecord& kibbix : breeder.Kibbix) {
    if (kibbix.Breed <= 0 ||
        std::find(recovering.begin(), recovering.end(), kibbix.Name) == recovering.end())
      continue;
    notices.push_back(MessageNotice(IsRecovering(kibbix)
                                        ? RecoveringWords(kibbix) + "."
                                        : kibbix.Name + " has rested and is fit to fight again."));
  }
  ShowPlayerNotices(game, notices);
}

void WildEncounterVerb(Game& game, const CommandCall& call) {
  const int zone = WholeNumber(call.arguments);
  // The roll succeeds on 1 to 3, three times in a hundred. It is made before the zone test, so the
  // dice move on in zones without wildlife as well.
  if (game.dice.RollDice(100, 1) >= kEncounterChanceBelow || IsNoWildlifeZone(zone)) return;
  RunEncounter(
      game, {.zone = zone, .backdrop = 0, .forced = false, .on_world = OnWorldMap(call.breeder)});
  TownMusicAfterEncounter(game);
}

void VavudodDashVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  const int vavudod = BreedIdByName("VAVUDOD");
  int hand = 0;
  if (breeder.Kibbix[1].Breed == vavudod) {
    // With a vavudod in both hands the player chooses; with one, that hand is taken unasked. A
    // result of 0 ends the verb without a message.
    hand = breeder.Kibbix[2].Breed == vavudod ? SelectKibbix(game, 1) : 1;
  } else if (breeder.Kibbix[2].Breed == vavudod) {
    hand = 2;
  } else {
    Refuse(game, "Only vavudods can be fielded in a Ruderav Edur!");
    return;
  }
  if (hand == 0) return;
  if (IsCrippled(breeder.Kibbix[hand])) {
    Refuse(game,
           breeder.Kibbix[hand].Name + " is crippled, and can't participate in a Ruderav Edur!");
    return;
  }
  game.seams.play_vavudod_dash(game, hand);
  ResumePlaceMusic(game);
}

}  // namespace kv
