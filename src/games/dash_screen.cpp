/*
 * Runs the dash game on screen, from building the pen to storing the best score. The rules
 * themselves work on a DashState; this code feeds them the held keys and dice, draws the state and
 * plays sounds for the events they report. Each frame steers, draws the pen, steps the state, then
 * draws the score and presents the page. DashSpeed doubles as the running flag: once it is 0 the
 * loop ends and the result is settled. Scores and completion are kept as breeder flags, written
 * through script commands.
 */
#include "games/dash_screen.h"

#include <string>

#include "breeds/skill_ids.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/skill_impairment.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_render.h"
#include "util/concat.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr const char* kPenMusic = "gmdat\\thm\\42.dat";
constexpr const char* kBurrowSound = "gmdat\\sfx\\mov\\burrow.dat";
constexpr const char* kWarnSound = "gmdat\\sfx\\mov\\warn.dat";
constexpr const char* kRulesSign =
    "SIGN Use the ARROW KEYS to guide your vavudod around the pen!&NEWLINE&&NEWLINE&Try to "
    "avoid collisions, and collect as many vavudods as you can!";
constexpr int kPitch = 41;
constexpr int kBTileRow = 162;
constexpr int kBTileMask = 81;
constexpr int kSpriteMask = 41;
constexpr int kClimbColumn = 24;
constexpr int kTextY = 15;
constexpr int kScoreRight = 600;
constexpr int kDigitWidth = 10;
constexpr int kWarnDie = 30;
constexpr int kWarnFace = 18;

// The B tile keyed to an A tile by "|A:B|" in the key list; 0 when none.
int KeyedTile(const std::string& key_list, int tile) {
  // The leading bar and the colon make the match exact: for "|12:7|" tile 12 gives 7, while tile 2
  // looks for "|2:" and does not hit the 12.
  const std::string needle = Concat({"|", std::to_string(tile), ":"});
  const std::size_t at = key_list.find(needle);
  if (at == std::string::npos) return 0;
  int value = 0;
  // Stopping once the value reaches 100000 keeps it at 999999 or less, so a long run of digits
  // cannot overflow the int.
  for (std::size_t i = at + needle.size(); i < key_list.size() && value < 100000; ++i) {
    if (key_list[i] < '0' || key_list[i] > '9') break;
    value = value * 10 + (key_list[i] - '0');
  }
  return value;
}

// The mask, 41 rows below the picture in the sheet, must go first: it cuts the sprite's shape out
// of the background, and the paint step then fills the hole. In the other order the mask would
// wipe out the picture.
void DrawSprite(Game& game, int column, int x, int y) {
  Surface& gfx = game.platform.GFXPage;
  const Surface& sheet = game.pictures.VavudodPics;
  Blit(gfx, {x, y, kPenCell, kPenCell}, sheet, {column * kPitch, kSpriteMask}, rop::kSrcAnd);
  Blit(gfx, {x, y, kPenCell, kPenCell}, sheet, {column * kPitch, 0}, rop::kSrcPaint);
}

// Tiles count from 1, eight to a sheet row: A tile 10 lies at x 41, y 41. A keyed B tile is drawn
// instead of the A tile, two cells high and starting one cell up, so the cell above must be drawn
// earlier or it would cover the B tile's upper half.
void DrawTile(Game& game, int tile, int x, int y) {
  Surface& gfx = game.platform.GFXPage;
  const int tall = KeyedTile(game.world.TileKeyList, tile);
  if (tall > 0) {
    const Surface& b = game.pictures.BTilePics;
    const Point at{((tall - 1) % 8) * kPitch, ((tall - 1) / 8) * kBTileRow};
    const Rect to{x, y - kPenCell, kPenCell, 2 * kPenCell};
    Blit(gfx, to, b, {at.x, at.y + kBTileMask}, rop::kSrcAnd);
    Blit(gfx, to, b, at, rop::kSrcPaint);
    return;
  }
  Blit(gfx, {x, y, kPenCell, kPenCell}, game.pictures.ATilePics,
       {((tile - 1) % 8) * kPitch, ((tile - 1) / 8) * kPitch}, rop::kSrcCopy);
}

void ShowPauseMenu(Game& game, DashState& state) {
  // Forgets the Escape that opened the menu, so it is not taken for a new key press.
  game.platform.Input.LastKey = 0;
  game.ui.Menu.MenuText[1] = "Resume Game";
  game.ui.Menu.MenuText[2] = "Quit Game";
  const int choice = ShowListMenu(game, 2, 1, {.title = screen::kDash});
  game.session.LastMenuResult = static_cast<std::int16_t>(choice);
  // Speed 0 ends the game, but only at the foot of the loop: the frame in progress is still drawn
  // and stepped. Any other choice resumes play.
  if (choice == 2) state.DashSpeed = 0;
  game.ui.ScreenName = screen::kDash;
}

void Run(Game& game, const std::string& line) {
  game.seams.run_script_command(game, line, BreederInPlay(game.model).TownX,
                                BreederInPlay(game.model).TownY);
}

void Say(Game& game, const char* sound, const std::string& text) {
  PlaySound(game, sound);
  ShowMessage(game, text, "", kMessageRow);
  game.ui.ScreenName = screen::kDash;
}

std::string ScoredText(int score) {
  return "You scored " + NumberText(score) + " point" + (score == 1 ? "" : "s") + ".";
}

}  // namespace

// Needs the final state of a game, and reads the stored best before writing any flag. Without a
// stored best the score is kept with no high-score message; an equal score changes nothing.
void FinishDashGame(Game& game, const DashState& state) {
  if (state.Segment(kCompletedTrain).Active) {
    PlaySound(game, media::kFanfareSound);
    Run(game, "FLAG Completed_Vavudod_Dash");
  } else {
    PlaySound(game, media::kNoWaySound);
  }
  ShowMessage(game, "Your Ruderav Edur is over!", "", kMessageRow);
  game.ui.ScreenName = screen::kDash;
  const int score = state.DashScore;
  const DashBest best = FindDashBest(BreederInPlay(game.model).Flags);
  if (!best.stored) {
    Run(game, "FLAG Dash_Score=" + NumberText(score));
    Say(game, media::kMenuMoveSound, ScoredText(score));
  } else if (best.old < score) {
    Say(game, media::kFanfareSound, "You achieved a new high score!");
    // The score is part of the flag's text, so the old flag has to be removed by its exact number.
    // Going from 12 to 15 removes Dash_Score=12 and sets Dash_Score=15; without the removal both
    // would stand.
    Run(game, "UNFLAG Dash_Score=" + NumberText(best.old));
    Run(game, "FLAG Dash_Score=" + NumberText(score));
  } else {
    Say(game, media::kMenuMoveSound, ScoredText(score));
  }
  ScreenTransition(game, 0);
  FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 5, 0);
}

namespace {

// Arrows and WASD count alike, and several directions can be true at once; SteerDash gets them all
// and has to settle which one counts.
DashKeys HeldKeys(Platform& p) {
  return {.left = IsKeyHeld(p, vk::kLeft) || IsKeyHeld(p, 'A'),
          .up = IsKeyHeld(p, vk::kUp) || IsKeyHeld(p, 'W'),
          .right = IsKeyHeld(p, vk::kRight) || IsKeyHeld(p, 'D'),
          .down = IsKeyHeld(p, vk::kDown) || IsKeyHeld(p, 'S')};
}

}  // namespace

void DrawDashPen(Game& game, const DashState& state) {
  Surface& gfx = game.platform.GFXPage;
  FillScreen(game.platform, Rgb(0, 0, 0), {.present = false});
  // The rows of a column run downward so that a tall tile covers part of the cell above it, which
  // is already drawn.
  for (int x = 1; x <= kPenColumns; ++x)
    for (int y = 1; y <= kPenRows; ++y) DrawTile(game, state.Pen(x, y), kPenCell * x, kPenCell * y);
  DrawRectangle(gfx, kPenCell, kPenCell, kPenCell * (kPenColumns + 1), kPenCell * (kPenRows + 1),
                Rgb(170, 0, 0), 0, 0);
  const DashSegment& waiting = state.DashVavudod;
  // Two frames share one picture: frames 1 and 2 use column 24, frames 3 and 4 column 25.
  DrawSprite(game, (waiting.Frame - 1) / 2 + kClimbColumn, kPenCell * waiting.X,
             kPenCell * waiting.Y);
  // Drawn from the tail forward, so where segments overlap the one nearer the front lies on top,
  // with segment 1 above all others. The offsets shift a segment by pixels between cells.
  for (int b = state.Length(); b >= 1; --b) {
    const DashSegment& s = state.Segment(b);
    DrawSprite(game, s.Frame - 1 + kRunFrames * (s.Direction - 1), kPenCell * s.X + s.OffsetX,
               kPenCell * s.Y + s.OffsetY);
  }
}

void DrawDashScore(Game& game, const DashState& state, const std::string& name) {
  const std::string score = NumberText(state.DashScore);
  const TextStyle light{.font = 1, .glyph_op = 0, .mask_op = rop::kSrcPaint, .bold = true};
  // Keeps the score's right edge at 600 by allowing 10 pixels a character: a three-digit score
  // starts at 570.
  DrawText(game, score, kScoreRight - kDigitWidth * static_cast<int>(score.size()), kTextY, light);
  DrawText(game, name, kPenCell, kTextY, light);
}

// The pen, the train and the first waiting vavudod are set up in this order before the first
// frame. The speed comes from the runner's walking impairment and the score starts at 1.
void PlayVavudodDash(Game& game, int hand) {
  ScreenNameScope screen(game.ui, screen::kDash);
  ScreenTransition(game, 0);
  FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 5, 0);
  DashState state;
  BuildDashPen(state, game.dice);
  StartDashTrain(state);
  if (PlaceDashVavudod(state, game.dice)) PlaySound(game, kBurrowSound);
  const KibbixRecord& runner = BreederInPlay(game.model).Kibbix[hand];
  const std::string name = runner.Name;
  state.DashSpeed = DashSpeedFor(SkillImpairment(runner, kWalkingSkill));
  state.DashScore = 1;
  state.DashHeading = kDashUp;
  PlayMusic(game, kPenMusic, MusicRepeat::kLoop);
  game.platform.Input.LastKey = 0;
  StartFrame(game.platform);
  do {
    SteerDash(state, HeldKeys(game.platform));
    if (game.platform.Input.LastKey == vk::kEscape) ShowPauseMenu(game, state);
    DrawDashPen(game, state);
    // The step comes after the pen is drawn, so the picture shows the state before the step while
    // the score drawn next already includes it.
    const DashStepEvents events = StepDash(state, game.dice);
    if (events.placed) PlaySound(game, kBurrowSound);
    DrawDashScore(game, state, name);
    // A chance of 1 in 30 each frame, rolled with the cosmetic dice so that the sound takes no
    // roll from game.dice, which drives the pen and the steps.
    if (game.cosmetic_dice.RollDice(kWarnDie, 1) == kWarnFace) PlaySound(game, kWarnSound);
    EndFrame(game.platform, kMenuFrameTime);
    // Asked after the frame has ended, so the pen is already on screen when the sign appears.
    if (!HasFlag(BreederInPlay(game.model).Flags, "HEARD_DASH_INTRO")) {
      Run(game, kRulesSign);
      Run(game, "FLAG Heard_Dash_Intro");
      game.ui.ScreenName = screen::kDash;
    }
  } while (state.DashSpeed != 0);
  FinishDashGame(game, state);
}

}  // namespace kv
