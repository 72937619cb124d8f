#include "match/victory_screen.h"

#include <array>

#include "match/match_look.h"
#include "model/files/media_paths.h"
#include "model/rules/skill_impairment.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kSlideStart = 480;
constexpr int kSlideStep = 12;
constexpr int kHandPitch = 180;
constexpr int kPortraitCell = 100;
constexpr int kPortraitPitch = 101;
constexpr int kTextX = 200;
constexpr int kLinePitch = 20;
constexpr int kGainsWidth = 420;
constexpr Colour kVictoryPanelFill = Rgb(239, 239, 239);
constexpr Colour kVictoryPanelBorder = Rgb(170, 0, 0);
constexpr float kFrameSeconds = 0.03f;
constexpr const char* kVictoryTune = "gmdat\\thm\\4.dat";

void Panel(Game& game, int x, int y, int width, int height) {
  DrawBox(game.platform.GFXPage, {.x = x,
                                  .y = y,
                                  .width = width,
                                  .height = height,
                                  .fill = kVictoryPanelFill,
                                  .border = kVictoryPanelBorder});
}

bool Shown(const KibbixRecord& k) {
  return k.InMatch != kFalse && !IsDead(k);
}

void AddGain(std::string& text, int gain, const char* what) {
  if (gain > 0) text += Concat({"+", std::to_string(gain), what});
}

struct VictoryScreen {
  Game& game;
  const MatchContext& context;
  const RewardSummary& summary;
  int slide = kSlideStart;
  int hand_offset = 0;

  void DrawBreederPanel() {
    const ViduzirRecord& w = context.Breeder(summary.winner);
    Panel(game, 10, slide + 10, 170, 100);
    Panel(game, 190, slide + 10, 440, 100);
    const int cell_x = (w.Portrait - 1) * kPortraitPitch;
    const Rect to{45, slide + 7, kPortraitCell, kPortraitCell};
    Blit(game.platform.GFXPage, to, game.pictures.PlayerPortraits, {cell_x, kPortraitPitch},
         rop::kSrcAnd);
    Blit(game.platform.GFXPage, to, game.pictures.PlayerPortraits, {cell_x, 0}, rop::kSrcPaint);
    DrawText(game, VictoryHeadline(w.Name, summary.defeated), kTextX, slide + 20, kPanelInk);
    if (summary.experience > 0)
      DrawText(game, "{BOLD:TRUE}Experience +" + std::to_string(summary.experience) + "!", kTextX,
               slide + 20 + kLinePitch, kPanelInk);
  }

  void DrawKibbixPanel(int h) {
    const KibbixRecord& k = context.Kibbix(summary.winner, h);
    const int y0 = (h - 1) * kHandPitch + slide - hand_offset;
    Panel(game, 10, y0 + 120, 170, 170);
    Panel(game, 190, y0 + 120, 440, 170);
    DrawKibbixSprite(game, {.breed = k.Breed,
                            .x = 10,
                            .y = y0 + 120,
                            .prone = IsCrippled(k),
                            .grounded = UsesGroundPose(k),
                            .colour_tags = k.ColourTags,
                            .barding = k.Barding});
    int t = 130;
    DrawText(game, TrainingLine(k, summary.training_gain[static_cast<std::size_t>(h)]), kTextX,
             y0 + t, kPanelInk);
    t += kLinePitch;
    if (slide != 0) return;
    const std::string gains = GainsText(k, summary.snapshot[static_cast<std::size_t>(h)],
                                        summary.knock_outs[static_cast<std::size_t>(h)],
                                        summary.kills[static_cast<std::size_t>(h)]);
    if (!gains.empty()) {
      const int lines = DrawTextBlock(game, gains, kTextX, y0 + t, kGainsWidth,
                                      {.glyph_op = rop::kSrcAnd, .spacing = 2, .char_width = 9});
      t += lines * kLinePitch;
    }
    if (k.Omega != kFalse && summary.snapshot[static_cast<std::size_t>(h)].Omega == kFalse) {
      DrawText(game, kOmegaLine, kTextX, y0 + t, kPanelInk);
      t += kLinePitch;
    }
  }

  void Arrive() {
    PlaySound(game, kBoomSound);
    for (int h = 1; h <= kHandCount; ++h) {
      const KibbixRecord& k = context.Kibbix(summary.winner, h);
      if (Shown(k) && k.Prowess > summary.snapshot[static_cast<std::size_t>(h)].Prowess)
        PlaySound(game, media::kFanfareSound);
    }
    game.platform.Input.LastKey = vk::kNone;
  }

  void TakeHandOffset() {
    const KibbixRecord& first = context.Kibbix(summary.winner, 1);
    const KibbixRecord& second = context.Kibbix(summary.winner, 2);
    hand_offset = first.InMatch == kFalse && second.InMatch != kFalse ? kHandPitch : 0;
  }

  void DrawFrame() {
    DrawScreenPage(game.platform, kMatchPicturePage);
    DrawBreederPanel();
    for (int h = 1; h <= kHandCount; ++h)
      if (Shown(context.Kibbix(summary.winner, h))) DrawKibbixPanel(h);
  }

  void Run() {
    const ScreenNameScope name(game.ui, screen::kVictory);
    TakeHandOffset();
    ShowMouseCursor(game.platform, false);
    PlayMusic(game, kVictoryTune, MusicRepeat::kOnce);
    StartFrame(game.platform);
    for (;;) {
      DrawFrame();
      if (slide > 0) {
        slide -= kSlideStep;
        if (slide == 0) Arrive();
      }
      EndFrame(game.platform, kFrameSeconds);
      int& key = game.platform.Input.LastKey;
      if (key == vk::kLeftClick || key == vk::kEnter || key == vk::kEscape || key == vk::kSpace) {
        key = vk::kNone;
        if (slide == 0) break;
      }
    }
    ScreenTransition(game, 0, TransitionSound::kSilent);
  }
};

}  // namespace

void RunVictoryScreen(Game& game, const MatchContext& context, const RewardSummary& summary) {
  VictoryScreen{.game = game, .context = context, .summary = summary}.Run();
}

void DrawVictoryFrame(Game& game, const MatchContext& context, const RewardSummary& summary,
                      int slide) {
  VictoryScreen screen{.game = game, .context = context, .summary = summary, .slide = slide};
  screen.TakeHandOffset();
  screen.DrawFrame();
}

std::string VictoryHeadline(const std::string& breeder_name, int defeated) {
  return "{BOLD:TRUE}" + breeder_name + "{BOLD:FALSE} defeated " + NumberWords(defeated, "-") +
         " player" + (defeated > 1 ? "s" : "") + "!";
}

std::string TrainingLine(const KibbixRecord& kibbix, int training_gain) {
  const std::string name = "{BOLD:TRUE}" + UpperCase(kibbix.Name);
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
  if (!text.empty()) text = DropRight(text, 2) + "!\r";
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
