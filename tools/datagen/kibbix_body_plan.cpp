/*
 * Condenses a breed record into the few sizes, counts and flags that a drawing needs. A single
 * visibility test decides whether a part counts at all; hit points then serve as its size and the
 * record's average as its number. PlanOf fills in the sizes and counts first because the placing
 * of the eyes reads them, then sets the flags, and finally makes sure that there is a body or head
 * to draw.
 */
#include "kibbix_body_plan.h"

#include <algorithm>
#include <cmath>

#include "breeds/part_types.h"

namespace kv::datagen {

namespace {

// A part shows on the outside when it has hit points of its own to lose or
// lies under nothing; what a shell covers is hidden.
bool Shows(const BreedDetails& d, int type) {
  // A part the breed lacks stays hidden whatever its hit points. One without outer hit points
  // shows only if its cover is 0.
  return d.Has[type] && (d.OuterHP[type] > 0 || d.Cover[type] == 0);
}

// Zero means not shown. A visible part gets at least 1 even without hit points, so callers can
// test for size > 0 to learn whether it shows.
float Size(const BreedDetails& d, int type) {
  if (!Shows(d, type)) return 0;
  return static_cast<float>(std::max(1, d.OuterHP[type] + d.InnerHP[type]));
}

// Rounds to the nearest whole number, halves upwards: 2.5 gives 3. A visible part with 0.4 would
// round to none, so the minimum of 1 keeps it in the drawing.
int CountOf(const BreedDetails& d, int type) {
  if (!Shows(d, type)) return 0;
  return std::max(1, static_cast<int>(std::lround(d.Count[type])));
}

// Part types count from 1 up to and including kPartTypes. Visibility is not asked, so an attribute
// on a covered part counts too.
bool AnyAttribute(const BreedDetails& d, int kind) {
  for (int type = 1; type <= kPartTypes; ++type)
    if (d.PartAttr[type][kind] > 0) return true;
  return false;
}

}  // namespace

// Fields not assigned here, such as barding, keep their defaults from BodyPlan.
BodyPlan PlanOf(const BreedDetails& d) {
  BodyPlan p;
  // The body counts whole even where a shell covers it.
  p.body = static_cast<float>(std::max(0, d.OuterHP[part::kBody] + d.InnerHP[part::kBody]));
  p.head = Size(d, part::kHead);
  p.neck = Size(d, part::kNeck);
  p.leg = Size(d, part::kLeg);
  p.arm = Size(d, part::kArm);
  p.tail = Size(d, part::kTail);
  p.wing = Size(d, part::kWing);
  p.eye = Size(d, part::kEye);
  p.horn = Size(d, part::kHorn);
  p.tentacle = Size(d, part::kTentacle);
  p.fin = Size(d, part::kFin);
  p.shell = Size(d, part::kShell);
  p.claw = Size(d, part::kClaw);
  p.trunk = Size(d, part::kTrunk);
  p.tusk = Size(d, part::kTusk);
  p.air_sac = Size(d, part::kAirSac);
  p.beak = Size(d, part::kBeak);
  p.jaw = Size(d, part::kJaw);
  p.chela = Size(d, part::kChela);
  p.club = Size(d, part::kClub);
  p.frill = Size(d, part::kFrill);
  p.mane = Size(d, part::kMane);
  p.electrode = Size(d, part::kElectrode);
  p.ear = Size(d, part::kEar);
  p.antenna = Size(d, part::kAntenna);

  p.heads = CountOf(d, part::kHead);
  p.legs = CountOf(d, part::kLeg);
  p.arms = CountOf(d, part::kArm);
  p.wings = CountOf(d, part::kWing);
  p.tails = CountOf(d, part::kTail);
  p.tentacles = CountOf(d, part::kTentacle);
  p.fins = CountOf(d, part::kFin);
  p.horns = CountOf(d, part::kHorn);
  p.antennae = CountOf(d, part::kAntenna);
  p.ears = CountOf(d, part::kEar);
  p.eye_stalks = CountOf(d, part::kEyeStalk);
  p.toes = CountOf(d, part::kToe);
  p.fingers = CountOf(d, part::kFinger);
  p.hands = CountOf(d, part::kHand);
  p.feet = CountOf(d, part::kFoot);
  p.hooves = CountOf(d, part::kHoof);
  p.chelae = CountOf(d, part::kChela);
  p.tusks = CountOf(d, part::kTusk);
  p.clubs = CountOf(d, part::kClub);
  p.claws = CountOf(d, part::kClaw);

  // Eyes: where the record puts them; a record without placed eyes has the
  // eyes it counts on its head, or on its body when it has no head.
  if (Shows(d, part::kEye)) {
    // The eyes are counted by the part that carries them, and the sum over all parts tells whether
    // the record places any.
    const int on_head = d.Eyes[part::kHead], on_body = d.Eyes[part::kBody];
    const int on_stalks = d.Eyes[part::kEyeStalk];
    int placed = 0;
    for (int type = 1; type <= kPartTypes; ++type) placed += d.Eyes[type];
    if (placed == 0) {
      // This needs p.head, so the sizes must be set before it.
      const int count = std::max(1, static_cast<int>(std::lround(d.Count[part::kEye])));
      (p.head > 0 ? p.eyes_on_head : p.eyes_on_body) = count;
    } else {
      // Each place is limited to 12 eyes, to which at most 4 from other parts are added.
      p.eyes_on_head = std::min(on_head, 12);
      p.eyes_on_body = std::min(on_body, 12);
      p.eyes_on_stalks = std::min(on_stalks, 12);
      // Eyes on other parts (hands and the like) are drawn on the head.
      const int elsewhere = placed - on_head - on_body - on_stalks;
      // With two eyes on the head and one on a hand, placed is 3 and elsewhere 1, so the head gets
      // three.
      if (elsewhere > 0) (p.head > 0 ? p.eyes_on_head : p.eyes_on_body) += std::min(elsewhere, 4);
    }
    if (p.eye_stalks > 0 && p.eyes_on_stalks == 0 && p.eyes_on_head + p.eyes_on_body == 0)
      p.eyes_on_stalks = 2;
    // The eye must reach 80 percent of the larger of body and head, and at least 20. A body of 40
    // asks for 32, while one of 10 still asks for 20.
    p.big_single_eye = d.NoDefaultEyes && p.eye >= std::max(20.0f, 0.8f * std::max(p.body, p.head));
  }

  p.beak_part = Shows(d, part::kBeak);
  p.trunk_part = Shows(d, part::kTrunk);
  p.jaw_part = Shows(d, part::kJaw);
  p.teeth = Shows(d, part::kTooth);
  p.tongue = Shows(d, part::kTongue);
  p.nose = Shows(d, part::kNose);
  p.nostrils = Shows(d, part::kNostril);
  p.mane_part = Shows(d, part::kMane);
  p.frill_part = Shows(d, part::kFrill);
  // Either the part itself or the ability to shoot spines is enough.
  p.spines = Shows(d, part::kSpine) || d.SpineShots > 0;
  p.spikes = Shows(d, part::kSpike) || AnyAttribute(d, attribute::kSpikes);
  // Stricter than Shows: an uncovered sac without outer hit points has a size in p.air_sac but
  // leaves this flag false.
  p.air_sac_part = d.Has[part::kAirSac] && d.OuterHP[part::kAirSac] > 0;
  p.electrode_part = Shows(d, part::kElectrode);
  p.snorkel = Shows(d, part::kSnorkel) || Shows(d, part::kBlowhole);
  p.gills = d.GillsPart != 0 || Shows(d, part::kGill);
  p.cheeks = Shows(d, part::kCheek);
  p.mandibles = Shows(d, part::kMandible);
  p.shell_part = Shows(d, part::kShell);
  p.blubber = AnyAttribute(d, attribute::kBlubber);
  p.bony_plate = AnyAttribute(d, attribute::kBonyPlate);
  p.scales = AnyAttribute(d, attribute::kToughScales);
  p.horned_head = d.PartAttr[part::kHead][attribute::kHorns] > 0 ||
                  d.PartAttr[part::kBody][attribute::kHorns] > 0;

  // Kind 15 is drawn like kind 1; the other values pass unchanged.
  p.tail_kind = d.TailKind == 15 ? 1 : d.TailKind;
  p.flyer = d.Flyer;
  p.aquatic = d.Aquatic;
  p.low_slung = d.LowSlung;
  p.slippery = d.Slippery;
  p.dangerous = d.Dangerous;
  p.camouflaged = d.Camouflage > 0;
  // The two are crossed on purpose: a breed sensitive to heat counts as loving cold, and the
  // reverse.
  p.cold_loving = d.HeatSensitive;
  p.heat_loving = d.ColdSensitive;
  // Must come last, since it replaces a missing size: with neither body nor head, a body of 10
  // leaves something to draw.
  if (p.body <= 0 && p.head <= 0) p.body = 10;
  return p;
}

}  // namespace kv::datagen
