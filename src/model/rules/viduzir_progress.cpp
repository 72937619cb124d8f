/*
 * Applies a breeder's gains and losses straight to the record, using its flag text as the memory
 * between calls. The barding, training and teaching checks change the record first-hand and hand
 * back notices, empty when nothing happened. The teaching check turns completed entries into
 * available ones, and those are what the portrait update counts, so a fresh gain can raise the
 * portrait only once that check has run. The portrait update itself gives no notice.
 */
#include "model/rules/viduzir_progress.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/rules/flag_strings.h"
#include "util/bar_list.h"
#include "util/leading_number.h"
#include "util/list_text.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kMaxTrainingBonuses = 12;
constexpr int kBardingGrowthLevels = 10;
constexpr int kAllBreeds = 261;

// A flag's number as a record keeps it: the leading number, rounded to 16
// bits.
int WholeNumber(std::string_view text) {
  return NearestInt16(LeadingNumber(text));
}

// Moves every completed entry of the key to the available key, listing the
// names in the announcement's form.
void MakeTeachable(std::string& flags, std::string_view completed, std::string_view available,
                   std::string& list) {
  // Each pass must remove the entry it has read, since the loop ends only when no value is found
  // under the completed key. An entry with an empty name also ends it.
  for (;;) {
    const std::string name = FlagValue(flags, completed);
    if (name.empty()) break;
    // Every name, the last one too, is followed by a comma and a blank; the caller passes the list
    // through JoinWithAnd before showing it.
    list += "{FONT:4}" + name + "{FONT:1}, ";
    RemoveKeyedFlag(flags, completed);
    AddFlag(flags, std::string(available) + ":" + name);
  }
}

// How many entries of the bar list open with the text ("" counts them all).
int EntriesOpeningWith(std::string_view list, std::string_view opening) {
  int count = 0;
  BarListWalk walk(list);
  // The comparison is exact about letter case, so a caller that wants any spelling passes an
  // upper-cased list and opening.
  for (std::string_view entry; walk.Next(entry);) count += entry.starts_with(opening) ? 1 : 0;
  return count;
}

}  // namespace

PlayerNotices CheckBardingFit(ViduzirRecord& breeder) {
  PlayerNotices notices;
  for (KibbixRecord& kibbix : breeder.Kibbix) {
    if (kibbix.Breed <= 0 || kibbix.Barding <= 0) continue;
    // Ruin is tested before growth, and the continue below keeps a kibbix from losing the same
    // barding twice with two sets of notices.
    if (kibbix.BardingWear.Damage >= kibbix.BardingWear.Capacity) {
      notices.push_back(SoundNotice(kNowaySound));
      notices.push_back(
          MessageNotice("You remove and discard " + kibbix.Name + "'s ruined barding."));
      kibbix.Barding = 0;
      continue;
    }
    const std::string fitted_at = KibbixFlagValue(kibbix, "Barding_Age");
    if (fitted_at.empty()) continue;  // born with it: there is no level to outgrow
    // Barding fitted at Prowess 20 still fits at 29 and comes off at 30.
    if (kibbix.Prowess >= WholeNumber(fitted_at) + kBardingGrowthLevels) {
      notices.push_back(SoundNotice(kNowaySound));
      notices.push_back(SignNotice(
          kibbix.Name + " has outgrown her barding, and you are forced to remove and discard it.",
          breeder.TownX, breeder.TownY));
      kibbix.Barding = 0;
    }
  }
  return notices;
}

PlayerNotices CheckTrainingBonus(ViduzirRecord& breeder, bool yours, Dice& dice) {
  if (!HasFlag(UpperCase(breeder.Flags), "Had_Prowess_Increase")) return {};
  // The flag goes before the roll and the cap are looked at, so a lost roll or a full count uses
  // up the chance as well.
  RemoveFlag(breeder.Flags, "Had_Prowess_Increase");
  if (dice.RollDice(3, 1) != 3) return {};
  const std::string held = FlagValue(breeder.Flags, "Had_Training_Bonus");
  const int bonuses = WholeNumber(held);
  if (bonuses >= kMaxTrainingBonuses) return {};

  PlayerNotices notices;
  notices.push_back(SoundNotice(kFanfareSound));
  notices.push_back(MessageNotice((yours ? std::string("Your") : breeder.Name + "'s") +
                                  " TRAINING SKILL increases by 1!"));
  breeder.Training = static_cast<std::int16_t>(Clamp(breeder.Training + 1, 0, 100));
  // The old count is taken out before the new one is added, so the flags do not gather one entry
  // per bonus. A count of 4 is replaced by 5; without a held count there is nothing to remove.
  if (!held.empty()) RemoveKeyedFlag(breeder.Flags, "Had_Training_Bonus");
  AddFlag(breeder.Flags, "Had_Training_Bonus:" + NumberText(bonuses + 1));
  return notices;
}

PlayerNotices CheckTeachableGains(ViduzirRecord& breeder, bool yours) {
  std::string list;
  MakeTeachable(breeder.Flags, "Move_Completed", "Move_Available", list);
  // Both calls append to the same list, moves first, so one message can name both kinds.
  MakeTeachable(breeder.Flags, "Talent_Completed", "Talent_Available", list);
  if (list.empty()) return {};
  JoinWithAnd(list);
  return {SoundNotice(kFanfareSound),
          MessageNotice((yours ? std::string("You gain") : breeder.Name + " gains") +
                        " the ability to teach " + list + "!")};
}

PlayerNotices CheckPostMatchGains(ViduzirRecord& breeder, bool yours, Dice& dice) {
  // The training notices come first and the teaching ones are appended, which is the order the
  // caller receives them in.
  PlayerNotices notices = CheckTrainingBonus(breeder, yours, dice);
  for (PlayerNotice& notice : CheckTeachableGains(breeder, yours)) {
    notices.push_back(std::move(notice));
  }
  return notices;
}

void UpdateViduzirPortrait(ViduzirRecord& breeder, const TeachableTotals& totals) {
  int points = 0;
  if (breeder.Renown >= 180) ++points;
  bool mastered = true;
  for (const std::int16_t skill :
       {breeder.Tracking, breeder.Catching, breeder.Training, breeder.Taming, breeder.Seafaring,
        breeder.FirstAid, breeder.Fishing}) {
    mastered = mastered && skill == 100;
  }
  if (mastered) ++points;
  if (EntriesOpeningWith(breeder.KnownBreeds, "") >= kAllBreeds) ++points;
  // Totals not counted yet (0) must not hand out the point to everyone.
  const std::string flags = UpperCase(breeder.Flags);
  if (totals.moves > 0 && totals.talents > 0 &&
      EntriesOpeningWith(flags, "MOVE_AVAILABLE:") >= totals.moves &&
      EntriesOpeningWith(flags, "TALENT_AVAILABLE:") >= totals.talents) {
    ++points;
  }
  // Four points are possible, so 0 or 1 gives tier 1, 2 or 3 gives tier 2, and 4 gives tier 3.
  const int tier = points / 2 + 1;
  // Portraits come in pairs, 1 and 2 for tier 1, 3 and 4 for tier 2. Steps of 2 keep the number
  // odd or even: portrait 2 raised to tier 3 passes 4 and stops at 6. A portrait already at or
  // above the tier skips the loop.
  while ((breeder.Portrait + 1) / 2 < tier) {
    breeder.Portrait = static_cast<std::int16_t>(breeder.Portrait + 2);
  }
}

}  // namespace kv
