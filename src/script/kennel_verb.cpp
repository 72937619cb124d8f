#include <string>
#include <vector>

#include "model/files/careers.h"
#include "model/files/kennel.h"
#include "model/files/kennel_moves.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "platform/frame_pacing.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/parting_texts.h"
#include "script/possession_verbs.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/menus.h"
#include "ui/screen_stack.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
#include "world/autosave.h"

namespace kv {

namespace {

constexpr const char* kHeesqueeSound = "gmdat\\sfx\\msc\\heesquee.dat";
constexpr int kLoadingX = 210;
constexpr int kLoadingWidth = 220;
constexpr int kDepositLoadingY = 240;
constexpr int kViewLoadingY = 225;

// What a kibbix carries of its last match and of its pills: the kennel
// keeps none of it.
constexpr std::string_view kMatchResults[] = {flag::kWonLastMatch.name(),
                                              flag::kLostLastMatch.name()};

enum class DeskChoice { View, Deposit, Exit };

void DrawLoading(Game& game, int y) {
  DrawTextPanel(game, "", kLoadingX, y, kLoadingWidth, 0,
                {.title = "Loading{WIDTH:10}...", .fill = Rgb(252, 240, 180)});
  PresentFrame(game.platform);
}

// The kennel's rests for the time away are saved with that time spent (and
// the rest of the autosave) in one commit: closed or killed at the desk
// after it, the next visit never rests the same kibbix again for it.
void RestAndSaveProgress(Game& game) {
  SavedFilesCommit commit(game.data);
  AddKennelRestToCommit(commit, game.model, game.data, game.model.CurrentSlot, game.dice);
  AddProgressToCommit(game, commit);
  commit.Run();
}

std::string DepositRefusal(const KibbixRecord& kibbix) {
  if (kibbix.Bleeding > 0 && kibbix.Poison > 0)
    return " is poisoned and bleeding badly, and requires medical attention before being "
           "deposited in the Kennel Club!";
  if (kibbix.Bleeding > 0)
    return " is bleeding badly, and requires medical attention before being deposited in the "
           "Kennel Club!";
  if (kibbix.Poison > 0)
    return " is poisoned, and requires medical attention before being deposited in the Kennel "
           "Club!";
  if (IsChrysalis(kibbix))
    return " is still a chrysalis, and cannot be deposited in the Kennel Club before "
           "metamorphosis!";
  return {};
}

void Deposit(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  const int hand = breeder.Kibbix[2].Breed < 1 ? 1 : SelectKibbix(game, 1);
  if (hand == 0) return;
  KibbixRecord& kibbix = breeder.Kibbix[hand];
  if (const std::string refusal = DepositRefusal(kibbix); !refusal.empty()) {
    Refuse(game, kibbix.Name + refusal);
    return;
  }
  const bool yes = AskYes(game, [&] {
    RunScriptCommand(game, "SIGN Deposit " + kibbix.Name + " in the Kennel Club?", call.x, call.y);
  });
  game.session.LastMenuResult = static_cast<std::int16_t>(yes ? 1 : 2);
  if (!yes) return;
  PushScreen(game);
  DrawLoading(game, kDepositLoadingY);
  PopScreen(game);
  game.platform.Input.LastKey = 0;
  RestAndSaveProgress(game);
  for (std::string_view token : kMatchResults) RemoveKibbixFlag(kibbix, token);
  for (std::string_view token : flag::kCoatingsAndPills) RemoveKibbixFlag(kibbix, token);
  const std::string name = kibbix.Name;
  // The kennel and the careers change in one commit: a crash leaves the
  // kibbix in the hand or in the kennel, never in both or neither.
  // The hands close ranks in the same commit, which also saves the careers.
  DepositKibbix(game.model, game.data,
                {.slot = game.model.CurrentSlot, .hand = hand, .close_ranks = true});
  PlaySound(game, kHeesqueeSound);
  Tell(game, parting_text::DepositedText(name));
  SaveProgress(game);
}

void View(Game& game) {
  DrawLoading(game, kViewLoadingY);
  RestAndSaveProgress(game);
  game.platform.Input.LastKey = 0;
  game.seams.show_kennel_club(game, 0);
  SaveProgress(game);
}

}  // namespace

void KennelsVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  std::vector<DeskChoice> entries;
  auto& text = game.ui.Menu.MenuText;
  if (CountKennel(game.data, game.model.CurrentSlot) > 0) {
    entries.push_back(DeskChoice::View);
    text[entries.size()] = "View Kibbix";
  }
  if (breeder.Kibbix[1].Breed > 0) {
    entries.push_back(DeskChoice::Deposit);
    text[entries.size()] = "Deposit Kibbix";
  }
  if (entries.empty()) {
    Refuse(game,
           "You have no kibbix deposited with the Kennel Club, and no kibbix with you to deposit!");
    return;
  }
  entries.push_back(DeskChoice::Exit);
  text[entries.size()] = "Exit";
  const int choice =
      ShowListMenu(game, static_cast<int>(entries.size()), 1, {.title = "KENNEL CLUB"});
  game.session.LastMenuResult = static_cast<std::int16_t>(choice);
  if (choice < 1) return;
  const DeskChoice chosen = entries[static_cast<std::size_t>(choice - 1)];
  if (chosen == DeskChoice::Deposit) Deposit(game, call);
  if (chosen == DeskChoice::View) View(game);
}

}  // namespace kv
