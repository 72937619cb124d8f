#include "model/rules/fielding_fitness.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "breeds/part_types.h"
#include "model/rules/abilities.h"
#include "model/rules/first_aid.h"
#include "model/rules/kibbix_breed.h"
#include "util/number_text.h"

namespace kv {

namespace {

// Only what brings a kibbix back wherever the player stands: not every
// surgery restores Endurance, and the kennel gives it back only for the game
// time that passes while the kibbix is lodged.
constexpr const char* kRestBringsBack = "A night's rest or a walk on the road brings ";

bool Holds(const KibbixRecord& kibbix) {
  return kibbix.Breed >= 1 && !IsChrysalis(kibbix);
}

bool Within(const KibbixRecord& kibbix, int prowess_limit) {
  return prowess_limit == 0 || kibbix.Prowess <= prowess_limit;
}

int MostEndurance(const KibbixRecord& kibbix) {
  return MaxEndurance(kibbix, 0, false);
}

bool HasTreatableInjury(const KibbixRecord& kibbix) {
  for (int type = 1; type <= kBodyPartTypeCount; ++type)
    if (IsTreatablePart(kibbix, type)) return true;
  return false;
}

// "Endurance 2 of the 8 needed"
std::string EnduranceNeeded(const KibbixRecord& kibbix) {
  return "Endurance " + NumberText(kibbix.Endurance) + " of the " +
         NumberText(FieldingEndurance(kibbix)) + " needed";
}

// Why a kibbix in need of treatment cannot come to: its injuries where it
// has any, else a base that low.
std::string TooLowToComeTo(const KibbixRecord& kibbix, bool plural) {
  if (HasInjury(kibbix))
    return std::string(plural ? "are" : "is") + " too badly injured to come to";
  return std::string(plural ? "have" : "has") + " too little Endurance to come to";
}

// Rest cannot raise its Endurance above a maximum this low, so only what
// raises the maximum is named, and nothing where nothing the player can
// reach would.
std::string NeedsTreatmentWords(const KibbixRecord& kibbix) {
  const std::string cannot =
      kibbix.Name + " " + TooLowToComeTo(kibbix, false) + " and " + kCannotFightWords;
  if (HasTreatableInjury(kibbix)) return cannot + ": the injuries need treatment at a surgery";
  if (HasInjury(kibbix)) return cannot;
  return cannot + " (at most " + NumberText(MostEndurance(kibbix)) + " of the " +
         NumberText(FieldingEndurance(kibbix)) + " needed)";
}

std::string Comeback(const KibbixRecord& kibbix) {
  return " (" + EnduranceNeeded(kibbix) + "). " + kRestBringsBack + kibbix.Name + " back";
}

std::string OneUnfit(const KibbixRecord& kibbix) {
  if (NeedsTreatment(kibbix)) return NeedsTreatmentWords(kibbix);
  return kibbix.Name + " is still recovering and " + kCannotFightWords + Comeback(kibbix);
}

std::string Unfit(const std::vector<const KibbixRecord*>& unfit) {
  if (unfit.empty()) return {};
  if (unfit.size() == 1) return OneUnfit(*unfit[0]);
  const KibbixRecord& a = *unfit[0];
  const KibbixRecord& b = *unfit[1];
  if (NeedsTreatment(a) || NeedsTreatment(b)) return OneUnfit(a) + ". " + OneUnfit(b);
  return a.Name + " and " + b.Name + " are still recovering and " + kCannotFightWords + " (" +
         a.Name + ": " + EnduranceNeeded(a) + "; " + b.Name + ": " + EnduranceNeeded(b) + "). " +
         kRestBringsBack + "them back";
}

}  // namespace

int FieldingEndurance(const KibbixRecord& kibbix) {
  const std::int64_t share =
      (std::int64_t{MostEndurance(kibbix)} * kFieldingEndurancePercent + 99) / 100;
  return static_cast<int>(std::max<std::int64_t>(share, kKnockedOutEndurance + 1));
}

bool IsOutCold(const KibbixRecord& kibbix) {
  return kibbix.Breed >= 1 && kibbix.Endurance <= kKnockedOutEndurance;
}

bool NeedsTreatment(const KibbixRecord& kibbix) {
  return Holds(kibbix) && MostEndurance(kibbix) <= kKnockedOutEndurance;
}

bool CannotComeTo(const KibbixRecord& kibbix) {
  return Holds(kibbix) && (IsOutCold(kibbix) || NeedsTreatment(kibbix));
}

// Out cold comes first: it is what the kibbix is at that moment, whatever
// its maximum.
std::string CannotComeToWords(const KibbixRecord& kibbix, bool plural) {
  if (!CannotComeTo(kibbix)) return {};
  if (IsOutCold(kibbix)) return std::string(plural ? "are" : "is") + " out cold";
  return TooLowToComeTo(kibbix, plural);
}

// A maximum too low to come to holds it back whatever its Endurance: a
// refill to its base ("Restore endurance") lifts the Endurance above that
// maximum, and the kibbix the player was told is too badly injured to come
// to would be fielded with its parts destroyed.
bool IsRecovering(const KibbixRecord& kibbix) {
  return Holds(kibbix) && (NeedsTreatment(kibbix) || kibbix.Endurance < FieldingEndurance(kibbix));
}

bool IsFitToField(const KibbixRecord& kibbix, int prowess_limit) {
  return Holds(kibbix) && !IsRecovering(kibbix) && Within(kibbix, prowess_limit);
}

std::string RecoveringWords(const KibbixRecord& kibbix) {
  return OneUnfit(kibbix);
}

std::string CannotFightYetWords(const KibbixRecord& kibbix) {
  if (NeedsTreatment(kibbix)) return NeedsTreatmentWords(kibbix);
  return kibbix.Name + " " + kCannotFightWords + Comeback(kibbix);
}

std::string OutColdReason(const ViduzirRecord& breeder, const OutColdCheck& check) {
  std::vector<const KibbixRecord*> recovering;
  for (const KibbixRecord& kibbix : breeder.Kibbix) {
    if (!Holds(kibbix)) continue;
    if (!check.both_needed && !Within(kibbix, check.prowess_limit)) continue;
    if (IsRecovering(kibbix))
      recovering.push_back(&kibbix);
    else if (!check.both_needed)
      return {};  // a kibbix can be fielded
  }
  return Unfit(recovering);
}

std::string LeftOutReason(const ViduzirRecord& breeder, int prowess_limit) {
  std::vector<const KibbixRecord*> recovering;
  for (const KibbixRecord& kibbix : breeder.Kibbix)
    if (Holds(kibbix) && Within(kibbix, prowess_limit) && IsRecovering(kibbix))
      recovering.push_back(&kibbix);
  return Unfit(recovering);
}

}  // namespace kv
