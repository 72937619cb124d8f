/*
 * Shows what talk partners say and what item signs read, both in the same strip at the bottom of
 * the screen. The talk verbs each work out a text and pass it to PartnerSays, while the item sign
 * draws its own panel and waits for a key.
 */
#include "script/talk_speech.h"

#include "model/rules/flag_strings.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "script/verb_kit.h"
#include "ui/game.h"
#include "ui/item_pictures.h"
#include "ui/text_panel.h"
#include "ui/text_widgets.h"
#include "util/dice.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// The speech box and the item sign share the strip along the bottom.
constexpr int kStripX = 2;
constexpr int kStripY = 358;
constexpr int kStripWidth = 635;
constexpr int kStripHeight = 119;
constexpr int kPictureX = 20;
constexpr int kPictureY = 368;
// Moves the text right to leave room for the picture.
constexpr int kMarginBesidePicture = 130;
constexpr int kMarginAlone = 2;

}  // namespace

// Two consecutive sprite numbers share one portrait: 1 and 2 give 1, 3 and 4 give 2.
void PartnerSays(Game& game, const ScriptFileCall& call, const std::string& text) {
  ShowSpeechBox(game, text, kStripX, kStripY, kStripWidth, kStripHeight,
                {.speaker = call.partner.Name, .portrait = (call.partner.Sprite + 1) / 2});
}

FileFlow SpeakVerb(Game& game, ScriptFileCall& call) {
  PartnerSays(game, call, call.arguments);
  return FileFlow::GoesOn;
}

// Picks one of the texts separated by bars. For "a|b|c" with a pick of 2, the loop cuts one piece
// to leave "b|c", and the last cut leaves "b". Without a bar the whole text is spoken.
FileFlow RandomVerb(Game& game, ScriptFileCall& call) {
  const int count = CountOccurrences(call.arguments, "|", false) + 1;
  const int pick = game.dice.RollDice(count, 1);
  std::string text = call.arguments;
  for (int i = 1; i < pick; ++i) text = text.substr(text.find('|') + 1);
  text = text.substr(0, text.find('|'));
  PartnerSays(game, call, text);
  return FileFlow::GoesOn;
}

FileFlow ShowDashScoreVerb(Game& game, ScriptFileCall& call) {
  constexpr std::string_view kScore = "DASH_SCORE=";
  const std::optional<std::string_view> token =
      FirstFlagOpeningWith(BreederInPlay(game.model).Flags, kScore);
  // A breeder with no recorded score hears nothing, and the script goes on.
  if (!token) return FileFlow::GoesOn;
  const double score = LeadingNumber(token->substr(kScore.size()));
  PartnerSays(game, call,
              "Your best score so far is " +
                  NumberText(static_cast<double>(NearestWhole(static_cast<double>(score)))) + ".");
  return FileFlow::GoesOn;
}

FileFlow ItemSignVerb(Game& game, ScriptFileCall& call) {
  Platform& p = game.platform;
  ClearHotRegions(p.Input);
  const bool cursor_shown = p.Input.CursorShown;
  ShowMouseCursor(p, false);
  PlaySpeak(game);
  // The picture is looked up first: drawing a missing one is an error.
  const bool has_picture =
      game.data.Exists(game.pictures.Paths.ItemFolder + call.item_name + ".dat");
  // The transcript tells whether a picture was found, which also decides the text margin.
  game.transcript.Add("ITEMSIGN " + call.arguments + (has_picture ? " [picture]" : ""));
  DrawTextPanel(game, call.arguments, kStripX, kStripY, kStripWidth, kStripHeight,
                {.margin = has_picture ? kMarginBesidePicture : kMarginAlone});
  if (has_picture) DrawItemPicture(game, call.item_name, kPictureX, kPictureY);
  WaitForKeys(p);
  PlaySpeak(game);
  ShowMouseCursor(p, cursor_shown);
  return FileFlow::GoesOn;
}

}  // namespace kv
