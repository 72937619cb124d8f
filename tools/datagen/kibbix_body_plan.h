#pragma once

#include "breeds/breed_details.h"

namespace kv::datagen {

// What a drawing of a kibbix needs to know of its breed record: which parts
// show on the outside, how many of each, how big they are against the body,
// and the traits that change the look.
struct BodyPlan {
  // Hit points (outer and inner) as hints of size.
  float body = 0, head = 0, neck = 0, leg = 0, arm = 0, tail = 0, wing = 0, eye = 0;
  float horn = 0, tentacle = 0, fin = 0, shell = 0, claw = 0, trunk = 0, tusk = 0;
  float air_sac = 0, beak = 0, jaw = 0, chela = 0, club = 0, frill = 0, mane = 0;
  float electrode = 0, ear = 0, antenna = 0;

  int heads = 0, legs = 0, arms = 0, wings = 0, tails = 0, tentacles = 0, fins = 0;
  int horns = 0, antennae = 0, ears = 0, eye_stalks = 0, toes = 0, fingers = 0;
  int hands = 0, feet = 0, hooves = 0, chelae = 0, tusks = 0, clubs = 0, claws = 0;
  int eyes_on_head = 0, eyes_on_body = 0, eyes_on_stalks = 0;

  bool beak_part = false, trunk_part = false, jaw_part = false, teeth = false, tongue = false;
  bool nose = false, nostrils = false, mane_part = false, frill_part = false, spikes = false;
  bool spines = false, air_sac_part = false, electrode_part = false, snorkel = false;
  bool gills = false, cheeks = false, mandibles = false, shell_part = false;
  bool blubber = false, bony_plate = false, scales = false, horned_head = false;
  bool big_single_eye = false;  // a creature that is mostly one eye

  int tail_kind = 0;  // 1 club, 2 clawed
  bool flyer = false, aquatic = false, low_slung = false, slippery = false;
  bool dangerous = false, camouflaged = false, cold_loving = false, heat_loving = false;
  int barding = 0;  // barding type worn, 0 none
};

// The visible body of a breed record.
BodyPlan PlanOf(const BreedDetails& details);

}  // namespace kv::datagen
