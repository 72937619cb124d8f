#include "screens/status_options.h"

#include <string>
#include <vector>

#include "model/moves/talent_string.h"
#include "model/rules/abilities.h"
#include "model/rules/kibbix_breed.h"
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
#include "util/list_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int F(int n) {
  return vk::kF1 + n - 1;
}

constexpr const char* kBreakArmour = "gmdat\\sfx\\mov\\breakarmour.dat";
constexpr const char* kGrip = "gmdat\\sfx\\mov\\grip.dat";
constexpr int kBodyPartTypes = 60;

void TeachSkills(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  if (IsChrysalis(k))
    return RefuseOnStatus(s, k.Name + " cannot learn new skills while a chrysalis!");
  const std::string flags = UpperCase(s.Breeder().Flags);
  if (flags.find("|MOVE_AVAILABLE:") == std::string::npos &&
      flags.find("|TALENT_AVAILABLE:") == std::string::npos)
    return RefuseOnStatus(s, "You are not currently proficient in teaching any Skills or Talents!");
  ShowTeachSkills(s.game, s.slot, s.hand, false);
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
       .initial_text = k.Name});
  if (answer != std::string(1, kEntryCancelled) && !answer.empty())
    k.Name = TrimBlanks(TitleCase(answer));
  ClearHotRegions(s.game.platform.Input);
}

void SwapHands(StatusScreen& s) {
  ViduzirRecord& b = s.Breeder();
  if (b.Kibbix[2].Breed < 1) return;
  PlayWidgetSound(s.game, kGrip);
  std::swap(b.Kibbix[1], b.Kibbix[2]);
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
  s.game.seams.run_script_command(s.game, "SIGN You have abandoned " + k.Name + "!", b.TownX,
                                  b.TownY);
  k.Breed = 0;
  if (s.hand == 1) {
    b.Kibbix[1] = b.Kibbix[2];
    b.Kibbix[2].Breed = 0;
  }
  s.released = true;
  s.closing = true;
}

void BreedDetailsView(StatusScreen& s) {
  const int breed = s.Kibbix().Breed;
  if (s.Breeder().KnownBreeds.find("|" + NumberText(breed) + "|") == std::string::npos)
    return RefuseOnStatus(s, "You do not have any information on this breed!");
  s.game.seams.show_breed_page(s.game, breed);
}

void Glossary(StatusScreen& s) {
  s.game.seams.show_glossary(s.game, s.Kibbix().Power > 0 ? "psykib" : "kib", "Kibbix Statistics",
                             false);
  ClearHotRegions(s.game.platform.Input);
}

void ManageSkills(StatusScreen& s) {
  if (s.mode != StatusMode::kOverview) return;
  s.highlighted = 1;
  s.mode = StatusMode::kSlotHighlighted;
}

void AddFlagged(std::string& list, const std::string& flags, const char* flag, const char* word) {
  if (flags.find(flag) != std::string::npos) AddToList(list, word);
}

}  // namespace

void RefuseOnStatus(StatusScreen& s, const std::string& text) {
  PlayWidgetSound(s.game, ui_sound::kNoWay);
  if (!text.empty()) ShowMessage(s.game, text, "", 380);
}

bool AskOnStatus(StatusScreen& s, const std::string& question, int x, int y) {
  s.game.seams.run_script_command(s.game, "SIGN " + question, x, y);
  return AskYesNo(s.game, 455) == kYes;
}

std::string ConditionSentence(const StatusScreen& s) {
  const KibbixRecord& k = s.Kibbix();
  const int climate = ZoneClimate(BreederInSlot(s.game.model, s.game.model.CurrentSlot).Zone);
  const BreedDetails breed = GetKibbixBreedDetails(s.game.model, k);
  std::string conditions;
  if (climate < 0 && breed.ColdSensitive) AddToList(conditions, "cold");
  if (climate > 0 && breed.HeatSensitive) AddToList(conditions, "overheated");
  for (int type = 1; type <= kBodyPartTypes; ++type) {
    if (k.BodyTable[type].Damage > 0) {
      AddToList(conditions, "injured");
      break;
    }
  }
  if (k.Poison > 0) AddToList(conditions, "poisoned");
  if (k.Bleeding > 0) AddToList(conditions, "bleeding");
  const std::string flags = UpperCase(k.Flags);
  std::string pills;
  AddFlagged(pills, flags, "|PILL_ANTIDOTE|", "antidote");
  AddFlagged(pills, flags, "|PILL_STAMINA|", "stimulant");
  AddFlagged(pills, flags, "|PILL_AGILITY|", "amphetamine");
  AddFlagged(pills, flags, "|PILL_COAGULANT|", "coagulant");
  AddFlagged(pills, flags, "|PILL_ENDURANCE|", "analgesic");
  AddFlagged(pills, flags, "|PILL_PSYCHE|", "psyche-enhancement");
  std::string coatings;
  AddFlagged(coatings, flags, "|VENOMIZED|", "venom");
  AddFlagged(coatings, flags, "|GREASEDUP|", "body grease");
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
  return k.Name + " is currently " + text + ".";
}

std::vector<StatusMenuEntry> StatusMenuEntries(const StatusScreen& s) {
  const KibbixRecord& k = s.Kibbix();
  std::vector<StatusMenuEntry> entries = {
      {"Transfer Experience {BOLD:FALSE}(4/F4){BOLD:TRUE}", F(4)},
      {"Manage Skills       {BOLD:FALSE}(9/F9){BOLD:TRUE}", F(9)},
      {"Teach Skills        {BOLD:FALSE}(8/F8){BOLD:TRUE}", F(8)},
      {"View Injuries       {BOLD:FALSE}(3/F3){BOLD:TRUE}", F(3)},
      {"View Condition      {BOLD:FALSE}(7/F7){BOLD:TRUE}", F(7)}};
  if (k.Barding > 0)
    entries.push_back({"Remove Barding       {BOLD:FALSE}(V/-){BOLD:TRUE}", vk::kMinus});
  entries.push_back({k.Name == "UNNAMED" ? "Name Kibbix        {BOLD:FALSE}(R/F11){BOLD:TRUE}"
                                         : "Rename Kibbix      {BOLD:FALSE}(R/F11){BOLD:TRUE}",
                     F(11)});
  if (BreederInSlot(s.game.model, s.game.model.CurrentSlot).Kibbix[2].Breed > 0)
    entries.push_back({"Swap Hands         {BOLD:FALSE}(W/F10){BOLD:TRUE}", F(10)});
  entries.push_back({"Release Kibbix     {BOLD:FALSE}(B/F12){BOLD:TRUE}", F(12)});
  entries.push_back({"Breed Details       {BOLD:FALSE}(5/F5){BOLD:TRUE}", F(5)});
  entries.push_back({"Glossary            {BOLD:FALSE}(6/F6){BOLD:TRUE}", F(6)});
  const std::string hand = NumberText(s.hand);
  entries.push_back(
      {"Exit                {BOLD:FALSE}(" + hand + "/F" + hand + "){BOLD:TRUE}", F(s.hand)});
  return entries;
}

void ShowStatusOptionsMenu(StatusScreen& s) {
  const std::vector<StatusMenuEntry> entries = StatusMenuEntries(s);
  const int count = static_cast<int>(entries.size());
  for (int i = 0; i < count; ++i)
    s.game.ui.Menu.MenuText[static_cast<std::size_t>(i + 1)] =
        entries[static_cast<std::size_t>(i)].text;
  const int chosen = ShowListMenu(s.game, count, 1, {.title = UpperCase(s.Kibbix().Name)});
  if (chosen >= 1)
    s.game.platform.Input.LastKey = entries[static_cast<std::size_t>(chosen - 1)].key;
}

bool HandleStatusOptionKey(StatusScreen& s) {
  InputState& in = s.game.platform.Input;
  const int key = in.LastKey;
  auto is = [key](int digit_or_letter, int function) {
    return key == digit_or_letter || key == function;
  };
  void (*action)(StatusScreen&) = nullptr;
  if (is(vk::Digit(4), F(4))) {
    if (s.mode != StatusMode::kOverview)
      action = [](StatusScreen&) {};
    else
      action = TransferExperience;
  } else if (is(vk::Digit(9), F(9))) {
    action = ManageSkills;
  } else if (is(vk::Digit(8), F(8))) {
    action = TeachSkills;
  } else if (is(vk::Digit(3), F(3))) {
    action = ViewInjuries;
  } else if (is(vk::Digit(7), F(7))) {
    action = ViewCondition;
  } else if (is(vk::Letter('V'), vk::kMinus)) {
    action = RemoveBarding;
  } else if (is(vk::Letter('R'), F(11))) {
    action = Rename;
  } else if (key == F(10)) {
    action = SwapHands;
  } else if (is(vk::Letter('B'), F(12))) {
    action = Release;
  } else if (is(vk::Digit(5), F(5))) {
    action = BreedDetailsView;
  } else if (is(vk::Digit(6), F(6))) {
    action = Glossary;
  }
  if (action == nullptr) return false;
  in.LastKey = vk::kNone;
  action(s);
  return true;
}

}  // namespace kv
