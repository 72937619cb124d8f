/*
 * Carries out the two actions on the selected kibbix of the kennel list, withdrawing and
 * disowning. A withdrawal shows the kibbix and its charge, asks, checks for a free hand, haggles,
 * checks the coins and then commits; a refusal ends it at the step where it arises. Both actions
 * work on their own copy of the row and rebuild the list once the kennel has changed. The row's
 * position, not its place on the screen, names the kibbix to the kennel functions.
 */
#include <algorithm>
#include <string>

#include "model/files/kennel.h"
#include "model/files/kennel_moves.h"
#include "model/model_state.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/abilities.h"
#include "model/rules/skill_impairment.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/item_list_frame.h"
#include "screens/kennel_club_screen.h"
#include "screens/screen_refusal.h"
#include "script/common_steps.h"
#include "script/haggle.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/panel_colours.h"
#include "ui/screen_stack.h"
#include "ui/talent_icons.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr const char* kCoinsSound = "gmdat\\sfx\\msc\\coins.dat";
// White letters, readable over the darkened screen.
constexpr TextStyle kLightText{.font = 1, .mask_op = rop::kSrcPaint};

// Each line adds its own gap to y, so a kibbix without Psyche or Power leaves no hole: Prowess at
// 15, Strength at 40, Agility at 60, Endurance at 85 and Stamina at 105.
void DrawFigures(Game& game, const KibbixRecord& k) {
  int y = 15;
  const auto line = [&](const std::string& text, int gap) {
    y += gap;
    DrawText(game, text, 10, y, kLightText);
  };
  line("Prowess:   " + Grouped(k.Prowess), 0);
  line("Strength:  " + Grouped(k.Strength), 25);
  if (k.Psyche > 0) line("Psyche:    " + Grouped(EffectivePsyche(k)), 20);
  if (k.Power > 0) line("Power:     " + Grouped(k.Power), 20);
  line("Agility:   " + Grouped(EffectiveAgility(k, true)), 20);
  line("Endurance: " + Grouped(MaxEndurance(k, 0, false)), 25);
  line("Stamina:   " + Grouped(MaxStamina(k, 0, false)), 20);
}

// An empty slot is skipped without advancing y, so the moves close up. Each one takes 40 pixels,
// with its talent icons 25 below the name.
void DrawMoves(Game& game, const KibbixRecord& k) {
  int y = 15;
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    if (k.Moves[slot].Name == "NOTHING") continue;
    DrawTextRight(game,
                  k.Moves[slot].Name + " (" + std::to_string(MoveEffectiveness(k, slot)) + "%)",
                  630, y, kLightText);
    DrawTalentIcons(game, k, slot, 630, y + 25, TalentRow::kLeftward);
    y += 40;
  }
}

// The darkened screen with the kibbix, its figures, its moves and the
// question of the charge.
void DrawDetails(Game& game, const KibbixRecord& k, const KennelRow& row, std::int32_t charge) {
  FillRectangle(game.platform.GFXPage, 0, 0, 639, 479, Rgb(0, 0, 60), pen::kMask);
  DrawKibbixSprite(game, {.breed = k.Breed,
                          .x = 236,
                          .y = 90,
                          .prone = IsCrippled(k),
                          .grounded = UsesGroundPose(k),
                          .colour_tags = k.ColourTags,
                          .barding = k.Barding});
  DrawFigures(game, k);
  DrawMoves(game, k);
  const std::string prowess = std::to_string(row.prowess);
  DrawTextPanel(game,
                "{FONT:1}" + UpperCase(row.name) + "{FONT:4} is " + ArticleFor(row.breed_name) +
                    " {FONT:1}" + row.breed_name + "{FONT:4} with a Prowess Rating of {FONT:1}" +
                    prowess +
                    "{FONT:4}&NEWLINE&&NEWLINE&{BOLD:FALSE}Pay a handling charge of {FONT:1}" +
                    Grouped(charge) + " Coins{FONT:4} to withdraw {FONT:1}" + row.name +
                    "{FONT:4} from the Kennel Club?",
                2, 358, 635, 119, {.fill = Rgb(255, 255, 255), .border = kDarkRed});
}

// Steps 1 to 7 of a withdrawal: the charge, or none when the player says NO.
bool AskToWithdraw(KennelClubScreen& k, const KennelRow& row, std::int32_t& charge) {
  Game& game = k.game;
  Platform& p = game.platform;
  PlayWidgetSound(game, ui_sound::kSplut);
  ShowMouseCursor(p, false);
  PushScreen(game);
  DrawTextPanel(game, "", 210, 225, 220, 10,
                {.title = "Loading{WIDTH:10}...", .fill = Rgb(252, 240, 180), .border = kDarkRed});
  PresentFrame(p);
  // Read, not Remove: the kibbix stays kennelled while the player decides, and the record serves
  // only to draw the details.
  const KibbixRecord kibbix =
      TakeFromKennel(game.data, game.model.CurrentSlot, row.position, KennelTake::Read);
  // The breed is held within 1..kBreedCount because breed - 1 indexes RarityClass.
  const int breed = Clamp(row.breed, 1, kBreedCount);
  charge = KennelCharge(row.prowess, game.model.RarityClass[static_cast<std::size_t>(breed - 1)]);
  // Takes the loading panel away before the details are drawn over the screen beneath.
  PopScreen(game);
  DrawDetails(game, kibbix, row, charge);
  // The details put the question: its answers show with them at once, and
  // only a key pressed from now on answers.
  p.Input.LastKey = vk::kNone;
  ClearTypedChars(p.Input);
  ShowMouseCursor(p, true);
  ReadMouseWheel(p.Input);
  return AskYesNo(game, kYesNoRow) == kYes;
}

// What stopped a withdrawal the player had agreed to. The screen asks the
// hand and the coins first; the kennel itself may have changed since the
// list was read.
std::string WithdrawalRefusal(WithdrawalResult result, const std::string& name,
                              std::int32_t charge) {
  // Done shares the last message only to complete the switch; WithdrawSelected asks for a text
  // only when a withdrawal has failed.
  switch (result) {
    case WithdrawalResult::HandTaken:
      return "You are already caring for two kibbix!";
    case WithdrawalResult::TooFewCoins:
      return "You do not have " + Grouped(charge) + " Coins!";
    case WithdrawalResult::NotInKennel:
    case WithdrawalResult::Done:
      break;
  }
  return name + " is no longer in the Kennel Club!";
}

}  // namespace

void WithdrawSelected(KennelClubScreen& k) {
  const KennelRow* selected = k.SelectedRow();
  if (selected == nullptr) return;
  // A copy, because RebuildKennelClub replaces the rows that the pointer leads into while the name
  // is still needed for messages.
  const KennelRow row = *selected;
  Game& game = k.game;
  std::int32_t charge = 0;
  if (!AskToWithdraw(k, row, charge)) return;
  ViduzirRecord& breeder = BreederInPlay(game.model);
  // A Breed above 0 marks a hand as taken. This is asked before the haggling, so nobody bargains
  // over a kibbix that cannot be taken.
  if (breeder.Kibbix[2].Breed > 0) {
    RefuseWithMessage(game, WithdrawalRefusal(WithdrawalResult::HandTaken, row.name, charge));
    return;
  }
  // The haggled price replaces the quoted one, so the coins are tested against what would really
  // be paid.
  charge = HaggleOverPrice(game, charge);
  // Looked up again after the haggling instead of relying on the reference taken before it.
  ViduzirRecord& payer = BreederInPlay(game.model);
  if (charge > payer.Coins) {
    RefuseWithMessage(game, WithdrawalRefusal(WithdrawalResult::TooFewCoins, row.name, charge));
    // Failing to pay after haggling costs one point of Bravado, held within 0..100, so 0 stays 0.
    payer.Bravado = static_cast<std::int16_t>(Clamp(payer.Bravado - 1, 0, 100));
    return;
  }
  // The payment, the hand and the kennel change in one commit: a crash
  // leaves the kibbix kennelled and the coins kept, or both moved.
  const int hand = payer.Kibbix[1].Breed <= 0 ? 1 : 2;
  const WithdrawalResult result = WithdrawKibbix(game.model, game.data,
                                                 {.slot = game.model.CurrentSlot,
                                                  .n = row.position,
                                                  .hand = hand,
                                                  .charge = std::max<std::int32_t>(charge, 0)});
  // The kennel did not match the list, so after the message the list is read again to show what is
  // there now.
  if (result != WithdrawalResult::Done) {
    RefuseWithMessage(game, WithdrawalRefusal(result, row.name, charge));
    RebuildKennelClub(k);
    return;
  }
  PlayWidgetSound(game, kCoinsSound);
  ShowMessage(game, "You withdraw " + row.name + " from the Kennel Club!");
  RebuildKennelClub(k);
}

void DisownSelected(KennelClubScreen& k) {
  const KennelRow* selected = k.SelectedRow();
  if (selected == nullptr) return;
  const KennelRow row = *selected;
  Game& game = k.game;
  PlayWidgetSound(game, ui_sound::kSpeak);
  // The callback puts the warning on the screen for AskQuestion, and any answer but yes leaves the
  // kennel as it was.
  if (AskQuestion(game, [&] {
        RunBreederCommand(
            game,
            "SIGN WARNING: Disowned kibbix cannot be recovered!&NEWLINE&&NEWLINE&Are you "
            "sure you want to disown " +
                row.name + "?");
      }) != kYes)
    return;
  PlayWidgetSound(game, ui_sound::kPage);
  RunBreederCommand(game, "SIGN You disown " + row.name + "!");
  // The kibbix leaves the kennel only here, after the answer. The position comes from the last
  // rebuild, so the list must be rebuilt before another action uses it.
  TakeFromKennel(game.data, game.model.CurrentSlot, row.position, KennelTake::Remove);
  // The selection goes to the row above: after disowning row 5 it is 4, and after row 1 it stays
  // 1. If that was the last kibbix, SetItemPaging in the rebuild lowers it to 0, and Enter and
  // Delete then do nothing.
  k.s.Selected = std::max(k.s.Selected - 1, 1);
  RebuildKennelClub(k);
}

}  // namespace kv
