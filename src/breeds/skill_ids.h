#pragma once

namespace kv {

// The skills 1..61 that index a breed's per-skill tables, named by the body
// each one needs (the body-plan phrase in brackets). The rules that name a
// skill use these; tables of the game's own values stay numeric.
inline constexpr int kBipedalSkill = 1;            // bipedal kibbix: kicks
inline constexpr int kClawSkill = 2;               // kibbix with claws
inline constexpr int kQuadrupedalSkill = 3;        // quadrupedal kibbix
inline constexpr int kHornSkill = 4;               // horned kibbix
inline constexpr int kHeadSkill = 5;               // kibbix with a head
inline constexpr int kPyropsionicSkill = 6;        // pyropsionic: FIREBALL, IGNITE
inline constexpr int kElectropsionicSkill = 7;     // electropsionic: lightning
inline constexpr int kTelepathySkill = 8;          // telepathic: CONFUSE, HYPNOTIZE
inline constexpr int kPsionicSkill = 9;            // psionic kibbix
inline constexpr int kFlightSkill = 10;            // flying kibbix
inline constexpr int kTeethSkill = 11;             // kibbix with teeth: bites
inline constexpr int kBeakSkill = 12;              // beaked kibbix: pecks
inline constexpr int kTentacleSkill = 13;          // kibbix with tentacles
inline constexpr int kTailSkill = 14;              // tailed kibbix: tail whips
inline constexpr int kClubSkill = 15;              // a hard club-like appendage
inline constexpr int kDoubleClawSkill = 16;        // some clawed kibbix: combos
inline constexpr int kArmsSkill = 17;              // kibbix with arms
inline constexpr int kShellSkill = 18;             // a shell or carapace
inline constexpr int kPoisonSkill = 19;            // poisonous and venomous kibbix
inline constexpr int kSphericalSkill = 20;         // spherical kibbix
inline constexpr int kFingerSkill = 21;            // kibbix with fingers
inline constexpr int kHoofSkill = 22;              // kibbix with hooves
inline constexpr int kPincerSkill = 23;            // a pincer, chela or mandible
inline constexpr int kSpinneretSkill = 24;         // kibbix with spinnerets
inline constexpr int kScytheClawsSkill = 25;       // large scythe-like claws
inline constexpr int kWholeBodySkill = 26;         // all kibbix; any move not listed
inline constexpr int kSquirtSkill = 27;            // spitting or squirting liquids
inline constexpr int kBurrowSkill = 28;            // burrowing kibbix
inline constexpr int kExcretionSkill = 29;         // defensive excretions
inline constexpr int kBornOnlySkill = 30;          // specific kibbix: born with TUCK UP, HIBERNATE
inline constexpr int kMonopedalSkill = 31;         // monopedal kibbix
inline constexpr int kFlipperSkill = 32;           // fins or flippers
inline constexpr int kStingerSkill = 33;           // a barbed stinger
inline constexpr int kTrunkSkill = 34;             // kibbix with a trunk
inline constexpr int kSwallowSkill = 35;           // specific kibbix: SWALLOW WHOLE
inline constexpr int kTripedalSkill = 36;          // tripedal kibbix
inline constexpr int kTongueSkill = 37;            // kibbix with a tongue: POISON LICK
inline constexpr int kToeSkill = 38;               // kibbix with toes
inline constexpr int kCamouflageSkill = 39;        // camouflaged kibbix
inline constexpr int kFireBreathingSkill = 40;     // fire-breathing kibbix
inline constexpr int kWingSkill = 41;              // winged kibbix
inline constexpr int kSerpentineSkill = 42;        // serpentine kibbix
inline constexpr int kManyLegsSkill = 43;          // more than four legs
inline constexpr int kScytheClawSkill = 44;        // a large scythe-like claw
inline constexpr int kDoubleClubSkill = 45;        // hard club-like appendages
inline constexpr int kHandsSkill = 46;             // kibbix with hands
inline constexpr int kHandSkill = 47;              // kibbix with a hand
inline constexpr int kTuskSkill = 48;              // tusked kibbix
inline constexpr int kPrehensileTongueSkill = 49;  // a long prehensile tongue
inline constexpr int kLargeTongueSkill = 50;       // a large tongue
inline constexpr int kSpineSkill = 51;             // projectile spines
inline constexpr int kDoublePincerSkill = 52;      // pincers, chelae or mandibles
inline constexpr int kLargeClawSkill = 53;         // a large opposable claw
inline constexpr int kLargeClawsSkill = 54;        // large opposable claws
inline constexpr int kPrehensileTailSkill = 55;    // a prehensile tail
inline constexpr int kTalonSkill = 56;             // kibbix with talons
inline constexpr int kBioelectricSkill = 57;       // bioelectric: ELECTRIC CHARGE, SHOCK
inline constexpr int kOpposableShellSkill = 58;    // an opposable shell
inline constexpr int kLeapingSkill = 59;           // no moves: the reach of a leap
inline constexpr int kWalkingSkill = 60;           // no moves: fully impaired is crippled
inline constexpr int kLandingSkill = 61;           // no moves: how hard a breed is to land

}  // namespace kv
