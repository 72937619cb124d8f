/*
 * Carries the breeder's two hands through one upkeep pass: blood-loss, poison, recovery with the
 * healing of parts, the wearing off of flags, and metamorphosis, in that order for each hand.
 * UpkeepOptions sets the pace and the trigger cell, so travel in the world and time in town share
 * the same steps. A death sets Breed to 0, which makes the later steps skip that hand, and may end
 * the pass. The steps share one UpkeepRun, whose event flag becomes the result.
 */
#include "world/kibbix_upkeep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/abilities.h"
#include "model/rules/body_part_words.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/hands.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/metamorphosis.h"
#include "model/world_tables/zone_tables.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Sums are figured wide and stored within the 16 bits the records keep.
std::int16_t Clamp16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

// The bounds keep the cast within int, as converting a double beyond its range is undefined.
// Rounding up makes any positive share at least 1, so 0.3 still gives a die one side.
int RoundUp(double value) {
  return static_cast<int>(std::clamp(std::ceil(value), -2.0e9, 2.0e9));
}

// Lives for a single pass. event is raised by a death, a part healed completely, a flag worn off
// or a step of metamorphosis; damage that does not kill leaves it as it was.
struct UpkeepRun {
  Game& game;
  const UpkeepOptions& options;
  ViduzirRecord& breeder;
  bool event = false;
  bool stopped = false;

  void Sign(const std::string& text) {
    game.seams.run_script_command(game, "SIGN " + text, options.cell_x, options.cell_y);
  }
  // A damage_report callback takes the place of the sign and gets its own wording; deaths are
  // still told by a sign.
  void Report(int hand, DamageKind kind, const std::string& sign_text,
              const std::string& notice_text) {
    if (options.damage_report)
      options.damage_report(hand, kind, notice_text);
    else
      Sign(sign_text);
  }

  // Damage beyond Endurance goes to the organ; true when that destroys it.
  static bool Overflow(KibbixRecord& k, int organ) {
    if (k.Endurance >= 0) return false;
    BodyPart& part = k.BodyTable[organ];
    // Endurance is negative here, so subtracting it adds the excess: Damage 10 with Endurance -7
    // becomes 17. With a Capacity of 15 it stops at 15 and the organ is destroyed. The inner max
    // keeps the upper bound from falling below 0, which clamp does not allow.
    part.Damage = Clamp16(std::clamp<long long>(static_cast<long long>(part.Damage) - k.Endurance,
                                                0, std::max<int>(part.Capacity, 0)));
    k.Endurance = 0;
    return part.Damage == part.Capacity;
  }

  void Dies(KibbixRecord& k, const std::string& text) {
    PlaySound(game, media::kNoWaySound);
    Sign(k.Name + text);
    // Only Breed is cleared; that alone marks the hand as empty for the steps that follow.
    k.Breed = 0;
    event = true;
    if (options.stop_at_death) stopped = true;
  }

  void Bleeding(int hand, KibbixRecord& k) {
    if (k.Breed <= 0 || k.Bleeding <= 0) return;
    long long total = 0;
    const int coagulant = HasFlag(k.Flags, flag::kPillCoagulant.name()) ? 1 : 0;
    for (int round = 0; round < options.bleed_rounds && k.Bleeding > 0; ++round) {
      // Each round counts the bleeding before it slows: from 5, with two rolls of 2 and no
      // coagulant pill, two rounds cost 5 + 3 = 8 and leave 1. The pill takes off 1 more per
      // round.
      total += k.Bleeding;
      k.Bleeding = Clamp16(std::max(0, k.Bleeding - game.dice.RollDice(3, 1) - coagulant));
    }
    if (total <= 0) return;
    k.Endurance = Clamp16(k.Endurance - total);
    const std::string sum = NumberText(static_cast<double>(total));
    Report(hand, DamageKind::kBleeding, k.Name + " suffers " + sum + " damage from blood-loss!",
           k.Name + " takes " + sum + " damage from blood-loss!");
    if (Overflow(k, part::kBrain)) Dies(k, " bleeds to death!");
  }

  void Poison(int hand, KibbixRecord& k, KibbixRecord& other) {
    if (k.Breed <= 0 || k.Poison <= 0) return;
    long long total = 0;
    const int m = HasFlag(k.Flags, flag::kPillAntidote.name()) ? 2 : 1;
    for (int round = 0; round < options.poison_rounds && k.Poison > 0; ++round) {
      total += k.Poison;
      // The die has 30 per cent of the poison as sides, or 60 with the antidote, rounded up:
      // poison 25 gives 8 sides or 15. Poison 1 still gives one side, so the poison falls every
      // round.
      const int sides = RoundUp(k.Poison / 100.0 * 30 * m);
      k.Poison = Clamp16(std::max(0, k.Poison - game.dice.RollDice(sides, 1)));
    }
    if (total <= 0) return;
    k.Endurance = Clamp16(k.Endurance - total);
    const std::string sum = NumberText(static_cast<double>(total));
    Report(hand, DamageKind::kPoison, k.Name + " suffers " + sum + " damage from the poison!",
           k.Name + " takes " + sum + " damage from the poison!");
    if (!Overflow(k, part::kVitalOrgan)) return;
    Dies(k, " dies from the poison!");
    // The survivor moves up into hand 1, and hand 2 is emptied so that the same kibbix does not
    // stand in both. Unless the death ended the pass, it then goes through hand 1's remaining
    // steps.
    if (hand == 1 && other.Breed > 0) {
      k = other;
      other.Breed = 0;
    }
  }

  void HealParts(KibbixRecord& k) {
    const BreedDetails breed = GetKibbixBreedDetails(game.model, k);
    // The breeder's first-aid skill counts only for a breed the breeder knows.
    const int skill = KnowsBreed(breeder, k.Breed) ? breeder.FirstAid : 0;
    for (int p = 1; p <= kBodyPartTypeCount; ++p) {
      BodyPart& part = k.BodyTable[p];
      const int d = part.Damage, c = part.Capacity;
      const bool regrows = IsRegrowingPart(p);
      // A part damaged to its full Capacity is lost and does not heal, unless it is a kind that
      // regrows.
      if (d <= 0 || !(d < c || regrows)) continue;
      const bool aided = HadFirstAid(k, p);
      // Without first aid, a part that does not regrow heals only up to half its Capacity, rounded
      // up: at Capacity 25, damage 13 can heal and 14 cannot.
      if (!aided && !regrows && d > RoundUp(c / 100.0 * 50)) continue;
      if (game.dice.RollDice(options.heal_die, 1) > 3) continue;
      const float f = PartHealingFactor(k, p, skill);
      // Heals 1 up to the factor's percentage of Capacity, rounded up: Capacity 25 at factor 10
      // rolls a three-sided die.
      part.Damage = Clamp16(std::max(0, d - game.dice.RollDice(RoundUp(c / 100.0 * f), 1)));
      if (part.Damage != 0) continue;
      PlaySound(game, media::kSpeakSound);
      const bool single = breed.SinglePart[p];
      Sign("The damage to " + k.Name + "'s " + std::string(BodyPartName(p, single, false)) +
           " is completely healed.");
      // The first-aid mark stays until the damage is gone, so a treated part keeps its chance to
      // heal from pass to pass.
      ClearFirstAid(k, p);
      event = true;
    }
  }

  void Recovery(KibbixRecord& k) {
    if (k.Breed <= 0 || k.Bleeding != 0 || k.Poison != 0) return;
    const int climate = ZoneClimate(breeder.Zone);
    const int e = MaxEndurance(k, climate, false);
    const int s = MaxStamina(k, climate, false);
    // Parts heal only in a kibbix already at full Endurance and Stamina. The test stands before
    // the regain, so one that fills up in this pass gets its first healing roll in a later one.
    if (k.Endurance == e && k.Stamina == s) HealParts(k);
    k.Endurance = Clamp16(std::clamp<long long>(
        static_cast<long long>(k.Endurance) + options.regain, 0, std::max(e, 0)));
    k.Stamina = Clamp16(std::clamp<long long>(static_cast<long long>(k.Stamina) + options.regain, 0,
                                              std::max(s, 0)));
  }

  struct WearOff {
    std::string_view name;
    const char* before;  // text before the name
    const char* after;
  };

  void WearOffs(KibbixRecord& k) {
    if (k.Breed <= 0) return;
    static constexpr WearOff kWearOffs[] = {
        {flag::kVenomized.name(), "", "'s venom has worn off."},
        {flag::kGreasedUp.name(), "", "'s grease has worn off."},
        {flag::kPillAntidote.name(), "The effects of ", "'s antidote pill have worn off."},
        {flag::kPillStamina.name(), "The effects of ", "'s stimulant pill have worn off."},
        {flag::kPillAgility.name(), "The effects of ", "'s amphetamine pill have worn off."},
        {flag::kPillCoagulant.name(), "The effects of ", "'s coagulant pill have worn off."},
        {flag::kPillEndurance.name(), "The effects of ", "'s analgesic pill have worn off."},
        {flag::kPillPsyche.name(), "The effects of ", "'s psyche-enhancement pill have worn off."},
    };
    const int climate = ZoneClimate(breeder.Zone);
    for (const WearOff& w : kWearOffs) {
      if (!HasFlag(k.Flags, w.name)) continue;
      // Each flag the kibbix carries has its own roll, so several can wear off in the same pass.
      if (game.dice.RollDice(options.wear_off_die, 1) != 1) continue;
      RemoveKibbixFlag(k, w.name);
      PlaySound(game, media::kSpeakSound);
      Sign(std::string(w.before) + k.Name + w.after);
      event = true;
      // The maximum is figured after the flag is removed, so what the pill had added above it is
      // cut off. A lower value stays as it is.
      if (w.name == flag::kPillStamina.name())
        k.Stamina = Clamp16(std::min<int>(k.Stamina, MaxStamina(k, climate, false)));
      if (w.name == flag::kPillEndurance.name())
        k.Endurance = Clamp16(std::min<int>(k.Endurance, MaxEndurance(k, climate, false)));
    }
  }

  void Metamorphosis(int hand, KibbixRecord& k) {
    if (k.Breed <= 0) return;
    // A chrysalis_die of 1 or less skips the roll and tries at every pass.
    if (options.chrysalis_die > 1 && game.dice.RollDice(options.chrysalis_die, 1) != 1) return;
    const std::string name = k.Name;
    const MetamorphosisStep step =
        AdvanceMetamorphosis(k, {.zone = breeder.Zone, .quality = breeder.Training}, game.dice);
    if (step == MetamorphosisStep::ChrysalisBegan) {
      PlaySound(game, media::kFanfareSound);
      game.seams.run_script_command(game, "SHOWKIB " + std::to_string(hand), breeder.TownX,
                                    breeder.TownY);
      ShowMessage(game, name + " becomes a CHRYSALIS!");
      event = true;
    } else if (step == MetamorphosisStep::Metamorphosed) {
      PlaySound(game, media::kSpeakSound);
      Sign(name + "'s chrysalis begins to split...");
      PlaySound(game, media::kFanfareSound);
      ShowMessage(game, name + " METAMORPHS!");
      game.seams.show_kibbix_status(game, game.model.CurrentSlot, hand, false);
      event = true;
    }
  }
};

}  // namespace

// Sets only the trigger cell; the pace is left at the defaults of UpkeepOptions.
UpkeepOptions WorldUpkeepOptions(const ViduzirRecord& breeder) {
  UpkeepOptions options;
  options.cell_x = breeder.WorldX;
  options.cell_y = breeder.WorldY;
  return options;
}

// One pass in town is a small step: each eligible part heals on 3 in 900, each flag wears off on 1
// in 90, and metamorphosis is tried on 1 in 9. The first death ends the pass, leaving any
// remaining steps and hands for another one.
UpkeepOptions TownUpkeepOptions(const ViduzirRecord& breeder) {
  UpkeepOptions options;
  options.bleed_rounds = 1;
  options.poison_rounds = 1;
  options.heal_die = 900;
  options.wear_off_die = 90;
  options.chrysalis_die = 9;
  options.regain = 1;
  options.stop_at_death = true;
  options.cell_x = breeder.TownX;
  options.cell_y = breeder.TownY;
  return options;
}

bool RunKibbixUpkeep(Game& game, const UpkeepOptions& options) {
  ViduzirRecord& breeder = BreederInPlay(game.model);
  UpkeepRun run{game, options, breeder};
  for (int hand = 1; hand <= 2 && !run.stopped; ++hand) {
    KibbixRecord& k = breeder.Kibbix[hand];
    KibbixRecord& other = breeder.Kibbix[hand == 1 ? 2 : 1];
    run.Bleeding(hand, k);
    if (run.stopped) break;
    run.Poison(hand, k, other);
    if (run.stopped) break;
    run.Recovery(k);
    run.WearOffs(k);
    run.Metamorphosis(hand, k);
  }
  // Reached after an early stop too, so a hand emptied by a death is dealt with before the caller
  // sees the record. It waits until the loop is over because the loop goes by hand number.
  CloseUpHands(breeder.Kibbix);
  return run.event;
}

}  // namespace kv
