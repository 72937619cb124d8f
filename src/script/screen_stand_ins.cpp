/*
 * Provides simple versions of the learning, breed, injury and trade screens, built from messages
 * and one list menu. Each function first writes its arguments to the transcript, so refused or
 * fruitless calls are recorded too. The two learning functions change the kibbix's move slots; the
 * others only display what the model holds.
 */
#include "script/screen_stand_ins.h"

#include <vector>

#include "breeds/breed_names.h"
#include "model/model_state.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/talent_rules.h"
#include "model/moves/talent_string.h"
#include "model/rules/body_part_words.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/player_notices.h"
#include "script/common_steps.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/sound.h"
#include "util/bar_list.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kMostMenuEntries = 20;

void NoteStandIn(Game& game, const std::string& service, const std::string& detail) {
  game.transcript.Add("SERVICE " + service + " " + detail);
}

KibbixRecord& KibbixIn(Game& game, int slot, int hand) {
  return BreederInSlot(game.model, slot).Kibbix[hand];
}

// The distinct goods of a bar list, joined with ", ".
std::string DistinctGoods(const std::string& list) {
  std::vector<std::string> seen;
  std::string text;
  for (const std::string& item : BarListEntries(list)) {
    if (item.empty()) continue;
    bool known = false;
    for (const std::string& s : seen) known = known || s == item;
    if (known) continue;
    seen.push_back(item);
    text += (text.empty() ? "" : ", ") + item;
  }
  return text.empty() ? "nothing" : text;
}

}  // namespace

bool StandInLearnMove(Game& game, const std::string& move, int hand) {
  NoteStandIn(game, "learn_move", move + " " + NumberText(hand));
  KibbixRecord& kibbix = KibbixIn(game, game.model.CurrentSlot, hand);
  const std::string name = UpperCase(move);
  if (!MayLearnMoves(kibbix, name)) {
    PlaySound(game, kNowaySound);
    return false;
  }
  for (MoveSlot& slot : kibbix.Moves) {
    if (UpperCase(slot.Name) != "NOTHING") continue;
    // Resetting the whole slot first keeps values left from its earlier use from clinging to the
    // new move.
    slot = MoveSlot{};
    slot.Name = name;
    return true;
  }
  // Reached when no slot is free; unlike the refusal above, this makes no sound.
  return false;
}

bool StandInLearnTalent(Game& game, const std::string& talent, int hand) {
  NoteStandIn(game, "learn_talent", talent + " " + NumberText(hand));
  KibbixRecord& kibbix = KibbixIn(game, game.model.CurrentSlot, hand);
  const std::string name = UpperCase(talent);
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    MoveSlot& move = kibbix.Moves[slot];
    // A slot must pass three tests in turn: its move allows the talent, no talent is in training
    // there, and AddTalentIn accepts it. A failure at any of them moves on to the next slot.
    if (!TalentAllowed(UpperCase(move.Name), name, move.Talents, kibbix)) continue;
    if (!TalentName(kibbix, slot, true).empty()) continue;
    if (AddTalentIn(move.Talents, name)) return true;
  }
  return false;
}

// The breeder in play is passed along with the breed when its name is looked up.
void StandInBreedPage(Game& game, int breed) {
  NoteStandIn(game, "show_breed_page", NumberText(breed));
  Tell(game, DisplayBreedName(breed, false, false, &BreederInPlay(game.model)));
}

int StandInInjuryList(Game& game, const InjuryListRequest& request) {
  NoteStandIn(game, "show_injury_list",
              NumberText(request.slot) + " " + NumberText(request.hand) + " " + request.part_list);
  const KibbixRecord& kibbix = KibbixIn(game, request.slot, request.hand);
  std::vector<int> types;
  auto& menu = game.ui.Menu.MenuText;
  for (int type = 1; type <= kBodyPartTypeCount && types.size() < kMostMenuEntries; ++type) {
    const BodyPart& part = kibbix.BodyTable[type];
    if (part.Damage <= 0) continue;
    // The bars on both sides make the number match whole: looking for "|1|" does not find type 11
    // in "|11|".
    if (!request.part_list.empty() &&
        request.part_list.find(Concat({"|", NumberText(type), "|"})) == std::string::npos)
      continue;
    // Pushed before the menu line is written, because menu entries count from 1 and the new size
    // is then the right index. The vector itself counts from 0, hence the subtraction at the end.
    types.push_back(type);
    menu[types.size()] = std::string(BodyPartName(type, true, false)) + " " +
                         NumberText(part.Damage) + "/" + NumberText(part.Capacity);
  }
  if (types.empty()) return -1;
  // The menu opens on the requested part, or on the first entry when that part is not listed.
  int first = 1;
  for (std::size_t i = 0; i < types.size(); ++i)
    if (types[i] == request.first_part) first = static_cast<int>(i) + 1;
  const int chosen =
      ShowListMenu(game, static_cast<int>(types.size()), first, {.title = "INJURIES"});
  return chosen < 1 ? -1 : types[static_cast<std::size_t>(chosen) - 1];
}

// The flag is only recorded in the transcript; it does not alter the list shown. The same holds
// for StandInSellGoods.
void StandInBuyGoods(Game& game, int flag) {
  NoteStandIn(game, "show_buy_goods", NumberText(flag));
  Tell(game, "For sale: " + DistinctGoods(BreederInPlay(game.model).TraderStock) + ".");
}

void StandInSellGoods(Game& game, int flag) {
  NoteStandIn(game, "show_sell_goods", NumberText(flag));
  Tell(game, "You carry: " + DistinctGoods(BreederInPlay(game.model).InventoryList) + ".");
}

}  // namespace kv
