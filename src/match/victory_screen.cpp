/*
 * Builds the winner's result page from the match context and a reward summary, comparing each
 * kibbix with its snapshot to find what it gained. One frame routine serves both the running slide
 * and the single frame drawn on request, with the slide offset as its only moving input: anything
 * but 0 leaves the gains out. The text builders take records and numbers and draw nothing, so they
 * can be called without a game.
 */
#include "match/victory_screen.h"

#include "match/match_look.h"
#include "match/result_panels.h"
#include "model/files/media_paths.h"
#include "model/rules/skill_impairment.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kGainsWidth = 420;
constexpr const char* kVictoryTune = "gmdat\\thm\\4.dat";

// Decides both who gets a panel and who can sound a fanfare, so the two stay in step.
bool Shown(const KibbixRecord& k) {
  return k.InMatch != kFalse && !IsDead(k);
}

// The label brings its own leading space and its closing comma and space; the caller cuts the last
// pair. Zero and losses add nothing.
void AddGain(std::string& text, int gain, const char* what) {
  if (gain > 0) text += Concat({"+", std::to_string(gain), what});
}

struct VictoryScreen {
  Game& game;
  const MatchContext& context;
  const RewardSummary& summary;

  void DrawBreederPanel(int slide) {
    const ViduzirRecord& w = context.Breeder(summary.winner);
    ResultBreederPanels(game, w.Portrait, slide);
    DrawText(game, VictoryHeadline(w.Name, summary.defeated), kResultTextX, slide + 20, kPanelInk);
    if (summary.experience > 0)
      DrawText(game, "{BOLD:TRUE}Experience +" + std::to_string(summary.experience) + "!",
               kResultTextX, slide + 20 + kResultLinePitch, kPanelInk);
  }

  void DrawKibbixPanel(int h, int slide) {
    const KibbixRecord& k = context.Kibbix(summary.winner, h);
    const int y0 = ResultKibbixTop(context.Breeder(summary.winner), h, slide);
    ResultKibbixPanels(game, k, y0, IsCrippled(k));
    int t = 130;
    DrawText(game, TrainingLine(k, summary.training_gain[static_cast<std::size_t>(h)]),
             kResultTextX, y0 + t, kPanelInk);
    t += kResultLinePitch;
    // While the panels move only the training line shows; the gains wait for offset 0.
    if (slide != 0) return;
    const std::string gains = GainsText(k, summary.snapshot[static_cast<std::size_t>(h)],
                                        summary.knock_outs[static_cast<std::size_t>(h)],
                                        summary.kills[static_cast<std::size_t>(h)]);
    if (!gains.empty()) {
      const int lines = DrawTextBlock(game, gains, kResultTextX, y0 + t, kGainsWidth,
                                      {.glyph_op = rop::kSrcAnd, .spacing = 2, .char_width = 9});
      // Moves on by the lines the wrapped block took: after two, the Omega line stands three
      // pitches below 130.
      t += lines * kResultLinePitch;
    }
    // Only an Omega gained since the snapshot is told; one it already had stays unmentioned.
    if (k.Omega != kFalse && summary.snapshot[static_cast<std::size_t>(h)].Omega == kFalse) {
      DrawText(game, kOmegaLine, kResultTextX, y0 + t, kPanelInk);
      t += kResultLinePitch;
    }
  }

  void Arrive() {
    PlaySound(game, kBoomSound);
    for (int h = 1; h <= kHandCount; ++h) {
      const KibbixRecord& k = context.Kibbix(summary.winner, h);
      if (Shown(k) && k.Prowess > summary.snapshot[static_cast<std::size_t>(h)].Prowess)
        PlaySound(game, media::kFanfareSound);
    }
  }

  void DrawFrame(int slide) {
    DrawScreenPage(game.platform, kMatchPicturePage);
    DrawBreederPanel(slide);
    for (int h = 1; h <= kHandCount; ++h)
      if (Shown(context.Kibbix(summary.winner, h))) DrawKibbixPanel(h, slide);
  }

  void Run() {
    // Held in a local so that the name lasts until the slide returns.
    const ScreenNameScope name(game.ui, screen::kVictory);
    ShowMouseCursor(game.platform, false);
    PlayMusic(game, kVictoryTune, MusicRepeat::kOnce);
    // Both callbacks capture this, a temporary of the caller that lives only until Run has
    // returned, so they must not be kept beyond it.
    RunResultSlide(
        game, {.draw = [this](int slide) { DrawFrame(slide); }, .arrive = [this] { Arrive(); }});
  }
};

}  // namespace

void RunVictoryScreen(Game& game, const MatchContext& context, const RewardSummary& summary) {
  VictoryScreen{.game = game, .context = context, .summary = summary}.Run();
}

void DrawVictoryFrame(Game& game, const MatchContext& context, const RewardSummary& summary,
                      int slide) {
  VictoryScreen{.game = game, .context = context, .summary = summary}.DrawFrame(slide);
}

std::string VictoryHeadline(const std::string& breeder_name, int defeated) {
  return "{BOLD:TRUE}" + breeder_name + "{BOLD:FALSE} defeated " + NumberWords(defeated, "-") +
         " player" + (defeated > 1 ? "s" : "") + "!";
}

std::string TrainingLine(const KibbixRecord& kibbix, int training_gain) {
  const std::string name = "{BOLD:TRUE}" + UpperCase(kibbix.Name);
  // Comes first, so an unconscious kibbix gets this line whatever its training gain.
  if (Flag(kibbix, kUnconscious)) return name + "{BOLD:FALSE} is unconscious!";
  return name + "{BOLD:FALSE}'s Training increased by {BOLD:TRUE}" + std::to_string(training_gain) +
         "{BOLD:FALSE}!";
}

std::string GainsText(const KibbixRecord& now, const KibbixRecord& before, int knock_outs,
                      int kills) {
  std::string text;
  if (knock_outs > 0)
    text += Concat({"+", std::to_string(knock_outs), " KO", knock_outs > 1 ? "s" : "", ", "});
  if (kills > 0) text += Concat({"+", std::to_string(kills), " kill", kills > 1 ? "s" : "", ", "});
  // Each item ends in a comma and a space, so two characters go: 2 knock-outs and 1 kill give "+2
  // KOs, +1 kill!" and the carriage return.
  if (!text.empty()) text = DropRight(text, 2) + "!\r";
  // Stat gains are told only with a risen Prowess. From Prowess 3 to 4 and Strength 10 to 12, the
  // line reads "Prowess +1! +2 Strength!".
  if (now.Prowess > before.Prowess) {
    text +=
        "{BOLD:TRUE}Prowess +" + std::to_string(now.Prowess - before.Prowess) + "!{BOLD:FALSE} ";
    std::string stats;
    AddGain(stats, now.Strength - before.Strength, " Strength, ");
    AddGain(stats, now.Power - before.Power, " Power, ");
    AddGain(stats, now.Psyche - before.Psyche, " Psyche, ");
    AddGain(stats, now.EnduranceBase - before.EnduranceBase, " Endurance, ");
    AddGain(stats, now.StaminaBase - before.StaminaBase, " Stamina, ");
    if (!stats.empty()) text += DropRight(stats, 2) + "!";
  }
  return text;
}

}  // namespace kv
