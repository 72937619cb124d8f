// The breed descriptions str\kib\<id>.dat and the death texts str\death.dat:
// authored lines per lineage, composed with what the breed records and the
// wild populations say.

#include "breed_texts.h"

#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "data_parts.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zone_tables.h"

namespace kv::datagen {

namespace {

constexpr int kWildZones = 112;
constexpr int kJasperMeadows = 1;

// Commas go between items and "and" before the last: "a, b and c". One item comes back bare, an
// empty list as an empty string.
std::string JoinWithAnd(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

// The parts worth telling, in the order a description names them, with the
// word shown for one and for several.
struct ToldPart {
  int type;
  const char* one;
  const char* several;
};

// The order is also a priority: BodySentence stops after kMostPartsTold parts, so a breed with
// more loses those furthest down.
constexpr ToldPart kToldParts[] = {
    {part::kHead, "head", "heads"},
    {part::kWing, "wing", "wings"},
    {part::kLeg, "leg", "legs"},
    {part::kArm, "arm", "arms"},
    {part::kTentacle, "tentacle", "tentacles"},
    {part::kFin, "fin", "fins"},
    {part::kTail, "tail", "tails"},
    {part::kShell, "shell", "shells"},
    {part::kHorn, "horn", "horns"},
    {part::kTusk, "tusk", "tusks"},
    {part::kTrunk, "trunk", "trunks"},
    {part::kBeak, "beak", "beaks"},
    {part::kChela, "pincer", "pincers"},
    {part::kClub, "club", "clubs"},
    {part::kHoof, "hoof", "hooves"},
    {part::kMane, "mane", "manes"},
    {part::kFrill, "frill", "frills"},
    {part::kAntenna, "antenna", "antennae"},
    {part::kEyeStalk, "eye stalk", "eye stalks"},
    {part::kSnorkel, "snorkel", "snorkels"},
    {part::kAirSac, "air sac", "air sacs"},
    {part::kSpinneret, "spinneret", "spinnerets"},
    {part::kElectrode, "electrode", "electrodes"},
    {part::kVenomGland, "venom gland", "venom glands"},
};
constexpr std::size_t kMostPartsTold = 6;

// n must not be negative, as it indexes the array; 13 and more become "many". For 1 the first
// letter of the noun picks the article, so "arm" takes "an" and "head" takes "a".
std::string CountWord(int n, const char* one) {
  static const std::array<const char*, 13> words = {"no",   "a",      "two",   "three", "four",
                                                    "five", "six",    "seven", "eight", "nine",
                                                    "ten",  "eleven", "twelve"};
  if (n == 1) {
    const char first = one[0];
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    return vowel ? "an" : "a";
  }
  return n < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(n)] : "many";
}

// Up to twelve in words, further in figures.
std::string NumberInWords(int n) {
  // CountWord would turn 1 into an article, so 1 stays a figure; WildSentence words a single zone
  // itself. 12 gives "twelve", 13 gives "13".
  return n <= 12 && n != 1 ? CountWord(n, "") : std::to_string(n);
}

std::string BodySentence(const BreedDetails& d) {
  std::vector<std::string> told;
  for (const ToldPart& p : kToldParts) {
    if (!d.Has[p.type] || told.size() == kMostPartsTold) continue;
    // Rounds to the nearest whole but tells at least one of a part she has: 1.5 gives 2, while 0.3
    // rounds to 0 and is raised to 1.
    const int n = std::max(1, static_cast<int>(d.Count[p.type] + 0.5f));
    told.push_back(CountWord(n, p.one) + " " + (n == 1 ? p.one : p.several));
  }
  if (told.empty()) return "She has no limbs to speak of.";
  return "She has " + JoinWithAnd(told) + ".";
}

// Each sentence brings its own leading space, so DescribeBreed can append the result straight
// after BodySentence; without traits it is empty.
std::string TraitSentences(const BreedDetails& d) {
  std::string out;
  if (d.Flyer) out += " She flies.";
  if (d.Aquatic) out += " She is at home in the water.";
  if (d.Slippery) out += " She is slippery to hold.";
  if (d.ColdSensitive) out += " She feels the cold.";
  if (d.HeatSensitive) out += " She suffers in the heat.";
  if (d.Dangerous) out += " She is dangerous to breeders too.";
  return out;
}

std::string RatingSentence(const BreedDetails& d) {
  const std::pair<const char*, int> ratings[] = {
      {"strength", d.StrengthRating},   {"power", d.PowerRating},     {"psyche", d.PsycheRating},
      {"endurance", d.EnduranceRating}, {"stamina", d.StaminaRating}, {"agility", d.AgilityRating}};
  const std::pair<const char*, int>*best = nullptr, *weakest = nullptr;
  for (const auto& r : ratings) {
    // A rating of zero or less is never named, not even as the weakest. The strict comparisons
    // give a tie to the earlier entry: strength 5, power 5, psyche 2 names strength and psyche.
    if (r.second <= 0) continue;
    if (!best || r.second > best->second) best = &r;
    if (!weakest || r.second < weakest->second) weakest = &r;
  }
  std::string out;
  // Both pointers are null when no rating is positive, and show equal values when only one is or
  // all are the same; these cases get the evenly matched text.
  if (best && weakest && best->second > weakest->second)
    out = "Her best gift is her " + std::string(best->first) + ", and her weakest her " +
          weakest->first + ".";
  else
    out = "Her gifts are evenly matched.";
  return out;
}

std::string WildSentence(const std::string& first_stage) {
  int zones = 0;
  bool temperate = false, cold = false, hot = false, water = false, meadows = false;
  for (int z = 1; z <= kWildZones; ++z) {
    if (WildBreedWeight(z, first_stage) <= 0) continue;
    ++zones;
    if (IsWaterZone(z)) water = true;
    // The sign picks the flag: below zero cold, above zero hot, zero temperate. A water zone sets
    // one too, so it counts towards both parts of the sentence.
    const int climate = ZoneClimate(z);
    (climate == 0 ? temperate : climate < 0 ? cold : hot) = true;
    meadows |= z == kJasperMeadows;
  }
  if (zones == 0)
    return "Her lineage is not met in the wild; she comes from eggs, traders and other breeders.";
  std::vector<std::string> lands;
  if (temperate) lands.push_back("temperate");
  if (cold) lands.push_back("cold");
  if (hot) lands.push_back("hot");
  std::string out = "Her lineage is met wild in " +
                    (zones == 1 ? std::string("one part") : NumberInWords(zones) + " parts") +
                    " of the world";
  if (!lands.empty()) out += ", in " + JoinWithAnd(lands) + " country";
  if (water) out += (lands.empty() ? ", " : ", and ") + std::string("in the water");
  if (meadows) out += ", the meadows round Jasper among them";
  return out + ".";
}

}  // namespace

std::string TitleName(const std::string& name) {
  std::string out = name;
  bool start = true;
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
    // Anything that is not a letter starts a new word, so a hyphen does as well as a space:
    // "RED-TAIL" becomes "Red-Tail".
    start = !std::isalpha(u);
  }
  return out;
}

std::map<int, std::string> ReadLineageTexts(std::string_view file_name, std::string_view text) {
  std::map<int, std::string> out;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so an error names the line as an editor
    // shows it.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error(std::string(file_name) + " line " + std::to_string(number) + ": " +
                               why);
    };
    std::size_t used = 0;
    int lineage = 0;
    try {
      // stoi leaves in used the index just past the number: 2 for "12 Some text", whose text then
      // starts at 3. It throws for a missing number and for one too large for an int; both end in
      // the same message.
      lineage = std::stoi(line, &used);
    } catch (const std::exception&) {
      fail("no lineage number");
    }
    const std::size_t start = line.find_first_not_of(' ', used);
    if (lineage < 1 || lineage > kLineageCount) fail("no lineage " + std::to_string(lineage));
    if (start == std::string::npos) fail("no text");
    if (!out.emplace(lineage, line.substr(start)).second) fail("lineage named twice");
  }
  return out;
}

std::string DescribeBreed(int id, const std::string& lineage_sentence) {
  const BreedDetails d = GetBreedDetails(id);
  const int stage = BreedStage(id);
  // Kept as the record spells it, because WildSentence asks for the wild weights by this name;
  // only the name shown in the intro goes through TitleName.
  const std::string first = GetBreedDetails(FirstStageOfLineage(LineageNumber(id))).Name;
  std::string intro = "The " + TitleName(d.Name);
  if (stage == 1)
    intro += " is the first instar of her lineage.";
  else
    intro += std::string(" is the ") + (stage == 2 ? "second" : "third and last") +
             " instar of the lineage that starts with the " + TitleName(first) + ".";
  // Three lines, each ended by CRLF: the intro with the authored sentence, the body with the
  // traits, then the ratings with the wild populations.
  return intro + " " + lineage_sentence + "\r\n" + BodySentence(d) + TraitSentences(d) + "\r\n" +
         RatingSentence(d) + " " + WildSentence(first) + "\r\n";
}

// Every lineage that a breed from 1 to kBreedCount belongs to needs a sentence. A gap throws only
// when the loop reaches it, after the texts of lower ids have gone to out.
void MakeBreedDescriptions(const SourceFolder& sources, OutputFolder& out) {
  const std::map<int, std::string> sentences =
      ReadLineageTexts("breeds/lineages.txt", sources.ReadText("breeds/lineages.txt"));
  for (int id = 1; id <= kBreedCount; ++id) {
    const auto it = sentences.find(LineageNumber(id));
    if (it == sentences.end())
      throw std::runtime_error("breeds/lineages.txt: no sentence for lineage " +
                               std::to_string(LineageNumber(id)));
    out.WriteText("str\\kib\\" + std::to_string(id) + ".dat", DescribeBreed(id, it->second));
  }
}

}  // namespace kv::datagen
