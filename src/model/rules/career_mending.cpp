#include "model/rules/career_mending.h"

#include <algorithm>
#include <cstdint>

#include "breeds/breed_count.h"
#include "model/rules/task_note_entries.h"
#include "model/world_tables/trader_stock.h"
#include "util/bar_list.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kMostCombatantCode = 16;  // 8 breeder slots x 2 hands
// The words of the message that tells of the mended values.
constexpr const char* kMendedOpening =
    "Your saved career held values the game cannot use, and they were mended: ";
constexpr const char* kMendedGoesOn = "Mended values, continued: ";
constexpr const char* kMoreFollows = "; more on the next page.";
// A name from a damaged file is shown cut to this length.
constexpr std::size_t kLongestShownName = 40;

struct SoundRange {
  const char* label;
  std::int16_t KibbixRecord::*field;
  int most;
};

constexpr SoundRange kSoundStats[] = {
    {"Prowess", &KibbixRecord::Prowess, kMostProwess},
    {"Strength", &KibbixRecord::Strength, kMostStat},
    {"Power", &KibbixRecord::Power, kMostStat},
    {"Psyche", &KibbixRecord::Psyche, kMostStat},
    {"Agility", &KibbixRecord::Agility, kMostAgility},
    {"Endurance", &KibbixRecord::Endurance, kMostEndurance},
    {"base Endurance", &KibbixRecord::EnduranceBase, kMostEnduranceBase},
    {"Stamina", &KibbixRecord::Stamina, kMostStamina},
    {"base Stamina", &KibbixRecord::StaminaBase, kMostStaminaBase},
};

// A name read from a damaged file as a message can show it: every byte
// outside printable ASCII written out, no markup braces, no longer than a
// line.
std::string ShownName(std::string_view name) {
  std::string shown = EscapeNonAsciiBytes(name);
  for (char& c : shown) {
    if (c == '{') c = '(';
    if (c == '}') c = ')';
  }
  if (shown.size() > kLongestShownName) shown = shown.substr(0, kLongestShownName) + "...";
  return shown;
}

// Brings the field into least..most; the change for the player, or "".
std::string BringInto(std::int16_t& field, int least, int most, const std::string& label) {
  const int was = field;
  const int now = std::clamp(was, least, most);
  if (now == was) return "";
  field = static_cast<std::int16_t>(now);
  return label + " " + std::to_string(was) + " is now " + std::to_string(now);
}

// A list that lost an outer bar loses no entry: it is written in its sound
// form, which every writer keeps, and nothing is told. "" is a list never
// written to, as sound as "|" and read apart from it (a trader's "" is a
// stock not yet drawn, "|" one sold out).
void MendBars(std::string& list) {
  if (!list.empty()) MakeBarListSound(list);
}

void MendKibbix(KibbixRecord& k, const std::string& whose, int least_breed,
                std::vector<std::string>& changes) {
  const auto note = [&changes](std::string change) {
    if (!change.empty()) changes.push_back(std::move(change));
  };
  note(BringInto(k.Breed, least_breed, kBreedCount, whose + "breed"));
  if (k.Breed == 0) return;
  MendBars(k.Flags);
  if (k.GripTarget < 0 || k.GripTarget > kMostCombatantCode) {
    note(whose + "hold on fighter " + std::to_string(k.GripTarget) + " is let go");
    k.GripTarget = 0;
    k.GripSlot = 0;
  }
  for (const SoundRange& stat : kSoundStats)
    note(BringInto(k.*stat.field, 0, stat.most, whose + stat.label));
}

std::string Whose(const KibbixRecord& k, std::string_view before) {
  return std::string(before) + (k.Name.empty() ? std::string("a kibbix") : ShownName(k.Name)) +
         "'s ";
}

struct DroppedName {
  std::string name;
  int units = 0;
};

// What became of one list's units, told once per name.
struct ListChanges {
  std::vector<DroppedName> unknown;
  std::vector<std::string> raised;  // names held in lower case, as held
  int empty = 0;

  bool Any() const { return !unknown.empty() || !raised.empty() || empty > 0; }

  void Drop(const std::string& name) {
    for (DroppedName& d : unknown) {
      if (d.name != name) continue;
      ++d.units;
      return;
    }
    unknown.push_back({name, 1});
  }

  void Raise(const std::string& name) {
    if (std::find(raised.begin(), raised.end(), name) == raised.end()) raised.push_back(name);
  }

  void Tell(const std::string& where, std::vector<std::string>& changes) const {
    if (empty == 1) changes.push_back("an empty item is gone from " + where);
    if (empty > 1) changes.push_back(std::to_string(empty) + " empty items are gone from " + where);
    for (const DroppedName& d : unknown) {
      const std::string item = "the unknown item " + ShownName(d.name);
      changes.push_back(d.units == 1 ? item + " is gone from " + where
                                     : std::to_string(d.units) + " units of " + item +
                                           " are gone from " + where);
    }
    for (const std::string& name : raised)
      changes.push_back("the item " + ShownName(name) + " in " + where + " is now " +
                        UpperCase(name));
  }
};

// Mends one list; true when a unit was dropped or raised (and told).
bool MendItemList(std::string& list, const ItemListedCheck& listed, const std::string& where,
                  std::vector<std::string>& changes) {
  MendBars(list);
  if (!listed || list.empty()) return false;
  ListChanges told;
  std::vector<std::string> kept;
  for (const std::string& unit : BarListEntries(list)) {
    const std::string upper = UpperCase(unit);
    if (unit.empty()) {
      ++told.empty;
    } else if (!listed(upper)) {
      told.Drop(unit);
    } else {
      if (upper != unit) told.Raise(unit);
      kept.push_back(upper);
    }
  }
  const std::string sound = BarListText(kept);
  if (list == sound) return false;
  list = sound;
  told.Tell(where, changes);
  return told.Any();
}

// A stock whose every unit was dropped is drawn anew at the next counter, as
// a stock never drawn is, rather than showing its trader without goods for
// as long as the career stays in town. Its travelling unit goes back to the
// goods that travel, as when the town is left.
void MendTraderStock(ViduzirRecord& breeder, const ItemListedCheck& listed,
                     std::vector<std::string>& changes) {
  if (!MendItemList(breeder.TraderStock, listed, "the trader's goods", changes)) return;
  if (breeder.TraderStock != "|") return;
  breeder.TraderStock.clear();
  if (!breeder.PendingFloat.empty()) FloatItem(breeder.FloatingItems, breeder.PendingFloat);
  breeder.PendingFloat.clear();
}

// The one item on its way to a trader's stock.
void MendPendingItem(std::string& item, const ItemListedCheck& listed,
                     std::vector<std::string>& changes) {
  if (!listed || item.empty()) return;
  const std::string upper = UpperCase(item);
  const std::string where = "the goods that travel between traders";
  if (!listed(upper)) {
    changes.push_back("the unknown item " + ShownName(item) + " is gone from " + where);
    item.clear();
  } else if (upper != item) {
    changes.push_back("the item " + ShownName(item) + " in " + where + " is now " + upper);
    item = upper;
  }
}

}  // namespace

std::vector<std::string> MendCareerValues(ViduzirRecord& breeder, const ItemListedCheck& listed) {
  std::vector<std::string> changes;
  for (KibbixRecord& k : breeder.Kibbix) MendKibbix(k, Whose(k, ""), 0, changes);
  for (std::string* list : {&breeder.Flags, &breeder.KnownBreeds}) MendBars(*list);
  MendTaskNotes(breeder.TaskNotes);
  MendItemList(breeder.InventoryList, listed, "your inventory", changes);
  MendItemList(breeder.ChestList, listed, "your chest", changes);
  MendItemList(breeder.FloatingItems, listed, "the goods that travel between traders", changes);
  MendPendingItem(breeder.PendingFloat, listed, changes);
  MendTraderStock(breeder, listed, changes);
  return changes;
}

std::vector<std::string> MendKennelledKibbix(KibbixRecord& kibbix) {
  std::vector<std::string> changes;
  MendKibbix(kibbix, Whose(kibbix, "the kennelled "), 1, changes);
  return changes;
}

std::vector<std::string> MendedValuesPages(const std::vector<std::string>& changes,
                                           const MessagePageFits& fits) {
  const std::size_t count = changes.size();
  // Changes first..end on one page, the first opening the message.
  const auto page = [&changes, count](std::size_t first, std::size_t end) {
    std::string text = first == 0 ? kMendedOpening : kMendedGoesOn;
    for (std::size_t i = first; i < end; ++i)
      text += changes[i] + (i + 1 < end ? "; " : end < count ? kMoreFollows : ".");
    return text;
  };
  std::vector<std::string> pages;
  for (std::size_t first = 0; first < count;) {
    std::size_t end = first + 1;  // a change too long for any page has one of its own
    while (end < count && (!fits || fits(page(first, end + 1)))) ++end;
    pages.push_back(page(first, end));
    first = end;
  }
  return pages;
}

std::string MendedValuesMessage(const std::vector<std::string>& changes) {
  const std::vector<std::string> pages = MendedValuesPages(changes, nullptr);
  return pages.empty() ? "" : pages.front();
}

}  // namespace kv
