/*
 * Runs the ENHANCE script command, whose text names a target, then a stat and usually a number. A
 * player stat goes through one table that fixes its message and its range. A kibbix is chosen
 * first, refused if it can no longer improve, and then handed to one of three routes: a dice roll,
 * a gained level or added training points. ServiceGives is called before a record is changed, and
 * the returned FileFlow tells the running script whether to go on; a kibbix that cannot take a
 * gain ends it.
 */
#include "script/attribute_rewards_verbs.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "model/rules/kibbix_breed.h"
#include "model/rules/levelling.h"
#include "model/rules/saturating.h"
#include "model/rules/stat_limits.h"
#include "script/command_line.h"
#include "script/common_steps.h"
#include "script/paid_service.h"
#include "script/rewards_teaching_verbs.h"
#include "script/verb_kit.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "util/dice.h"
#include "util/list_text.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// The Changed kinds stay silent when the amount is 0, and the UnlessQuiet kinds stay silent in the
// quiet form of the command.
enum class Announce { Always, UnlessQuiet, ChangedAlways, ChangedUnlessQuiet };

struct PlayerStat {
  std::string_view word;
  std::string_view label;
  Announce announce;
  bool skill;  // kept within 0..100
};

constexpr PlayerStat kPlayerStats[] = {
    {"KARMA", "Your KARMA ", Announce::Always, false},
    {"LUCK", "Your LUCK ", Announce::UnlessQuiet, false},
    {"RENOWN", "Your RENOWN ", Announce::UnlessQuiet, false},
    {"EXPERIENCE", "Your EXPERIENCE ", Announce::UnlessQuiet, false},
    {"TRAINING", "Your TRAINING SKILL ", Announce::ChangedAlways, true},
    {"CATCHING", "Your CATCHING SKILL ", Announce::ChangedUnlessQuiet, true},
    {"TAMING", "Your TAMING SKILL ", Announce::ChangedUnlessQuiet, true},
    {"FIRSTAID", "Your FIRST AID SKILL ", Announce::ChangedUnlessQuiet, true},
    {"FISHING", "Your FISHING SKILL ", Announce::ChangedUnlessQuiet, true},
    {"SEAFARING", "Your SEAFARING SKILL ", Announce::ChangedUnlessQuiet, true},
    {"TRACKING", "Your TRACKING SKILL ", Announce::ChangedUnlessQuiet, true},
};

// A word with no branch here, such as EXPERIENCE, gives null, which EnhancePlayer takes to mean
// the Experience field. A new row in kPlayerStats therefore needs a branch here as well: without
// one a plain stat would be added to Experience, and a skill would be read through the null
// pointer.
std::int16_t* SixteenBitField(ViduzirRecord& b, std::string_view word) {
  if (word == "KARMA") return &b.Karma;
  if (word == "LUCK") return &b.Luck;
  if (word == "RENOWN") return &b.Renown;
  if (word == "TRAINING") return &b.Training;
  if (word == "CATCHING") return &b.Catching;
  if (word == "TAMING") return &b.Taming;
  if (word == "FIRSTAID") return &b.FirstAid;
  if (word == "FISHING") return &b.Fishing;
  if (word == "SEAFARING") return &b.Seafaring;
  if (word == "TRACKING") return &b.Tracking;
  return nullptr;
}

// n is the amount left after the skill range is applied, so a skill already at 100 counts as
// unchanged and its lesson is not reported.
bool Announced(Announce announce, bool quiet, int n) {
  switch (announce) {
    case Announce::Always:
      return true;
    case Announce::UnlessQuiet:
      return !quiet;
    case Announce::ChangedAlways:
      return n != 0;
    case Announce::ChangedUnlessQuiet:
      return n != 0 && !quiet;
  }
  return false;
}

// The text needs a blank after the stat word, because the number is read from the character past
// it. A word that matches no row changes nothing and reports nothing.
void EnhancePlayer(Game& game, ScriptFileCall& call, const std::string& text, bool quiet) {
  const std::string upper = UpperCase(text);
  const std::string word = TextBefore(upper, " ");
  std::int16_t n = WholeNumber(upper.substr(word.size() + 1));
  for (const PlayerStat& stat : kPlayerStats) {
    if (stat.word != word) continue;
    ViduzirRecord& breeder = BreederInPlay(game.model);
    std::int16_t* field = word == "EXPERIENCE" ? nullptr : SixteenBitField(breeder, word);
    // A skill at its end takes nothing more, and a lesson in it is not paid for.
    if (stat.skill) n = NearestInt16(Clamp<int, int, int>(n, -*field, 100 - *field));
    // For a skill at 95 and an asked rise of 10, the allowed range is -95..5, so n is 5 by now;
    // that smaller amount is what is added and announced.
    if (n != 0) ServiceGives(game, call);
    if (field == nullptr)
      AddSaturating(breeder.Experience, n);
    else
      AddSaturating(*field, n);
    // The amount is already added at this point; only the sound and the message are skipped.
    if (!Announced(stat.announce, quiet, n)) return;
    // Zero counts as a rise here: a KARMA change of 0 is announced too, and reads "increases by
    // 0".
    if (n >= 0)
      PlayFanfare(game);
    else
      PlaySpeak(game);
    Tell(game, std::string(stat.label) + (n >= 0 ? "increases" : "decreases") + " by " +
                   NumberText(std::abs(n)) + "!");
    return;
  }
}

// A stat ENHANCE KIBBIX raises by a roll of the breed's rating: dice of
// the rating's sides, the fields raised by the gain and their limits.
struct RolledStat {
  std::string_view word;
  std::int16_t BreedDetails::*rating;
  // The number of dice, while the breed's rating gives their sides: six dice at a rating of 5
  // yield 6 to 30 before the limits are applied.
  int dice;
  std::int16_t KibbixRecord::*base;
  int most_base;
  std::int16_t KibbixRecord::*current;  // raised with the base, or none
  int most_current;
  bool held_to_rating;  // never above (rating + 1) x 30
};

// ENDURANCE and STAMINA name two fields, a base and a current value, and both rise together. The
// other rows leave the second pointer null, and its limit of 0 is then not used.
constexpr RolledStat kRolledStats[] = {
    {"STRENGTH", &BreedDetails::StrengthRating, 1, &KibbixRecord::Strength, kMostStat, nullptr, 0,
     false},
    {"POWER", &BreedDetails::PowerRating, 1, &KibbixRecord::Power, kMostStat, nullptr, 0, false},
    {"PSYCHE", &BreedDetails::PsycheRating, 1, &KibbixRecord::Psyche, kMostStat, nullptr, 0, false},
    {"ENDURANCE", &BreedDetails::EnduranceRating, 6, &KibbixRecord::EnduranceBase,
     kMostEnduranceBase, &KibbixRecord::Endurance, kMostEndurance, false},
    {"STAMINA", &BreedDetails::StaminaRating, 1, &KibbixRecord::StaminaBase, kMostStaminaBase,
     &KibbixRecord::Stamina, kMostStamina, false},
    {"AGILITY", &BreedDetails::AgilityRating, 1, &KibbixRecord::Agility, kMostAgility, nullptr, 0,
     true},
};

void AnnounceGain(Game& game, const KibbixRecord& kibbix, std::string_view text, int gain) {
  PlayFanfare(game);
  Tell(game, kibbix.Name + std::string(text) + NumberText(gain) + "!");
}

// Gives one level through LevelUp, with training payment and metamorphosis switched off, and then
// finds out what changed by comparing the record with a copy taken beforehand.
void RaiseProwess(Game& game, ScriptFileCall& call, int hand) {
  ServiceGives(game, call);
  ViduzirRecord& breeder = BreederInPlay(game.model);
  KibbixRecord& kibbix = breeder.Kibbix[hand];
  // This has to be a copy. LevelUp edits the record in place, so a reference would follow the edit
  // and every difference below would come out as 0.
  const KibbixRecord before = kibbix;
  LevelUp(kibbix,
          LevelUpOptions{.zone = breeder.Zone,
                         .pay_training = false,
                         .allow_metamorphosis = false,
                         .quality = breeder.Training},
          game.dice);
  std::string list;
  // Lists gains only: Strength going from 40 to 43 adds "Strength +3, ", while a stat that stayed
  // equal or fell adds nothing. JoinWithAnd receives the list with its last comma and blank still
  // on it.
  const auto rise = [&](const char* label, int was, int now) {
    if (now > was) list += std::string(label) + NumberText(now - was) + ", ";
  };
  rise("Strength +", before.Strength, kibbix.Strength);
  rise("Power +", before.Power, kibbix.Power);
  rise("Psyche +", before.Psyche, kibbix.Psyche);
  rise("Endurance +", before.EnduranceBase, kibbix.EnduranceBase);
  rise("Stamina +", before.StaminaBase, kibbix.StaminaBase);
  JoinWithAnd(list);
  PlayFanfare(game);
  Tell(game, "{BOLD:TRUE}" + kibbix.Name + "'s PROWESS increases! {BOLD:FALSE}" + list);
  // EnhanceKibbix turns away a kibbix that is already Omega, so a flag found set here came with
  // this level.
  if (kibbix.Omega) {
    PlayFanfare(game);
    Tell(game, kibbix.Name + " becomes OMEGA*!");
  }
}

// A loss is cut to the points the kibbix has: asked for -50 with 30 points, n becomes -30 and the
// message says 30. A gain is not cut here; AddSaturating keeps the field within its range.
void AddTraining(Game& game, ScriptFileCall& call, int hand, int asked) {
  KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  const int n = static_cast<int>(NearestWhole(Clamp(asked, -kibbix.Training, kNoBound)));
  if (n != 0) ServiceGives(game, call);
  AddSaturating(kibbix.Training, n);
  if (n < 0) {
    // Refuse only delivers the message here. The script still goes on, because EnhanceKibbix
    // returns GoesOn after this call.
    Refuse(game, kibbix.Name + "'s TRAINING decreases by " + NumberText(-n) + "!");
    return;
  }
  if (n == 0) return;
  PlayFanfare(game);
  Tell(game, kibbix.Name + "'s TRAINING increases by " + NumberText(n) + "!");
  // Only a gain gets this far. The points are spent after the message, so the player reads of the
  // gain before any level it buys.
  if (kibbix.Training >= kibbix.TrainingNeeded) SpendTrainingOnLevels(game, hand, "EXPERIENCE");
}

// The rolled stats; none for a word that is not one of them. A stat at its
// limit takes no more: the refusal ends the script, so no round is paid for
// and no elixir is spent on nothing.
std::optional<FileFlow> RaiseRolledStat(Game& game, ScriptFileCall& call, int hand,
                                        const std::string& word) {
  const RolledStat* stat = nullptr;
  for (const RolledStat& s : kRolledStats)
    if (s.word == word) stat = &s;
  if (stat == nullptr) return std::nullopt;
  KibbixRecord& k = BreederInPlay(game.model).Kibbix[hand];
  std::int16_t& base = k.*(stat->base);
  if (base >= stat->most_base) {
    Refuse(game, k.Name + "'s " + std::string(word) + " can rise no further!");
    return FileFlow::Ends;
  }
  // A hand empty when the file started rolls with a rating of 0.
  const auto& record = call.carried[hand];
  const int r = record ? (*record).*(stat->rating) : 0;
  int gain = game.dice.RollDice(r, stat->dice);
  // With a rating of 4 the ceiling is 150, so a stat at 147 gains 3 at most, even on a roll of 4.
  if (stat->held_to_rating)
    gain = static_cast<int>(NearestWhole(Clamp(gain, kNoBound, (r + 1) * 30 - base)));
  gain = GainWithin(base, gain, stat->most_base);
  // A roll that comes to nothing costs nothing and lets the script go on, unlike a stat at its
  // limit, which ends it.
  if (gain < 1) return FileFlow::GoesOn;
  ServiceGives(game, call);
  base = RaisedWithin(base, gain, stat->most_base);
  // The current value gets the same gain under its own limit, so it may take less than the base
  // did.
  if (stat->current != nullptr) {
    std::int16_t& current = k.*(stat->current);
    current = RaisedWithin(current, gain, stat->most_current);
  }
  AnnounceGain(game, k, "'s " + std::string(word) + " increases by ", gain);
  return FileFlow::GoesOn;
}

FileFlow EnhanceKibbix(Game& game, ScriptFileCall& call, const std::string& rest) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  if (breeder.Kibbix[1].Breed == 0) {
    Refuse(game, "You do not have an kibbix!");
    return FileFlow::Ends;
  }
  // With the second slot empty there is nothing to choose, and the first kibbix is taken.
  // Otherwise the chooser decides, and a 0 from it ends the script.
  const int hand = breeder.Kibbix[2].Breed < 1 ? 1 : SelectKibbix(game, 1);
  if (hand == 0) return FileFlow::Ends;
  const KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  if (IsChrysalis(kibbix)) {
    Refuse(game, kibbix.Name + " is a chrysalis!");
    return FileFlow::Ends;
  }
  if (kibbix.Omega) {
    Refuse(game, kibbix.Name + " is OMEGA* and cannot further improve her abilities!");
    return FileFlow::Ends;
  }
  // For a word on its own, find gives npos and substr takes the whole text, so "PROWESS" needs no
  // blank after it. The word is compared as it stands and must arrive in upper case; EnhancePlayer
  // converts its own text.
  const std::size_t blank = rest.find(' ');
  const std::string word = rest.substr(0, blank);
  // An empty result means the word is not a rolled stat, and only then are PROWESS and TRAINING
  // tried. A word unknown to all three falls through and the script goes on.
  if (const std::optional<FileFlow> flow = RaiseRolledStat(game, call, hand, word)) return *flow;
  if (word == "PROWESS") RaiseProwess(game, call, hand);
  if (word == "TRAINING")
    AddTraining(game, call, hand,
                WholeNumber(blank == std::string::npos ? "" : rest.substr(blank + 1)));
  return FileFlow::GoesOn;
}

// The words of kRolledStats plus the two that EnhanceKibbix handles by name. A stat added there
// must be added here too, or IsKibbixStatWord will not know it.
constexpr std::string_view kKibbixStats[] = {"STRENGTH", "POWER",   "PSYCHE",  "ENDURANCE",
                                             "STAMINA",  "AGILITY", "PROWESS", "TRAINING"};

}  // namespace

bool IsPlayerStatWord(std::string_view word) {
  for (const PlayerStat& stat : kPlayerStats)
    if (stat.word == word) return true;
  return false;
}

bool IsKibbixStatWord(std::string_view word) {
  for (std::string_view stat : kKibbixStats)
    if (stat == word) return true;
  return false;
}

// The quiet form affects player stats only; a kibbix's gains are announced either way. A target
// other than PLAYER or KIBBIX does nothing.
FileFlow EnhanceVerb(Game& game, ScriptFileCall& call) {
  // A line without a blank after its target word is the script's error.
  const std::string target = TextBefore(call.arguments, " ");
  const std::string rest = call.arguments.substr(target.size() + 1);
  if (target == "PLAYER") EnhancePlayer(game, call, rest, call.variant == VerbVariant::Quiet);
  if (target == "KIBBIX") return EnhanceKibbix(game, call, rest);
  return FileFlow::GoesOn;
}

}  // namespace kv
