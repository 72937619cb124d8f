/*
 * Carries out the script verbs that show or play something: signs, speech, large kibbix pictures,
 * pauses, music and documents. Most take their whole input from the call's arguments, some split
 * at ":" or ";". SHOWKIB and SHOWBREED save the screen in a buffer before drawing, and PERSIST
 * puts it back and frees the buffer; the session's SavedScreenPage links the two. The music verbs
 * share TownMusic, the number of the town's track.
 */
#include "script/presentation_verbs.h"

#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/player_notices.h"
#include "model/rules/skill_impairment.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "script/breeder_state_verbs.h"
#include "script/command_line.h"
#include "script/sign.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/item_pictures.h"
#include "ui/kibbix_sprite.h"
#include "ui/screen_stack.h"
#include "ui/screen_transition.h"
#include "ui/sign_panel.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
#include "ui/text_widgets.h"
#include "util/game_error.h"
#include "util/leading_number.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr int kItemPictureIndent = 130;
constexpr int kItemPictureX = 20;
constexpr int kItemPictureY = 368;
constexpr int kShownKibbixX = 236;
constexpr int kShownKibbixY = 90;
constexpr Colour kDarkening = Rgb(0, 0, 60);
constexpr float kFlashSeconds = 0.04F;
constexpr std::size_t kDocumentPageLines = 15;
// High enough that a page of 15 lines stays on the screen.
constexpr int kDocumentPageTop = 90;

// Splits at the first separator only, so later ones stay in the text. Without a separator, find
// gives npos, npos + 1 wraps to 0 and the whole text comes back.
std::string TextAfter(const std::string& text, char separator) {
  return text.substr(text.find(separator) + 1);
}

// The buffer SHOWKIB and SHOWBREED save the screen into: the one taken
// before while PERSIST has not freed it yet, so that a SHOWKIB without its
// PERSIST never holds more than one.
Surface& TakeSavedScreen(Game& game, const std::string& verb) {
  // Pages count from 1 and 0 means none, hence the "page - 1" at each use of the array.
  int page = game.session.SavedScreenPage;
  const bool still_held =
      page >= 1 && page <= kPersistPages && game.ui.PersistPage[page - 1].tag == kInUse;
  if (!still_held) page = FindFreePersistPage(game);
  if (page == 0)
    throw GameError(Failure::OutOfRange, verb + " with all six saved-screen buffers taken");
  game.session.SavedScreenPage = static_cast<std::int16_t>(page);
  Surface& saved = game.ui.PersistPage[page - 1];
  const Surface& screen = game.platform.GFXPage;
  // The buffer must match the screen's size before the copy; it is made anew only when the size
  // differs.
  if (saved.width() != screen.width() || saved.height() != screen.height())
    saved.Reset(screen.width(), screen.height());
  saved.tag = kInUse;
  Blit(saved, {0, 0, screen.width(), screen.height()}, screen, {0, 0}, rop::kSrcCopy);
  return saved;
}

void ShowLarge(Game& game, const std::string& verb, const KibbixSprite& sprite) {
  // The screen is saved before anything is drawn, or PERSIST would bring back the darkened
  // picture. The sprite comes after the fill so that it is not darkened itself.
  TakeSavedScreen(game, verb);
  Surface& screen = game.platform.GFXPage;
  FillRectangle(screen, 0, 0, screen.width() - 1, screen.height() - 1, kDarkening, pen::kMask);
  DrawKibbixSprite(game, sprite);
}

}  // namespace

void SignVerb(Game& game, const CommandCall& call) {
  ShowSign(game, call.arguments);
}

void ShowItemSignVerb(Game& game, const CommandCall& call) {
  const std::string item = TextBefore(call.arguments, ":");
  const std::string text = TextAfter(call.arguments, ':');
  // An exact name: a wildcard could pick another item's picture.
  const bool has_picture = game.data.Exists(game.pictures.Paths.ItemFolder + item + ".dat");
  game.transcript.Add("ITEMSIGN " + item + (has_picture ? " (picture): " : ": ") + text);
  Platform& p = game.platform;
  ClearHotRegions(p.Input);
  // The cursor's state is kept and put back at the end, so a cursor that was already hidden stays
  // hidden.
  const bool cursor_shown = p.Input.CursorShown;
  ShowMouseCursor(p, false);
  PlaySound(game, kSpeakSound);
  const PanelPlace& place = kSignAlongTheBottom;
  // With a picture the text starts further in, leaving room for it at the panel's left; without
  // one it uses the full width.
  DrawTextPanel(game, text, place.x, place.y, place.width, place.height,
                {.margin = has_picture ? kItemPictureIndent : 0});
  if (has_picture) DrawItemPicture(game, item, kItemPictureX, kItemPictureY);
  WaitForKeys(p);
  PlaySound(game, kSpeakSound);
  ShowMouseCursor(p, cursor_shown);
}

void InfoVerb(Game& game, const CommandCall& call) {
  ShowMessage(game, call.arguments, "", kMessageRow);
}

void VoiceVerb(Game& game, const CommandCall& call) {
  // The form is "name;sprite:words". Sprites 5 and 6 both give portrait 3, as (5 + 1) / 2 = 3 and
  // (6 + 1) / 2 rounds down to 3.
  const std::string speaker_part = TextBefore(call.arguments, ":");
  const std::string name = TextBefore(speaker_part, ";");
  const int sprite = WholeNumberAfter(speaker_part, FieldSeparator::FirstSemicolon);
  const PanelPlace& place = kSignAlongTheBottom;
  // A character's portrait is shared by its two sprites.
  ShowSpeechBox(game, TextAfter(call.arguments, ':'), place.x, place.y, place.width, place.height,
                {.speaker = name, .portrait = (sprite + 1) / 2});
}

void StartSignVerb(Game& game, const CommandCall& call) {
  // Only keeps the text in the session; nothing is shown here.
  game.session.StartSignText = call.arguments;
}

void ShowKibVerb(Game& game, const CommandCall& call) {
  const int hand = WholeNumber(call.arguments);
  // Tested before the hand is used as an index and before a screen buffer is taken, so a bad
  // argument leaves both untouched.
  if (hand != 1 && hand != 2)
    throw GameError(Failure::InvalidCall, "SHOWKIB of hand \"" + call.arguments + "\"");
  const KibbixRecord& kibbix = call.breeder.Kibbix[hand];
  ShowLarge(game, call.verb,
            {.breed = kibbix.Breed,
             .x = kShownKibbixX,
             .y = kShownKibbixY,
             .prone = IsCrippled(kibbix),
             .grounded = UsesGroundPose(kibbix),
             .colour_tags = kibbix.ColourTags,
             .barding = kibbix.Barding});
}

void ShowBreedVerb(Game& game, const CommandCall& call) {
  // A breed has no record of its own to read, so pose, colours and barding stay at the sprite's
  // defaults.
  ShowLarge(game, call.verb,
            {.breed = WholeNumber(call.arguments), .x = kShownKibbixX, .y = kShownKibbixY});
}

void PersistVerb(Game& game, const CommandCall& /*call*/) {
  const int page = game.session.SavedScreenPage;
  // Without a saved screen there is nothing to put back, so a PERSIST on its own does nothing.
  if (page < 1 || page > kPersistPages) return;
  Surface& saved = game.ui.PersistPage[page - 1];
  Surface& screen = game.platform.GFXPage;
  Blit(screen, {0, 0, saved.width(), saved.height()}, saved, {0, 0}, rop::kSrcCopy);
  // Clearing the tag frees the buffer for others, and page 0 makes a second PERSIST harmless.
  saved.tag.clear();
  game.session.SavedScreenPage = 0;
}

void PauseVerb(Game& game, const CommandCall& call) {
  WaitSeconds(game.platform, static_cast<float>(LeadingNumber(call.arguments)));
  // Forgets a key pressed during the pause, so that it does not count as an answer to what
  // follows.
  game.platform.Input.LastKey = 0;
}

void SoundVerb(Game& game, const CommandCall& call) {
  PlaySound(game, "gmdat\\sfx\\msc\\" + call.arguments + ".dat");
}

void SetBgmVerb(Game& game, const CommandCall& call) {
  // Changes the number only; the track sounds once something plays the town's theme, such as
  // PlayTownTheme.
  game.world.TownMusic = WholeNumber(call.arguments);
}

void PlayBgmVerb(Game& game, const CommandCall& call) {
  const std::int16_t track = WholeNumber(call.arguments);
  // Compares with the town's number, not with what is sounding: after SETBGM 5, a PLAYBGM 5
  // returns here.
  if (track == game.world.TownMusic) return;
  FadeOutMusic(game);
  PlayMusic(game, media::ThemePath(track), MusicRepeat::kLoop);
  game.world.TownMusic = track;
}

void FadeBgmVerb(Game& game, const CommandCall& /*call*/) {
  // TownMusic keeps its number, so the town's theme can be started again later.
  FadeOutMusic(game);
}

void BlackoutVerb(Game& game, const CommandCall& call) {
  ScreenTransition(game, WholeNumber(call.arguments));
  // Each blackout also sobers the breeder by one level, whatever transition was asked for.
  SoberUpOneLevel(game);
}

void FlashVerb(Game& game, const CommandCall& /*call*/) {
  FillScreen(game.platform, Rgb(255, 255, 255), {.wait_seconds = kFlashSeconds});
}

void ReadVerb(Game& game, const CommandCall& call) {
  game.seams.show_document(game, call.arguments, 0);
}

void ShowDocumentPages(Game& game, const std::string& name) {
  const std::vector<std::string> lines =
      ReadTextLines(game.data.Resolve("gmdat\\str\\doc\\" + name + ".dat"));
  // Example: 32 lines make pages of 15, 15 and 2. An empty document shows no box at all.
  for (std::size_t first = 0; first < lines.size(); first += kDocumentPageLines) {
    std::string page;
    // The return goes before each line but the page's first, so no page begins or ends with an
    // added blank line.
    for (std::size_t i = first; i < lines.size() && i < first + kDocumentPageLines; ++i)
      page += (i == first ? "" : "\r") + lines[i];
    ShowMessage(game, page, "", kDocumentPageTop);
  }
}

}  // namespace kv
