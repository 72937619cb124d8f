/*
 * Answers questions about a body part from its type number alone: its noun, its words when
 * wrecked, the classes it belongs to and how fast it heals. Words come from one table indexed by
 * type minus one, classes from short lists of type numbers searched in turn. Nothing here keeps
 * state, so calls may come in any order. The two answers that need more than the type take it as
 * an argument: whether the kibbix is castrated, or its breed record.
 */
#include "model/rules/body_part_words.h"

#include <array>

#include "breeds/part_types.h"
#include "model/rules/kibbix_breed.h"

namespace kv {

namespace {

// Must equal the number of rows in kWords. A row too many does not compile, but a row too few
// does, and leaves the last types with empty words.
constexpr int kNamedTypes = 50;
constexpr int kTypes = 60;

struct PartWords {
  std::string_view singular;
  std::string_view plural;
  // Tested on its own to choose the short form, so short_plural has to be filled in along with it.
  std::string_view short_singular;  // "" when the type has no short form
  std::string_view short_plural;
  std::string_view wound;
  std::string_view injury;
};

// Types 1..50 in order.
constexpr std::array<PartWords, kNamedTypes> kWords = {{
    {"body", "bodies", "", "", "destroyed", "destroyed"},
    {"wing", "wings", "", "", "crippled", "crippled"},
    {"leg", "legs", "", "", "crippled", "crippled"},
    {"arm", "arms", "", "", "crippled", "crippled"},
    {"tooth", "teeth", "", "", "smashed", "shattered"},
    {"head", "heads", "", "", "destroyed", "crippled"},
    {"air sac", "air sacs", "", "", "ruptured", "ruptured"},
    {"tentacle", "tentacles", "", "", "crippled", "crippled"},
    {"beak", "beaks", "", "", "smashed", "shattered"},
    {"tail", "tails", "", "", "crippled", "crippled"},
    {"eye", "eyes", "", "", "destroyed", "ruined"},
    {"fin", "fins", "", "", "crippled", "crippled"},
    {"trunk", "trunks", "", "", "crippled", "crippled"},
    {"shell", "shells", "", "", "destroyed", "crippled"},
    {"tongue", "tongues", "", "", "crippled", "crippled"},
    {"finger", "fingers", "", "", "crippled", "crippled"},
    {"toe", "toes", "", "", "crippled", "crippled"},
    {"venom gland", "venom glands", "v. gland", "v. glands", "destroyed", "ruined"},
    {"metamorphic gland", "metamorphic glands", "m. gland", "m. glands", "destroyed", "ruined"},
    {"neck", "necks", "", "", "crippled", "crippled"},
    {"antenna", "antennae", "", "", "crippled", "crippled"},
    {"sphincter", "sphincters", "", "", "collapsed", "collapsed"},
    {"foot", "feet", "", "", "crippled", "crippled"},
    {"gill", "gills", "", "", "destroyed", "collapsed"},
    {"nose", "noses", "", "", "smashed", "ruined"},
    {"nostril", "nostrils", "", "", "collapsed", "collapsed"},
    {"hand", "hands", "", "", "crippled", "crippled"},
    {"nervous system", "nervous systems", "nerves", "nerves", "destroyed", "destroyed"},
    {"ear", "ears", "", "", "destroyed", "ruined"},
    {"vital organ", "vital organs", "vital", "vitals", "destroyed", "ruined"},
    {"spinneret", "spinnerets", "", "", "crippled", "crippled"},
    {"eye stalk", "eye-stalks", "", "", "crippled", "crippled"},
    {"brain", "brains", "", "", "destroyed", "destroyed"},
    {"club", "clubs", "", "", "destroyed", "crippled"},
    {"hoof", "hooves", "", "", "destroyed", "crippled"},
    {"chela", "chelae", "", "", "destroyed", "shattered"},
    {"claw", "claws", "", "", "crippled", "shattered"},
    {"horn", "horns", "", "", "crippled", "shattered"},
    {"tusk", "tusks", "", "", "crippled", "shattered"},
    {"mandible", "mandibles", "", "", "smashed", "shattered"},
    {"snorkel", "snorkels", "", "", "crippled", "crippled"},
    {"blowhole", "blowholes", "", "", "crippled", "collapsed"},
    {"reproductive organ", "reproductive organs", "genital", "genitals", "crippled", "destroyed"},
    {"spine", "spines", "", "", "destroyed", "fully depleted"},
    {"spike", "spikes", "", "", "crippled", "shattered"},
    {"electrode", "electrodes", "", "", "destroyed", "crippled"},
    {"cheek", "cheeks", "", "", "destroyed", "ruptured"},
    {"frill", "frills", "", "", "destroyed", "crippled"},
    {"jaw", "jaws", "", "", "shattered", "shattered"},
    {"mane", "manes", "", "", "crippled", "crippled"},
}};

constexpr std::string_view kDefaultWreckWord = "crippled";

// Guards each lookup in kWords: type 0 would otherwise wrap to a huge index.
bool Named(int type) {
  return type >= 1 && type <= kNamedTypes;
}

// The array's length is deduced, so a list below can grow without a count to update. A type
// outside 1..60 is simply not found.
template <std::size_t N>
bool OneOf(int type, const int (&types)[N]) {
  for (int listed : types) {
    if (listed == type) return true;
  }
  return false;
}

// The lists overlap on purpose of the lookups: type 30 is both vital and breathing, type 14 is
// vital, never flesh and slow to heal.
constexpr int kVital[] = {1, 6, 14, 20, 28, 30, 33};
constexpr int kBreathing[] = {7, 24, 26, 30, 42};
// A list of exceptions: a type from 1 to 60 missing here counts as flesh, so 51..60 do although
// they have no noun.
constexpr int kNeverFlesh[] = {5, 9, 14, 34, 35, 36, 37, 38, 39, 40, 44, 45, 50};
constexpr int kRegrowing[] = {5, 37, 38, 39, 40, 44, 45, 50};
constexpr int kTransplantable[] = {7, 11, 18, 19, 31};
constexpr int kLimbs[] = {2, 3, 4};
constexpr int kHealFast[] = {5, 37, 44, 50};
constexpr int kHealSlow[] = {14, 34, 35, 36, 38, 39};

}  // namespace

std::string_view BodyPartName(int type, bool singular, bool short_form) {
  if (!Named(type)) return "";
  const PartWords& words = kWords[static_cast<std::size_t>(type - 1)];
  // A type without a short form falls back to its full noun: type 18 gives "v. gland", type 2
  // still "wing".
  if (short_form && !words.short_singular.empty()) {
    return singular ? words.short_singular : words.short_plural;
  }
  return singular ? words.singular : words.plural;
}

std::string_view WoundWord(int type) {
  return Named(type) ? kWords[static_cast<std::size_t>(type - 1)].wound : kDefaultWreckWord;
}

std::string_view InjuryWord(int type, bool castrated) {
  // Comes before the table, whose row holds the word for a gland that is still there.
  if (type == part::kMetamorphicGland && castrated) return "removed";
  return Named(type) ? kWords[static_cast<std::size_t>(type - 1)].injury : kDefaultWreckWord;
}

bool IsVitalPart(int type) {
  return OneOf(type, kVital);
}

bool IsBreathingPart(int type) {
  return OneOf(type, kBreathing);
}

bool IsFleshPart(int type, bool castrated) {
  if (type < 1 || type > kTypes) return false;
  if (type == part::kMetamorphicGland) return !castrated;
  return !OneOf(type, kNeverFlesh);
}

bool IsRegrowingPart(int type) {
  return OneOf(type, kRegrowing);
}

bool IsTransplantableOrgan(int type) {
  return OneOf(type, kTransplantable);
}

bool IsLimb(int type) {
  return OneOf(type, kLimbs);
}

bool IsNotMane(int type) {
  return type != part::kMane;
}

float PartHealingFactor(const BreedDetails& breed, int type, int percentage) {
  float factor = 1.0F;
  // The fast and slow lists share no type, so at most one of these two lines applies.
  if (OneOf(type, kHealFast)) factor = 2.0F;
  if (OneOf(type, kHealSlow)) factor = 0.3F;
  // Must stay ahead of breed.Hard, which is indexed by type.
  if (type < 1 || type > kTypes) return factor;
  // Every fast type also regrows, so first aid never raises the 2.0.
  if (!breed.Hard[type] && !IsRegrowingPart(type)) {
    // At 50 percent a soft type 2 goes from 1.0 to 1.5, and a soft type 14 from 0.3 to about 0.45.
    factor = factor + factor / 100.0F * static_cast<float>(percentage);
  }
  return factor;
}

float PartHealingFactor(const KibbixRecord& kibbix, int type, int percentage) {
  return PartHealingFactor(GetKibbixBreedDetails(kibbix), type, percentage);
}

}  // namespace kv
