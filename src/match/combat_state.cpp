/*
 * Works out which numbered combat states hold for a fighter and shows them as icons or words.
 * Conditions fills a table of yes and no answers from the record, its breed and the other
 * fighters, and Holding turns it into a rising list of entry numbers. The icon strip and the
 * description both start from such a list, so one number ties together a condition, its word and
 * its place on the icon sheet.
 */
#include "match/combat_state.h"

#include <array>
#include <cstddef>

#include "breeds/breed_details.h"
#include "combat/body_tests.h"
#include "match/match_context.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "ui/game.h"
#include "util/list_text.h"

namespace kv {

namespace {

constexpr int kIconSize = 10;
constexpr int kIconPitch = 11;  // across the sheet, and from picture row to mask row
constexpr int kIconSpacing = 12;
constexpr int kConfusedEntry = 7;
constexpr int kFullVisionImpairment = 100;

// The word for entry n stands at n - 1, and the order must match the numbers in Conditions and the
// icons on the sheet. A word too few would leave a null pointer at the end, which std::string
// cannot take.
constexpr std::array<const char*, kCombatStateCount> kWords{"crippled",      "blind",
                                                            "bleeding",      "burning",
                                                            "stunned",       "asleep",
                                                            "confused",      "poisoned",
                                                            "unconscious",   "prone",
                                                            "ensnared",      "pinned",
                                                            "burrowed",      "withdrawn",
                                                            "tucked up",     "flying",
                                                            "slippery",      "flame-shielded",
                                                            "star-shielded", "poisonous",
                                                            "venomous",      "electrically charged",
                                                            "hiding",        "invisible",
                                                            "force-fielded"};

int Counter(const KibbixRecord& k, int n) {
  return k.ConditionCounters[static_cast<std::size_t>(n)];
}

bool Coated(const KibbixRecord& k) {
  return HasFlag(k.Flags, flag::kGreasedUp.name()) || HasFlag(k.Flags, flag::kSlobbery.name()) ||
         HasFlag(k.Flags, flag::kGunky.name());
}

// Adds up the poison attribute over the part types from 1 to kPartTypes; the caller only asks
// whether the sum is above 0.
int BreedPoison(const KibbixRecord& k, const BreedDetails& breed) {
  int sum = 0;
  for (int part = 1; part <= kPartTypes; ++part)
    sum += PartAttribute(k, breed, part, attribute::kPoison);
  return sum;
}

// Consulted only when no numbered state holds, so damage is never mentioned beside other states.
bool Injured(const KibbixRecord& k) {
  for (const BodyPart& part : k.BodyTable)
    if (part.Damage > 0) return true;
  return false;
}

// Whether each entry holds; entry 7 by the first confusion flag alone, and
// by the second too when for words.
std::array<bool, kCombatStateCount + 1> Conditions(const BreederSlots& slots, int breeder, int hand,
                                                   bool breed_known, bool for_words) {
  const KibbixRecord& k =
      slots[static_cast<std::size_t>(breeder)].Kibbix[static_cast<std::size_t>(hand)];
  const BreedDetails& breed = GetKibbixBreedDetails(k);
  // Entry 0 stays false and unused, since states count from 1.
  std::array<bool, kCombatStateCount + 1> holds{};
  holds[1] = IsCrippled(k, breed);
  // Sight must be wholly gone: an impairment of 99 does not count as blind.
  holds[2] = Flag(k, kBlind) || VisionImpairment(k, breed) == kFullVisionImpairment;
  holds[3] = k.Bleeding > 0;
  holds[4] = k.Burning > 0;
  holds[5] = Flag(k, kStunned);
  holds[6] = Flag(k, kAsleep);
  // With only kComputerConfused set, the description says "confused" but no icon appears.
  holds[kConfusedEntry] = Flag(k, kConfused) || (for_words && Flag(k, kComputerConfused));
  holds[8] = k.Poison > 0;
  holds[9] = Flag(k, kUnconscious);
  holds[10] = Flag(k, kProne);
  holds[11] = Flag(k, kEnsnared);
  // The pinner is looked up across the slots, which is why this function takes them all and not
  // just one record.
  holds[12] = FindPinner(slots, breeder, hand) > 0;
  holds[13] = Flag(k, kBurrowed);
  holds[14] = Flag(k, kWithdrawn);
  holds[15] = Flag(k, kTuckedUp);
  holds[16] = Flag(k, kFlying);
  // A slippery breed counts even when the viewer does not know the breed, unlike poison in entry
  // 20.
  holds[17] = Coated(k) || Counter(k, kSlipperyCounter) > 0 || breed.Slippery;
  holds[18] = Counter(k, kFlameShielded) > 0;
  holds[19] = Counter(k, kStarShielded) > 0;
  // The counter shows to everyone, but poison that belongs to the breed's body counts only if the
  // breed is known.
  holds[20] = Counter(k, kPoisonous) > 0 || (breed_known && BreedPoison(k, breed) > 0);
  holds[21] = Counter(k, kVenomous) > 0 || HasFlag(k.Flags, flag::kVenomized.name());
  holds[22] = Counter(k, kElectricallyCharged) > 0;
  holds[23] = Flag(k, kHiding);
  holds[24] = Flag(k, kInvisible);
  holds[25] = Counter(k, kForceFielded) > 0;
  return holds;
}

std::vector<int> Holding(const std::array<bool, kCombatStateCount + 1>& holds) {
  std::vector<int> entries;
  for (int n = 1; n <= kCombatStateCount; ++n)
    if (holds[static_cast<std::size_t>(n)]) entries.push_back(n);
  return entries;
}

}  // namespace

std::vector<int> CombatStateIcons(const BreederSlots& slots, int breeder, int hand,
                                  bool breed_known) {
  return Holding(Conditions(slots, breeder, hand, breed_known, false));
}

std::vector<int> CombatStateWords(const BreederSlots& slots, int breeder, int hand,
                                  bool breed_known) {
  return Holding(Conditions(slots, breeder, hand, breed_known, true));
}

const char* CombatStateWord(int n) {
  // Numbers outside the table give an empty word, which keeps n - 1 within kWords.
  if (n < 1 || n > kCombatStateCount) return "";
  return kWords[static_cast<std::size_t>(n - 1)];
}

std::string DescribeCombatState(const BreederSlots& slots, int breeder, int hand, bool breed_known,
                                bool reverse) {
  std::string text;
  for (int n : CombatStateWords(slots, breeder, hand, breed_known)) {
    const std::string word = std::string(CombatStateWord(n)) + ", ";
    // For entries 2 and 5 the text grows to "blind, stunned, ", or with reverse to "stunned,
    // blind, ". The trailing comma is still there when JoinWithAnd gets the text.
    text = reverse ? word + text : text + word;
  }
  // Must be settled before the join: with no state to list, a single word for the body's damage is
  // the whole answer.
  if (text.empty()) {
    const KibbixRecord& k =
        slots[static_cast<std::size_t>(breeder)].Kibbix[static_cast<std::size_t>(hand)];
    return Injured(k) ? "injured" : "healthy";
  }
  JoinWithAnd(text);
  return text;
}

void DrawCombatStateIcons(Game& game, const BreederSlots& slots, int breeder, int hand, int x,
                          int y, bool breed_known, bool right_to_left) {
  const Surface& icons = game.pictures.StateIconPics;
  Surface& gfx = game.platform.GFXPage;
  // Counts icons drawn, not entry numbers, so the strip has no gaps for states that do not hold.
  int k = 0;
  for (int n : CombatStateIcons(slots, breeder, hand, breed_known)) {
    // From right to left, x is the place of the first icon and the rest go to its left: with x =
    // 200 the third lands at 176.
    const int step = (right_to_left ? -k : k) * kIconSpacing;
    const Rect to{x + step, y, kIconSize, kIconSize};
    // Entry 8, for example, is cut from the sheet at 7 * 11 = 77.
    const int sheet_x = (n - 1) * kIconPitch;
    // The order of the two copies matters: a pixel becomes (page OR upper row) AND lower row.
    // Where the upper row is black and the lower one white, the page shows through unchanged.
    Blit(gfx, to, icons, {sheet_x, 0}, rop::kSrcPaint);
    Blit(gfx, to, icons, {sheet_x, kIconPitch}, rop::kSrcAnd);
    ++k;
  }
}

}  // namespace kv
