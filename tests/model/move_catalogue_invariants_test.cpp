/*
 * Pins the built-in move catalogue from several sides. Two helpers walk it and reduce it to a set
 * of names or a map from name to number, which the property and number tests compare with lists
 * written out here. Other tests loop over the records to check rules between fields, or look up
 * the names that the breed, skill and prerequisite tables use. No test changes the catalogue, so
 * none depends on another having run first. Adding or changing a move usually means editing
 * several lists: its place and verb, then a row for each property or number it has.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "breeds/breed_lookup.h"
#include "breeds/skill_of_move.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_lists.h"
#include "model/moves/move_prerequisites.h"

namespace kv {
namespace {

// Checks over the whole catalogue: what the combat engine, the match screen
// and the teaching screens rely on of particular moves, stated as the exact
// set of moves that have a property, so that a move left at its defaults
// (or given a property by mistake) shows up.

using Names = std::set<std::string>;
using Values = std::map<std::string, int>;

// One expected catalogue entry. Its position in the array below counts too, since the entries are
// compared index by index.
struct MoveVerb {
  const char* name;
  const char* verb;
};

// The order is mostly alphabetical but not strictly so: FIRE STREAM and BURN OUT follow BREATHE
// FIRE, and PUNCH comes before CLUB. A new move must stand here at the same index as in the
// catalogue, or each entry after it is reported as a mismatch. Verbs may repeat, as "bashes" does
// for BASH, CLAW BASH and DOUBLE CLAW BASH, so a verb does not identify a move.
constexpr MoveVerb kCatalogue[] = {
    {"AERIAL DROP", "flies high to drop"},
    {"BACKSLASH", "back-slashes"},
    {"BASH", "bashes"},
    {"BICYCLE KICK", "bicycle-kicks"},
    {"BITE", "bites"},
    {"BLAST", "blasts"},
    {"BODYSLAM", "bodyslams"},
    {"BREATHE FIRE", "breathes fire at"},
    {"FIRE STREAM", "breathes barrage of fire at"},
    {"BURN OUT", "breathes fire at"},
    {"BURROW", "burrows"},
    {"CHOP", "chops"},
    {"CLAW BASH", "bashes"},
    {"CLAW JAB", "jabs"},
    {"CLAW JAB COMBO", "repeatedly jabs"},
    {"CLOTHESLINE", "clotheslines"},
    {"PUNCH", "punches"},
    {"CLUB", "clubs"},
    {"HAMMER BLOW", "spins and strikes"},
    {"WHIRLWIND HAMMER", "performs a spinning hammer attack"},
    {"COMBO PUNCH", "combo-punches"},
    {"COMBO SCRATCH", "scratches"},
    {"CONFUSE", "confuses"},
    {"CONSTRICT", "constricts"},
    {"CRUSH", "crushes"},
    {"DANCE", "does a little dance"},
    {"DEATH GRIP", "pinches"},
    {"DODGE", "prepares to dodge"},
    {"PARRY", "prepares to parry"},
    {"DOUBLE CLAW BASH", "bashes"},
    {"DOUBLE CLAW JAB", "double-jabs"},
    {"DOUBLE CLUB", "clubs"},
    {"DOUBLE FLIPPER SLAP", "flipper-slaps"},
    {"DOUBLE KICK", "double-kicks"},
    {"DOUBLE SCRATCH", "scratches"},
    {"DOUBLE SHELL CRUSH", "grips"},
    {"DOUBLE PINCER GRIP", "grips"},
    {"DOUBLE SLASH", "double-slashes"},
    {"DOUBLE SLAP", "double-slaps"},
    {"DOUBLE SNIP", "snips"},
    {"DOUBLE WING BEAT", "wing-beats"},
    {"DRAIN", "drains"},
    {"ELBOW DROP", "elbow-drops"},
    {"ELECTRIC CHARGE", "generates an electric charge"},
    {"EXCRETE", "produces excretions"},
    {"FACE HUG", "face-hugs"},
    {"FIREBALL", "shoots a fireball at"},
    {"FIRE STORM", "unleashes a barrage of fire at"},
    {"FIRE WAVE", "unleashes a wave of fire in all directions"},
    {"FLAME SHIELD", "surrounds herself with flames"},
    {"BIOELECTRIC FLASH", "discharges a bright electrical flash"},
    {"FLASH", "produces a bright flash of energy"},
    {"LIGHTNING FLASH", "produces a bright flash of lightning"},
    {"FLIPPER SLAP", "flipper-slaps"},
    {"FLURRY KICK", "flurry-kicks"},
    {"FLY HIGH", "flies high"},
    {"FLYING KICK", "fly-kicks"},
    {"FLYING BODYSLAM", "flying-bodyslams"},
    {"FLYING TAIL WHIP", "tail-whips"},
    {"FOOT YANK", "trips"},
    {"FORCEFIELD", "generates a forcefield"},
    {"FORCE CAGE", "creates a force cage around"},
    {"FORCE PULSE", "directs a forceful pulse of energy at"},
    {"FORCE WAVE", "emits a wave of repulsive energy"},
    {"GENTLE LICK", "gently licks"},
    {"GNASH", "gnashes"},
    {"TWO-LEGGED KICK", "double-kicks"},
    {"GOUGE", "gouges"},
    {"GRAPPLE", "grapples"},
    {"GRIP", "grips"},
    {"GROUND POUND", "pounds the ground by"},
    {"GUNK SQUIRT", "squirts gunk at"},
    {"HEADBUTT", "headbutts"},
    {"HEAD STOMP", "head-stomps"},
    {"HIBERNATE", "falls asleep"},
    {"HIDE", "hides"},
    {"HOP KICK", "hops and kicks"},
    {"HORN JAB", "horn-jabs"},
    {"TUSK JAB", "tusk-jabs"},
    {"HYPNOTIZE", "hypnotizes"},
    {"IGNITE", "ignites"},
    {"STAB", "stabs"},
    {"IMPALE", "impales"},
    {"DOUBLE PENETRATION", "impales"},
    {"TRANSFIX", "impales"},
    {"JAB", "jab-punches"},
    {"KICK", "kicks"},
    {"KICK SWEEP", "kick-sweeps"},
    {"KNEE", "knees"},
    {"KNEE DROP", "knee-drops"},
    {"LATCH ON", "latches onto"},
    {"LEVITATE", "levitates"},
    {"MIMIC", "vanishes"},
    {"MIND ASSAULT", "psychically assaults"},
    {"MULE KICK", "mule-kicks"},
    {"ONE-HANDED GRIP", "grips"},
    {"ONE-LEGGED KICK", "kicks"},
    {"ONE-LEGGED TRIP", "trips"},
    {"PECK", "pecks"},
    {"PINCER GRIP", "grips"},
    {"PINCH", "pinches"},
    {"PIN DOWN", "pins down"},
    {"PIN HOLD", "pins"},
    {"VENOM", "prepares venom"},
    {"POISON", "prepares poison"},
    {"POISON LICK", "licks"},
    {"POISON STING", "stings"},
    {"POISON SQUIRT", "squirts venom at"},
    {"POKE", "pokes"},
    {"POUNCE", "pounces at"},
    {"PREPARE", "prepares for action"},
    {"PSIONIC DETONATION", "detonates herself"},
    {"PSIONIC PULSE", "fires a pulse of energy at"},
    {"PSYCHIC SCREAM", "lets out a scream of psychic power"},
    {"PULSAR", "fires a barrage of psionic pulses at"},
    {"PUNT", "punts"},
    {"RAKE", "rakes"},
    {"RAM", "rams"},
    {"RAMPANT BICYCLE KICK", "rears up and kicks"},
    {"RAMPANT KICK", "rears up and kicks"},
    {"RAMPANT STOMP", "stomps on"},
    {"RAMPANT TAKEDOWN", "rears up and shoves"},
    {"RECOVER", "recovers"},
    {"RESTRAIN", "restrains"},
    {"RESURFACE", "resurfaces"},
    {"ROLLERBALL", "rollerballs"},
    {"ROUNDHOUSE", "roundhouse kicks"},
    {"SCISSOR KICK", "scissor-kicks"},
    {"SCRATCH", "scratches"},
    {"SHELL BARGE", "shell-barges"},
    {"SHELL CRUSH", "grips"},
    {"SHELL SLIDE", "shell-slides into"},
    {"SHELL SPIN", "withdraws and spins into"},
    {"SHOCK", "shocks"},
    {"SHOVE", "shoves"},
    {"SHOWBOAT", "showboats"},
    {"SLAP", "slaps"},
    {"SLASH", "slashes"},
    {"SLOBBERY LICK", "licks"},
    {"SNIP", "snips"},
    {"SOOTHE", "soothes"},
    {"SPANK", "spanks"},
    {"SPEAR", "spear-tackles"},
    {"SPINBALL", "spinballs"},
    {"SPINE SHOT", "shoots a spine at"},
    {"SPUR", "telepathically spurs"},
    {"STAR SHIELD", "shields herself with energy stars"},
    {"STOMP", "stomps on"},
    {"STRANGLE", "attempts to strangle"},
    {"SUPLEX", "suplexes"},
    {"SPINNING LARIAT", "performs a spinning clothesline attack"},
    {"SWALLOW WHOLE", "attempts to swallow"},
    {"SWEEP", "sweeps"},
    {"TACKLE", "tackles"},
    {"TAIL SUPLEX", "tail-suplexes"},
    {"TAIL SWEEP", "tail-sweeps"},
    {"TAIL WHIP", "tail-whips"},
    {"TALON GRIP", "pins down"},
    {"TAUNT", "taunts"},
    {"TENTACLE SUPLEX", "tentacle-suplexes"},
    {"TENTACLE WHIP", "whips"},
    {"THRASH ABOUT", "thrashes about"},
    {"THUNDERBOLT", "blasts a thunderbolt at"},
    {"THUNDERSTORM", "blasts a storm of thunderbolts at"},
    {"TOE POKE", "pokes"},
    {"TONGUE GRAB", "tongue-grabs"},
    {"TONGUE LASH", "tongue-lashes"},
    {"TONGUE SLAP", "tongue-slaps"},
    {"TORNADO KICK", "performs a spinning kick attack"},
    {"TORNADO PUNCH", "performs a spinning punch attack"},
    {"TRAMPLE", "tramples"},
    {"TRANSFER", "absorbs the pain from"},
    {"TRIP", "trips"},
    {"TRUNK SLAP", "trunk-slaps"},
    {"TUCK UP", "curls up for protection"},
    {"UPPERCUT", "uppercuts"},
    {"VANISH", "vanishes"},
    {"WEB SHOT", "shoots web at"},
    {"WING BEAT", "wing-beats"},
    {"WITHDRAW", "withdraws into her shell"},
    {"WOODPECKER", "pecks repeatedly at"},
    {"ZAP", "zaps"},
};

// Returns the names of the moves whose record satisfies the predicate. The result is a set, so
// catalogue order plays no part when it is compared with an expected list, and a failed comparison
// prints both sides with the names sorted. If no move satisfies the predicate the set is empty.
Names MovesWhere(const std::function<bool(const MoveRecord&)>& holds) {
  Names names;
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    if (holds(move.record)) names.insert(move.name);
  }
  return names;
}

// Maps each move to the number read from its record and leaves out those that read 0. An expected
// map therefore names just the exceptions, and a move absent from it is claimed to have 0.
// Negative numbers are kept, as with SHOWBOAT at -3. A caller whose usual value is not 0 can turn
// that value into 0 in its lambda, as the Depth and Strikes rows do.
Values NonZero(const std::function<int(const MoveRecord&)>& value) {
  Values values;
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    // The value is read once and kept in v for both the test and the entry, so the lambda runs a
    // single time per move.
    if (const int v = value(move.record); v != 0) values[move.name] = v;
  }
  return values;
}

// Adds the six weights with their signs, so opposite weights cancel: Agility 2 with Psyche -2
// gives 0. Use HasWeights to ask whether anything is weighed at all; this sum suits a check that
// the total is positive. A new ability in StatWeights has to be added here, in HasWeights and in
// the negative weight row of the property table, as each lists the six fields by hand.
int WeightSum(const StatWeights& w) {
  return w.Agility + w.Strength + w.Power + w.Psyche + w.Stamina + w.Endurance;
}

// True as soon as one of the six differs from 0, whatever its sign. That matters for SOOTHE and
// TRANSFER, which have negative weights and must still count as weighing something.
bool HasWeights(const StatWeights& w) {
  return w.Agility != 0 || w.Strength != 0 || w.Power != 0 || w.Psyche != 0 || w.Stamina != 0 ||
         w.Endurance != 0;
}

// Compares the catalogue with kCatalogue index by index. This is the test that fixes the order;
// the others work through sets, maps or lookups and would pass with the moves shuffled.
TEST(MoveCatalogueInvariantsTest, HoldsEveryMoveInOrderWithItsVerb) {
  const auto moves = BuiltInMoves().Moves();
  // ASSERT rather than EXPECT: with unequal sizes the loop below, which runs to moves.size(),
  // could index past the end of kCatalogue, so the test has to stop here.
  ASSERT_EQ(moves.size(), std::size(kCatalogue));
  for (std::size_t i = 0; i < moves.size(); ++i) {
    EXPECT_EQ(moves[i].name, kCatalogue[i].name);
    // The verb must match letter for letter, including a closing "at" or "from". The name is added
    // to the message because the verb alone may belong to several moves.
    EXPECT_EQ(moves[i].record.VerbText, kCatalogue[i].verb) << kCatalogue[i].name;
  }
  // The loop above has shown that only the joined spelling is a catalogued name, so the spaced one
  // has to be resolved by Find itself. Both lookups must end at the same entry.
  EXPECT_EQ(BuiltInMoves().Find("FIRE BALL"), BuiltInMoves().Find("FIREBALL"));
}

// Rules that hold inside one record, checked move by move. The numeric ranges come first, then a
// test that the record differs from the defaults, then the rules that tie Untargeted and
// AreaEffect to other fields.
TEST(MoveCatalogueInvariantsTest, EveryMoveHasValuesOfItsOwnWithinTheirMeaning) {
  // A record with nothing set, used as the measure of what the defaults are. Comparing with it
  // keeps the test right if a default value changes.
  const MoveRecord blank;
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    // Puts the move's name into each failure message of this pass, so the expectations below need
    // not add it themselves.
    SCOPED_TRACE(move.name);
    const MoveRecord& r = move.record;
    EXPECT_GE(r.AttackSpeed, 1);
    EXPECT_LE(r.AttackSpeed, 5);
    EXPECT_GE(r.Accuracy, 1);
    EXPECT_LE(r.Accuracy, 3);
    // The property test has rows for Kind 2, 3 and 4. With this range, a move in none of those
    // three rows must have Kind 1.
    EXPECT_GE(r.Kind, 1);
    EXPECT_LE(r.Kind, 4);
    // Something beyond its verb and its speed: a move left at the defaults
    // would do nothing at all.
    MoveRecord bare = r;
    // Only these two fields are put back to their defaults on the copy. A difference in any other
    // field, Accuracy included, is enough to pass; a record that sets nothing but VerbText and
    // AttackSpeed becomes equal to blank and fails.
    bare.VerbText = blank.VerbText;
    bare.AttackSpeed = blank.AttackSpeed;
    EXPECT_NE(bare, blank);
    // A move that hurts or unsettles its target weighs some ability, unless
    // its harm comes from a fall, a hold, fire or a coating.
    if (r.AreaEffect && !r.SleepsSelf && !r.Confuses && r.BlindChance == 0) {
      // Area moves alone reach this line. DANCE is let off because it confuses, and the three
      // FLASH moves because their BlindChance is 30, which leaves nine of the thirteen area moves,
      // such as FIRE WAVE and TORNADO KICK. Weights on either the attacker's side or the knock
      // side will do; TargetWeights do not count.
      EXPECT_TRUE(HasWeights(r.AttackerWeights) || HasWeights(r.KnockWeights));
    }
    if (r.AreaEffect) {
      // An area move picks no single target. The value must be kTrue itself, which is stricter
      // than the property table, where anything other than 0 counts as set.
      EXPECT_EQ(r.Untargeted, kTrue);
    }
    if (r.Untargeted && !r.AreaEffect) {
      // Moves that are untargeted without being area moves, such as FLY HIGH, DODGE and WITHDRAW,
      // touch nobody else. The field must hold the word NONE; an empty string fails.
      EXPECT_EQ(r.TargetEffect, "NONE");
    }
  }
}

// Follows the names in the other direction, from the tables that mention moves back to the
// catalogue, so that a misspelt or removed name is caught. The last part then asks which
// catalogued moves the skill table never mentions.
TEST(MoveCatalogueInvariantsTest, EveryNameTheRulesUseIsCatalogued) {
  const MoveCatalogue& catalogue = BuiltInMoves();
  for (const MoveSkill& entry : SkillOfMoveTable()) {
    // Find takes an alias too, so an entry spelt "FIRE BALL" would pass this line. The search for
    // unlisted moves below compares the names directly and does not accept aliases.
    EXPECT_NE(catalogue.Find(std::string(entry.move)), nullptr) << entry.move;
  }
  for (const MovePrerequisite& entry : PrerequisiteTable()) {
    EXPECT_NE(catalogue.Find(std::string(entry.move)), nullptr) << entry.move;
    // One entry can need several moves, kept together as a list in a single text. Each item is
    // looked up on its own, and the message gives both the move and the missing need.
    for (const std::string& needed : MoveListItems(entry.needs)) {
      EXPECT_NE(catalogue.Find(needed), nullptr) << entry.move << " needs " << needed;
    }
  }
  // The catalogued names that the skill table leaves to the whole body.
  Names unlisted;
  for (const CataloguedMove& move : catalogue.Moves()) {
    bool listed = false;
    // Once listed is true the || keeps it true, so one matching row anywhere in the table is
    // enough. The comparison is on the exact name, without going through Find.
    for (const MoveSkill& entry : SkillOfMoveTable()) listed = listed || entry.move == move.name;
    if (!listed) unlisted.insert(move.name);
  }
  // Exactly four moves may lack a skill row. A new move needs either a row in the skill table or a
  // place in this set, and a move that gains a row has to leave it.
  EXPECT_EQ(unlisted, (Names{"GENTLE LICK", "PREPARE", "RECOVER", "RESURFACE"}));
}

// Goes through each breed and each of its move slots, natural and innate alike, and looks the name
// up in the catalogue.
TEST(MoveCatalogueInvariantsTest, EveryMoveABreedListsIsCatalogued) {
  // Breed ids start at 1 and kBreedCount is itself a valid id, hence the <=. The slots below count
  // in the same way, so index 0 of the move arrays is not examined.
  for (int id = 1; id <= kBreedCount; ++id) {
    const BreedDetails breed = GetBreedDetails(id);
    for (int slot = 1; slot <= kBreedMoveCount; ++slot) {
      // The braces make a short list of the two names in this slot, which lives until the inner
      // loop ends, so the reference stays valid throughout.
      for (const std::string& move : {breed.NaturalMoves[slot], breed.InnateMoves[slot]}) {
        // An empty name marks a slot without a move. It has to be passed over, since a breed need
        // not fill all its slots.
        if (move.empty()) continue;
        EXPECT_NE(BuiltInMoves().Find(move), nullptr) << "breed " << id << " lists " << move;
      }
    }
  }
}

// One row of the property test: a yes-or-no question about a record and the full set of moves that
// answer yes.
struct PropertyCase {
  // Serves only as the failure message. It is not tied to the field the lambda reads, so keep the
  // two in step when copying a row.
  const char* property;
  std::function<bool(const MoveRecord&)> holds;
  // Being a set, it may be written in any order, and a name written twice counts once.
  Names moves;
};

// The comparison works both ways: a listed move that lacks the property fails, and so does an
// unlisted move that has it. Rows are independent and a move may stand in many of them. AERIAL
// DROP is in nine, from Hefts and TakesFlight to DropsTarget, so a change to one move can call for
// edits in several places.
TEST(MoveCatalogueInvariantsTest, PropertiesBelongToExactlyTheirMoves) {
  // Flags are tested against 0 rather than compared with kTrue, so any other value counts as set.
  // The row for TargetShakes is turned round: most moves have that flag, and the short list names
  // those without it. A flag added to MoveRecord is not covered until it gets a row here.
  const PropertyCase cases[] = {
      {"reaches without contact (Kind 2)",
       [](const MoveRecord& r) { return r.Kind == kRangedMove; },
       {"BLAST",      "BREATHE FIRE",  "FIRE STREAM",        "BURN OUT",      "FIREBALL",
        "FIRE STORM", "FIRE WAVE",     "BIOELECTRIC FLASH",  "FLASH",         "LIGHTNING FLASH",
        "FORCE CAGE", "FORCE PULSE",   "FORCE WAVE",         "GROUND POUND",  "GUNK SQUIRT",
        "IGNITE",     "POISON SQUIRT", "PSIONIC DETONATION", "PSIONIC PULSE", "PULSAR",
        "SPINE SHOT", "TAUNT",         "THUNDERBOLT",        "THUNDERSTORM",  "WEB SHOT",
        "ZAP"}},
      {"mind move (Kind 3)",
       [](const MoveRecord& r) { return r.Kind == kMindMove; },
       {"CONFUSE", "DRAIN", "HYPNOTIZE", "MIND ASSAULT", "PSYCHIC SCREAM", "SOOTHE", "SPUR",
        "TRANSFER"}},
      {"recovery (Kind 4)",
       [](const MoveRecord& r) { return r.Kind == kRecoveryMove; },
       {"RECOVER"}},
      {"Untargeted",
       [](const MoveRecord& r) { return r.Untargeted != 0; },
       {"BURROW",
        "WHIRLWIND HAMMER",
        "DANCE",
        "DODGE",
        "PARRY",
        "ELECTRIC CHARGE",
        "EXCRETE",
        "FIRE WAVE",
        "FLAME SHIELD",
        "BIOELECTRIC FLASH",
        "FLASH",
        "LIGHTNING FLASH",
        "FLY HIGH",
        "FORCEFIELD",
        "FORCE WAVE",
        "HIBERNATE",
        "HIDE",
        "LEVITATE",
        "MIMIC",
        "VENOM",
        "POISON",
        "PREPARE",
        "PSIONIC DETONATION",
        "PSYCHIC SCREAM",
        "RECOVER",
        "RESURFACE",
        "SHOWBOAT",
        "STAR SHIELD",
        "SPINNING LARIAT",
        "THRASH ABOUT",
        "TORNADO KICK",
        "TORNADO PUNCH",
        "TUCK UP",
        "VANISH",
        "WITHDRAW"}},
      {"AreaEffect",
       [](const MoveRecord& r) { return r.AreaEffect != 0; },
       {"WHIRLWIND HAMMER", "DANCE", "FIRE WAVE", "BIOELECTRIC FLASH", "FLASH", "LIGHTNING FLASH",
        "FORCE WAVE", "PSIONIC DETONATION", "PSYCHIC SCREAM", "SPINNING LARIAT", "THRASH ABOUT",
        "TORNADO KICK", "TORNADO PUNCH"}},
      {"CannotFail",
       [](const MoveRecord& r) { return r.CannotFail != 0; },
       {"STAR SHIELD", "FLAME SHIELD", "FORCEFIELD", "ELECTRIC CHARGE", "EXCRETE", "VENOM",
        "POISON"}},
      {"Hefts",
       [](const MoveRecord& r) { return r.Hefts != 0; },
       {"AERIAL DROP", "SUPLEX", "TAIL SUPLEX", "TENTACLE SUPLEX", "TONGUE GRAB"}},
      {"KnocksOver",
       [](const MoveRecord& r) { return r.KnocksOver != 0; },
       {"CLOTHESLINE", "FOOT YANK", "FORCE PULSE", "FORCE WAVE", "KICK SWEEP", "ONE-LEGGED TRIP",
        "RAMPANT TAKEDOWN", "SHOVE", "SPINNING LARIAT", "SWEEP", "TACKLE", "TAIL SWEEP",
        "TONGUE GRAB", "TRIP"}},
      {"NeedsUnconsciousTarget",
       [](const MoveRecord& r) { return r.NeedsUnconsciousTarget != 0; },
       {"SWALLOW WHOLE"}},
      {"NeedsDownedTarget",
       [](const MoveRecord& r) { return r.NeedsDownedTarget != 0; },
       {"CRUSH", "ELBOW DROP", "KNEE DROP", "PIN DOWN", "RAMPANT STOMP", "STOMP", "TALON GRIP",
        "TRAMPLE"}},
      {"NotAgainstProne",
       [](const MoveRecord& r) { return r.NotAgainstProne != 0; },
       {"BICYCLE KICK",
        "CLOTHESLINE",
        "WHIRLWIND HAMMER",
        "FLYING KICK",
        "FLYING TAIL WHIP",
        "FOOT YANK",
        "FORCE PULSE",
        "FORCE WAVE",
        "KICK SWEEP",
        "ONE-LEGGED TRIP",
        "RAMPANT BICYCLE KICK",
        "RAMPANT KICK",
        "RAMPANT TAKEDOWN",
        "ROUNDHOUSE",
        "SCISSOR KICK",
        "SHOVE",
        "SPEAR",
        "SPINBALL",
        "SPINNING LARIAT",
        "SWEEP",
        "TACKLE",
        "TAIL SWEEP",
        "TORNADO KICK",
        "TORNADO PUNCH",
        "TRIP",
        "UPPERCUT"}},
      {"NotAgainstAirborne",
       [](const MoveRecord& r) { return r.NotAgainstAirborne != 0; },
       {"AERIAL DROP", "SUPLEX", "TAIL SUPLEX", "TENTACLE SUPLEX"}},
      {"NotAgainstFlyer",
       [](const MoveRecord& r) { return r.NotAgainstFlyer != 0; },
       {"AERIAL DROP", "FOOT YANK", "KICK SWEEP", "ONE-LEGGED TRIP", "ROLLERBALL", "SHELL SLIDE",
        "SHELL SPIN", "SWEEP", "TAIL SWEEP", "TRIP"}},
      {"NeedsPinnedTarget",
       [](const MoveRecord& r) { return r.NeedsPinnedTarget != 0; },
       {"AERIAL DROP"}},
      {"MakesGrip",
       [](const MoveRecord& r) { return r.MakesGrip != 0; },
       {"CONSTRICT", "CRUSH", "DOUBLE SHELL CRUSH", "DOUBLE PINCER GRIP", "FACE HUG", "FORCE CAGE",
        "GRAPPLE", "GRIP", "TRANSFIX", "LATCH ON", "ONE-HANDED GRIP", "PINCER GRIP", "PIN DOWN",
        "PIN HOLD", "RESTRAIN", "SHELL CRUSH", "STRANGLE", "TALON GRIP"}},
      {"LongReach",
       [](const MoveRecord& r) { return r.LongReach != 0; },
       {"TONGUE GRAB", "TONGUE LASH"}},
      {"NeedsBurrowedTarget",
       [](const MoveRecord& r) { return r.NeedsBurrowedTarget != 0; },
       {"BURN OUT", "GROUND POUND"}},
      {"GripFreesLimbs",
       [](const MoveRecord& r) { return r.GripFreesLimbs != 0; },
       {"ONE-HANDED GRIP", "PINCER GRIP", "TALON GRIP"}},
      {"FellsIfStanding",
       [](const MoveRecord& r) { return r.FellsIfStanding != 0; },
       {"CRUSH", "PIN DOWN"}},
      {"TakesFlight",
       [](const MoveRecord& r) { return r.TakesFlight != 0; },
       {"AERIAL DROP", "FLY HIGH", "LEVITATE"}},
      {"Confuses",
       [](const MoveRecord& r) { return r.Confuses != 0; },
       {"CONFUSE", "DANCE", "GROUND POUND"}},
      {"SelfDestructs",
       [](const MoveRecord& r) { return r.SelfDestructs != 0; },
       {"PSIONIC DETONATION"}},
      {"Friendly",
       [](const MoveRecord& r) { return r.Friendly != 0; },
       {"GENTLE LICK", "SOOTHE", "SPUR", "TRANSFER"}},
      {"Revives", [](const MoveRecord& r) { return r.Revives != 0; }, {"GENTLE LICK"}},
      {"Withdraws",
       [](const MoveRecord& r) { return r.Withdraws != 0; },
       {"SHELL SLIDE", "SHELL SPIN", "WITHDRAW"}},
      {"TucksUp", [](const MoveRecord& r) { return r.TucksUp != 0; }, {"TUCK UP"}},
      {"Burrows", [](const MoveRecord& r) { return r.Burrows != 0; }, {"BURROW"}},
      {"Swallows", [](const MoveRecord& r) { return r.Swallows != 0; }, {"SWALLOW WHOLE"}},
      {"TargetLeaves", [](const MoveRecord& r) { return r.TargetLeaves != 0; }, {"SWALLOW WHOLE"}},
      {"Vanishes", [](const MoveRecord& r) { return r.Vanishes != 0; }, {"MIMIC", "VANISH"}},
      {"TurnsInvisible",
       [](const MoveRecord& r) { return r.TurnsInvisible != 0; },
       {"MIMIC", "VANISH"}},
      {"Hides", [](const MoveRecord& r) { return r.Hides != 0; }, {"HIDE"}},
      {"PutsToSleep", [](const MoveRecord& r) { return r.PutsToSleep != 0; }, {"HYPNOTIZE"}},
      {"SleepsSelf", [](const MoveRecord& r) { return r.SleepsSelf != 0; }, {"HIBERNATE"}},
      {"Ensnares", [](const MoveRecord& r) { return r.Ensnares != 0; }, {"WEB SHOT"}},
      {"Slobbers", [](const MoveRecord& r) { return r.Slobbers != 0; }, {"SLOBBERY LICK"}},
      {"Gunks", [](const MoveRecord& r) { return r.Gunks != 0; }, {"GUNK SQUIRT"}},
      {"Poisons",
       [](const MoveRecord& r) { return r.Poisons != 0; },
       {"POISON LICK", "POISON STING", "POISON SQUIRT"}},
      {"Prepares", [](const MoveRecord& r) { return r.Prepares != 0; }, {"PREPARE"}},
      {"DodgeStance", [](const MoveRecord& r) { return r.DodgeStance != 0; }, {"DODGE"}},
      {"ParryStance", [](const MoveRecord& r) { return r.ParryStance != 0; }, {"PARRY"}},
      {"StarShield", [](const MoveRecord& r) { return r.StarShield != 0; }, {"STAR SHIELD"}},
      {"FlameShield", [](const MoveRecord& r) { return r.FlameShield != 0; }, {"FLAME SHIELD"}},
      {"Forcefield", [](const MoveRecord& r) { return r.Forcefield != 0; }, {"FORCEFIELD"}},
      {"ElectricCharge",
       [](const MoveRecord& r) { return r.ElectricCharge != 0; },
       {"ELECTRIC CHARGE"}},
      {"MakesVenomous", [](const MoveRecord& r) { return r.MakesVenomous != 0; }, {"VENOM"}},
      {"MakesPoisonous", [](const MoveRecord& r) { return r.MakesPoisonous != 0; }, {"POISON"}},
      {"Excretes", [](const MoveRecord& r) { return r.Excretes != 0; }, {"EXCRETE"}},
      {"CausesBleeding",
       [](const MoveRecord& r) { return r.CausesBleeding != 0; },
       {"BITE", "CLAW JAB", "CLAW JAB COMBO", "DOUBLE CLAW JAB", "DOUBLE PENETRATION",
        "DOUBLE SNIP", "GNASH", "IMPALE", "LATCH ON", "SNIP", "SPINE SHOT", "STAB", "TRANSFIX"}},
      {"NoKnockOver",
       [](const MoveRecord& r) { return r.NoKnockOver != 0; },
       {"BITE", "BREATHE FIRE", "BURN OUT", "DOUBLE PENETRATION", "DOUBLE SNIP", "FIRE STREAM",
        "GOUGE", "LATCH ON", "PINCH", "RAKE", "SNIP"}},
      {"no TargetShakes",
       [](const MoveRecord& r) { return r.TargetShakes == 0; },
       {"DRAIN", "GENTLE LICK", "PINCH", "POKE", "RAMPANT TAKEDOWN", "RESURFACE", "SHOVE", "SOOTHE",
        "SPUR", "TAUNT", "TRANSFER"}},
      {"WholeBody",
       [](const MoveRecord& r) { return r.WholeBody != 0; },
       {"AERIAL DROP",
        "DANCE",
        "FORCE PULSE",
        "FORCE WAVE",
        "GENTLE LICK",
        "GROUND POUND",
        "IGNITE",
        "PIN DOWN",
        "RAMPANT TAKEDOWN",
        "SCISSOR KICK",
        "SHOCK",
        "SHOVE",
        "SLOBBERY LICK",
        "SPEAR",
        "SWALLOW WHOLE",
        "TACKLE",
        "TAUNT",
        "WEB SHOT",
        "SUPLEX",
        "TAIL SUPLEX",
        "TENTACLE SUPLEX",
        "FLASH",
        "BIOELECTRIC FLASH",
        "LIGHTNING FLASH"}},
      {"EndsHolds",
       [](const MoveRecord& r) { return r.EndsHolds != 0; },
       {"AERIAL DROP", "CRUSH", "SUPLEX", "TAIL SUPLEX", "TENTACLE SUPLEX"}},
      {"TargetFalls",
       [](const MoveRecord& r) { return r.TargetFalls != 0; },
       {"AERIAL DROP", "SUPLEX", "TAIL SUPLEX", "TENTACLE SUPLEX"}},
      {"AttackerFalls",
       [](const MoveRecord& r) { return r.AttackerFalls != 0; },
       {"SCISSOR KICK", "SPEAR", "TACKLE"}},
      {"ThrowsTarget",
       [](const MoveRecord& r) { return r.ThrowsTarget != 0; },
       {"SUPLEX", "TAIL SUPLEX", "TENTACLE SUPLEX"}},
      {"DropsTarget", [](const MoveRecord& r) { return r.DropsTarget != 0; }, {"AERIAL DROP"}},
      {"TailBlow",
       [](const MoveRecord& r) { return r.TailBlow != 0; },
       {"TAIL WHIP", "FLYING TAIL WHIP"}},
      {"HornBlow", [](const MoveRecord& r) { return r.HornBlow != 0; }, {"RAM"}},
      {"HardBlow",
       [](const MoveRecord& r) { return r.HardBlow != 0; },
       {"SHELL CRUSH", "DOUBLE SHELL CRUSH"}},
      {"Projectile", [](const MoveRecord& r) { return r.Projectile != 0; }, {"SPINE SHOT"}},
      {"CrowdCheers",
       [](const MoveRecord& r) { return r.CrowdCheers != 0; },
       {"SHOWBOAT", "TAUNT"}},
      {"a negative weight",
       [](const MoveRecord& r) {
         // Looks at the three groups of weights one after another, since a negative weight in any
         // one of them puts the move in this row.
         for (const StatWeights& w : {r.AttackerWeights, r.TargetWeights, r.KnockWeights}) {
           // Each field is tested by itself because a sum would hide a negative one: -2 beside 3
           // adds up to 1.
           if (w.Agility < 0 || w.Strength < 0 || w.Power < 0 || w.Psyche < 0 || w.Stamina < 0 ||
               w.Endurance < 0) {
             return true;
           }
         }
         // Reached when no field in the three groups is below 0, which includes moves that weigh
         // nothing at all.
         return false;
       },
       {"SOOTHE", "TRANSFER"}},
      {"KickBlow",
       [](const MoveRecord& r) { return r.KickBlow != 0; },
       {"BICYCLE KICK", "DOUBLE KICK", "FLURRY KICK", "FLYING KICK", "HOP KICK", "KICK",
        "KICK SWEEP", "MULE KICK", "ONE-LEGGED KICK", "RAMPANT BICYCLE KICK", "RAMPANT KICK",
        "TORNADO KICK", "TWO-LEGGED KICK", "ROUNDHOUSE", "PUNT", "STOMP", "RAMPANT STOMP",
        "HEAD STOMP"}},
      {"QuietWhenHarmless includes",
       [](const MoveRecord& r) { return r.QuietWhenHarmless != 0; },
       {"FORCE PULSE", "FORCE WAVE", "FLASH", "BIOELECTRIC FLASH", "LIGHTNING FLASH", "DANCE"}},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports each property that is wrong.
  for (const PropertyCase& c : cases) {
    EXPECT_EQ(MovesWhere(c.holds), c.moves) << c.property;
  }
}

// The counterpart of PropertyCase for numbers: it pins how large the value is as well as which
// moves have one.
struct ValueCase {
  const char* field;
  // Returns the number to compare. It may be derived from more than one field, as the AimedPart
  // rows do, and a result of 0 means that the move should not appear.
  std::function<int(const MoveRecord&)> value;
  // Lists only moves with a value other than 0. Leaving a move out is a claim as well: it says
  // that its value is 0.
  Values expected;
};

// Here the rows can be read against each other. The seven moves with an IgniteChance have the same
// number as EnergyBurn, 36, 18 or 100, while PSIONIC DETONATION burns 18 without igniting. The
// eighteen moves with a GripKind are those of the MakesGrip property, and all but FORCE CAGE and
// TRANSFIX have a GripCost. TONGUE GRAB has the Hefts flag but no HeftCost.
TEST(MoveCatalogueInvariantsTest, NumbersBelongToExactlyTheirMoves) {
  // Depth and Strikes are 1 for an ordinary move, so their lambdas turn 1 into 0 and the rows show
  // just the larger values. AimedPart is split in two by AimIsFixed: CONSTRICT has part 1 with the
  // aim fixed and stands in the first row, TRANSFIX has part 1 without it and stands in the
  // second. Changing AimIsFixed on a move thus alters both rows.
  const ValueCase cases[] = {
      {"IgniteChance",
       [](const MoveRecord& r) { return r.IgniteChance; },
       {{"BREATHE FIRE", 36},
        {"BURN OUT", 36},
        {"FIRE STREAM", 36},
        {"FIREBALL", 18},
        {"FIRE STORM", 18},
        {"FIRE WAVE", 18},
        {"IGNITE", 100}}},
      {"EnergyBurn",
       [](const MoveRecord& r) { return r.EnergyBurn; },
       {{"BREATHE FIRE", 36},
        {"BURN OUT", 36},
        {"FIRE STREAM", 36},
        {"FIREBALL", 18},
        {"FIRE STORM", 18},
        {"FIRE WAVE", 18},
        {"IGNITE", 100},
        {"PSIONIC DETONATION", 18},
        {"BLAST", 3},
        {"PSIONIC PULSE", 3},
        {"PULSAR", 3},
        {"THUNDERBOLT", 3},
        {"THUNDERSTORM", 3},
        {"ZAP", 3}}},
      {"StunFactor", [](const MoveRecord& r) { return r.StunFactor; }, {{"DEATH GRIP", 3}}},
      {"BlindChance",
       [](const MoveRecord& r) { return r.BlindChance; },
       {{"GUNK SQUIRT", 100}, {"FLASH", 30}, {"BIOELECTRIC FLASH", 30}, {"LIGHTNING FLASH", 30}}},
      {"Depth above 1",
       [](const MoveRecord& r) { return r.Depth == 1 ? 0 : r.Depth; },
       {{"STAB", 2},
        {"TUSK JAB", 2},
        {"HORN JAB", 3},
        {"IMPALE", 3},
        {"DOUBLE PENETRATION", 3},
        {"TRANSFIX", 3}}},
      {"Strikes above 1",
       [](const MoveRecord& r) { return r.Strikes == 1 ? 0 : r.Strikes; },
       {{"DOUBLE CLAW BASH", 2},
        {"DOUBLE CLAW JAB", 2},
        {"DOUBLE CLUB", 2},
        {"DOUBLE FLIPPER SLAP", 2},
        {"DOUBLE KICK", 2},
        {"DOUBLE SCRATCH", 2},
        {"DOUBLE SHELL CRUSH", 2},
        {"DOUBLE PINCER GRIP", 2},
        {"DOUBLE SLASH", 2},
        {"DOUBLE SLAP", 2},
        {"DOUBLE SNIP", 2},
        {"DOUBLE WING BEAT", 2},
        {"DOUBLE PENETRATION", 2},
        {"MULE KICK", 2},
        {"RAMPANT KICK", 2},
        {"RAMPANT STOMP", 2},
        {"TRANSFIX", 2},
        {"TWO-LEGGED KICK", 2},
        {"COMBO PUNCH", 3},
        {"FLURRY KICK", 3},
        {"GNASH", 3},
        {"SPINBALL", 3},
        {"BICYCLE KICK", 4},
        {"BLAST", 4},
        {"CLAW JAB COMBO", 4},
        {"COMBO SCRATCH", 4},
        {"FIRE STORM", 4},
        {"FIRE STREAM", 4},
        {"PULSAR", 4},
        {"RAMPANT BICYCLE KICK", 4},
        {"SHELL SPIN", 4},
        {"THUNDERSTORM", 4},
        {"TRAMPLE", 4},
        {"WOODPECKER", 4}}},
      {"AimedPart, fixed",
       [](const MoveRecord& r) { return r.AimIsFixed ? r.AimedPart : 0; },
       {{"CONSTRICT", 1},
        {"CRUSH", 1},
        {"DEATH GRIP", 20},
        {"DOUBLE SHELL CRUSH", 14},
        {"FACE HUG", 6},
        {"FOOT YANK", 3},
        {"GRAPPLE", 1},
        {"GRIP", 1},
        {"HEAD STOMP", 6},
        {"KICK SWEEP", 3},
        {"ONE-LEGGED TRIP", 3},
        {"PIN HOLD", 1},
        {"RESTRAIN", 1},
        {"SHELL CRUSH", 14},
        {"STRANGLE", 20},
        {"SWEEP", 3},
        {"TAIL SWEEP", 3},
        {"TRIP", 3}}},
      {"AimedPart alone",
       [](const MoveRecord& r) { return r.AimIsFixed ? 0 : r.AimedPart; },
       {{"CLOTHESLINE", 20},
        {"SHELL SLIDE", 3},
        {"SPANK", 22},
        {"SPINNING LARIAT", 20},
        {"TRANSFIX", 1}}},
      {"GripKind",
       [](const MoveRecord& r) { return r.GripKind; },
       {{"CONSTRICT", 1},
        {"CRUSH", 3},
        {"DOUBLE SHELL CRUSH", 1},
        {"DOUBLE PINCER GRIP", 1},
        {"FACE HUG", 1},
        {"FORCE CAGE", 2},
        {"GRAPPLE", 1},
        {"GRIP", 1},
        {"TRANSFIX", 4},
        {"LATCH ON", 1},
        {"ONE-HANDED GRIP", 1},
        {"PINCER GRIP", 1},
        {"PIN DOWN", 3},
        {"PIN HOLD", 1},
        {"RESTRAIN", 1},
        {"SHELL CRUSH", 1},
        {"STRANGLE", 1},
        {"TALON GRIP", 3}}},
      {"GripCost",
       [](const MoveRecord& r) { return r.GripCost; },
       {{"CONSTRICT", 1},
        {"CRUSH", 1},
        {"DOUBLE SHELL CRUSH", 1},
        {"DOUBLE PINCER GRIP", 1},
        {"FACE HUG", 1},
        {"GRAPPLE", 2},
        {"GRIP", 1},
        {"LATCH ON", 1},
        {"ONE-HANDED GRIP", 1},
        {"PINCER GRIP", 1},
        {"PIN DOWN", 1},
        {"PIN HOLD", 1},
        {"RESTRAIN", 1},
        {"SHELL CRUSH", 1},
        {"STRANGLE", 1},
        {"TALON GRIP", 1}}},
      {"HeftCost",
       [](const MoveRecord& r) { return r.HeftCost; },
       {{"AERIAL DROP", 3},
        {"SUPLEX", 3},
        {"TAIL SUPLEX", 3},
        {"TENTACLE SUPLEX", 3},
        {"SWALLOW WHOLE", 2},
        {"RAMPANT TAKEDOWN", 1},
        {"SHOVE", 1},
        {"SPEAR", 1},
        {"TACKLE", 1}}},
      {"ExtraFallBlows",
       [](const MoveRecord& r) { return r.ExtraFallBlows; },
       {{"SPEAR", 1}, {"SUPLEX", 1}, {"TAIL SUPLEX", 1}, {"TENTACLE SUPLEX", 1}}},
      {"Humiliation",
       [](const MoveRecord& r) { return r.Humiliation; },
       {{"SLAP", 1}, {"DOUBLE SLAP", 1}, {"SPANK", 2}, {"TAUNT", 3}}},
      {"ConfidenceChange",
       [](const MoveRecord& r) { return r.ConfidenceChange; },
       {{"DANCE", -1}, {"SHOWBOAT", -3}}},
      {"StaminaDrain",
       [](const MoveRecord& r) { return r.StaminaDrain; },
       {{"DRAIN", 2}, {"SPUR", -2}}},
      {"TransferPercent",
       [](const MoveRecord& r) { return r.TransferPercent; },
       {{"TRANSFER", 100}}},
  };
  // Each row makes its own pass over the catalogue, and a mismatch in one does not keep the later
  // rows from being checked.
  for (const ValueCase& c : cases) {
    EXPECT_EQ(NonZero(c.value), c.expected) << c.field;
  }
}

// Covers the two cost fields that have no row in the number test. Each is pinned by a count of the
// moves that have it, together with the values of particular moves.
TEST(MoveCatalogueInvariantsTest, CostsFollowTheirFamilies) {
  const Values extra = NonZero([](const MoveRecord& r) { return r.ExtraCost; });
  // Thirteen moves have an extra cost and eight are named below with their amounts. For the other
  // five this count is the only check, so a move that gains or loses an extra cost shows up here,
  // whereas a different amount on one of those five does not.
  EXPECT_EQ(extra.size(), 13u);
  for (const auto& [name, cost] : Values{{"AERIAL DROP", 6},
                                         {"HYPNOTIZE", 12},
                                         {"SWALLOW WHOLE", 6},
                                         {"POISON LICK", 3},
                                         {"POISON STING", 3},
                                         {"POISON SQUIRT", 3},
                                         {"GROUND POUND", 4},
                                         {"ELECTRIC CHARGE", 1}}) {
    // A name missing from the map is read as 0 and reported as an ordinary mismatch. Calling at()
    // on it directly would throw and end the test before the remaining names are compared.
    EXPECT_EQ(extra.count(name) ? extra.at(name) : 0, cost) << name;
  }
  const Values own = NonZero([](const MoveRecord& r) { return r.OwnWeightCost; });
  // Twenty-one moves pay for their own weight. The loop below visits only moves found in this map,
  // so it cannot notice one that has dropped out; the count does.
  EXPECT_EQ(own.size(), 21u);
  for (const auto& [name, cost] : own) {
    // Three grades: 3 for the moves that take flight, 2 for TORNADO KICK and FLYING BODYSLAM, and
    // 1 for whichever others are in the map. A new move with a cost of 2 or 3 has to be named
    // here, or it is expected to cost 1.
    const int expected = name == "AERIAL DROP" || name == "FLY HIGH" || name == "LEVITATE" ? 3
                         : name == "TORNADO KICK" || name == "FLYING BODYSLAM"             ? 2
                                                                                           : 1;
    EXPECT_EQ(cost, expected) << name;
  }
  // These three have a cost of 1, the grade given to moves the loop does not name, so their
  // presence is asked for explicitly.
  for (const char* name : {"STAR SHIELD", "VANISH", "BURROW"}) EXPECT_EQ(own.count(name), 1u);
}

// Ties the MakesGrip flag to the fields a hold depends on, then separates the holds that only hold
// from those that also weigh abilities.
TEST(MoveCatalogueInvariantsTest, HoldsAreCompleteAndPureHoldsWeighNothing) {
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    const MoveRecord& r = move.record;
    SCOPED_TRACE(move.name);
    // Holds in both directions: a grip without a GripVerb fails, and so does a GripVerb on a move
    // that makes no grip.
    EXPECT_EQ(r.MakesGrip != 0, !r.GripVerb.empty());
    if (r.MakesGrip) {
      // A hold needs someone to hold, so it cannot be untargeted. That also rules out area moves,
      // which must be untargeted.
      EXPECT_EQ(r.Untargeted, kFalse);
    }
  }
  // KnockWeights are left out of the question: a hold counts as pure when neither the attacker's
  // nor the target's weights have anything in them.
  const Names pure = MovesWhere([](const MoveRecord& r) {
    return r.MakesGrip && !HasWeights(r.AttackerWeights) && !HasWeights(r.TargetWeights);
  });
  // Five of the eighteen holds. Giving any of them a weight, or adding a hold without weights,
  // changes this set.
  EXPECT_EQ(pure, (Names{"GRAPPLE", "ONE-HANDED GRIP", "PIN DOWN", "RESTRAIN", "TALON GRIP"}));
  for (const char* name : {"FORCE CAGE", "GRIP", "CRUSH", "TRANSFIX"}) {
    const MoveRecord r = GetMoveDefinition(name);
    // Asks for more than the pure test does: the weights of both sides together must come out
    // above 0, so 2 for the attacker with -2 for the target would fail here although it counts as
    // weighing something.
    EXPECT_GT(WeightSum(r.AttackerWeights) + WeightSum(r.TargetWeights), 0) << name;
  }
}

// Checks the striking part of the kicks, then the pattern shared by the trips, and last the
// weights behind each move that knocks over.
TEST(MoveCatalogueInvariantsTest, KicksAndStampsStrikeWithTheFoot) {
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    // Chosen by the flag and not by the name: SCISSOR KICK is not a KickBlow and is skipped, while
    // PUNT and the three stomps are included.
    if (!move.record.KickBlow) continue;
    // Two exceptions among the eighteen moves with the flag: PUNT strikes with part 17 and HEAD
    // STOMP has 0. The remaining sixteen must have 23, and so must any move that is given KickBlow
    // later.
    const int expected = move.name == "PUNT" ? 17 : move.name == "HEAD STOMP" ? 0 : 23;
    EXPECT_EQ(move.record.StrikingPart, expected) << move.name;
  }
  // The trips and sweeps share their whole pattern.
  for (const char* name :
       {"TRIP", "SWEEP", "KICK SWEEP", "TAIL SWEEP", "ONE-LEGGED TRIP", "FOOT YANK"}) {
    const MoveRecord r = GetMoveDefinition(name);
    // Four flags are joined in one expectation, so a failure names the move but not the flag. The
    // KnocksOver, NotAgainstProne and NotAgainstFlyer rows of the property test, and the AimedPart
    // rows of the number test, show which one is wrong.
    EXPECT_TRUE(r.KnocksOver && r.NotAgainstProne && r.NotAgainstFlyer && r.AimIsFixed) << name;
    EXPECT_EQ(r.AimedPart, 3) << name;
    // KnockWeights are what a trip weighs for the knock, so they may not all be 0, though their
    // amounts are left open.
    EXPECT_TRUE(HasWeights(r.KnockWeights)) << name;
  }
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    // Extends the demand for KnockWeights from the six trips to all fourteen moves with
    // KnocksOver, SHOVE, TACKLE and TONGUE GRAB among them. The reverse is not asked: a move may
    // have KnockWeights without the flag.
    if (move.record.KnocksOver) {
      EXPECT_TRUE(HasWeights(move.record.KnockWeights)) << move.name;
    }
  }
}

}  // namespace
}  // namespace kv
