/*
 * Plays out a meeting with a wild kibbix, from the first message to the wear and skill gains
 * afterwards. The breeder needs a net, agrees to try, frees a hand if both are full and picks a
 * net; backing out at one of these points ends the encounter. ThrowNet then rolls the dice and
 * reports in an Attempt, which decides whether a dangerous kibbix attacks, whether the pouch wears
 * and which skills may rise. A tamed kibbix is already in the breeder's hand when ThrowNet
 * returns.
 */
#include <string>
#include <vector>

#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "platform/frame_pacing.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/menus.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "util/list_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "world/catch_chances.h"
#include "world/encounter_context.h"
#include "world/encounter_handlers.h"
#include "world/encounter_screen.h"
#include "world/encounter_texts.h"

namespace kv {

namespace {

constexpr char kCarriageReturn[] = "\r";

struct ChosenNet {
  NetKind kind = NetKind::kNone;
  std::string item;  // "NET_STRONG"; "" for a net of no listed kind
  std::string name;  // "strong net", or "Kibbix Net" when there was no choice
};

// The flags are not opposites. A net that tears sets both caught and failed, and a kibbix that is
// caught but not tamed, with no treat tried, leaves tamed and failed both false.
struct Attempt {
  bool caught = false;
  bool tamed = false;
  bool failed = false;
};

int Roll100(Game& game) {
  return game.dice.RollDice(100, 1);
}

std::string NetHelp(const CatchChances& c, bool fire_line) {
  std::string help = "{BOLD:FALSE}" + std::string(encounter_text::kCatchChance) +
                     NumberText(c.catch_chance) + "%" + kCarriageReturn +
                     "Chance of net breakage: " + NumberText(c.break_chance) + "%";
  if (fire_line)
    help += std::string(kCarriageReturn) +
            "Chance of net catching fire: " + NumberText(c.fire_chance) + "%";
  return help;
}

// The net to throw; false when Escape leaves the net menu.
bool ChooseNet(EncounterContext& encounter, const CatchChances& base, ChosenNet& net) {
  Game& game = encounter.game;
  const std::vector<NetKindRow> owned = OwnedNets(encounter.Breeder().InventoryList);
  // With no choice to make, no menu opens. An empty list still counts as having a net, because the
  // encounter has already found an entry starting with NET_; kind and item then keep their
  // defaults.
  if (owned.size() <= 1) {
    if (owned.size() == 1) {
      net.kind = owned.front().kind;
      net.item = std::string(owned.front().item);
    }
    net.name = "Kibbix Net";
    return true;
  }
  for (std::size_t i = 0; i < owned.size(); ++i) {
    // Menu rows count from 1 and owned from 0, hence the + 1 here and the choice - 1 below. A
    // choice of 0 means the menu was left.
    game.ui.Menu.MenuText[i + 1] = std::string(owned[i].menu_text);
    game.ui.Menu.MenuHelp[i + 1] = NetHelp(
        NetAdjustedChances(base, owned[i].kind, encounter.wild_details), base.fire_chance > 0);
  }
  const int choice = ShowListMenu(game, static_cast<int>(owned.size()), 1,
                                  {.title = "Choose Net:", .show_help = true});
  if (choice == 0) return false;
  const NetKindRow& row = owned[static_cast<std::size_t>(choice - 1)];
  net.kind = row.kind;
  net.item = std::string(row.item);
  net.name += LowerCase(row.menu_text);
  return true;
}

// Makes room when both hands are full; false when the breeder backs out.
bool MakeRoom(EncounterContext& encounter, const std::string& name) {
  Game& game = encounter.game;
  // Only hand 2 is tested, because a kibbix let go from hand 1 is replaced by the one in hand 2,
  // which keeps hand 1 filled first.
  if (encounter.Hand(2).Breed <= 0) return true;
  game.platform.Input.LastKey = 0;
  DrawEncounterMessageBox(game);
  EncounterPanel(game,
                 std::string(encounter_text::kCaringForTwo) + "&NEWLINE&&NEWLINE&" +
                     encounter_text::kLetOneGo + name + "?",
                 true);
  if (AskYesNo(game, kEncounterYesNoRow) != kYes) return false;
  const int k = SelectKibbix(game, 1);
  // Drawn before k is tested, so that the scene is back after the chooser even when nobody was
  // chosen.
  EncounterScene(encounter);
  if (k == 0) return false;
  PlaySound(game, media::kNoWaySound);
  EncounterPanelAndWait(game, encounter_text::LetGoText(encounter.Hand(k).Name, name), true);
  PlaySound(game, media::kMenuSelectSound);
  // Given up to the wild, not kennelled.
  encounter.Hand(k).Breed = 0;
  // Closes the gap: the second kibbix moves up to hand 1. A Breed of 0 is what marks a hand as
  // empty. The parting happens before the net is chosen or thrown, and no later step here undoes
  // it.
  if (k == 1) {
    encounter.Hand(1) = encounter.Hand(2);
    encounter.Hand(2).Breed = 0;
  }
  return true;
}

// Relies on MakeRoom having run: when hand 1 is taken, hand 2 is overwritten without a further
// test.
void KeepTamedKibbix(EncounterContext& encounter) {
  const int hand = encounter.Hand(1).Breed == 0 ? 1 : 2;
  encounter.Hand(hand) = encounter.wild;
}

// The last try after a net has held but taming failed. Without a treat, or when the breeder
// declines, the attempt stays as it was. The treat is used up before the roll, so it is gone
// whatever the outcome. A chance of 30 becomes 35, and a roll of 35 still tames.
void TreatAttempt(EncounterContext& encounter, CatchChances& chances, const std::string& name,
                  Attempt& attempt) {
  Game& game = encounter.game;
  ViduzirRecord& breeder = encounter.Breeder();
  if (!ListHoldsEntry(breeder.InventoryList, "KIBBIXTREAT")) return;
  if (AskQuestion(game, [&] { encounter.Sign(encounter_text::kTreatQuestion); }) != kYes) return;
  encounter.Command("REMOVEITEM KibbixTreat");
  // Not clamped again: a treat can make taming sure.
  chances.tame_chance += 5;
  if (Roll100(game) <= chances.tame_chance) {
    attempt.tamed = true;
    PlaySound(game, media::kFanfareSound);
    encounter.Sign("You successfully tame the " + name + "!");
    ChangeBravado(breeder, 1);
    KeepTamedKibbix(encounter);
  } else {
    PlaySound(game, media::kNoWaySound);
    encounter.Sign("You fail to tame the " + name + ".");
    ChangeBravado(breeder, -1);
    attempt.failed = true;
  }
}

// Rolls in a fixed order: catch, tear, fire, tame. A roll at or below the chance counts as a hit,
// so a catch chance of 60 succeeds on 60 and fails on 61. The chances come by value, and the
// treat's bonus changes this copy alone.
Attempt ThrowNet(EncounterContext& encounter, CatchChances chances, const ChosenNet& net,
                 const std::string& name) {
  Game& game = encounter.game;
  ViduzirRecord& breeder = encounter.Breeder();
  std::string tool = net.name + ", ";
  if (HasKibnipPouch(breeder)) tool += "pouch of kib-nip, ";
  JoinWithAnd(tool);
  // Cuts off "NET_", so "NET_STRONG" gives "STRONG". The test for an empty item is needed because
  // substr(4) on an empty string throws.
  const std::string kind = net.item.empty() ? std::string() : net.item.substr(4);
  Attempt attempt;
  if (Roll100(game) > chances.catch_chance) {
    PlaySound(game, media::kNoWaySound);
    encounter.Sign("You fail to catch the " + name + ".");
    ChangeBravado(breeder, -1);
    attempt.failed = true;
    return attempt;
  }
  // Set before the net is tested: a catch that escapes through a torn or burnt net can still raise
  // the catching skill.
  attempt.caught = true;
  const bool torn = Roll100(game) <= chances.break_chance;
  // Fire is rolled for only when the net did not tear, so a torn net uses one die roll fewer.
  if (torn || Roll100(game) <= chances.fire_chance) {
    PlaySound(game, media::kNoWaySound);
    PlaySound(game, torn ? "gmdat\\sfx\\mov\\scratch.dat" : media::kFireSound);
    encounter.Sign("Using your " + tool + ", you manage to catch the " + name +
                   (torn ? ", but it tears your net and escapes!"
                         : ", but it burns through your net and escapes!"));
    encounter.Command("REMOVEITEM NET_" + kind);
    ChangeBravado(breeder, -3);
    attempt.failed = true;
    return attempt;
  }
  // The catch earns 1 and taming a further 1, while failing to tame takes the first one back.
  ChangeBravado(breeder, 1);
  if (Roll100(game) <= chances.tame_chance) {
    attempt.tamed = true;
    PlaySound(game, media::kFanfareSound);
    encounter.Sign("Using your " + tool + ", you successfully catch and tame the " + name + "!");
    ChangeBravado(breeder, 1);
    KeepTamedKibbix(encounter);
    return attempt;
  }
  PlaySound(game, media::kNoWaySound);
  ChangeBravado(breeder, -1);
  encounter.Sign("Using your " + tool + ", you catch the " + name + ", but fail to tame it!");
  TreatAttempt(encounter, chances, name, attempt);
  return attempt;
}

// Uses up one charge by swapping the item: a pouch with 3 uses is removed and PouchOfKibnip2
// added. At 1 use nothing is added and the breeder is told that it is spent.
void PouchWear(EncounterContext& encounter) {
  const PouchUnit pouch = HeldPouch(encounter.Breeder().InventoryList);
  if (pouch.uses == 0) return;
  // The unit actually held goes, so that a pouch named without a count wears out too.
  encounter.Command("REMOVEITEM " + pouch.item);
  if (pouch.uses - 1 > 0) {
    encounter.Command("ADDITEM PouchOfKibnip" + std::to_string(pouch.uses - 1));
    return;
  }
  PlaySound(encounter.game, media::kSpeakSound);
  encounter.Sign(
      "The pouch of kib-nip you have been using has lost its efficacy, so you discard it.");
}

// A skill of 100 or more gains nothing and shows no message. The label has to end in a blank,
// since the sentence goes straight on after it.
void RaiseSkill(Game& game, std::int16_t& skill, const std::string& label) {
  const int gain = skill < 100 ? 1 : 0;
  skill = static_cast<std::int16_t>(skill + gain);
  if (gain == 0) return;
  PlaySound(game, media::kFanfareSound);
  ShowMessage(game, "Your " + label + "increases by " + NumberText(gain) + "!", "", kMessageRow);
}

void SkillGain(EncounterContext& encounter, const Attempt& attempt) {
  Game& game = encounter.game;
  encounter.Command("REDRAW");
  // The die is rolled before the flag is looked at, so both rolls are made after every attempt
  // that gets here and the dice sequence does not depend on the result.
  if (game.dice.RollDice(3, 1) == 3 && attempt.caught)
    RaiseSkill(game, encounter.Breeder().Catching, "CATCHING SKILL ");
  if (game.dice.RollDice(3, 1) == 3 && attempt.tamed)
    RaiseSkill(game, encounter.Breeder().Taming, "TAMING SKILL ");
}

}  // namespace

void RunWildKibbixEncounter(EncounterContext& encounter) {
  Game& game = encounter.game;
  ViduzirRecord& breeder = encounter.Breeder();
  const std::string name = encounter.WildName();
  PlayMusic(game, media::ThemePath(9), MusicRepeat::kLoop);
  EncounterScene(encounter);
  if (!ListHoldsEntryStartingWith(breeder.InventoryList, "NET_")) {
    game.platform.Input.LastKey = 0;
    EncounterPanelAndWait(game,
                          "You have encountered a wild {BOLD:TRUE}level " +
                              NumberText(encounter.wild.Prowess) + " " + name +
                              "{BOLD:FALSE}!&NEWLINE&&NEWLINE&You cannot attempt to catch this "
                              "kibbix, as you do not have a net!",
                          false);
    PlaySound(game, media::kMenuSelectSound);
    return;
  }
  // These chances are worked out before a net is chosen; ThrowNet gets them adjusted for the net
  // that is picked.
  const CatchChances base = BaseCatchChances(breeder, encounter.wild, encounter.wild_details);
  DrawEncounterMessageBox(game);
  EncounterPanel(game,
                 "You have encountered a wild {BOLD:TRUE}" + name + "{BOLD:FALSE}!" +
                     kCarriageReturn + kCarriageReturn + "You have a {BOLD:TRUE}" +
                     NumberText(CatchAndTameFigure(base)) +
                     "% chance{BOLD:FALSE} of successfully catching and taming this" +
                     (encounter.wild_details.Dangerous ? " dangerous" : "") + " kibbix. " +
                     encounter_text::kAttemptToCatch,
                 false);
  if (AskYesNo(game, kEncounterYesNoRow) != kYes) return;
  if (!MakeRoom(encounter, name)) return;
  ChosenNet net;
  if (!ChooseNet(encounter, base, net)) return;

  const Attempt attempt =
      ThrowNet(encounter, NetAdjustedChances(base, net.kind, encounter.wild_details), net, name);
  if (attempt.tamed) {
    CloseEncounterScreen(game);
    PouchWear(encounter);
    SkillGain(encounter, attempt);
    return;
  }
  // When the attack returns false, the encounter ends here without pouch wear or skill gain.
  if (encounter.wild_details.Dangerous && !RunAttackAfterFailedAttempt(encounter)) return;
  CloseEncounterScreen(game);
  // A kibbix that was caught but neither tamed nor marked as failed leaves the pouch unworn.
  if (attempt.failed) PouchWear(encounter);
  SkillGain(encounter, attempt);
}

}  // namespace kv
