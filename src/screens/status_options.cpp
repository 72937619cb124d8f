/*
 * Holds the options of the kibbix status screen in one table, which drives both the menu and the
 * key handling. The menu only chooses: it writes the chosen entry's key into LastKey, and
 * HandleStatusOptionKey later finds that key in the table and runs the action, just as for a key
 * the player pressed. Actions work on the live breeder and kibbix reached through StatusScreen,
 * and report back by changing its mode, snapshot or closing state. Refusals and yes-or-no
 * questions go through two shared helpers, which the training code uses as well.
 */
#include "screens/status_options.h"

#include <string>
#include <string_view>
#include <vector>

#include "breeds/breed_names.h"
#include "model/moves/talent_string.h"
#include "model/rules/abilities.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/flag_strings.h"
#include "model/rules/hands.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/world_tables/zone_tables.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/kibbix_status_state.h"
#include "screens/teach_skills.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/text_widgets.h"
#include "ui/widget_sound.h"
#include "util/concat.h"
#include "util/list_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr const char* kBreakArmour = "gmdat\\sfx\\mov\\breakarmour.dat";
constexpr const char* kGrip = "gmdat\\sfx\\mov\\grip.dat";
// BodyTable is read from 1 up to and including this number; entry 0 is not looked at here.
constexpr int kBodyPartTypes = 60;

// A chrysalis is refused whatever the breeder can teach. After that, one of the two kinds of
// lesson in the breeder's Flags is enough to go on.
void TeachSkills(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  if (IsChrysalis(k))
    return RefuseOnStatus(s, k.Name + " cannot learn new skills while a chrysalis!");
  const std::string flags = UpperCase(s.Breeder().Flags);
  if (!HasKeyedFlag(flags, "MOVE_AVAILABLE") && !HasKeyedFlag(flags, "TALENT_AVAILABLE"))
    return RefuseOnStatus(s, "You are not currently proficient in teaching any Skills or Talents!");
  ShowTeachSkills(s.game, s.slot, s.hand, false);
  // The lesson may have changed the kibbix, so the snapshot is taken afresh; otherwise it would
  // still hold the record from before it.
  s.snapshot = s.Kibbix();
}

void ViewInjuries(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  if (!HasInjury(k)) return RefuseOnStatus(s, k.Name + " has no injuries to view!");
  s.game.seams.show_injuries(s.game,
                             {.slot = s.slot, .hand = s.hand, .part_list = "", .details = true});
}

void ViewCondition(StatusScreen& s) {
  PlayWidgetSound(s.game, ui_sound::kSpeak);
  ShowMessage(s.game, ConditionSentence(s), "55|118", 207);
}

void RemoveBarding(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  // The option's keys act even when the menu leaves the entry out, so a kibbix without barding has
  // to be turned away here.
  if (k.Barding == 0) return;
  const ViduzirRecord& b = s.Breeder();
  if (!AskOnStatus(s,
                   "WARNING: Once removed, " + k.Name +
                       "'s barding is too heavy to carry with you, and must be discarded! "
                       "Remove " +
                       k.Name + "'s barding?",
                   b.TownX, b.TownY))
    return;
  PlayWidgetSound(s.game, kBreakArmour);
  ShowMessage(s.game, "You remove and discard " + k.Name + "'s barding!");
  k.Barding = 0;
}

void Rename(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  const bool unnamed = k.Name == "UNNAMED";
  const std::string answer = InputTextBox(
      s.game, unnamed ? "Enter a name for your kibbix:" : "Enter a new name for your kibbix:",
      unnamed ? 190 : 180, 220, unnamed ? 260 : 280,
      {.title = unnamed ? "Name Kibbix" : "Rename Kibbix",
       .fill = Rgb(255, 255, 255),
       .max_length = 14,
       .initial_text = k.Name,
       // "UNNAMED" holds the place of a name; an old name is there to edit.
       .initial_holds_place = unnamed});
  // The name stays as it was on cancelling, on an empty answer, and when the placeholder is
  // confirmed untouched. Without the last test "UNNAMED" could come out of TitleCase in another
  // spelling, which Unnamed would no longer recognise.
  const bool kept =
      answer == std::string(1, kEntryCancelled) || answer.empty() || (unnamed && answer == k.Name);
  if (!kept) k.Name = TrimBlanks(TitleCase(answer));
  ClearHotRegions(s.game.platform.Input);
}

void SwapHands(StatusScreen& s) {
  ViduzirRecord& b = s.Breeder();
  // W and F10 are not tied to the menu's own test, so an empty second hand is caught here before
  // anything is swapped.
  if (b.Kibbix[2].Breed < 1) return;
  PlayWidgetSound(s.game, kGrip);
  std::swap(b.Kibbix[1], b.Kibbix[2]);
  // Taken after the swap: a snapshot from before it would belong to the kibbix that has just
  // changed hands.
  s.snapshot = s.Kibbix();
  // The other kibbix is shown as it is, chrysalis or not.
  s.chrysalis = IsChrysalis(s.Kibbix());
}

void Release(StatusScreen& s) {
  ViduzirRecord& b = s.Breeder();
  KibbixRecord& k = s.Kibbix();
  if (UpperCase(b.MapName) != "WORLD")
    return RefuseOnStatus(s, "You may only abandon kibbix in the wild!");
  if (!AskOnStatus(s,
                   "WARNING: Abandoned kibbix cannot be recovered!&NEWLINE&&NEWLINE&Are you sure "
                   "you want to abandon " +
                       k.Name + "?",
                   b.TownX, b.TownY))
    return;
  // k refers to the record in the hand itself, so the sign reads the name before Breed is zeroed
  // and the hands are closed up.
  s.game.seams.run_script_command(s.game, std::string("SIGN ") + kAbandonedSign + k.Name + "!",
                                  b.TownX, b.TownY);
  // A Breed of 0 is what marks a hand as empty, so it must be set before CloseUpHands looks for
  // the gap. From there on k may no longer stand for the abandoned kibbix.
  k.Breed = 0;
  CloseUpHands(b.Kibbix);
  s.released = true;
  s.closing = true;
}

void BreedDetailsView(StatusScreen& s) {
  const int breed = s.Kibbix().Breed;
  if (!KnowsBreed(s.Breeder(), breed))
    return RefuseOnStatus(s, "You do not have any information on this breed!");
  s.game.seams.show_breed_page(s.game, breed);
}

void Glossary(StatusScreen& s) {
  s.game.seams.show_glossary(s.game, s.Kibbix().Power > 0 ? "psykib" : "kib", "Kibbix Statistics",
                             false);
  ClearHotRegions(s.game.platform.Input);
}

void ManageSkills(StatusScreen& s) {
  // The mode is tested here because the key handler does not do it. In another mode, a 9 or F9
  // that gets this far is used up without effect.
  if (s.mode != StatusMode::kOverview) return;
  s.highlighted = 1;
  s.mode = StatusMode::kSlotHighlighted;
}

void TransferInOverview(StatusScreen& s) {
  if (s.mode == StatusMode::kOverview) TransferExperience(s);
}

bool WearsBarding(const StatusScreen& s) {
  return s.Kibbix().Barding > 0;
}
bool Unnamed(const StatusScreen& s) {
  return s.Kibbix().Name == "UNNAMED";
}
bool Named(const StatusScreen& s) {
  return !Unnamed(s);
}
bool SecondHandHeld(const StatusScreen& s) {
  return BreederInSlot(s.game.model, s.game.model.CurrentSlot).Kibbix[2].Breed > 0;
}

// One option of the status screen: its label, the digit or letter key the
// menu shows first, the key it acts as (which the menu puts into LastKey),
// what it does, and when the menu lists it (always when null; its keys act
// either way). Swap Hands' W never arrives: the screen moves the highlight
// up with it first.
struct StatusOption {
  std::string_view label;
  int key;
  int acts_as;
  void (*action)(StatusScreen&);
  bool (*shown)(const StatusScreen&) = nullptr;
};

// In the menu's order, "Exit" (the hand's keys) after them.
const StatusOption kStatusOptions[] = {
    {"Transfer Experience", vk::Digit(4), vk::FunctionKey(4), TransferInOverview},
    {"Manage Skills", vk::Digit(9), vk::FunctionKey(9), ManageSkills},
    {"Teach Skills", vk::Digit(8), vk::FunctionKey(8), TeachSkills},
    {"View Injuries", vk::Digit(3), kViewInjuriesKey, ViewInjuries},
    {"View Condition", vk::Digit(7), kViewConditionKey, ViewCondition},
    {"Remove Barding", vk::Letter('V'), vk::kMinus, RemoveBarding, WearsBarding},
    {"Name Kibbix", vk::Letter('R'), kRenameKey, Rename, Unnamed},
    {"Rename Kibbix", vk::Letter('R'), kRenameKey, Rename, Named},
    {"Swap Hands", vk::Letter('W'), vk::FunctionKey(10), SwapHands, SecondHandHeld},
    {"Release Kibbix", vk::Letter('B'), vk::FunctionKey(12), Release},
    {"Breed Details", vk::Digit(5), kBreedDetailsKey, BreedDetailsView},
    {"Glossary", vk::Digit(6), vk::FunctionKey(6), Glossary},
};

// How the menu names a key: "4", "V", "F11", "-".
std::string KeyName(int key) {
  // Function keys have consecutive codes: FunctionKey(11) lies 10 above FunctionKey(1), and adding
  // 1 gives "F11".
  if (key >= vk::FunctionKey(1) && key <= vk::FunctionKey(12))
    return Concat({"F", NumberText(key - vk::FunctionKey(1) + 1)});
  if (key == vk::kMinus) return "-";
  // The virtual-key codes of digits and letters equal their ASCII digits and capitals, so the code
  // serves as the character. A table key of another kind needs its own case above.
  return std::string(1, static_cast<char>(key));
}

// The label, then its keys in brackets ending at one column.
constexpr std::size_t kEntryWidth = 26;
// Pads between label and keys so that both together fill kEntryWidth. "Manage Skills" has 13
// characters and "(9/F9)" has 6, which leaves 7 blanks. An entry that is already too long still
// gets one blank.
std::string MenuEntryText(std::string_view label, int key, int acts_as) {
  const std::string keys = Concat({"(", KeyName(key), "/", KeyName(acts_as), ")"});
  // The bold marks are left out of the count, since they are markup and take no column.
  const std::size_t used = label.size() + keys.size();
  return std::string(label) + std::string(used < kEntryWidth ? kEntryWidth - used : 1, ' ') +
         "{BOLD:FALSE}" + keys + "{BOLD:TRUE}";
}

void AddFlagged(std::string& list, const std::string& flags, std::string_view token,
                const char* word) {
  if (HasFlag(flags, token)) AddToList(list, word);
}

}  // namespace

void RefuseOnStatus(StatusScreen& s, const std::string& text) {
  PlayWidgetSound(s.game, ui_sound::kNoWay);
  if (!text.empty()) ShowMessage(s.game, text, "", kMessageRow);
}

bool AskOnStatus(StatusScreen& s, const std::string& question, int x, int y) {
  // The sign is handed over as a callback for AskQuestion to run, and any answer other than kYes
  // counts as a no.
  return AskQuestion(s.game, [&] {
           s.game.seams.run_script_command(s.game, "SIGN " + question, x, y);
         }) == kYes;
}

// Gathers three separate lists, for the body's state, the pills and the coatings, and turns each
// that is not empty into one part of the sentence. A poisoned kibbix with a venom coating gives
// "poisoned" and "coated with venom", joined as "poisoned, and coated with venom".
std::string ConditionSentence(const StatusScreen& s) {
  const KibbixRecord& k = s.Kibbix();
  const int climate = ZoneClimate(BreederInSlot(s.game.model, s.game.model.CurrentSlot).Zone);
  const BreedDetails breed = GetKibbixBreedDetails(s.game.model, k);
  std::string conditions;
  const bool recovering = IsRecovering(k);
  // A recovering kibbix that still needs treatment is not called "recovering", but the closing
  // words about not fighting yet are added for it all the same.
  if (recovering && !NeedsTreatment(k)) AddToList(conditions, "recovering");
  if (climate < 0 && breed.ColdSensitive) AddToList(conditions, "cold");
  if (climate > 0 && breed.HeatSensitive) AddToList(conditions, "overheated");
  for (int type = 1; type <= kBodyPartTypes; ++type) {
    if (k.BodyTable[type].Damage > 0) {
      AddToList(conditions, "injured");
      // One damaged part is enough; going on would add "injured" again for every further one.
      break;
    }
  }
  if (k.Poison > 0) AddToList(conditions, "poisoned");
  if (k.Bleeding > 0) AddToList(conditions, "bleeding");
  const std::string flags = UpperCase(k.Flags);
  std::string pills;
  AddFlagged(pills, flags, flag::kPillAntidote.name(), "antidote");
  AddFlagged(pills, flags, flag::kPillStamina.name(), "stimulant");
  AddFlagged(pills, flags, flag::kPillAgility.name(), "amphetamine");
  AddFlagged(pills, flags, flag::kPillCoagulant.name(), "coagulant");
  AddFlagged(pills, flags, flag::kPillEndurance.name(), "analgesic");
  AddFlagged(pills, flags, flag::kPillPsyche.name(), "psyche-enhancement");
  std::string coatings;
  AddFlagged(coatings, flags, flag::kVenomized.name(), "venom");
  AddFlagged(coatings, flags, flag::kGreasedUp.name(), "body grease");
  // The lists are joined before the words around them are added, so that "on" and "pills" enclose
  // the whole list once, as in "on antidote and stimulant pills".
  for (std::string* list : {&conditions, &pills, &coatings})
    if (!list->empty()) JoinWithAnd(*list);
  if (!pills.empty()) pills = "on " + pills + " pills";
  if (!coatings.empty()) coatings = "coated with " + coatings;
  std::vector<std::string> parts;
  for (const std::string* part : {&conditions, &pills, &coatings})
    if (!part->empty()) parts.push_back(*part);
  std::string text;
  if (parts.empty()) {
    text = "healthy";
  } else if (parts.size() == 1) {
    text = parts[0];
  } else if (parts.size() == 2) {
    text = parts[0] + ", and " + parts[1];
  } else {
    text = parts[0] + ", " + parts[1] + ", and " + parts[2];
  }
  std::string sentence = k.Name + " is currently " + text + ".";
  if (recovering) sentence += " " + CannotFightYetWords(k) + ".";
  return sentence;
}

// Eight options are always listed, and exactly one of Name and Rename joins them, so with "Exit"
// there are at least 10 entries. Barding and a second kibbix add one each, which makes 12 at most.
std::vector<StatusMenuEntry> StatusMenuEntries(const StatusScreen& s) {
  std::vector<StatusMenuEntry> entries;
  for (const StatusOption& option : kStatusOptions) {
    if (option.shown != nullptr && !option.shown(s)) continue;
    entries.push_back({MenuEntryText(option.label, option.key, option.acts_as), option.acts_as});
  }
  // "Exit" is not in the table because its key depends on the hand: for hand 2 it reads "(2/F2)".
  // HandleStatusOptionKey does not match that key and leaves it in LastKey for its caller.
  entries.push_back(
      {MenuEntryText("Exit", vk::Digit(s.hand), vk::FunctionKey(s.hand)), vk::FunctionKey(s.hand)});
  return entries;
}

void ShowStatusOptionsMenu(StatusScreen& s) {
  const std::vector<StatusMenuEntry> entries = StatusMenuEntries(s);
  const int count = static_cast<int>(entries.size());
  // MenuText and the menu's answer count from 1 while entries counts from 0, hence the 1 added
  // here and taken off below.
  for (int i = 0; i < count; ++i)
    s.game.ui.Menu.MenuText[static_cast<std::size_t>(i + 1)] =
        entries[static_cast<std::size_t>(i)].text;
  const int chosen = ShowListMenu(s.game, count, 1, {.title = UpperCase(s.Kibbix().Name)});
  // An answer below 1 chooses nothing and leaves LastKey as it was.
  if (chosen >= 1)
    s.game.platform.Input.LastKey = entries[static_cast<std::size_t>(chosen - 1)].key;
}

bool HandleStatusOptionKey(StatusScreen& s) {
  InputState& in = s.game.platform.Input;
  const int key = in.LastKey;
  // The first matching row wins. Name and Rename share both keys and the action, so it does not
  // matter which is found. The shown test is not consulted, so an action with a condition must
  // check it itself.
  for (const StatusOption& option : kStatusOptions) {
    if (key != option.key && key != option.acts_as) continue;
    // Cleared before the action runs, so that a key the action itself leaves in LastKey is not
    // lost.
    in.LastKey = vk::kNone;
    option.action(s);
    return true;
  }
  return false;
}

}  // namespace kv
