/*
 * Draws the encounter page in layers on the back buffer: page, backdrop window, wild kibbix,
 * Prowess plate, then the message box and its panel. Later layers cover earlier ones, so the order
 * of the calls matters. EncounterScene draws the whole page once and notes the plate in the
 * transcript, while LungeAnimation repeats just the window, sprite and plate, and presents each
 * frame itself.
 */
#include "world/encounter_screen.h"

#include <string>

#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "util/number_text.h"
#include "world/encounter_context.h"
#include "world/encounter_texts.h"

namespace kv {

namespace {

constexpr Colour kPlateFill = Rgb(252, 240, 180);
constexpr Colour kPlateBorder = Rgb(170, 0, 0);
constexpr Colour kPanelFill = Rgb(238, 238, 238);
constexpr int kPlateTop = 182;
constexpr int kPlateTextTop = 185;
constexpr int kPlateHeight = 15;
constexpr int kPlateLetterWidth = 10;

constexpr DrawBoxOptions kMessageBox{
    .x = 33, .y = 235, .width = 574, .height = 210, .fill = kPlateFill, .border = kPlateBorder};

constexpr int kPanelLeft = 160;
constexpr int kPanelTop = 240;
constexpr int kPanelWidth = 320;

constexpr int kLungeFrames = 12;

}  // namespace

// The opaque copy also wipes the sprite of the frame before, so an animation has to call this
// ahead of each DrawWildKibbix.
void DrawBackdropWindow(Game& game) {
  Blit(game.platform.GFXPage, {kBackdropLeft, kBackdropTop, kBackdropWidth, kBackdropHeight},
       game.pictures.BackingPic, {0, 0}, rop::kSrcCopy);
}

void DrawWildKibbix(const EncounterContext& encounter, int offset) {
  KibbixSprite sprite;
  sprite.breed = encounter.wild.Breed;
  sprite.x = kWildKibbixX + offset;
  sprite.y = kBackdropTop;
  // The facing comes from the encounter and is not rolled here, so the kibbix does not flip
  // between the frames of an animation.
  sprite.mirror = encounter.mirror;
  sprite.colour_tags = encounter.wild.ColourTags;
  DrawKibbixSprite(encounter.game, sprite);
}

void EncounterScene(const EncounterContext& encounter, int offset) {
  Game& game = encounter.game;
  DrawScreenPage(game.platform, kEncounterPage);
  DrawBackdropWindow(game);
  DrawWildKibbix(encounter, offset);
  // The wild kibbix's Prowess is read by watchers of the transcript, as the panel's words are;
  // the redraws of an animation add nothing new.
  game.transcript.Add(encounter_text::kWildProwessPlate + NumberText(encounter.wild.Prowess));
  ProwessPlate(game, encounter.wild.Prowess, 320);
}

// For the 11 letters of "Prowess 120" at centre 320, width is 110, the box starts at 255 and is
// 120 wide, and the text is centred on 316. The plate reaches below the backdrop window, from y
// 182 to 197 against the window's end at 189.
void ProwessPlate(Game& game, int prowess, int centre) {
  const std::string text = "Prowess " + NumberText(prowess);
  const int width = kPlateLetterWidth * static_cast<int>(text.size());
  DrawBox(game.platform.GFXPage, {.x = centre - (width / 2 + 10),
                                  .y = kPlateTop,
                                  .width = width + 10,
                                  .height = kPlateHeight,
                                  .fill = kPlateFill,
                                  .border = kPlateBorder});
  DrawTextCentred(game, text, kPlateTextTop, centre - 4, centre - 4,
                  {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true});
}

void DrawEncounterMessageBox(Game& game) {
  DrawBox(game.platform.GFXPage, kMessageBox);
}

void EncounterPanel(Game& game, std::string_view text, bool bold) {
  // What the panel asks is read by watchers of the transcript, as a sign's words are.
  game.transcript.Add("PANEL " + std::string(text));
  DrawTextPanel(game, text, kPanelLeft, kPanelTop, kPanelWidth, 0,
                {.fill = kPanelFill, .border = kPlateBorder, .bold = bold, .centre = true});
}

// The box goes first because EncounterPanel draws the panel alone; its fill covers the text of an
// earlier panel.
void EncounterPanelAndWait(Game& game, std::string_view text, bool bold) {
  DrawEncounterMessageBox(game);
  EncounterPanel(game, text, bold);
  WaitForKeys(game.platform);
}

// Works from the previous offset, so frames must be passed in order, starting from 0. The offsets
// run -5, -10, then -5, 0, 5, 10, then 5, 0, and stay at 0 from frame 9 on.
int LungeOffsetAfter(int frame, int offset) {
  if (frame == 1 || frame == 2 || frame == 7 || frame == 8) return offset - 5;
  if (frame >= 3 && frame <= 6) return offset + 5;
  return offset;
}

void LungeAnimation(const EncounterContext& encounter) {
  Game& game = encounter.game;
  int offset = 0;
  for (int frame = 1; frame <= kLungeFrames; ++frame) {
    offset = LungeOffsetAfter(frame, offset);
    DrawBackdropWindow(game);
    DrawWildKibbix(encounter, offset);
    ProwessPlate(game, encounter.wild.Prowess, 320);
    if (frame == 2 || frame == 5) PlaySound(game, media::kAttackSound);
    if (frame == 9) PlaySound(game, media::kHitSound);
    PresentFrame(game.platform);
    WaitSeconds(game.platform, kAnimationFrameTime);
  }
}

void CloseEncounterScreen(Game& game) {
  ScreenTransition(game, 0);
  FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 5, 0);
}

}  // namespace kv
