/*
 * Answers whether a move may take a talent by trying one ground for a yes after another. Four
 * talents are open to every move, ACCURACY can hang on the slot's present string, and a further
 * group follows from the move's catalogue record and the breed's body. What none of these grants
 * is looked up in a fixed table of moves and talents, where a miss is the final no. LEAP must also
 * pass a test of breed and body after the table has granted it.
 */
#include "model/moves/talent_rules.h"

#include <string>

#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/talent_string.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/leaping.h"
#include "model/rules/skill_impairment.h"
#include "util/concat.h"

namespace kv {
namespace {

// The talents particular moves may take besides the general ones, both as
// bar lists. LEAP also needs a body that can leap.
struct TalentRow {
  std::string_view talents;
  std::string_view moves;
};

// All rows are searched, so a move's talents are those of every row that names it. A name can run
// over two adjacent literals, which the language joins into one: the blank that ends a line
// belongs to the name, as in POISON STING, and without it the name would no longer match.
constexpr TalentRow kMoveTalents[] = {
    {"TARGETTING|SEVERITY|FORCE|FEROCITY|SHATTER|LEAP", "BASH|CHOP|CLAW BASH|CLUB|KICK|PECK|PUNCH"},
    {"TARGETTING|SEVERITY|FORCE|FEROCITY|LEAP",
     "CLAW JAB|FLIPPER SLAP|HEADBUTT|HORN JAB|KNEE|ONE-LEGGED KICK|POISON "
     "STING|POKE|ROUNDHOUSE|SLAP|SPANK|TAIL WHIP|TENTACLE WHIP|TONGUE LASH|TRUNK SLAP|TUSK "
     "JAB|UPPERCUT|WING BEAT"},
    {"TARGETTING|SEVERITY|FORCE|FEROCITY|REPETITION",
     "CLAW JAB COMBO|COMBO PUNCH|FLURRY KICK|PULSAR|WOODPECKER"},
    {"TARGETTING|SEVERITY|FORCE|FEROCITY|SHATTER", "DOUBLE CLAW BASH|MULE KICK|PUNT"},
    {"TARGETTING|SEVERITY|FORCE|FEROCITY",
     "DOUBLE CLAW JAB|FLYING KICK|FLYING TAIL WHIP|GORE|HOP KICK|JAB|PSIONIC PULSE|RAM|RAMPANT "
     "KICK|SPINE SHOT|TOE POKE"},
    {"TARGETTING|SEVERITY|FEROCITY|LEAP", "BACKSLASH|BITE|SCRATCH|SLASH"},
    {"TARGETTING|SEVERITY|FEROCITY|REPETITION", "BLAST|FIRE STORM|THUNDERSTORM"},
    {"TARGETTING|SEVERITY|FEROCITY|SHATTER", "RAMPANT STOMP|STOMP"},
    {"TARGETTING|SEVERITY|FEROCITY",
     "DOUBLE SLASH|ELBOW DROP|FIREBALL|FIRE STREAM|GOUGE|KNEE DROP|LATCH "
     "ON|PINCH|RAKE|SNIP|STAB|THUNDERBOLT|TRANSFIX|ZAP"},
    {"TARGETTING|SEVERITY", "IMPALE"},
    {"TARGETTING", "POISON LICK|POISON SQUIRT"},
    {"SEVERITY|FORCE|FEROCITY|REPETITION|LEAP", "BICYCLE KICK"},
    {"SEVERITY|FORCE|FEROCITY|LEAP",
     "BODYSLAM|SHELL BARGE|SHELL SPIN|SPINBALL|TONGUE SLAP|TWO-LEGGED KICK"},
    {"SEVERITY|FORCE|FEROCITY|CARE|FURY",
     "THRASH ABOUT|TORNADO KICK|TORNADO PUNCH|WHIRLWIND HAMMER"},
    {"SEVERITY|FORCE|FEROCITY|REPETITION", "RAMPANT BICYCLE KICK"},
    {"SEVERITY|FORCE|FEROCITY|SHATTER", "DOUBLE CLUB|HEAD STOMP"},
    {"SEVERITY|FORCE|FEROCITY|FURY", "PSIONIC DETONATION"},
    {"SEVERITY|FORCE|FEROCITY",
     "DOUBLE FLIPPER SLAP|DOUBLE KICK|DOUBLE SLAP|DOUBLE WING BEAT|FLYING BODYSLAM|KICK "
     "SWEEP|POUNCE|SHELL SLIDE"},
    {"SEVERITY|FORCE", "CLOTHESLINE|ROLLERBALL|SPINNING LARIAT"},
    {"SEVERITY|FEROCITY|CARE|FURY", "FIRE WAVE"},
    {"SEVERITY|FEROCITY|REPETITION", "COMBO SCRATCH|GNASH"},
    {"SEVERITY|FEROCITY|SHATTER", "CRUSH|DOUBLE PINCER GRIP|PINCER GRIP"},
    {"SEVERITY|FEROCITY",
     "DOUBLE PENETRATION|DOUBLE SCRATCH|DOUBLE SNIP|FACE HUG|PIN HOLD|SHOCK|STRANGLE|TRAMPLE"},
    {"SEVERITY|FURY", "PSYCHIC SCREAM"},
    {"SEVERITY",
     "BREATHE FIRE|BURN OUT|CONSTRICT|FORCE CAGE|GRIP|MIND ASSAULT|SUPLEX|TAIL SUPLEX|TENTACLE "
     "SUPLEX"},
    {"FEROCITY|SHATTER", "DOUBLE SHELL CRUSH"},
    {"FEROCITY", "SHELL CRUSH"},
    {"FORCE|CARE|FURY", "FORCE WAVE"},
    {"FORCE|LEAP", "SCISSOR KICK|SPEAR|TACKLE"},
    {"FORCE", "FORCE PULSE|RAMPANT TAKEDOWN|SHOVE|SWEEP|TAIL SWEEP"},
};

// The bars put around both sides let only a whole entry match: KICK is not found in "DOUBLE CLAW
// BASH|MULE KICK|PUNT", though its letters are there.
bool InBarList(std::string_view list, std::string_view name) {
  return Concat({"|", list, "|"}).find(Concat({"|", name, "|"})) != std::string::npos;
}

bool GrantedToMove(std::string_view move, std::string_view talent) {
  for (const TalentRow& row : kMoveTalents) {
    if (InBarList(row.moves, move) && InBarList(row.talents, talent)) return true;
  }
  return false;
}

// Whether the blows of the move pierce for this breed.
bool Pierces(const MoveRecord& record, int skill, const BreedDetails& breed) {
  // A piercing record is enough for any breed. The other grounds need the move and the breed's own
  // body to agree, so the same move can pierce for one breed and not for another; a horn blow
  // counts by its flag, whatever its skill number.
  if (record.Piercing) return true;
  if (skill == 11 && breed.BiteStrikes != 0) return true;
  if (skill == 12 && breed.PiercingBeak) return true;
  if (skill == 48 && breed.TuskStrikes != 0) return true;
  return (skill == 4 || record.HornBlow) && breed.HornStrikes != 0;
}

}  // namespace

bool TalentAllowed(std::string_view move, std::string_view talent, std::string_view talents,
                   const KibbixRecord& kibbix) {
  return TalentAllowed(move, talent, talents, kibbix, GetKibbixBreedDetails(kibbix));
}

bool TalentAllowed(std::string_view move, std::string_view talent, std::string_view talents,
                   const KibbixRecord& kibbix, const BreedDetails& breed) {
  if (talent == "EFFICIENCY" || talent == "DIGNITY" || talent == "SPEED" || talent == "RESOLVE") {
    return true;
  }
  // Without TARGETTING in the string the question runs on to the table, which has no ACCURACY in
  // it, so the answer is false.
  if (talent == "ACCURACY" && TalentLevelIn(talents, "TARGETTING") > 0) return true;
  // The fixed values are enough: the chance part of a move changes nothing
  // that a talent depends on.
  const MoveRecord record = GetMoveDefinition(move);
  // The tests from here down to the piercing one only ever say yes. A talent that fails its test
  // falls through to the table, where none of these names stands, and so is refused; adding one of
  // them to a row would open a second way in.
  if (talent == "LEVERAGE" && record.Hefts) return true;
  if (talent == "CARNAGE" && (record.Cut > 0 || record.CausesBleeding)) return true;
  if (talent == "FELICITY" && record.Kind != kMindMove && !record.Friendly && !record.Untargeted &&
      !record.AreaEffect && !record.Swallows) {
    return true;
  }
  if (talent == "TENACITY" && record.MakesGrip) return true;
  if (talent == "DISTENSION" && record.Swallows) return true;
  if (talent == "HUMILIATION" && record.Kind == kContactMove && !record.Untargeted &&
      !record.Friendly) {
    return true;
  }
  if (talent == "IGNITION" && (record.IgniteChance > 0 || record.EnergyBurn > 0)) return true;
  if (talent == "CHINK" || talent == "FOLLOWTHROUGH") {
    if (Pierces(record, SkillOfMove(move), breed)) return true;
  }
  if (!GrantedToMove(move, talent)) return false;
  if (talent != "LEAP") return true;
  // The rating speaks for the breed and CanStillLeap for this one kibbix, so two of the same breed
  // can get different answers for LEAP.
  return breed.SkillRating[kLeapingSkill] > 0 && CanStillLeap(kibbix, breed);
}

}  // namespace kv
