/*
 * Builds the text that describes a match and asks the player whether to play it. SideLine words
 * one side's kibbix and AnteQuestion the stake, while AskMatchDetails measures a finished text,
 * stacks the panels upward from the bottom of the screen and returns the answer. The two fitness
 * tests tell which hands may take part.
 */
#include "script/match_details.h"

#include "breeds/breed_names.h"
#include "model/model_state.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/player_notices.h"
#include "script/command_runner.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kLayoutWidth = 620;
constexpr int kLinePitch = 15;
constexpr int kTitleX = 6;
constexpr int kTitleBottom = 432;
constexpr int kTitleWidth = (13 + 5) * 10;
constexpr int kTitleHeight = 29;
constexpr int kTextX = 2;
constexpr int kTextBottom = 462;
constexpr int kTextWidth = 635;

std::string BreedNameOf(Game& game, const KibbixRecord& kibbix) {
  const ViduzirRecord& player = BreederInPlay(game.model);
  return DisplayBreedName(kibbix.Breed, kibbix.Omega != 0, false, &player);
}

}  // namespace

// Hand 1 is described without a check, so it must hold a kibbix; hand 2 is left out when empty.
// Two of the same breed read as "another" rather than repeating the article.
std::string SideLine(Game& game, const std::string& name,
                     const OneBased<KibbixRecord, kHandCount>& kibbix) {
  const std::string first = BreedNameOf(game, kibbix[1]);
  std::string line = "{BOLD:TRUE}" + name + "{BOLD:FALSE} has " + ArticleFor(first) +
                     " {BOLD:TRUE}" + first + "{BOLD:FALSE} with a prowess rating of {BOLD:TRUE}" +
                     NumberText(kibbix[1].Prowess) + "{BOLD:FALSE}";
  if (kibbix[2].Breed >= 1) {
    const std::string second = BreedNameOf(game, kibbix[2]);
    // The second bold opening stands as the game has always shown it.
    line += " and " + (second == first ? std::string("another") : ArticleFor(second)) +
            " {BOLD:TRUE}" + second + "{BOLD:TRUE} with a prowess rating of {BOLD:TRUE}" +
            NumberText(kibbix[2].Prowess) + "{BOLD:FALSE}";
  }
  return line + "." + kReturn + kReturn;
}

std::string AnteQuestion(std::int32_t ante, bool bold_ante) {
  std::string text = "Play this match for ";
  if (ante > 0) {
    const std::string coins = NumberText(ante) + " Coins";
    text += bold_ante ? "{BOLD:TRUE}" + coins + "{BOLD:FALSE}?" : coins + "?";
  } else {
    text += "no ante?";
  }
  return text + std::string(4, kReturn);
}

bool AskMatchDetails(Game& game, const std::string& text, const MatchDetailsOptions& options) {
  // This pass supplies the line count that places both panels. Six lines lift them by 90, putting
  // the title at 342 and the text at 372.
  const int lines = DrawTextBlock(
      game, text, 0, 0, kLayoutWidth,
      TextBlockOptions{
          .font = 1, .glyph_op = 0, .mask_op = 0, .run_below_screen = true, .spacing = 1.5F});
  PlaySound(game, kSpeakSound);
  // The town view under the panel is the command runner's: it draws the view
  // without showing it, as the panel is shown with the question.
  if (options.redraw_town) RunScriptCommand(game, "@REDRAW", 0, 0);
  game.transcript.Add("MATCH DETAILS " + std::to_string(lines) + " lines: " + text);
  DrawTextPanel(game, "{WIDTH:9}MATCH DETAILS", kTitleX, kTitleBottom - kLinePitch * lines,
                kTitleWidth, kTitleHeight);
  DrawTextPanel(game, text, kTextX, kTextBottom - kLinePitch * lines, kTextWidth, 0);
  return AskYesNo(game, kYesNoRow) == kYes;
}

bool IsFitHand(const KibbixRecord& kibbix) {
  return kibbix.Breed != 0 && !IsChrysalis(kibbix);
}

// The limit itself still passes: a prowess of 100 fits a limit of 100. IsFitHand comes first, so
// an empty hand fails however low its prowess.
bool IsFitWithin(const KibbixRecord& kibbix, int limit) {
  return IsFitHand(kibbix) && kibbix.Prowess <= limit;
}

}  // namespace kv
