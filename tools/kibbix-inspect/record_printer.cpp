/*
 * Turns a breeder's record and the kibbix in its hands into indented text, one "name: value" line
 * for a field. Both printers gather their lines in a local collector and hand back the finished
 * string, so the caller decides where it goes. The breeder printer calls the kibbix printer for
 * each occupied hand and inserts the block it returns, indented two spaces deeper. Small helpers
 * put a readable word beside a raw number, so that odd values in a damaged record can still be
 * seen.
 */
#include "record_printer.h"

#include <cstdio>
#include <string_view>

#include "breeds/breed_lookup.h"
#include "model/rules/body_part_words.h"
#include "util/concat.h"

namespace kv::inspect {

namespace {

// Collects the output of one record. The indent is fixed at construction and put before each added
// line, but not before a block, which brings its own.
class Lines {
 public:
  explicit Lines(std::string indent) : indent_(std::move(indent)) {}
  void Add(std::string_view name, const std::string& value) {
    text_ += indent_;
    text_ += name;
    // An empty value leaves just "name:" without a trailing space, which serves as the heading
    // above a nested record.
    text_ += value.empty() ? ":" : ": " + value;
    text_ += '\n';
  }
  void Add(std::string_view name, long long value) { Add(name, std::to_string(value)); }
  void AddText(std::string_view name, const std::string& value) { Add(name, Quoted(value)); }
  // Any value but 0 counts as true, and the number is kept beside the word because the two need
  // not match one to one.
  void AddTruth(std::string_view name, Truth value) {
    Add(name, std::to_string(value) + (value != 0 ? " (true)" : " (false)"));
  }
  void AddBlock(const std::string& block) { text_ += block; }
  const std::string& indent() const { return indent_; }
  // Moves the text out, so call it last: the collector's text is unspecified afterwards.
  std::string Take() { return std::move(text_); }

 private:
  std::string indent_;
  std::string text_;
};

// Nine significant digits are enough to tell any two single-precision values apart. The price is
// that 0.1 shows as 0.100000001.
std::string FloatText(float value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

// Breed 0 means no kibbix and is answered before the lookup. For other numbers an empty name in
// the breed details is taken as a breed that does not exist.
std::string BreedText(int breed) {
  if (breed == 0) return "0 (no kibbix)";
  const std::string name = GetBreedDetails(breed).Name;
  return std::to_string(breed) + (name.empty() ? " (no such breed)" : " (" + name + ")");
}

std::string PartText(int type) {
  const std::string_view word = BodyPartName(type, true);
  return word.empty() ? std::to_string(type) : Concat({std::to_string(type), " ", word});
}

// Flags count from 1 and this table from 0, so flag 4 finds its name, "prone", at index 3. The
// entry for 14 must stay to keep the later names in place, and the table needs a name for each
// flag up to kConditionFlagCount.
constexpr const char* kConditionNames[] = {
    "blind",       "flying",    "prepared",  "prone",
    "invisible",   "confused",  "burrowed",  "stunned",
    "unconscious", "withdrawn", "tucked up", "asleep",
    "hiding",      "unused 14", "ensnared",  "confused (computer acts)"};
// Read like the condition names, with the counter number less one, and so must cover
// kConditionCounterCount.
constexpr const char* kCounterNames[] = {
    "flame-shielded", "star-shielded", "force-fielded", "electrically charged",
    "venomous",       "poisonous",     "unused 7",      "slippery"};

}  // namespace

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Without the unsigned type, a byte of 0x80 or more could be negative and print as more than
    // two hex digits.
    const auto code = static_cast<unsigned char>(c);
    // The quote and the backslash are escaped too, as \x22 and \x5C, so a quote in the text cannot
    // be mistaken for its end. Bytes are handled singly, so a multi-byte character gives several
    // escapes.
    if (code < 0x20 || code >= 0x7F || c == '"' || c == '\\') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string PrintKibbixRecord(const KibbixRecord& k, const std::string& indent) {
  Lines out(indent);
  out.AddText("Name", k.Name);
  out.Add("Breed", BreedText(k.Breed));
  out.AddText("ColourTags", k.ColourTags);
  out.Add("Kills", k.Kills);
  out.Add("KOs", k.KOs);
  out.Add("Training", k.Training);
  out.Add("Prowess", k.Prowess);
  out.Add("TrainingNeeded", k.TrainingNeeded);
  out.AddTruth("Omega", k.Omega);
  out.Add("Strength", k.Strength);
  out.Add("Power", k.Power);
  out.Add("Psyche", k.Psyche);
  out.Add("Agility", k.Agility);
  out.Add("TurnClock", k.TurnClock);
  out.Add("SpeedModifier", k.SpeedModifier);
  out.Add("Endurance", k.Endurance);
  out.Add("EnduranceBase", k.EnduranceBase);
  out.Add("Stamina", k.Stamina);
  out.Add("StaminaBase", k.StaminaBase);
  // Unlike the tables below, every move slot is printed, even an empty one.
  for (int i = 1; i <= kMoveSlotCount; ++i) {
    const MoveSlot& slot = k.Moves[i];
    out.Add("Move " + std::to_string(i),
            Quoted(slot.Name) + ", Skill " + std::to_string(slot.Skill) + ", Training " +
                std::to_string(slot.Training) + ", Locked " + std::to_string(slot.Locked) +
                ", Talents " + Quoted(slot.Talents));
  }
  std::string flags;
  for (int i = 1; i <= kConditionFlagCount; ++i) {
    // The value is printed as well as the name, since a flag may hold something other than 1: flag
    // 4 set to 1 gives "4 prone = 1".
    if (k.ConditionFlags[i] != 0) {
      flags += (flags.empty() ? "" : ", ") + std::to_string(i) + " " + kConditionNames[i - 1] +
               " = " + std::to_string(k.ConditionFlags[i]);
    }
  }
  out.Add("ConditionFlags", flags.empty() ? "none" : flags);
  std::string counters;
  for (int i = 1; i <= kConditionCounterCount; ++i) {
    if (k.ConditionCounters[i] != 0) {
      counters += (counters.empty() ? "" : ", ") + std::to_string(i) + " " + kCounterNames[i - 1] +
                  " = " + std::to_string(k.ConditionCounters[i]);
    }
  }
  out.Add("ConditionCounters", counters.empty() ? "none" : counters);
  out.Add("Barding", k.Barding);
  out.Add("BardingWear", std::to_string(k.BardingWear.Damage) + "/" +
                             std::to_string(k.BardingWear.Capacity) + " (damage/capacity)");
  out.Add("GripTarget", k.GripTarget);
  out.Add("GripSlot", k.GripSlot);
  std::string parts;
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    const BodyPart& part = k.BodyTable[type];
    // Only a part with both numbers at 0 is left out. An unhurt part, say 0/12, is listed, and so
    // is one with damage but no capacity.
    if (part.Damage == 0 && part.Capacity == 0) continue;
    parts += (parts.empty() ? "" : ", ") + PartText(type) + " " + std::to_string(part.Damage) +
             "/" + std::to_string(part.Capacity);
  }
  out.Add("BodyTable (damage/capacity; types not listed 0/0)", parts.empty() ? "all 0/0" : parts);
  out.Add("Poison", k.Poison);
  out.Add("Bleeding", k.Bleeding);
  out.Add("Burning", k.Burning);
  out.Add("FlightCost", k.FlightCost);
  out.AddTruth("Castrated", k.Castrated);
  out.AddTruth("InMatch", k.InMatch);
  out.AddText("Flags", k.Flags);
  return out.Take();
}

std::string PrintViduzirRecord(const ViduzirRecord& b, const std::string& indent) {
  Lines out(indent);
  out.AddText("Name", b.Name);
  // The sex is read from the portrait number: odd is female, even is male, so 7 prints as "7
  // (female)".
  out.Add("Portrait", std::to_string(b.Portrait) + (b.Portrait % 2 != 0 ? " (female)" : " (male)"));
  out.Add("Tracking", b.Tracking);
  out.Add("Catching", b.Catching);
  out.Add("Training", b.Training);
  out.Add("Taming", b.Taming);
  out.Add("Seafaring", b.Seafaring);
  out.Add("FirstAid", b.FirstAid);
  out.Add("Fishing", b.Fishing);
  out.Add("Bravado", b.Bravado);
  out.Add("Renown", b.Renown);
  out.Add("Luck", b.Luck);
  out.Add("Karma", b.Karma);
  out.Add("Victories", b.Victories);
  out.Add("Defeats", b.Defeats);
  out.Add("Coins", b.Coins);
  out.Add("Experience", b.Experience);
  for (int hand = 1; hand <= kHandCount; ++hand) {
    const KibbixRecord& kibbix = b.Kibbix[hand];
    // Compares the whole record, and comes before the Breed test so that a blank hand is told
    // apart from one with leftovers.
    if (kibbix == KibbixRecord{}) {
      out.Add("Kibbix " + std::to_string(hand), "empty hand (blank record)");
      continue;
    }
    // A kibbix that leaves a hand (deposited, sold, dead) leaves its record
    // behind with Breed 0, which the game takes for no kibbix: printed, its
    // name and moves would read as a kibbix still in hand.
    if (kibbix.Breed == 0) {
      out.Add("Kibbix " + std::to_string(hand),
              "empty hand (Breed 0; the rest of its record is left over, unused)");
      continue;
    }
    out.Add("Kibbix " + std::to_string(hand), "");
    out.AddBlock(PrintKibbixRecord(kibbix, out.indent() + "  "));
  }
  out.AddText("KnownBreeds", b.KnownBreeds);
  out.Add("MapLevel", b.MapLevel);
  out.AddText("MapName", b.MapName);
  out.Add("Zone", b.Zone);
  out.Add("TownX", b.TownX);
  out.Add("TownY", b.TownY);
  out.Add("WorldX", b.WorldX);
  out.Add("WorldY", b.WorldY);
  out.AddTruth("HasShip", b.HasShip);
  out.AddTruth("OnShip", b.OnShip);
  out.Add("ShipX", b.ShipX);
  out.Add("ShipY", b.ShipY);
  // Passed through FloatText because a bare float would convert to the integer overload of Add and
  // lose its fraction: 0.5 would print as 0.
  out.Add("StepOffsetX", FloatText(b.StepOffsetX));
  out.Add("StepOffsetY", FloatText(b.StepOffsetY));
  out.AddTruth("HasHorse", b.HasHorse);
  out.Add("Facing", b.Facing);
  out.AddTruth("InMatch", b.InMatch);
  out.AddTruth("ComputerControlled", b.ComputerControlled);
  out.AddText("Flags", b.Flags);
  out.AddText("InventoryList", b.InventoryList);
  out.AddText("FloatingItems", b.FloatingItems);
  out.AddText("TraderStock", b.TraderStock);
  out.AddText("PendingFloat", b.PendingFloat);
  out.AddText("ChestList", b.ChestList);
  out.AddText("TaskNotes", b.TaskNotes);
  out.Add("PlayTime", b.PlayTime);
  out.Add("StepCounter", b.StepCounter);
  out.Add("GameTime", b.GameTime);
  return out.Take();
}

}  // namespace kv::inspect
