#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/match_screen_fixture.h"
#include "match/victory_screen.h"
#include "platform/virtual_keys.h"

namespace kv::testing {
namespace {

constexpr const char* kBoom = "gmdat\\sfx\\msc\\boom.dat";
constexpr const char* kFanfare = "gmdat\\sfx\\msc\\fanfare.dat";
constexpr Colour kVictoryPanelFill = Rgb(239, 239, 239);

TEST(VictoryScreen, TextsOfItsEdgeCases) {
  EXPECT_EQ(VictoryHeadline("Ann", 1), "{BOLD:TRUE}Ann{BOLD:FALSE} defeated one player!");
  EXPECT_EQ(VictoryHeadline("Ann", 2), "{BOLD:TRUE}Ann{BOLD:FALSE} defeated two players!");

  KibbixRecord before = MakeFighter("Rex");
  KibbixRecord now = before;
  EXPECT_EQ(TrainingLine(now, 52),
            "{BOLD:TRUE}REX{BOLD:FALSE}'s Training increased by {BOLD:TRUE}52{BOLD:FALSE}!");
  SetFlag(now, kUnconscious, true);
  EXPECT_EQ(TrainingLine(now, 0), "{BOLD:TRUE}REX{BOLD:FALSE} is unconscious!");

  struct Case {
    const char* name;
    int prowess, strength, stamina, kos, kills;
    std::string text;
  };
  const Case cases[] = {
      {"nothing", 0, 0, 0, 0, 0, ""},
      {"Prowess alone on its line", 2, 0, 0, 0, 0, "{BOLD:TRUE}Prowess +2!{BOLD:FALSE} "},
      {"Prowess and stats", 1, 2, 1, 0, 0,
       "{BOLD:TRUE}Prowess +1!{BOLD:FALSE} +2 Strength, +1 Stamina!"},
      {"one KO", 0, 0, 0, 1, 0, "+1 KO!\r"},
      {"KOs and a kill, then Prowess", 3, 0, 0, 2, 1,
       "+2 KOs, +1 kill!\r{BOLD:TRUE}Prowess +3!{BOLD:FALSE} "},
      {"stats without Prowess show nothing", 0, 4, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KibbixRecord gained = before;
    gained.Prowess = static_cast<std::int16_t>(gained.Prowess + c.prowess);
    gained.Strength = static_cast<std::int16_t>(gained.Strength + c.strength);
    gained.StaminaBase = static_cast<std::int16_t>(gained.StaminaBase + c.stamina);
    EXPECT_EQ(GainsText(gained, before, c.kos, c.kills), c.text);
  }
  EXPECT_EQ(std::string(kOmegaLine), "{BOLD:TRUE}Omega*!{BOLD:FALSE}");
}

struct VictoryFixture : MatchScreenFixture {
  RewardSummary summary;
  std::optional<std::int64_t> boom_frame;
  std::optional<Surface> arrived;
  std::int64_t start = 0;

  VictoryFixture() {
    arena.Fighter(1, 2) = MakeFighter("Rux");
    summary.winner = 1;
    summary.defeated = 1;
    summary.experience = 4;
    summary.training_gain[1] = 30;
    summary.training_gain[2] = 30;
    summary.snapshot[1] = arena.Rex();
    summary.snapshot[2] = arena.Fighter(1, 2);
    summary.knock_outs[1] = 1;
  }
  // Runs the screen with Enter pressed during the slide and after it; notes
  // the frame of the boom and keeps the first frame after arrival.
  void Run(int second_enter = 60) {
    start = Frames();
    Key(5, vk::kEnter);
    Key(second_enter, vk::kEnter);
    device.SetFrameHook([this](HeadlessBackend& d) {
      if (!boom_frame && CountPlayed(kBoom) > 0) boom_frame = d.FramesPresented() - start;
      if (boom_frame && !arrived && d.FramesPresented() - start == *boom_frame + 1)
        arrived = d.LastFrame();
    });
    RunVictoryScreen(game, context, summary);
    device.SetFrameHook({});
  }
};

TEST(VictoryScreen, SlidesFortyFramesSwallowingKeysThenBoomsAndPlaysAFanfarePerProwessRise) {
  VictoryFixture f;
  f.arena.Rex().Prowess = static_cast<std::int16_t>(f.arena.Rex().Prowess + 2);
  f.Run();
  ASSERT_TRUE(f.boom_frame);
  EXPECT_EQ(*f.boom_frame, 40);
  EXPECT_EQ(f.CountPlayed(kFanfare), 1);  // Rux gained nothing
  // Enter during the slide was swallowed: the screen lasted until the second.
  EXPECT_GE(f.Frames() - f.start, 60);
  EXPECT_EQ(f.Played(), (std::vector<std::string>{kBoom, kFanfare}));
  ASSERT_TRUE(f.arrived);
  f.game.platform.GFXPage = *f.arrived;
  f.Save("victory_arrived");
  // Both kibbix panels stand in their places.
  EXPECT_EQ(f.arrived->Pixel(179, 125), kVictoryPanelFill);
  EXPECT_EQ(f.arrived->Pixel(179, 305), kVictoryPanelFill);
}

TEST(VictoryScreen, OnlyTheSecondKibbixFieldedTakesTheFirstPlace) {
  VictoryFixture f;
  f.arena.Rex().InMatch = kFalse;
  f.Run();
  ASSERT_TRUE(f.arrived);
  EXPECT_EQ(f.arrived->Pixel(179, 125), kVictoryPanelFill);
  EXPECT_NE(f.arrived->Pixel(179, 305), kVictoryPanelFill);
  EXPECT_EQ(f.CountPlayed(kFanfare), 0);
}

TEST(VictoryScreen, MidSlideThePanelsStandLowerAndTheGainsWait) {
  VictoryFixture f;
  std::optional<Surface> middle;
  f.device.SetFrameHook([&](HeadlessBackend& d) {
    if (d.FramesPresented() - f.start == 20) middle = d.LastFrame();
  });
  f.start = f.Frames();
  f.Key(60, vk::kEnter);
  RunVictoryScreen(f.game, f.context, f.summary);
  ASSERT_TRUE(middle);
  f.game.platform.GFXPage = *middle;
  f.Save("victory_mid_slide");
  // Frame 20 drew the panels 480 - 19 x 12 = 252 lower.
  EXPECT_NE(middle->Pixel(179, 125), kVictoryPanelFill);
  EXPECT_EQ(middle->Pixel(179, 252 + 125), kVictoryPanelFill);
}

// The Omega line is drawn under the gains of a kibbix that became Omega in
// this match, and only there: compared with the same screen without it, the
// arrived frame differs in that one line of the first panel and nowhere else;
// a kibbix already Omega before the match gets no line.
TEST(VictoryScreen, TheOmegaLineStandsUnderTheGainsOfAKibbixThatBecameOmega) {
  const auto arrived = [](bool omega_now, bool omega_before) {
    VictoryFixture f;
    f.arena.Rex().Prowess = static_cast<std::int16_t>(f.arena.Rex().Prowess + 2);
    f.arena.Rex().Omega = omega_now ? kTrue : kFalse;
    f.summary.snapshot[1].Omega = omega_before ? kTrue : kFalse;
    f.summary.knock_outs[1] = 0;  // the gains on one line
    f.Run();
    EXPECT_TRUE(f.arrived);
    if (omega_now && !omega_before) {
      f.game.platform.GFXPage = *f.arrived;
      f.Save("victory_omega");
    }
    return f.arrived.value_or(Surface());
  };
  const Surface plain = arrived(false, false);
  const Surface omega = arrived(true, false);
  ASSERT_EQ(plain.width(), omega.width());
  // The training line at y 130, "Prowess +2!" alone on the next, the Omega
  // line on the third, each 20 pixels, from x 200.
  constexpr int kOmegaTop = 170, kOmegaBottom = 190, kTextLeft = 200;
  int inside = 0, outside = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.Pixel(x, y) == omega.Pixel(x, y)) continue;
      const bool in_line = y >= kOmegaTop && y < kOmegaBottom && x >= kTextLeft;
      (in_line ? inside : outside) += 1;
    }
  EXPECT_GT(inside, 20) << "the line's glyphs";
  EXPECT_EQ(outside, 0);
  const Surface already = arrived(true, true);
  EXPECT_EQ(already.Pixels(), plain.Pixels());
}

}  // namespace
}  // namespace kv::testing
