// kibbix-inspect fight <breed> <level> <breed> <level> [options]: two
// generated kibbix (natural moves; no data folder is read) meet, and the
// first resolves one action against the second. Either fighter may be
// given moves in its slots (--attacker-slot, --target-slot: a DODGE or PARRY
// stance needs its move in a slot) and a barding type its breed can wear
// (--attacker-barding, --target-barding). Prints both fighters, the
// action, the report pages as the match shows them (one sentence a line),
// the motion, overlay and sound names, the hit list, every field that
// differs from the move's definition, the per-fighter results, the blow's
// working values for the phases after it and, with
// --dice-trace, every draw of the action.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "breeds/barding.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "combat/resolve_move.h"
#include "inspect_commands.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_printer.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/metamorphosis.h"
#include "util/concat.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv::inspect {

namespace {

// Generate uses this as a ceiling: its loop counts from 1, so a generated kibbix changes breed at
// most twice.
constexpr int kLineageStages = 3;

// Kept apart from 0, which is itself a choice: with -1 FitBarding leaves the generated kibbix
// untouched, while 0 is written into Barding and sets the capacity to 0.
constexpr int kNoBarding = -1;

// One move written into a fighter's slot; a proficiency of -1 keeps the
// slot's own.
struct SlotChoice {
  int slot = 0;
  std::string move;
  int skill = -1;
};

// Filled by ParseFight and used in two steps: Generate reads breed and level, then Shape applies
// slots, barding and state. The state text is stored unread, so a bad word in it is reported only
// once the kibbix exists.
struct FighterSetup {
  int breed = 0;
  int level = 0;
  std::string state;
  std::vector<SlotChoice> slots;
  int barding = kNoBarding;  // a barding type to fit, kNoBarding for none given
};

// The defaults stand for an option not given: an empty move or talents text leaves the first slot
// as generated, and an aim or zone of 0 goes into the action request unchanged.
struct FightOptions {
  FighterSetup attacker;
  FighterSetup target;
  FighterSetup partner;
  bool has_partner = false;
  int partner_of = 0;  // 1 or 2: whose second kibbix
  unsigned seed = 1;
  // Kept in the order typed; a second --force adds to the list instead of replacing it.
  std::vector<int> forced;
  int action = 1;
  std::string move;
  std::string talents;  // of the attacker's first move slot, "|CARNAGE:100|" and the like
  int aim = 0;
  int zone = 0;
  bool trace = false;
};

// A number is tried first, and one out of range is refused without being looked up as a name.
// Names are upper-cased for the lookup, and the range test then also covers whatever id the lookup
// gives. The output may be overwritten even when the result is false.
bool ParseBreed(std::string_view text, int& breed) {
  if (ParseInt(text, breed)) return breed >= 1 && breed <= kBreedCount;
  breed = BreedIdByName(UpperCase(text));
  return breed >= 1 && breed <= kBreedCount;
}

// Level 0 is accepted; kMaxLevel is the highest allowed.
bool ParseLevel(std::string_view text, int& level) {
  return ParseInt(text, level) && level >= 0 && level <= kMaxLevel;
}

// Empty parts are kept: "a,,b" gives three parts, "a," gives "a" and an empty one, and an empty
// text gives a single empty part. Callers therefore see a stray comma as an item of its own.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// Words written without a value. Each flag is an index into ConditionFlags, which ApplyStateWord
// sets to kTrue. Matching is exact, so the words must be typed in lower case.
struct FlagWord {
  std::string_view word;
  ConditionFlag flag;
};
constexpr FlagWord kFlagWords[] = {
    {"blind", kBlind},         {"flying", kFlying},       {"prepared", kPrepared},
    {"prone", kProne},         {"invisible", kInvisible}, {"confused", kConfused},
    {"burrowed", kBurrowed},   {"stunned", kStunned},     {"unconscious", kUnconscious},
    {"withdrawn", kWithdrawn}, {"tucked", kTuckedUp},     {"asleep", kAsleep},
    {"hiding", kHiding},       {"ensnared", kEnsnared},   {"disobedient", kComputerConfused},
};

// These are also written without a value, but they end up in the kibbix's Flags text through
// AddKibbixFlag and not in the ConditionFlags array.
struct TokenWord {
  std::string_view word;
  std::string_view flag;
};
constexpr TokenWord kTokenWords[] = {
    {"dodge", flag::kDodge.name()},       {"parry", flag::kParry.name()},
    {"greased", flag::kGreasedUp.name()}, {"slobbery", flag::kSlobbery.name()},
    {"gunky", flag::kGunky.name()},
};

// These words need "=number"; the number is stored as given in ConditionCounters, so "charge=3"
// sets that counter to 3.
struct CounterWord {
  std::string_view word;
  ConditionCounter counter;
};
constexpr CounterWord kCounterWords[] = {
    {"flameshield", kFlameShielded},  {"starshield", kStarShielded}, {"forcefield", kForceFielded},
    {"charge", kElectricallyCharged}, {"venomous", kVenomous},       {"poisonous", kPoisonous},
    {"slippery", kSlipperyCounter},
};

using ValueField = std::int16_t KibbixRecord::*;
// Pointers to members let one loop write any of these fields. They must all be 16-bit, because
// ApplyStateWord checks the number against that range once for the whole table.
struct ValueWord {
  std::string_view word;
  ValueField field;
};
constexpr ValueWord kValueWords[] = {
    {"burning", &KibbixRecord::Burning},     {"bleeding", &KibbixRecord::Bleeding},
    {"poison", &KibbixRecord::Poison},       {"stamina", &KibbixRecord::Stamina},
    {"endurance", &KibbixRecord::Endurance}, {"strength", &KibbixRecord::Strength},
    {"agility", &KibbixRecord::Agility},     {"power", &KibbixRecord::Power},
    {"psyche", &KibbixRecord::Psyche},       {"barding", &KibbixRecord::Barding},
};

// Applies one STATE word; false for a word it does not know.
bool ApplyStateWord(KibbixRecord& k, const std::string& item) {
  // The equals sign decides which tables are searched. "blind" is looked up among the flags and
  // tokens, "burning=5" among the counters and values; "blind=1" and a bare "burning" are both
  // refused. With no equals sign, substr(0, npos) yields the whole item.
  const std::size_t equals = item.find('=');
  const std::string word = item.substr(0, equals);
  if (equals == std::string::npos) {
    for (const FlagWord& f : kFlagWords) {
      if (f.word == word) {
        k.ConditionFlags[f.flag] = kTrue;
        return true;
      }
    }
    for (const TokenWord& t : kTokenWords) {
      if (t.word == word) {
        AddKibbixFlag(k, t.flag);
        return true;
      }
    }
    return false;
  }
  const std::string value = item.substr(equals + 1);
  // Handled before the number is parsed because its value is text: "pill=X" adds the flag PILL_X,
  // in the letter case typed.
  if (word == "pill") {
    if (value.empty()) return false;
    AddKibbixFlag(k, "PILL_" + value);
    return true;
  }
  int number = 0;
  // The range test comes before the narrowing casts below, so a number such as 40000 is refused
  // and cannot wrap to a negative one.
  if (!ParseInt(value, number) || number < -32768 || number > 32767) return false;
  for (const CounterWord& c : kCounterWords) {
    if (c.word == word) {
      k.ConditionCounters[c.counter] = static_cast<std::int16_t>(number);
      return true;
    }
  }
  for (const ValueWord& v : kValueWords) {
    if (v.word == word) {
      k.*v.field = static_cast<std::int16_t>(number);
      return true;
    }
  }
  return false;
}

// Each fighter gets its own Dice from its own seed, so the draws made for one never shift those of
// another, and the same seed and setup repeat the same kibbix.
KibbixRecord Generate(const FighterSetup& fighter, const std::string& name, unsigned seed) {
  Dice dice(seed);
  GenerateKibbixOptions options;
  options.breed = fighter.breed;
  options.extra_levels = fighter.level;
  options.natural_moves = true;
  KibbixRecord k = GenerateKibbix(DataFolder("."), options, dice);
  // The generator may hand back a lower breed number than the one asked for. The kibbix is then
  // metamorphosed until it reaches that number or the stage limit stops the loop; a breed already
  // high enough is left alone. The changes draw from the same dice, after generation.
  for (int stage = 1; stage < kLineageStages && k.Breed < fighter.breed; ++stage) {
    Metamorphose(k, MetamorphoseOptions{}, dice);
  }
  k.Name = name;
  k.InMatch = kTrue;
  return k;
}

// A nonzero value is shown as the number stored, so the reader sees exactly what the record holds
// instead of a yes or no.
std::string TruthText(Truth value) {
  return value == 0 ? "0" : std::to_string(value);
}

// InspectFight calls this after Shape and before the action, so the listing shows the starting
// state with slots, barding and state words already applied.
void PrintFighter(const std::string& role, const ViduzirRecord& breeder, int hand) {
  const KibbixRecord& k = breeder.Kibbix[hand];
  std::printf("%s: %s of %s (hand %d), breed %d %s, Prowess %d\n", role.c_str(), k.Name.c_str(),
              breeder.Name.c_str(), hand, k.Breed, GetKibbixBreedDetails(k).Name.c_str(),
              k.Prowess);
  std::printf("  Strength %d  Power %d  Psyche %d  Agility %d  Endurance %d/%d  Stamina %d/%d\n",
              k.Strength, k.Power, k.Psyche, k.Agility, k.Endurance, k.EnduranceBase, k.Stamina,
              k.StaminaBase);
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    const MoveSlot& move = k.Moves[slot];
    // The joined talents text is a temporary; it lives until the end of the full expression, so
    // its c_str() stays valid for this printf call but could not be kept for a later one.
    std::printf("  move %d: %s (%d%%)%s\n", slot, move.Name.c_str(), move.Skill,
                move.Talents.empty() ? "" : (" " + move.Talents).c_str());
  }
  std::string flags;
  // Flags and counters are numbered from 1 and listed by index, not by name: flags 3 and 7 set
  // print as " 3 7", and counter 2 holding 5 prints as " 2=5". Zero entries are skipped.
  for (int f = 1; f <= kConditionFlagCount; ++f) {
    if (k.ConditionFlags[f] != 0) flags.append(" ").append(std::to_string(f));
  }
  std::string counters;
  for (int c = 1; c <= kConditionCounterCount; ++c) {
    const int value = k.ConditionCounters[c];
    if (value != 0) counters += Concat({" ", std::to_string(c), "=", std::to_string(value)});
  }
  std::printf("  condition flags:%s  counters:%s  Burning %d  Bleeding %d  Poison %d  Barding %d\n",
              flags.empty() ? " none" : flags.c_str(),
              counters.empty() ? " none" : counters.c_str(), k.Burning, k.Bleeding, k.Poison,
              k.Barding);
  std::printf("  flags: %s\n", k.Flags.empty() ? "-" : k.Flags.c_str());
}

// Cuts each page at the sentence separator. An empty page prints just its heading, and a separator
// at the very end adds no blank line, because the remainder is then empty and the loop stops.
void PrintPages(const TurnRecord& r) {
  const std::string separator = kSentenceBreak;
  for (int page = 0; page < kReportPageCount; ++page) {
    std::printf("page %d:\n", page);
    std::string rest = r.Messages[static_cast<std::size_t>(page)];
    while (!rest.empty()) {
      const std::size_t cut = rest.find(separator);
      std::printf("  %s\n", rest.substr(0, cut).c_str());
      // The cut skips the whole separator, however long it is. When none was found the remainder
      // becomes empty, which ends the loop after the last sentence.
      rest = cut == std::string::npos ? "" : rest.substr(cut + separator.size());
    }
  }
}

// The result fields the turn record adds to the move's definition.
using Int16Field = std::int16_t TurnRecord::*;
// One table row per field lets PrintResults show the nonzero ones in a single loop, in table
// order. A new 16-bit result field appears in that loop's output only once it has a row here.
struct ResultField {
  std::string_view name;
  Int16Field field;
};
constexpr ResultField kResultFields[] = {
    {"MoveFailed", &TurnRecord::MoveFailed},
    {"KnockForce", &TurnRecord::KnockForce},
    {"FlightFall", &TurnRecord::FlightFall},
    {"CrowdBoos", &TurnRecord::CrowdBoos},
    {"PenetratingHits", &TurnRecord::PenetratingHits},
    {"AttackerBravadoGain", &TurnRecord::AttackerBravadoGain},
    {"SpikeWounds", &TurnRecord::SpikeWounds},
    {"StrikesTried", &TurnRecord::StrikesTried},
    {"StrikesLanded", &TurnRecord::StrikesLanded},
    {"HitCount", &TurnRecord::HitCount},
    {"KeepsGrip", &TurnRecord::KeepsGrip},
    {"TargetEnduranceLoss", &TurnRecord::TargetEnduranceLoss},
    {"TargetStaminaLoss", &TurnRecord::TargetStaminaLoss},
    {"TargetBardingDamage", &TurnRecord::TargetBardingDamage},
    {"TargetDefenceCost", &TurnRecord::TargetDefenceCost},
    {"TargetBleedingGain", &TurnRecord::TargetBleedingGain},
    {"TargetPoisonGain", &TurnRecord::TargetPoisonGain},
    {"TargetBurningGain", &TurnRecord::TargetBurningGain},
    {"AttackerEnduranceLoss", &TurnRecord::AttackerEnduranceLoss},
    {"AttackerBardingDamage", &TurnRecord::AttackerBardingDamage},
    {"AttackerBleedingGain", &TurnRecord::AttackerBleedingGain},
    {"AttackerPoisonGain", &TurnRecord::AttackerPoisonGain},
    {"AttackerBurningGain", &TurnRecord::AttackerBurningGain},
    {"AttackerBurningLoss", &TurnRecord::AttackerBurningLoss},
    {"AttackerBleedingLoss", &TurnRecord::AttackerBleedingLoss},
    {"AttackerPoisonLoss", &TurnRecord::AttackerPoisonLoss},
    {"AttackerStaminaCost", &TurnRecord::AttackerStaminaCost},
    {"TargetStunned", &TurnRecord::TargetStunned},
    {"AttackerStunned", &TurnRecord::AttackerStunned},
    {"AttackerStunEnds", &TurnRecord::AttackerStunEnds},
    {"AttackerBreaksFree", &TurnRecord::AttackerBreaksFree},
    {"AttackerConfused", &TurnRecord::AttackerConfused},
    {"AttackerConfusionEnds", &TurnRecord::AttackerConfusionEnds},
    {"AttackerStandsUp", &TurnRecord::AttackerStandsUp},
    {"TargetWakes", &TurnRecord::TargetWakes},
    {"AttackerWakes", &TurnRecord::AttackerWakes},
    {"TargetBlinded", &TurnRecord::TargetBlinded},
    {"AttackerSightReturns", &TurnRecord::AttackerSightReturns},
    {"TargetDisobedient", &TurnRecord::TargetDisobedient},
    {"AttackerDisobedient", &TurnRecord::AttackerDisobedient},
    {"TargetChargeSpent", &TurnRecord::TargetChargeSpent},
    {"AttackerChargeSpent", &TurnRecord::AttackerChargeSpent},
    {"Leaped", &TurnRecord::Leaped},
    {"NothingHit", &TurnRecord::NothingHit},
};

// Entries are numbered from 1 to HitCount. This reading of HitCount holds only for moves without
// an area effect, which is why PrintResults chooses between this list and a plain count.
void PrintHitList(const TurnRecord& r) {
  std::printf("hit list (%d):\n", r.HitCount);
  for (int i = 1; i <= r.HitCount; ++i) {
    const HitEntry& h = r.HitList[i];
    std::printf(
        "  %d: part %d %s, power %d, damage %d, concussive %s, penetration %d, critical %s, "
        "bleeds %s, passed on %s, follow-through %s\n",
        i, h.PartType, std::string(BodyPartName(h.PartType, true)).c_str(), h.StrikePower, h.Damage,
        TruthText(h.Concussive).c_str(), h.Penetration, TruthText(h.Critical).c_str(),
        TruthText(h.Bleeds).c_str(), TruthText(h.PassedOn).c_str(),
        TruthText(h.FollowThrough).c_str());
  }
}

// The definition must be the one captured while the action was resolved, since the turn record
// holds its own copy of those fields and the two are compared to find what the action changed.
void PrintResults(const TurnRecord& r, const MoveRecord& definition) {
  std::printf("names: motion %s, overlay %s, sounds %s / %s / %s / %s\n", r.AttackerMotion.c_str(),
              r.TargetEffect.c_str(), r.AttackSounds.c_str(), r.HitSounds.c_str(),
              r.EffectSounds.c_str(), r.MissSounds.c_str());
  if (definition.AreaEffect != kFalse) {
    // An area move counts the fighters it struck; their results follow, not a hit list.
    std::printf("fighters struck: %d\n", r.HitCount);
  } else {
    PrintHitList(r);
  }
  std::printf("changed from the definition:\n");
  const std::vector<std::string> before = MoveRecordLines(definition);
  // The turn record is viewed as its MoveRecord base, so the same function lists both sides and
  // only the move's own fields are compared.
  const std::vector<std::string> after = MoveRecordLines(static_cast<const MoveRecord&>(r));
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Lines are matched by position, so both listings must put a field on the same line. A line
    // beyond the end of the definition's listing counts as changed.
    if (i >= before.size() || before[i] != after[i]) std::printf("  %s\n", after[i].c_str());
  }
  std::printf("results:\n");
  for (const ResultField& field : kResultFields) {
    const int value = r.*field.field;
    if (value != 0) std::printf("  %s = %d\n", std::string(field.name).c_str(), value);
  }
  // Part types are numbered from 1, and the number printed in brackets is that array index.
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    const int value = r.AttackerPartDamage[type];
    if (value != 0) std::printf("  AttackerPartDamage(%d) = %d\n", type, value);
  }
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    for (int h = 1; h <= kHandCount; ++h) {
      const FighterResultEntry& f = r.FighterResult[b][h];
      // An entry equal to a freshly made one means nothing was recorded for that fighter, so only
      // affected breeders and hands are printed.
      if (f == FighterResultEntry{}) continue;
      std::printf(
          "  FighterResult(%d, %d): endurance loss %d, barding %d, confused %d, burning %d, "
          "poison %d, bleeding %d, down %d, blinded %d, disobedient %d, charge spent %d, "
          "stunned %d\n",
          b, h, f.EnduranceLoss, f.BardingDamage, f.Confused, f.BurningGain, f.PoisonGain,
          f.BleedingGain, f.Down, f.Blinded, f.Disobedient, f.ChargeSpent, f.Stunned);
    }
  }
}

// The working values a blow leaves for the phases after it; nothing when
// they all kept their starting values (self, area and recovery actions).
std::string BlowState(const ActionContext& c) {
  std::string flags;
  if (c.Parried) flags += " parried";
  if (c.AllBlocked) flags += " all-blocked";
  if (c.TargetKilled) flags += " target-killed";
  std::string entries;
  // Scans the whole hit list range, not just the entries used. Each marked entry shows its number
  // followed by "a" for absorbed and "b" for blocked, so entry 3 with both prints as " 3ab".
  for (int k = 1; k <= kHitListSize; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (c.AbsorbedBy[i] || c.Blocked[i]) {
      entries +=
          Concat({" ", std::to_string(k), c.AbsorbedBy[i] ? "a" : "", c.Blocked[i] ? "b" : ""});
    }
  }
  // Every value shown below has to be tested here. A value added to the report but not to this
  // condition would go unprinted whenever it was the only one set.
  if (flags.empty() && entries.empty() && c.Multiplier == 0 && c.DefenceList.empty() &&
      c.ArmourList.empty() && c.AbsorbedDamage == 0 && c.AbsorbedCount == 0) {
    return "";
  }
  char multiplier[32];
  // Seven significant digits without trailing zeros: 0.75 prints as 0.75. The longest such text
  // fits well within the 32 bytes.
  std::snprintf(multiplier, sizeof multiplier, "%.7g", static_cast<double>(c.Multiplier));
  return "working values:\n  multiplier " + std::string(multiplier) + ", flags" +
         (flags.empty() ? std::string(" none") : flags) + ", absorbed/blocked entries" +
         (entries.empty() ? std::string(" none") : entries) + "\n  defences \"" + c.DefenceList +
         "\", armour \"" + c.ArmourList + "\", absorbed damage " +
         std::to_string(c.AbsorbedDamage) + " in " + std::to_string(c.AbsorbedCount) + " strikes\n";
}

// An empty text when the move can stand in a slot, else the problem.
std::string CheckSlotMove(const std::string& move, std::string_view written) {
  if (BuiltInMoves().Find(move) == nullptr) return "unknown move " + std::string(written);
  if (move == "PREPARE" || move == "RECOVER" || move == "RESURFACE") {
    return move + " is an action, not a slot move: use --action 6 or 7, or a burrowed attacker";
  }
  return "";
}

// Reads "<slot>=<MOVE>[:<percent>]".
std::string ParseSlot(const std::string& value, std::vector<SlotChoice>& slots) {
  const std::size_t equals = value.find('=');
  if (equals == std::string::npos) return "a slot is written <n>=<MOVE>[:<percent>], not " + value;
  SlotChoice choice;
  if (!ParseInt(value.substr(0, equals), choice.slot) || choice.slot < 1 ||
      choice.slot > kMoveSlotCount) {
    return "bad move slot " + value;
  }
  std::string move = value.substr(equals + 1);
  const std::size_t colon = move.find(':');
  if (colon != std::string::npos) {
    if (!ParseInt(move.substr(colon + 1), choice.skill) || choice.skill < 0 || choice.skill > 100)
      return "bad proficiency " + value;
    // Cuts off the percentage only after it has been read, leaving the bare name for the lookup.
    move.resize(colon);
  }
  choice.move = UpperCase(move);
  const std::string problem = CheckSlotMove(choice.move, move);
  if (!problem.empty()) return problem;
  slots.push_back(choice);
  return "";
}

// Reads the arguments; an empty text when they are good, else the problem.
std::string ParseFight(std::span<char* const> args, FightOptions& o) {
  if (args.size() < 4) return "fight needs <breed> <level> <breed> <level>";
  if (!ParseBreed(args[0], o.attacker.breed)) return std::string("unknown breed ") + args[0];
  if (!ParseLevel(args[1], o.attacker.level)) return std::string("bad level ") + args[1];
  if (!ParseBreed(args[2], o.target.breed)) return std::string("unknown breed ") + args[2];
  if (!ParseLevel(args[3], o.target.level)) return std::string("bad level ") + args[3];
  for (std::size_t i = 4; i < args.size(); ++i) {
    const std::string_view option = args[i];
    // Moves the loop's own index forward, so the value it consumes is not read again as an option
    // on the next pass. It returns false at the end of the arguments.
    const auto next = [&](std::string& value) {
      if (i + 1 >= args.size()) return false;
      value = args[++i];
      return true;
    };
    std::string value;
    int number = 0;
    // Must be tested before the value is fetched, because this is the one option that takes none;
    // any later position would swallow the argument after it.
    if (option == "--dice-trace") {
      o.trace = true;
    } else if (!next(value)) {
      return "unknown or incomplete option " + std::string(option);
    } else if (option == "--seed") {
      if (!ParseInt(value, number) || number < 0) return "bad seed " + value;
      o.seed = static_cast<unsigned>(number);
    } else if (option == "--force") {
      for (const std::string& item : Split(value, ',')) {
        if (!ParseInt(item, number)) return "bad forced value " + item;
        o.forced.push_back(number);
      }
    } else if (option == "--action") {
      if (!ParseInt(value, o.action) || o.action < 1 || o.action > kRecoverAction)
        return "bad action " + value;
    } else if (option == "--move") {
      o.move = UpperCase(value);
      const std::string problem = CheckSlotMove(o.move, value);
      if (!problem.empty()) return problem;
    } else if (option == "--talents") {
      // The empty test comes first because front() and back() may not be called on an empty
      // string.
      if (value.empty() || value.front() != '|' || value.back() != '|')
        return "talents are written |NAME:level|..., not " + value;
      o.talents = UpperCase(value);
    } else if (option == "--aim") {
      // A part can be given as a number or a word. The range test after this covers both ways, so
      // a word whose lookup falls outside the part types is reported as unknown.
      if (!ParseInt(value, o.aim)) o.aim = PartTypeOfWord(value);
      if (o.aim < 1 || o.aim > kBodyPartTypeCount) return "unknown part " + value;
    } else if (option == "--zone") {
      if (!ParseInt(value, o.zone) || o.zone < 0) return "bad zone " + value;
    } else if (option == "--attacker-slot" || option == "--target-slot") {
      const std::string problem =
          ParseSlot(value, option == "--attacker-slot" ? o.attacker.slots : o.target.slots);
      if (!problem.empty()) return problem;
    } else if (option == "--attacker-barding" || option == "--target-barding") {
      FighterSetup& fighter = option == "--attacker-barding" ? o.attacker : o.target;
      // Only negative numbers are refused here, which also keeps the -1 marker from being typed.
      // The upper limit depends on the breed and is checked later by FitBarding.
      if (!ParseInt(value, fighter.barding) || fighter.barding < 0)
        return "bad barding type " + value;
    } else if (option == "--attacker") {
      o.attacker.state = value;
    } else if (option == "--target") {
      o.target.state = value;
    } else if (option == "--partner") {
      // This option takes two values: the breed is already in value, and a second fetch reads the
      // level.
      std::string level;
      if (!next(level)) return "--partner needs <breed> <level>";
      if (!ParseBreed(value, o.partner.breed)) return "unknown breed " + value;
      if (!ParseLevel(level, o.partner.level)) return "bad level " + level;
      o.has_partner = true;
    } else {
      return "unknown option " + std::string(option);
    }
  }
  return "";
}

// Fitted as a barding maker fits it: whole, sized by the kibbix's build.
bool FitBarding(KibbixRecord& k, int type, std::string& problem) {
  if (type == kNoBarding) return true;
  const int types = BardingTypeCount(k.Breed);
  if (type > types) {
    const std::string breed = "breed " + std::to_string(k.Breed);
    problem = types == 0 ? breed + " wears no barding"
                         : breed + " wears barding types 1 to " + std::to_string(types) + ", not " +
                               std::to_string(type);
    return false;
  }
  k.Barding = static_cast<std::int16_t>(type);
  k.BardingWear.Damage = 0;
  // Type 0 must not reach BardingSpec, so it takes capacity 0 directly. Otherwise a base endurance
  // of 52 and toughness 3 give 10.4 * 5 = 52; dividing by 5.0 keeps the fraction that whole-number
  // division would drop, which would give 50.
  k.BardingWear.Capacity =
      type == 0 ? 0
                : NearestInt16(k.EnduranceBase / 5.0 * (BardingSpec(k.Breed, type).Toughness + 2));
  return true;
}

bool ApplyState(KibbixRecord& k, const std::string& state, std::string& problem) {
  // Needed because splitting an empty text yields one empty item, which would be reported as an
  // unknown state.
  if (state.empty()) return true;
  for (const std::string& item : Split(state, ',')) {
    // Words are applied in order, so a later one overrides an earlier one for the same value.
    // Words before a bad one have already taken effect, which does no harm here because the
    // command ends with the problem.
    if (!ApplyStateWord(k, item)) {
      problem = "unknown state " + item;
      return false;
    }
  }
  return true;
}

// Slots, barding, then the state words (which may still change a value).
bool Shape(KibbixRecord& k, const FighterSetup& setup, std::string& problem) {
  for (const SlotChoice& slot : setup.slots) {
    MoveSlot& move = k.Moves[slot.slot];
    move.Name = slot.move;
    // A choice without a percentage keeps the skill already in the slot. After "1=DODGE:80" and
    // then "1=PARRY", slot 1 holds PARRY at 80.
    if (slot.skill >= 0) move.Skill = static_cast<std::int16_t>(slot.skill);
  }
  // The second call runs only if the first succeeds, so the problem text belongs to the first
  // failure.
  return FitBarding(k, setup.barding, problem) && ApplyState(k, setup.state, problem);
}

}  // namespace

// Runs in a fixed order: parse, generate, shape, print the fighters, resolve, then print the
// outcome. Bad input returns through Usage before any fighter is printed; a finished run returns
// 0.
int InspectFight(std::span<char* const> args) {
  FightOptions o;
  const std::string problem = ParseFight(args, o);
  if (!problem.empty()) return Usage(problem);

  BreederSlots slots;
  // Every slot gets the placeholder name first; then slots 1 and 2 become the two breeders, and
  // only they are marked as in the match.
  for (ViduzirRecord& breeder : slots) breeder.Name = "(EMPTY)";
  slots[1].Name = "Ann";
  slots[2].Name = "Bob";
  for (int b = 1; b <= 2; ++b) {
    slots[b].InMatch = kTrue;
    slots[b].Bravado = 50;
  }
  KibbixRecord& rex = slots[1].Kibbix[1];
  KibbixRecord& spot = slots[2].Kibbix[1];
  // The seed, seed + 1 and seed + 2 go to attacker, target and partner, so adding a partner leaves
  // the other two exactly as they were.
  rex = Generate(o.attacker, "Rex", o.seed);
  spot = Generate(o.target, "Spot", o.seed + 1);
  if (o.has_partner) slots[1].Kibbix[2] = Generate(o.partner, "Kit", o.seed + 2);
  // Written before Shape, so an --attacker-slot choice for slot 1 replaces this move name, while
  // the talents set below remain in the slot.
  if (!o.move.empty()) rex.Moves[1].Name = o.move;
  if (!o.talents.empty()) rex.Moves[1].Talents = o.talents;
  std::string state_problem;
  if (!Shape(rex, o.attacker, state_problem) || !Shape(spot, o.target, state_problem)) {
    return Usage(state_problem);
  }

  PrintFighter("attacker", slots[1], 1);
  PrintFighter("target", slots[2], 1);
  if (o.has_partner) PrintFighter("partner", slots[1], 2);

  ActionRequest action;
  action.slot = o.action;
  action.zone = o.zone;
  action.aimed_at = o.aim;
  // Fresh dice for the action: its draws start from the seed itself, however many draws generation
  // needed. Forced values and logging must be set before ResolveMove, which does the drawing.
  Dice dice(o.seed);
  dice.Force(o.forced);
  dice.SetLogging(o.trace);
  MoveRecord definition;
  std::string move_name;
  std::string blow_state;
  // The context is seen only inside this callback, so what the report needs is copied out into
  // locals that outlive the call.
  const TurnRecord r = ResolveMove(action, slots, dice, [&](const ActionContext& context) {
    definition = context.Definition;
    move_name = context.MoveName;
    blow_state = BlowState(context);
  });
  std::printf("action %d: %s\n", o.action, move_name.c_str());
  PrintPages(r);
  PrintResults(r, definition);
  // Printed through "%s" so that a percent sign in the text is not taken as a format. An empty
  // text prints nothing.
  std::printf("%s", blow_state.c_str());
  if (o.trace) {
    std::printf("dice:");
    for (const DiceDraw& draw : dice.DrawLog()) {
      // A draw reads as sides and face, with "!" marking a forced one: " d6=4!" is a forced 4 on
      // six sides.
      std::printf(" d%d=%d%s", draw.sides, draw.face, draw.forced ? "!" : "");
    }
    std::printf("\n");
  }
  return 0;
}

}  // namespace kv::inspect
