// The player's turn in the real game, from the world map: a fellow breeder's
// challenge taken, the match fought through the command menu (the skill
// details with their thumb dragged, the state panel, the injuries with a
// sign, the retreat question answered NO, a refused command, a target chosen
// in both lists with Space held, an aimed attack) and won to the victory
// screen; then a second challenge given up through RETREAT and its YES. The
// careers file read back holds the victory and the defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/skill_of_move.h"
#include "combat/combat_fixture.h"
#include "games/install_games.h"
#include "match/command_menu.h"
#include "match/install.h"
#include "model/moves/move_catalogue.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "records/truth.h"
#include "screens/install.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "shell/session_cells_and_keys.h"
#include "testing/aimable_move.h"
#include "ui/screen_names.h"

namespace kv::testing {
namespace {

// A cell of zone 1, where fellow breeders walk, south of Jasper.
constexpr int kStartX = 251, kStartY = 253;
constexpr int kStartCoins = 5000;
// A roll of 3 on the step's d100 meets something; 25 on the d30 is a fellow
// breeder.
constexpr int kEncounterRoll = 3;
constexpr int kFellowRoll = 25;

HeadlessOptions MatchBudget() {
  HeadlessOptions o = FrontEndBudget();
  o.max_frames = 60000;
  return o;
}

// A move the breed cannot rate: the command checks refuse it.
std::string UnratedMove(int breed) {
  const BreedDetails details = GetBreedDetails(breed);
  for (const MoveSkill& m : SkillOfMoveTable())
    if (details.SkillRating[static_cast<std::size_t>(m.skill)] == 0) return std::string(m.move);
  return "";
}

std::string EveryBreed() {
  std::string known = "|";
  for (int breed = 1; breed <= kBreedCount; ++breed) known += std::to_string(breed) + "|";
  return known;
}

struct MatchSession : FrontEndFixture {
  std::vector<std::string> screens;  // each screen shown, in turn
  int screen_frames = 0;             // frames in a row on the screen shown now
  std::int64_t acted_at = 0;

  MatchSession() : FrontEndFixture(MatchBudget()) {
    game.transcript.on = true;
    InstallMatch(game);
    InstallScreens(game);
    InstallGames(game);
  }

  // Tess stands on the world map with Nova, a BEASTIE far stronger than her
  // Prowess says: a move her breed rates, with every talent (TARGETTING
  // among them), in slot 1, a move her breed cannot use in slot 2, a bruised
  // body. Tess knows every breed, so every fellow's kibbix can be aimed at.
  void WriteCareerOnTheWorld() {
    CareerRecords careers = FreeCareers();
    ViduzirRecord& b = careers[1];
    b = NewCareerRecord("tess", kMalePortrait);
    b.MapName = "World";
    b.MapLevel = 1;
    b.WorldX = kStartX;
    b.WorldY = kStartY;
    b.Zone = 1;
    b.Coins = kStartCoins;
    b.Tracking = 0;  // never spots: the challenge comes at once
    b.HasHorse = kTrue;
    b.KnownBreeds = EveryBreed();
    KibbixRecord nova = MakeFighter("Nova");
    nova.InMatch = kFalse;
    nova.Prowess = 10;  // within every fellow's limit
    nova.Strength = nova.Agility = 150;
    nova.Power = nova.Psyche = 60;
    for (BodyPart& part : nova.BodyTable)
      part.Capacity = static_cast<std::int16_t>(part.Capacity * 5);
    nova.Endurance = nova.EnduranceBase = 400;
    nova.Stamina = nova.StaminaBase = 200;
    nova.Moves[1] = Slot(AimableMoveOf(kBeastie), 100,
                         "|TARGETTING:100|SPEED:100|ACCURACY:100|SEVERITY:100|FORCE:100|");
    nova.Moves[2] = Slot(UnratedMove(kBeastie), 100);
    nova.BodyTable[1].Damage = 3;
    b.Kibbix[1] = nova;
    WriteCareers(careers);
    Load();
  }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }
  const ViduzirRecord& Fellow() { return game.model.Careers[5]; }
  bool Standing() { return Breeder().StepOffsetX == 0 && Breeder().StepOffsetY == 0; }
  bool On(const std::string& screen, int frames = 4) {
    return game.ui.ScreenName == screen && screen_frames >= frames;
  }
  // The command menu just opened, past the first frames that take no key.
  bool MenuTakesKeys() { return On("command menu", kMenuTakesKeys); }
  static constexpr int kMenuTakesKeys = kUnseenMenuFrames + 1;
  void Script(const std::string& lines) { device.Script().Parse(lines, "test"); }
  void Shot(const std::string& name) const {
    const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "player_match";
    std::filesystem::create_directories(folder);
    SavePng(device.LastFrame(), (folder / (name + ".png")).string());
  }
  bool Ran(const std::string& line) const {
    const auto& lines = game.transcript.lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::vector<std::string> RanStartingWith(const std::string& start) const {
    std::vector<std::string> out;
    for (const std::string& line : game.transcript.lines)
      if (line.rfind(start, 0) == 0) out.push_back(line);
    return out;
  }

  // A step that waits `frames` frames after the step before it acted.
  void Then(Player& player, std::string what, int frames, std::function<void()> act) {
    player.When(
        std::move(what), [this, frames] { return device.FramesPresented() >= acted_at + frames; },
        [this, act = std::move(act)] {
          acted_at = device.FramesPresented();
          act();
        });
  }
  void Step(Player& player, std::string what, std::function<bool()> ready,
            std::function<void()> act) {
    player.When(std::move(what), std::move(ready), [this, act = std::move(act)] {
      acted_at = device.FramesPresented();
      act();
    });
  }

  // Reads the sign on show to its end: Enter every second (the first may
  // only finish its typing) until it is gone.
  void ReadSign(Player& player, const std::string& what, const std::string& shot = "") {
    auto frames = std::make_shared<int>(0);
    player.When(
        what,
        [this, &player, frames, shot] {
          if (!SignShowing()) return *frames > 0;
          if (++*frames == 60 && !shot.empty()) Shot(shot);
          if (*frames % 60 == 0) player.Keys({vk::kEnter});
          return false;
        },
        [] {});
  }

  // From the world: a step south meets a fellow breeder, whose challenge is
  // taken with Nova fielded.
  void MeetAFellow(Player& player, const std::string& shot) {
    player.ClickUntil(
        "standing on the world",
        [this] { return game.ui.ScreenName == screen::kWorld && Standing(); },
        [this] {
          // The horse's step takes five ticks: no upkeep (every tenth tick)
          // rolls its dice before the arrival's.
          Breeder().StepCounter = 1;
          Script("after frame +0: hold " + std::to_string(vk::kDown) + "\n");
        });
    player.When(
        "the step that meets the fellow",
        [this] { return game.ui.ScreenName == screen::kWorld && Breeder().StepOffsetY > 0; },
        [this] {
          game.dice.Force({kEncounterRoll, kFellowRoll});
          Script("after frame +0: release " + std::to_string(vk::kDown) + "\n");
        });
    player.When(
        "the challenge",
        [this] { return game.ui.ScreenName == screen::kEncounter && YesNoShowing(); },
        [this, &player, shot] {
          Shot(shot);
          player.Keys({vk::kLeft, vk::kEnter});
        });
    player.When(
        "the chooser",
        [this] { return game.ui.Menu.MenuText[1] == "Field Nova" && Region(1).Enabled; },
        [&player] { player.Keys({vk::kEnter}); });
  }

  ProgramExit Play(Player& player) {
    HeadlessBackend::FrameHook players = device.SetFrameHook(nullptr);
    device.SetFrameHook([this, players](HeadlessBackend& d) {
      const std::string& name = game.ui.ScreenName;
      if (screens.empty() || screens.back() != name) {
        screens.push_back(name);
        screen_frames = 0;
      }
      ++screen_frames;
      players(d);
    });
    try {
      return RunUntilExit([&] { ShowMainMenu(game, front); });
    } catch (const std::exception& e) {
      Stopped(player, e.what());
    } catch (...) {
      Stopped(player, "a budget");
    }
    return ProgramExit{-1};
  }
  void Stopped(const Player& player, const std::string& why) {
    const auto& lines = game.transcript.lines;

    std::string tail;
    for (std::size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i)
      tail += lines[i] + "\n";
    std::string seen;
    for (const std::string& s : screens) seen += "[" + s + "] ";
    ADD_FAILURE() << why << ": the run stopped on screen " << game.ui.ScreenName << " waiting for "
                  << player.Waiting() << " after " << seen << "\n"
                  << tail;
  }
};

TEST(PlayerMatchSession, AWonMatchAndASurrenderFromTheWorldMap) {
  MatchSession f;
  f.WriteCareerOnTheWorld();
  ASSERT_TRUE(HasFellowViduzirs(ZoneAtCell(f.game.world.WorldGrid, kStartX, kStartY + 1)));
  const std::string unrated = f.Breeder().Kibbix[1].Moves[2].Name;
  ASSERT_FALSE(unrated.empty());
  Player player(f.device);
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the career slots", [&] { return f.game.ui.Menu.MenuText[5] == "Back"; },
      [&] { player.Keys({vk::kEnter}); });

  // The first match: every help key, the retreat question, a refusal, then
  // the first move aimed at the fellow's kibbix chosen in both lists.
  f.MeetAFellow(player, "challenge");
  int thumb_y = 0;
  player.ClickUntil(
      "the first command menu", [&] { return f.MenuTakesKeys(); },
      [&] {
        f.Shot("command_menu");
        player.Keys({kF1});
      });
  f.Step(
      player, "the skill details", [&] { return f.On("skill details"); },
      [&] {
        f.Shot("skill_details");
        // Drag the thumb down with the button held.
        const HotRegion& thumb = f.Region(2);
        thumb_y = thumb.Y;
        const std::string x = std::to_string(thumb.X + 3), y = std::to_string(thumb.Y + 3);
        f.Script("after frame +0: move " + x + " " + y + "\nafter frame +1: hold 1\n" +
                 "after frame +1: click left " + x + " " + y + "\n" + "after frame +3: move " + x +
                 " " + std::to_string(thumb.Y + 45) + "\nafter frame +3: release 1\n");
      });
  int dragged_thumb_y = 0;
  f.Then(player, "the thumb dragged", 14, [&] {
    f.Shot("skill_details_dragged");
    dragged_thumb_y = f.Region(2).Y;
    player.Keys({kF1});
  });
  f.Step(
      player, "the menu after the details", [&] { return f.On("command menu"); },
      [&] { player.Keys({kF2}); });
  bool state_panel = false;
  f.Then(player, "the state panel", 8, [&] {
    f.Shot("state_panel");
    state_panel = f.device.LastFrame().Pixel(8, 470) == Rgb(85, 0, 102);
    player.Keys({vk::kEnter});
  });
  f.Then(player, "the injuries key", 8, [&] { player.Keys({kF3}); });
  f.Step(
      player, "the injuries", [&] { return f.On("injuries"); },
      [&] {
        f.Shot("injuries");
        player.Keys({vk::kEnter});
      });
  f.ReadSign(player, "the injury's sign read", "injury_sign");
  f.Step(
      player, "the injuries again", [&] { return f.On("injuries"); },
      [&] { player.Keys({vk::kEscape}); });
  f.Step(
      player, "the menu after the injuries", [&] { return f.On("command menu"); },
      [&] { player.Keys({vk::kEscape}); });
  f.Step(
      player, "the retreat question", [&] { return f.YesNoShowing(); },
      [&] {
        f.Shot("retreat_question");
        player.Keys({vk::kEnter});
      });
  // NO leaves the highlight on RETREAT; Up from the bottom row lands on the
  // lowest move, which Nova's breed cannot use.
  f.Then(player, "the refused move", 8, [&] { player.Keys({vk::kUp, vk::kEnter}); });
  f.Then(player, "the refusal", 12, [&] {
    f.Shot("refusal");
    player.Keys({vk::kEnter});
  });
  f.Then(player, "the first move", 8, [&] { player.Keys({vk::kUp, vk::kEnter}); });
  f.Step(
      player, "the breeder list", [&] { return f.On("target selection"); },
      [&] {
        f.Shot("select_target_breeders");
        player.Keys({vk::kDown, vk::kUp, vk::kEnter});
      });
  Colour entry_1 = 0, entry_1_held = 0;
  f.Then(player, "Space held", 10, [&] {
    f.Shot("select_target_kibbix");
    entry_1 = f.device.LastFrame().Pixel(420, 316);
    f.Script("after frame +0: hold " + std::to_string(vk::kSpace) + "\n");
  });
  f.Then(player, "Space let go", 6, [&] {
    f.Shot("select_target_space_held");
    entry_1_held = f.device.LastFrame().Pixel(420, 316);
    f.Script("after frame +0: release " + std::to_string(vk::kSpace) + "\n");
  });
  // The fellow's second kibbix when there is one.
  int chosen_hand = 0;
  f.Then(player, "the kibbix chosen", 4, [&] {
    chosen_hand = f.Fellow().Kibbix[2].Breed != 0 ? 2 : 1;
    if (chosen_hand == 2)
      player.Keys({vk::kDown, vk::kEnter});
    else
      player.Keys({vk::kEnter});
  });
  f.Step(
      player, "the aiming prompt", [&] { return f.YesNoShowing(); },
      [&] {
        f.Shot("aiming_prompt");
        player.Keys({vk::kLeft, vk::kEnter});
      });
  f.Step(
      player, "the TARGET menu", [&] { return f.On("target part"); },
      [&] {
        f.Shot("target_menu");
        player.Keys({vk::kDown, vk::kEnter});
      });
  // The rest of the match: the first move at the fellow's first kibbix each
  // turn, not aimed; the pages move on by clicks.
  int yes_no_frames = 0;
  player.ClickUntil(
      "the victory screen",
      [&] {
        if (f.MenuTakesKeys() && f.screen_frames == MatchSession::kMenuTakesKeys)
          player.Keys({vk::kEnter});
        if (f.On("target selection", 4) && f.screen_frames % 150 == 4)
          player.Keys({vk::kEnter, vk::kEnter});
        yes_no_frames = f.YesNoShowing() ? yes_no_frames + 1 : 0;
        if (yes_no_frames == 3) player.Keys({vk::kEnter});
        return f.On("victory", 30);
      },
      [&] { f.Shot("victory"); });
  // The second match: Escape, and YES to the retreat question.
  f.MeetAFellow(player, "second_challenge");
  player.ClickUntil(
      "the second match's command menu", [&] { return f.MenuTakesKeys(); },
      [&] { player.Keys({vk::kEscape}); });
  f.Step(
      player, "the second retreat question", [&] { return f.YesNoShowing(); },
      [&] {
        player.Keys({vk::kLeft, vk::kEnter});
      });
  f.Step(
      player, "the surrender notice", [&] { return f.On("match", 8); },
      [&] { f.Shot("surrender_notice"); });
  player.ClickUntil(
      "the world after the surrender",
      [&] {
        return f.game.ui.ScreenName == screen::kWorld && f.Standing() && f.screen_frames > 10;
      },
      [&] {
        player.Keys({vk::kEscape, vk::kUp, vk::kEnter});
      });
  player.When(
      "the main menu again", [&] { return f.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kUp, vk::kEnter});
      });

  const ProgramExit exit = f.Play(player);
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();

  // The help screens, the lists and the TARGET menu showed in the first
  // match, the victory screen after it.
  for (const char* screen :
       {"skill details", "injuries", "target selection", "target part", "victory"}) {
    EXPECT_NE(std::find(f.screens.begin(), f.screens.end(), screen), f.screens.end()) << screen;
  }
  EXPECT_TRUE(state_panel) << "F2's purple panel";
  EXPECT_NE(entry_1_held, entry_1) << "Space held covers the kibbix's entry with its state";
  // The refusal, the NO, the aimed attack at the fellow's kibbix, the
  // unaimed ones after it, and the surrender.
  const std::vector<std::string> choices = f.RanStartingWith("PLAYER CHOICE");
  ASSERT_GE(choices.size(), 3u);
  const std::string at_fellow = "PLAYER CHOICE 1 -> 5 " + std::to_string(chosen_hand) + " aim ";
  EXPECT_EQ(choices.front().rfind(at_fellow, 0), 0u) << choices.front();
  EXPECT_NE(choices.front(), at_fellow + "0") << "the first attack is aimed";
  EXPECT_EQ(choices[1], at_fellow + "0");
  EXPECT_EQ(choices.back(), "PLAYER CHOICE 8 -> 1 1 aim 0");
  const std::vector<std::string> answers = f.RanStartingWith("ASK");
  ASSERT_GE(answers.size(), 3u);
  EXPECT_EQ(answers[1], "ASK NO") << "the first retreat question";
  EXPECT_EQ(answers.back(), "ASK YES") << "the second";
  EXPECT_GT(dragged_thumb_y, thumb_y) << "the held button dragged the thumb";
  EXPECT_TRUE(f.Ran("COMMAND REFUSED Nova is currently incapable of performing this move!"));
  // The careers file holds both outcomes: the ante won, then the ante lost.
  const std::vector<std::string> cash = f.RanStartingWith("SEAM run_script_command ADDCASH ");
  ASSERT_EQ(cash.size(), 2u);
  const auto amount = [](const std::string& line) {
    const std::string rest = line.substr(std::string("SEAM run_script_command ADDCASH ").size());
    return std::stoi(rest.substr(0, rest.find(' ')));
  };
  EXPECT_GT(amount(cash[0]), 0);
  EXPECT_LT(amount(cash[1]), 0);
  const CareerRecords saved = f.SavedCareers();
  EXPECT_EQ(saved[1].Victories, 1);
  EXPECT_EQ(saved[1].Defeats, 1);
  EXPECT_EQ(saved[1].Coins, kStartCoins + amount(cash[0]) + amount(cash[1]));
}

}  // namespace
}  // namespace kv::testing
