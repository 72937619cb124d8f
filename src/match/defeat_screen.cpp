/*
 * Draws the losing breeder's result screen from the finished match's context and a DefeatSummary.
 * The breeder panel and the panels of the fielded kibbix are placed by one slide offset, which
 * RunResultSlide passes to DrawFrame until they come to rest at zero. RunDefeatScreen plays the
 * whole slide, while DrawDefeatFrame draws a single frame through the same code. The records are
 * only read, and they must still be in their match state.
 */
#include "match/defeat_screen.h"

#include "match/match_look.h"
#include "match/result_panels.h"
#include "match/victory_screen.h"
#include "model/files/media_paths.h"
#include "model/rules/skill_impairment.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/sound.h"
#include "ui/text_render.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// MatchClosing clears InMatch and zeroes the Breed of a dead kibbix, so a screen drawn after it
// would show no kibbix panels.
bool Fielded(const KibbixRecord& k) {
  return k.InMatch != kFalse && k.Breed > 0;
}

// Holds references only, so it is made afresh for each call and must not outlive the caller's
// context and summary.
struct DefeatScreen {
  Game& game;
  const MatchContext& context;
  const DefeatSummary& summary;

  const ViduzirRecord& Loser() const { return context.Breeder(summary.loser); }

  void DrawBreederPanel(int slide) {
    ResultBreederPanels(game, Loser().Portrait, slide);
    DrawText(
        game,
        DefeatHeadline(Loser().Name, context.Breeder(summary.winner).Name, summary.surrendered),
        kResultTextX, slide + 20, kPanelInk);
    const std::string bravado = BravadoLine(summary.bravado_change);
    if (!bravado.empty())
      DrawText(game, bravado, kResultTextX, slide + 20 + kResultLinePitch, kPanelInk);
  }

  void DrawKibbixPanel(int h, int slide) {
    const KibbixRecord& k = context.Kibbix(summary.loser, h);
    const int y0 = ResultKibbixTop(Loser(), h, slide);
    // A fallen kibbix lies on the ground.
    ResultKibbixPanels(game, k, y0, IsCrippled(k) || Flag(k, kUnconscious) || IsDead(k));
    DrawText(game, DefeatKibbixLine(k), kResultTextX, y0 + 130, kPanelInk);
    // The scores wait for slide zero, so the line appears only when the panel is at rest.
    if (slide != 0) return;
    const std::string scored = GainsText(k, k, summary.knock_outs[h], summary.kills[h]);
    if (!scored.empty())
      DrawText(game, DropRight(scored, 1), kResultTextX, y0 + 130 + kResultLinePitch, kPanelInk);
  }

  // The background page goes down first because the panels are drawn on top of it.
  void DrawFrame(int slide) {
    DrawScreenPage(game.platform, kMatchPicturePage);
    DrawBreederPanel(slide);
    for (int h = 1; h <= kHandCount; ++h)
      if (Fielded(context.Kibbix(summary.loser, h))) DrawKibbixPanel(h, slide);
  }

  void Run() {
    // The autoplayer and the traces know the match's result screen by one
    // name, won or lost: both wait for the same keys.
    const ScreenNameScope name(game.ui, screen::kVictory);
    ShowMouseCursor(game.platform, false);
    RunResultSlide(game, {.draw = [this](int slide) { DrawFrame(slide); },
                          .arrive = [this] { PlaySound(game, media::kNoWaySound); }});
  }
};

}  // namespace

void RunDefeatScreen(Game& game, const MatchContext& context, const DefeatSummary& summary) {
  DefeatScreen{.game = game, .context = context, .summary = summary}.Run();
}

void DrawDefeatFrame(Game& game, const MatchContext& context, const DefeatSummary& summary,
                     int slide) {
  DefeatScreen{.game = game, .context = context, .summary = summary}.DrawFrame(slide);
}

std::string DefeatHeadline(const std::string& loser, const std::string& winner, bool surrendered) {
  return "{BOLD:TRUE}" + loser +
         (surrendered ? "{BOLD:FALSE} surrendered to {BOLD:TRUE}"
                      : "{BOLD:FALSE} was defeated by {BOLD:TRUE}") +
         winner + "{BOLD:FALSE}" + (surrendered ? "." : "!");
}

// std::to_string writes a minus itself, so only a gain needs its sign added: 3 reads "+3" and -3
// reads "-3".
std::string BravadoLine(int change) {
  if (change == 0) return "";
  return "{BOLD:TRUE}Bravado " + std::string(change > 0 ? "+" : "") + std::to_string(change) +
         "{BOLD:FALSE}";
}

// Death is tested before unconsciousness, so a kibbix that is both is reported as dead.
std::string DefeatKibbixLine(const KibbixRecord& kibbix) {
  const std::string name = "{BOLD:TRUE}" + UpperCase(kibbix.Name) + "{BOLD:FALSE}";
  if (IsDead(kibbix)) return name + " is dead!";
  if (Flag(kibbix, kUnconscious)) return name + " is unconscious!";
  return name + " is still standing.";
}

}  // namespace kv
