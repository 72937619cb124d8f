/*
 * Gives an empty record the starting values of every breed, which the catalogue then overlays with
 * the breed's own stores.
 */
#include "breeds/breed_details.h"
#include "breeds/part_types.h"

namespace kv {

void SetBreedDefaults(BreedDetails& details) {
  using namespace part;
  details.VariationCount = 1;
  details.Has[kBody] = true;
  details.SkillRating[26] = 5;
  details.SkillRating[30] = 5;
  // Skill 26 gets one chain of a single link, the body; links 2 to 4 stay 0.
  details.LimbChain[26][1][1] = kBody;
  for (int type : {kBody, kHead, kAirSac, kBeak, kTail, kTrunk, kShell, kTongue, kMetamorphicGland,
                   kNeck, kNose, kNervousSystem, kBrain, kSnorkel, kBlowhole, kFrill, kJaw}) {
    details.SinglePart[type] = true;
  }
  details.PartAttr[kClaw][attribute::kClaws] = 50;
  details.PartAttr[kHorn][attribute::kHorns] = 50;
  details.PartAttr[kTusk][attribute::kTusks] = 50;
  details.SenseWeight = 10;
  details.StrikeFactor.Fill(1.0F);
  details.Count.Fill(1.0F);
  // Fill must come before the exceptions below, or it would undo them: kTooth ends at 0.9, kClub
  // at 0, an unnamed type at 1.
  details.DamageMultiplier.Fill(1.0F);
  for (int type : {kTooth, kMandible}) details.DamageMultiplier[type] = 0.9F;
  details.DamageMultiplier[kBeak] = 0.6F;
  for (int type : {kShell, kHoof, kChela, kClaw, kHorn, kTusk})
    details.DamageMultiplier[type] = 0.1F;
  for (int type : {kClub, kSpike, kMane}) details.DamageMultiplier[type] = 0.0F;
  for (int type :
       {kTooth, kBeak, kShell, kClub, kHoof, kChela, kClaw, kHorn, kTusk, kMandible, kSpike}) {
    details.Hard[type] = true;
  }
}

}  // namespace kv
