/*
 * Lets the player pick injuries from the grid and explains each pick on a sign. ShowInjuries
 * alternates between ShowInjuryList, which returns the picked entry or -1, and a SIGN script
 * command whose text InjurySign puts together from severity, effects and treatment. An entry is
 * both the index into BodyTable and the body-part type, with 0 standing for the barding. The
 * effects depend on the breed's chains of parts and on the kibbix's moves, so the same injury can
 * read differently for two of them.
 */
#include "screens/injuries_view.h"

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "model/model_state.h"
#include "model/rules/body_part_words.h"
#include "model/rules/first_aid.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/skill_impairment.h"
#include "screens/injury_list.h"
#include "screens/shown_screen.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/text_markup.h"
#include "util/list_text.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Links, like the chains, skills and move slots below, are counted from 1.
bool InChain(const PartChain& chain, int type) {
  for (int link = 1; link <= kChainLinkCount; ++link)
    if (chain[link] == type) return true;
  return false;
}

bool InChains(const PartChains& chains, int type) {
  for (int c = 1; c <= kChainCount; ++c)
    if (InChain(chains[c], type)) return true;
  return false;
}

bool InLimbChains(const BreedDetails& breed, int skill, int type) {
  // Checked before skill indexes LimbChain, so a number outside 1 to kSkillCount simply matches no
  // part.
  if (skill < 1 || skill > kSkillCount) return false;
  // A head injury is kept out of the horn skill even where the breed's chain for that skill lists
  // the head.
  if (skill == kHornSkill && type == part::kHead) return false;
  return InChains(breed.LimbChain[skill], type);
}

bool Castrated(const KibbixRecord& kibbix) {
  return kibbix.Castrated != kFalse;
}

// The brain counts whatever the moves are. Another part counts only through a move in one of the
// slots, so a limb that none of the moves uses leaves the skills alone.
bool AffectsSkills(const KibbixRecord& kibbix, const BreedDetails& breed, int type) {
  if (type == part::kBrain) return true;
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    const std::string& move = kibbix.Moves[slot].Name;
    if (move == "NOTHING") continue;
    const int skill = SkillOfMove(move);
    if (type == part::kNervousSystem && SkillUsesNerves(skill)) return true;
    if (InLimbChains(breed, skill, type)) return true;
  }
  return false;
}

}  // namespace

std::string InjurySeverity(const KibbixRecord& kibbix, int entry) {
  const BodyPart& part = entry == 0 ? kibbix.BardingWear : kibbix.BodyTable[entry];
  const int d = part.Damage;
  const int c = part.Capacity;
  // With a capacity of 12 the limits below round to 4 and 7: damage 4 is "damaged", 7 "badly
  // damaged", 11 "severely damaged", and 12 ends here with the injury word.
  if (d >= c) return std::string(InjuryWord(entry, Castrated(kibbix)));
  if (d <= NearestInt(c * 0.3)) return "damaged";
  if (d <= NearestInt(c * 0.6)) return "badly damaged";
  return "severely damaged";
}

std::string InjuryEffects(const KibbixRecord& kibbix, const BreedDetails& breed, int type) {
  if (type == part::kMetamorphicGland && Castrated(kibbix))
    return "This injury has no negative effects.";
  // Nerves and brain count for mobility, stability and agility without being looked up in a chain.
  const bool core = type == part::kNervousSystem || type == part::kBrain;
  const bool balance = InChain(breed.BalanceChain, type) || InChain(breed.SteeringChain, type);
  const bool mobility = InLimbChains(breed, kWalkingSkill, type) ||
                        InLimbChains(breed, kFlightSkill, type) ||
                        InLimbChains(breed, kLandingSkill, type) || core;
  std::string list;
  if (InChains(breed.SightChain, type) || InChains(breed.SenseChain, type))
    AddToList(list, "perception");
  if (mobility) AddToList(list, "mobility");
  // A walking limb brings mobility and stability; a part found only in the balance or steering
  // chain brings stability and agility.
  if (mobility || balance) AddToList(list, "stability");
  if (balance || core) AddToList(list, "agility");
  if (AffectsSkills(kibbix, breed, type)) AddToList(list, "skills");
  if (IsFleshPart(type, Castrated(kibbix))) AddToList(list, "endurance");
  if (IsBreathingPart(type)) AddToList(list, "stamina");
  if (type == part::kBrain) AddToList(list, "mental stability");
  if (list.empty()) return "This injury has no serious negative effects.";
  JoinWithAnd(list);
  return "This injury affects " + kibbix.Name + "'s " + list + ".";
}

std::string InjuryTreatment(const KibbixRecord& kibbix, int type) {
  // Tested before the need for treatment, so a part that has been treated is not reported as still
  // waiting for it.
  if (HadFirstAid(kibbix, type))
    return "This injury has received medical treatment, and must now be left to heal naturally.";
  if (NeedsFirstAid(kibbix, type))
    return "This injury requires medical treatment before it can begin to heal.";
  return "This injury has not received medical treatment, but will heal naturally over time.";
}

std::string InjurySign(const KibbixRecord& kibbix, const BreedDetails& breed, int entry,
                       bool details) {
  // The barding is not a body part: its sentence is complete here, before breed.SinglePart is
  // indexed and effects are looked up.
  if (entry == 0)
    return kibbix.Name + "'s barding is " + InjurySeverity(kibbix, 0) + ", and in need of repair.";
  const bool single = breed.SinglePart[entry];
  const std::string first = kibbix.Name + "'s " + std::string(BodyPartName(entry, single, false)) +
                            (single ? " is " : " are ") + InjurySeverity(kibbix, entry) + ".";
  const std::string third = details ? InjuryTreatment(kibbix, entry) : "";
  return first + kCr + kCr + InjuryEffects(kibbix, breed, entry) + kCr + kCr + third;
}

int ShowInjuries(Game& game, const InjuriesRequest& request) {
  const ViduzirRecord& breeder = BreederInSlot(game.model, request.slot);
  const KibbixRecord& kibbix = breeder.Kibbix[request.hand];
  const BreedDetails breed = GetKibbixBreedDetails(game.model, kibbix);
  // The signs between the grids show under the view's name too, not the
  // caller's.
  ShownScreen shown(game, screen::kInjuries);
  BorrowedScreen screen(game);
  int last = -1;
  for (;;) {
    screen.Restore();
    // The previous pick goes back in as first_part, so the grid reopens on the part just
    // explained. The list is told not to restore the screen, because this loop does so before each
    // round and, if the request asks for it, at the end.
    last = ShowInjuryList(game, {.slot = request.slot,
                                 .hand = request.hand,
                                 .interactive = true,
                                 .part_list = request.part_list,
                                 .first_part = last,
                                 .figures = request.details,
                                 .restore = false,
                                 .barding_entry = true,
                                 .allow_f3 = true});
    if (last == -1) break;
    game.seams.run_script_command(game, "SIGN " + InjurySign(kibbix, breed, last, request.details),
                                  breeder.TownX, breeder.TownY);
  }
  if (request.restore) screen.Restore();
  return 0;
}

}  // namespace kv
