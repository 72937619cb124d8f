#include "model/rules/fielding_fitness.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/rules/abilities.h"
#include "model/rules/kibbix_breed.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr const char* kRestBringsBack =
    "A night's rest, the surgery, the kennel or a walk on the road brings ";

bool Holds(const KibbixRecord& kibbix) {
  return kibbix.Breed >= 1 && !IsChrysalis(kibbix);
}

bool Within(const KibbixRecord& kibbix, int prowess_limit) {
  return prowess_limit == 0 || kibbix.Prowess <= prowess_limit;
}

int MostEndurance(const KibbixRecord& kibbix) {
  return MaxEndurance(kibbix, 0, false);
}

// "Endurance 2 of the 8 needed"
std::string EnduranceNeeded(const KibbixRecord& kibbix) {
  return "Endurance " + NumberText(kibbix.Endurance) + " of the " +
         NumberText(FieldingEndurance(kibbix)) + " needed";
}

std::string NeedsTreatmentWords(const KibbixRecord& kibbix, const char* cannot) {
  return kibbix.Name + " is too badly injured to come to and " + cannot +
         ". Rest alone will not bring " + kibbix.Name +
         " back: the injuries need treatment at the surgery";
}

std::string Comeback(const KibbixRecord& kibbix) {
  return " (" + EnduranceNeeded(kibbix) + "). " + kRestBringsBack + kibbix.Name + " back";
}

std::string OneUnfit(const KibbixRecord& kibbix, const char* cannot) {
  if (NeedsTreatment(kibbix)) return NeedsTreatmentWords(kibbix, cannot);
  return kibbix.Name + " is still recovering and " + cannot + Comeback(kibbix);
}

std::string Unfit(const std::vector<const KibbixRecord*>& unfit, const char* cannot) {
  if (unfit.empty()) return {};
  if (unfit.size() == 1) return OneUnfit(*unfit[0], cannot);
  const KibbixRecord& a = *unfit[0];
  const KibbixRecord& b = *unfit[1];
  if (NeedsTreatment(a) || NeedsTreatment(b))
    return OneUnfit(a, cannot) + ". " + OneUnfit(b, cannot);
  return a.Name + " and " + b.Name + " are still recovering and " + cannot + " (" + a.Name + ": " +
         EnduranceNeeded(a) + "; " + b.Name + ": " + EnduranceNeeded(b) + "). " + kRestBringsBack +
         "them back";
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

bool IsRecovering(const KibbixRecord& kibbix) {
  return Holds(kibbix) && kibbix.Endurance < FieldingEndurance(kibbix);
}

bool IsFitToField(const KibbixRecord& kibbix, int prowess_limit) {
  return Holds(kibbix) && !IsRecovering(kibbix) && Within(kibbix, prowess_limit);
}

std::string RecoveringWords(const KibbixRecord& kibbix) {
  return OneUnfit(kibbix, kCannotFightWords);
}

std::string CannotFightYetWords(const KibbixRecord& kibbix) {
  if (NeedsTreatment(kibbix)) return NeedsTreatmentWords(kibbix, kCannotFightWords);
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
  return Unfit(recovering, check.cannot);
}

std::string LeftOutReason(const ViduzirRecord& breeder, int prowess_limit) {
  std::vector<const KibbixRecord*> recovering;
  for (const KibbixRecord& kibbix : breeder.Kibbix)
    if (Holds(kibbix) && Within(kibbix, prowess_limit) && IsRecovering(kibbix))
      recovering.push_back(&kibbix);
  return Unfit(recovering, kCannotFightWords);
}

}  // namespace kv
