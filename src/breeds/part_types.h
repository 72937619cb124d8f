#pragma once

#include <string_view>

namespace kv {

// Body-part types as the breed tables number them. Types 51 to 60 have no
// word and no breed uses them; the tables still have room for them.
namespace part {
inline constexpr int kBody = 1;
inline constexpr int kWing = 2;
inline constexpr int kLeg = 3;
inline constexpr int kArm = 4;
inline constexpr int kTooth = 5;
inline constexpr int kHead = 6;
inline constexpr int kAirSac = 7;
inline constexpr int kTentacle = 8;
inline constexpr int kBeak = 9;
inline constexpr int kTail = 10;
inline constexpr int kEye = 11;
inline constexpr int kFin = 12;
inline constexpr int kTrunk = 13;
inline constexpr int kShell = 14;
inline constexpr int kTongue = 15;
inline constexpr int kFinger = 16;
inline constexpr int kToe = 17;
inline constexpr int kVenomGland = 18;
inline constexpr int kMetamorphicGland = 19;
inline constexpr int kNeck = 20;
inline constexpr int kAntenna = 21;
inline constexpr int kSphincter = 22;
inline constexpr int kFoot = 23;
inline constexpr int kGill = 24;
inline constexpr int kNose = 25;
inline constexpr int kNostril = 26;
inline constexpr int kHand = 27;
inline constexpr int kNervousSystem = 28;
inline constexpr int kEar = 29;
inline constexpr int kVitalOrgan = 30;
inline constexpr int kSpinneret = 31;
inline constexpr int kEyeStalk = 32;
inline constexpr int kBrain = 33;
inline constexpr int kClub = 34;
inline constexpr int kHoof = 35;
inline constexpr int kChela = 36;
inline constexpr int kClaw = 37;
inline constexpr int kHorn = 38;
inline constexpr int kTusk = 39;
inline constexpr int kMandible = 40;
inline constexpr int kSnorkel = 41;
inline constexpr int kBlowhole = 42;
inline constexpr int kReproductiveOrgan = 43;
inline constexpr int kSpine = 44;
inline constexpr int kSpike = 45;
inline constexpr int kElectrode = 46;
inline constexpr int kCheek = 47;
inline constexpr int kFrill = 48;
inline constexpr int kJaw = 49;
inline constexpr int kMane = 50;
}  // namespace part

inline constexpr int kNamedPartTypeCount = 50;

// The singular word of a part type 1..50 ("body", "eye stalk"); "" for any
// other type.
std::string_view PartWord(int type);

// The part type whose word this is, or 0 when no type has it. Exact,
// lower-case match.
int PartTypeOfWord(std::string_view word);

}  // namespace kv
