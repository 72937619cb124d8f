/*
 * Keeps first aid as one token per part in the kibbix's flag string, and answers both injury
 * questions from that token and the part's damage and capacity.
 */
#include "model/rules/first_aid.h"

#include "breeds/breed_details.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/text_edit.h"

namespace kv {

std::string FirstAidFlag(int type) {
  return "HAD_FIRST_AID:" + NumberText(type);
}

bool HadFirstAid(const KibbixRecord& kibbix, int type) {
  return HasFlag(UpperCase(kibbix.Flags), FirstAidFlag(type));
}

void MarkFirstAid(KibbixRecord& kibbix, int type) {
  AddKibbixFlag(kibbix, FirstAidFlag(type));
}

void ClearFirstAid(KibbixRecord& kibbix, int type) {
  RemoveKibbixFlag(kibbix, FirstAidFlag(type));
}

int PartFloor(const BodyPart& part) {
  return static_cast<int>(RoundUpTo(part.Capacity / 100.0, 1));
}

bool NeedsFirstAid(const KibbixRecord& kibbix, int type) {
  // The type is checked first because it indexes BodyTable below.
  if (!IsPartType(type) || HadFirstAid(kibbix, type)) return false;
  if (IsRegrowingPart(type) || !IsNotMane(type)) return false;
  const int d = kibbix.BodyTable[type].Damage;
  const double c = kibbix.BodyTable[type].Capacity;
  // At capacity 45 half is 22.5, rounded up to 23, so damage 24 to 44 qualifies.
  return d < c && d > RoundUpTo(c / 100 * 50, 1);
}

bool IsTreatablePart(const KibbixRecord& kibbix, int type) {
  if (!IsPartType(type) || !IsNotMane(type) || HadFirstAid(kibbix, type)) return false;
  const BodyPart& part = kibbix.BodyTable[type];
  // At capacity 250 the floor is 3, so damage 4 is the first treated.
  return part.Damage > PartFloor(part) && (IsRegrowingPart(type) || part.Damage < part.Capacity);
}

}  // namespace kv
