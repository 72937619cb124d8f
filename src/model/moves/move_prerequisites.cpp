/*
 * Holds which moves must be known before another can be learned, and answers for one move at a
 * time. A lookup goes a single step, so a caller who wants the whole chain has to split the answer
 * and look each part up again. The table is constant and shared by both functions.
 */
#include "model/moves/move_prerequisites.h"

#include "records/move_slot.h"
#include "util/text_edit.h"

namespace kv {
namespace {

// Keys must be upper case, because only the name asked for is upper-cased before the comparison.
// Entries name direct needs only: SHELL SPIN leads to SHELL SLIDE, then SHELL BARGE, BODYSLAM and
// POUNCE, which has no entry and ends the chain.
constexpr MovePrerequisite kPrerequisites[] = {
    {"AERIAL DROP", "FLY HIGH"},
    {"BICYCLE KICK", "FLURRY KICK|FLYING KICK"},
    {"BLAST", "ZAP"},
    {"BODYSLAM", "POUNCE"},
    {"BURN OUT", "BREATHE FIRE"},
    {"CLAW JAB COMBO", "DOUBLE CLAW JAB"},
    {"COMBO PUNCH", "PUNCH"},
    {"COMBO SCRATCH", "DOUBLE SCRATCH"},
    {"CRUSH", "PIN DOWN"},
    {"DEATH GRIP", "PINCH"},
    {"DOUBLE CLAW BASH", "CLAW BASH"},
    {"DOUBLE CLAW JAB", "CLAW JAB"},
    {"DOUBLE CLUB", "CLUB"},
    {"DOUBLE FLIPPER SLAP", "FLIPPER SLAP"},
    {"DOUBLE KICK", "KICK"},
    {"DOUBLE PENETRATION", "IMPALE"},
    {"DOUBLE PINCER GRIP", "PINCER GRIP"},
    {"DOUBLE SCRATCH", "SLASH"},
    {"DOUBLE SHELL CRUSH", "SHELL CRUSH|DOUBLE PINCER GRIP"},
    {"DOUBLE SLAP", "SLAP"},
    {"DOUBLE SLASH", "SLASH"},
    {"DOUBLE SNIP", "SNIP"},
    {"DOUBLE WING BEAT", "WING BEAT"},
    {"FACE HUG", "GRIP"},
    {"FIRE STORM", "FIREBALL"},
    {"FIRE STREAM", "BREATHE FIRE"},
    {"FIRE WAVE", "FLAME SHIELD"},
    {"FLAME SHIELD", "IGNITE"},
    {"FLURRY KICK", "DOUBLE KICK"},
    {"FLYING BODYSLAM", "BODYSLAM"},
    {"FLYING KICK", "KICK"},
    {"FLYING TAIL WHIP", "TAIL WHIP"},
    {"FOOT YANK", "GRIP"},
    {"FORCE CAGE", "FORCE PULSE"},
    {"FORCE WAVE", "FORCE PULSE"},
    {"GNASH", "BITE"},
    {"GOUGE", "RAKE"},
    {"GROUND POUND", "BODYSLAM"},
    {"HAMMER BLOW", "CLUB"},
    {"HEAD STOMP", "HOP KICK"},
    {"HYPNOTIZE", "CONFUSE"},
    {"IMPALE", "STAB"},
    {"JAB", "PUNCH"},
    {"KICK SWEEP", "SWEEP|KICK"},
    {"LATCH ON", "BITE"},
    {"MIMIC", "HIDE"},
    {"MIND ASSAULT", "CONFUSE"},
    {"ONE-HANDED GRIP", "RESTRAIN"},
    {"PIN HOLD", "RESTRAIN"},
    {"POISON LICK", "VENOM"},
    {"POISON SQUIRT", "VENOM"},
    {"POISON STING", "VENOM"},
    {"PSIONIC PULSE", "ZAP"},
    {"PULSAR", "PSIONIC PULSE"},
    {"PUNCH", "BASH"},
    {"RAKE", "SCRATCH"},
    {"RAMPANT BICYCLE KICK", "RAMPANT KICK"},
    {"RAMPANT STOMP", "RAMPANT KICK"},
    {"RESTRAIN", "GRAPPLE"},
    {"ROUNDHOUSE", "KICK"},
    {"SHELL BARGE", "BODYSLAM"},
    {"SHELL CRUSH", "PINCER GRIP"},
    {"SHELL SLIDE", "SHELL BARGE"},
    {"SHELL SPIN", "SHELL SLIDE"},
    {"SLASH", "SCRATCH"},
    {"SPEAR", "TACKLE"},
    {"SPINBALL", "ROLLERBALL"},
    {"SPINNING LARIAT", "CLOTHESLINE"},
    {"SWEEP", "TRIP"},
    {"TENTACLE SUPLEX", "GRIP"},
    {"THUNDERSTORM", "THUNDERBOLT"},
    {"TONGUE GRAB", "TONGUE LASH"},
    {"TORNADO KICK", "ROUNDHOUSE|FLYING KICK"},
    {"TORNADO PUNCH", "PUNCH"},
    {"TRANSFER", "SOOTHE"},
    {"TRANSFIX", "DOUBLE PENETRATION"},
    {"TWO-LEGGED KICK", "ONE-LEGGED KICK"},
    {"UPPERCUT", "PUNCH"},
    {"WHIRLWIND HAMMER", "HAMMER BLOW"},
    {"WOODPECKER", "PECK"},
};

}  // namespace

// The span looks into the constant table, so it stays valid and copies nothing.
std::span<const MovePrerequisite> PrerequisiteTable() {
  return kPrerequisites;
}

std::string PrerequisiteMove(std::string_view name) {
  const std::string upper = UpperCase(name);
  for (const MovePrerequisite& entry : kPrerequisites) {
    // The bar stays in the answer: "kick sweep" gives "SWEEP|KICK", which MoveListItems can split.
    if (entry.move == upper) return std::string(entry.needs);
  }
  // A move without needs and a name that is no move at all get the same answer, so this cannot be
  // used to test whether a move exists.
  return kNoMove;
}

}  // namespace kv
