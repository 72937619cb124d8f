#include <array>
#include <string>

#include "games/card_layout.h"
#include "games/card_screen.h"
#include "platform/frame_pacing.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/text_panel.h"

namespace kv {

namespace {

constexpr int kRuleCount = 8;
constexpr int kCardOptionCount = 7;
constexpr int kEntries = 10;
constexpr int kSpecialRulesEntry = 9;
constexpr int kPlayEntry = 10;
constexpr int kNoSpecialCards = 8;
constexpr int kAllCardsInPlay = 9;
constexpr int kBackEntry = 10;
constexpr float kBlackPause = 0.04f;

struct RuleEntry {
  const char* label;  // padded so that every suffix starts in one column
  const char* help;
};

const std::array<RuleEntry, kRuleCount> kHouseRules = {{
    {"{BOLD:FALSE}To The Bitter End{BOLD:TRUE} ",
     "The game is played until only one player remains. Players are awarded a decreasing share "
     "of the pot in the order in which they leave the game."},
    {"{BOLD:FALSE}The Gambling Rule{BOLD:TRUE} ",
     "Players can choose to play the top card of the deck instead of a card from their hand!"},
    {"{BOLD:FALSE}Super Cards{BOLD:TRUE}       ", "All special cards can be played on any stack!"},
    {"{BOLD:FALSE}Burn For Nothing{BOLD:TRUE}  ",
     "Players do not get an extra turn for burning the stack!"},
    {"{BOLD:FALSE}No Draw{BOLD:TRUE}           ",
     "Cards are not drawn from the deck to replenish players' hands!"},
    {"{BOLD:FALSE}Double The Ante!{BOLD:TRUE}  ", "The ante for this match is doubled!"},
    {"{BOLD:FALSE}Top Card Draw{BOLD:TRUE}     ",
     "Top-Cards which would not be a legal play can be drawn and added to the player's hand when "
     "picking up!"},
    {"{BOLD:FALSE}One At A Time{BOLD:TRUE}     ",
     "Top-Cards can only be played one at a time, regardless of value!"},
}};

struct CardOption {
  const char* label;
  int rule;  // the rank whose special rule it switches
  const char* help;
};

const std::array<CardOption, kCardOptionCount> kCardOptions = {{
    {"{BOLD:FALSE}Magic Two{BOLD:TRUE}           ", 2,
     "Twos can be played on any stack, regardless of the value of the top card."},
    {"{BOLD:FALSE}Five Reverses Play{BOLD:TRUE}  ", 5,
     "Fives reverse the direction of play once for each five played to the stack."},
    {"{BOLD:FALSE}The Glass Card{BOLD:TRUE}      ", 7,
     "Sevens always have the value of the top card of the stack when in hand, and of the card "
     "beneath them when in the stack."},
    {"{BOLD:FALSE}Eight Skips A Turn{BOLD:TRUE}  ", 8,
     "Eights skip one player's turn in the direction of play for each eight played."},
    {"{BOLD:FALSE}Under A Nine!{BOLD:TRUE}       ", 9,
     "When the top card of the stack is a nine, the next player must play a card of a lower "
     "value, rather than a higher value as usual."},
    {"{BOLD:FALSE}Ten Burns The Stack{BOLD:TRUE} ", 10,
     "When a ten is played, the stack is burned, just as if four successive cards of a kind had "
     "been played."},
    {"{BOLD:FALSE}You're Aced!{BOLD:TRUE}        ", 1,
     "When a player plays an ace, they can choose which player takes the next turn."},
}};

std::string YesNo(bool on) {
  return on ? "(YES)" : " (NO)";
}

// The house rule of entry k (1 to 8) as it reads in the menu: "To The
// Bitter End" is in play while FirstOutEnds is off.
bool& HouseRule(CardTable& t, int k) {
  bool* const rules[kRuleCount] = {&t.FirstOutEnds,   &t.GamblingRule, &t.SuperCards,
                                   &t.BurnForNothing, &t.NoDraw,       &t.DoubleTheAnte,
                                   &t.TopCardDraw,    &t.OneAtATime};
  return *rules[k - 1];
}

bool InPlay(CardTable& t, int k) {
  return k == 1 ? !t.FirstOutEnds : HouseRule(t, k);
}

void Entry(Game& game, int n, const std::string& text, const std::string& help) {
  game.ui.Menu.MenuText[static_cast<std::size_t>(n)] = text;
  game.ui.Menu.MenuHelp[static_cast<std::size_t>(n)] = help;
}

// The menus remove their tags in place, so every showing fills them anew.
void FillHouseRules(Game& game) {
  CardTable& t = game.card_table;
  for (int k = 1; k <= kRuleCount; ++k) {
    const RuleEntry& e = kHouseRules[static_cast<std::size_t>(k - 1)];
    Entry(game, k, e.label + YesNo(InPlay(t, k)), e.help);
  }
  Entry(game, kSpecialRulesEntry, "{BOLD:TRUE}Special Card Rules",
        "Choose which special card rules are in play, or play without special card rules!");
  Entry(game, kPlayEntry, "{BOLD:TRUE}Play!", "");
}

void FillCardOptions(Game& game) {
  CardTable& t = game.card_table;
  for (int k = 1; k <= kCardOptionCount; ++k) {
    const CardOption& o = kCardOptions[static_cast<std::size_t>(k - 1)];
    Entry(game, k, o.label + YesNo(t.SpecialCardRules[o.rule]), o.help);
  }
  Entry(game, kNoSpecialCards, "{BOLD:TRUE}No Special Cards!",
        "No special card rules are in effect!");
  Entry(game, kAllCardsInPlay, "{BOLD:TRUE}All Cards In Play!",
        "All special card rules are in effect!");
  Entry(game, kBackEntry, "{BOLD:TRUE}Back", "");
}

int ShowOver(Game& game, const Surface& backdrop, int selection, const char* title) {
  game.platform.GFXPage = backdrop;
  const int choice = ShowListMenu(game, kEntries, selection, {.title = title, .show_help = true});
  game.session.LastMenuResult = static_cast<std::int16_t>(choice);
  return choice;
}

void CardOptionsMenu(Game& game, const Surface& backdrop) {
  CardTable& t = game.card_table;
  int selection = kBackEntry;
  for (;;) {
    FillCardOptions(game);
    const int choice = ShowOver(game, backdrop, selection, "CARD OPTIONS");
    if (choice == 0 || choice == kBackEntry) return;
    selection = choice;
    if (choice == kNoSpecialCards || choice == kAllCardsInPlay) {
      t.SpecialCardRules.Fill(choice == kAllCardsInPlay);
    } else {
      bool& rule = t.SpecialCardRules[kCardOptions[static_cast<std::size_t>(choice - 1)].rule];
      rule = !rule;
    }
  }
}

}  // namespace

bool ShowHouseRules(Game& game) {
  const std::string screen_before = game.ui.ScreenName;
  game.ui.ScreenName = "house rules";
  Platform& p = game.platform;
  FillScreen(p, 0, {.present = true, .wait_seconds = kBlackPause});
  DrawScreenPage(p, kTablePage);
  DrawTextPanel(game, "{RESCALE:2}SHITHEAD", 150, 10, 340, 38,
                {.fill = Rgb(85, 0, 102),
                 .border = Rgb(255, 255, 255),
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = 0});
  const Surface backdrop = p.GFXPage;
  int selection = kPlayEntry;
  bool play = false;
  for (;;) {
    FillHouseRules(game);
    const int choice = ShowOver(game, backdrop, selection, "HOUSE RULES");
    if (choice == 0) {
      FillScreen(p, 0, {.present = true, .wait_seconds = kBlackPause});
      break;
    }
    selection = choice;
    if (choice == kPlayEntry) {
      play = true;
      break;
    }
    if (choice == kSpecialRulesEntry) {
      CardOptionsMenu(game, backdrop);
      selection = kSpecialRulesEntry;
      continue;
    }
    bool& rule = HouseRule(game.card_table, choice);
    rule = !rule;
  }
  game.ui.ScreenName = screen_before;
  return play;
}

}  // namespace kv
