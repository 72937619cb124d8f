#include "world/defence_blow.h"

#include <algorithm>

#include "breeds/part_types.h"
#include "model/rules/body_part_words.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/hands.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr char kTwoLineBreaks[] = "!&NEWLINE&&NEWLINE&";

}  // namespace

std::string ApplyDefenceBlow(ViduzirRecord& breeder, int victim, const BreedDetails& details,
                             const DefenceBlow& blow) {
  KibbixRecord& kibbix = breeder.Kibbix[victim];
  kibbix.Endurance = static_cast<std::int16_t>(std::max(0, kibbix.Endurance - blow.damage));
  // A body without outer hit points is struck nowhere in particular: only
  // its Endurance falls, and no part outside the table is read or named.
  if (blow.part < 1 || blow.part > kBodyPartTypeCount)
    return kibbix.Name + " is hit for " + NumberText(blow.damage) + " damage" + kTwoLineBreaks;

  const auto p = static_cast<std::size_t>(blow.part);
  const bool single = details.SinglePart[p];
  std::string text = kibbix.Name + " is hit in the " +
                     std::string(BodyPartName(blow.part, single)) + " for " +
                     NumberText(blow.damage) + " damage";
  BodyPart& body = kibbix.BodyTable[p];
  bool killed = false;
  if (body.Damage != body.Capacity && body.Damage + blow.damage >= body.Capacity) {
    if (IsVitalPart(blow.part)) {
      text += " and killed";
      killed = true;
    } else if (blow.part == part::kEye) {
      text += " and blinded";
    } else {
      text += std::string(", leaving ") + (single ? "it" : "them") + " " +
              std::string(WoundWord(blow.part));
    }
  }
  text += kTwoLineBreaks;
  body.Damage = static_cast<std::int16_t>(
      std::clamp(body.Damage + blow.damage, 0, static_cast<int>(body.Capacity)));
  ClearFirstAid(kibbix, blow.part);
  if (killed) {
    kibbix.Breed = 0;
    // The kibbix of hand 2 moves up untouched; the blow's damage stays with the dead one.
    CloseUpHands(breeder.Kibbix);
  }
  return text;
}

}  // namespace kv
