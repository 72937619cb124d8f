#pragma once

#include <cstdint>
#include <string>

#include "records/truth.h"

namespace kv {

// Six weights, one per ability, in the order the force of a move folds them.
struct StatWeights {
  std::int16_t Agility = 0;
  std::int16_t Strength = 0;
  std::int16_t Power = 0;
  std::int16_t Psyche = 0;
  std::int16_t Stamina = 0;
  std::int16_t Endurance = 0;

  friend bool operator==(const StatWeights&, const StatWeights&) = default;
};

// How a move reaches its target: the record's Kind.
enum MoveKind : int {
  kContactMove = 1,  // touches the target
  kRangedMove = 2,   // reaches it without contact
  kMindMove = 3,     // works on the mind
  kRecoveryMove = 4,
};

// What a hold is made of: the record's GripKind, which also says by which
// ability the holder keeps it.
enum GripKindCode : int {
  kGripByStrength = 1,    // a grip
  kGripByPower = 2,       // a force cage
  kGripByWeight = 3,      // a pin to the ground
  kGripByImpalement = 4,  // a transfixion
};

// What a move is, as the move catalogue defines it. The combat engine starts
// every action from one of these and adds what happened to its own copy;
// nothing keeps a MoveRecord for longer than one action or one screen.
// Truth values are -1 (true) and 0 (false), as the saved records hold them.
// The initialisers are the values every move starts from before its own.
struct MoveRecord {
  std::string MoveName;              // exactly as the caller wrote it
  std::int16_t Kind = kContactMove;  // a MoveKind
  std::string VerbText;              // follows the attacker's name in the report
  std::string GripVerb;              // the hold it establishes ("grip", "pin down")
  std::string AttackerMotion = "HOR";
  std::string TargetEffect = "NONE";  // overlay drawn on the target
  Truth TargetShakes = kTrue;
  Truth AttackerLeaves = kFalse;  // follows from the motion
  Truth Vanishes = kFalse;        // a failed action brings the attacker back
  Truth TargetLeaves = kFalse;
  std::string AttackSounds = "attack";
  std::string HitSounds = "hit";
  std::string EffectSounds = "none";
  std::string MissSounds = "none";
  Truth CannotFail = kFalse;  // an untargeted self move that skips its failure roll
  Truth Hefts = kFalse;       // the attacker lifts or hauls the target
  Truth WholeBody = kFalse;   // no hit-location roll
  Truth NamesAimedPart = kFalse;
  Truth QuietWhenHarmless = kFalse;
  std::int16_t StrikingPart = 0;  // body-part type that lends the blow its weight; -1 force
  Truth KnocksOver = kFalse;
  Truth Untargeted = kFalse;
  Truth AreaEffect = kFalse;  // with Untargeted: strikes every other fighter
  Truth NeedsUnconsciousTarget = kFalse;
  Truth NeedsDownedTarget = kFalse;
  Truth NotAgainstProne = kFalse;
  Truth NotAgainstAirborne = kFalse;
  Truth NotAgainstFlyer = kFalse;
  Truth NeedsPinnedTarget = kFalse;
  std::int16_t AimedPart = 0;  // body-part type
  Truth AimIsFixed = kFalse;   // strikes AimedPart and cannot be aimed elsewhere
  Truth LongReach = kFalse;
  Truth NeedsBurrowedTarget = kFalse;
  std::int16_t Cut = 0;  // cutting strength 1..3
  std::int16_t IgniteChance = 0;
  std::int16_t StunFactor = 0;
  std::int16_t BlindChance = 0;  // percent
  std::int16_t EnergyBurn = 0;
  std::int16_t Depth = 1;    // layers of covering parts a blow passes
  std::int16_t Strikes = 1;  // before the breed's strike intensity
  Truth FixedStrikes = kFalse;
  StatWeights AttackerWeights;
  StatWeights TargetWeights;
  std::int16_t StaminaDrain = 0;
  std::int16_t TransferPercent = 0;
  std::int16_t ExtraFallBlows = 0;
  Truth ThrowsTarget = kFalse;
  Truth DropsTarget = kFalse;
  StatWeights KnockWeights;
  Truth NoKnockOver = kFalse;
  Truth MakesGrip = kFalse;
  std::int16_t GripKind = 0;  // a GripKindCode, 0 for a move that makes no hold
  Truth GripFreesLimbs = kFalse;
  std::int16_t Humiliation = 0;
  std::int16_t ConfidenceChange = 0;  // below 0 a swell of confidence
  Truth CrowdCheers = kFalse;
  std::int16_t ExtraCost = 0;
  std::int16_t GripCost = 0;
  std::int16_t HeftCost = 0;
  std::int16_t OwnWeightCost = 0;
  std::int16_t AttackSpeed = 0;  // 1..5
  std::int16_t Accuracy = 2;     // 1..3
  Truth HardBlow = kFalse;
  Truth Projectile = kFalse;
  Truth TargetFalls = kFalse;
  Truth AttackerFalls = kFalse;
  Truth TakesFlight = kFalse;
  Truth StarShield = kFalse;
  Truth FlameShield = kFalse;
  Truth Forcefield = kFalse;
  Truth ElectricCharge = kFalse;
  Truth Withdraws = kFalse;
  Truth TucksUp = kFalse;
  Truth MakesVenomous = kFalse;
  Truth MakesPoisonous = kFalse;
  Truth Excretes = kFalse;
  Truth CausesBleeding = kFalse;
  Truth Prepares = kFalse;
  Truth Confuses = kFalse;
  Truth SelfDestructs = kFalse;
  Truth Burrows = kFalse;
  Truth Friendly = kFalse;  // meant for a partner; never dodged or parried
  Truth Swallows = kFalse;
  Truth Ensnares = kFalse;
  Truth EndsHolds = kFalse;
  Truth Revives = kFalse;
  Truth Hides = kFalse;
  Truth TurnsInvisible = kFalse;
  Truth PutsToSleep = kFalse;
  Truth SleepsSelf = kFalse;
  Truth Poisons = kFalse;
  Truth DodgeStance = kFalse;
  Truth ParryStance = kFalse;
  Truth FellsIfStanding = kFalse;  // a standing target is brought down
  Truth Slobbers = kFalse;
  Truth Gunks = kFalse;
  Truth Piercing = kFalse;  // no blunt force from StrikingPart
  Truth TailBlow = kFalse;
  Truth KickBlow = kFalse;
  Truth HornBlow = kFalse;

  friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

}  // namespace kv
