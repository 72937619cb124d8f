// Encounters met by walking, from the main menu through the world loop on
// the headless device, with the real interpreter and the saved files: a
// catch that the next frame's autosave writes, a fellow breeder's challenge
// whose ante moves, and an ambush that ends the career. The arrival's roll
// (3) and the kind of encounter (the d30) are forced; everything after them
// comes from the seeded dice, chosen so that the story told here happens.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "match/install.h"
#include "model/files/careers_file.h"
#include "model/files/kennel.h"
#include "model/rules/kibbix_generation.h"
#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "ui/screen_names.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

constexpr int kWildBand = 1;     // a d30 of 1..18: a wild kibbix
constexpr int kFellowBand = 20;  // 19..29: a fellow breeder where they walk

// A career standing on the world map south of Jasper (zone 1, where fellow
// breeders walk), continued from slot 1 of the main menu. Once the world
// shows, it steps south; the step's arrival meets what `band` gives. Signs
// and menus get Enter, questions the answer `yes`. Once `done` holds (read
// after each frame) the world menu's Quit ends the session; then the career
// slots are looked at and the main menu's Quit ends the run.
struct WorldEncounterRun : FrontEndFixture {
  explicit WorldEncounterRun(std::uint32_t seed) {
    careers = FreeCareers();
    ViduzirRecord& b = careers[1];
    b = NewCareerRecord("tess", kMalePortrait);
    b.MapName = "World";
    b.MapLevel = 1;
    b.WorldX = 251;
    b.WorldY = 253;
    b.Zone = 1;
    b.StepCounter = 5;  // no upkeep in the arrival's frame
    b.Coins = 500;
    b.Catching = 100;
    b.Taming = 100;
    this->seed = seed;
  }

  KibbixRecord MakeKibbix(int breed, int prowess, const std::string& name) {
    Dice own(static_cast<std::uint32_t>(breed * 7 + prowess));
    GenerateKibbixOptions options;
    options.breed = breed;
    options.natural_moves = true;
    KibbixRecord k = GenerateKibbix(game.data, options, own);
    k.Prowess = static_cast<std::int16_t>(prowess);
    k.Name = name;
    return k;
  }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }
  CareerRecords Saved() { return SavedCareers(); }
  void Key(int key, int frames = 1) {
    device.Script().Parse(
        "after frame +" + std::to_string(frames) + ": key " + std::to_string(key) + "\n", "test");
  }
  // The frame as presented, under build/test-output/world_runs/<name>.png.
  void Shot(const std::string& what) {
    if (shot_name.empty()) return;
    const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "world_runs";
    std::filesystem::create_directories(folder);
    SavePng(game.platform.GFXPage, (folder / (shot_name + "_" + what + ".png")).string());
  }
  bool Standing() { return Breeder().StepOffsetX == 0 && Breeder().StepOffsetY == 0; }
  bool Met() const {
    for (const std::string& line : game.transcript.lines)
      if (line.rfind("RUNENCOUNTER", 0) == 0) return true;
    return false;
  }

  void OnFrame() {
    switch (phase) {
      case Phase::kMainMenu:
        if (MainMenuShowing()) Key(vk::kEnter), phase = Phase::kSlots;
        return;
      case Phase::kSlots:
        if (game.ui.Menu.MenuText[5] == "Back" && TitleMenuShowing(game.ui.Menu.MenuText[1], 5))
          Key(vk::kEnter), phase = Phase::kWorld;
        return;
      case Phase::kWorld:
        if (game.ui.ScreenName == screen::kWorld && Standing()) {
          device.Script().Parse("after frame +0: hold " + std::to_string(vk::kDown) + "\n", "t");
          phase = Phase::kStep;
        }
        return;
      case Phase::kStep:
        // Forced once the step's last stride is made: the next frame's tick
        // (an upkeep on a tenth tick would roll) and then the arrival.
        if (Breeder().StepOffsetY >= 10) {
          game.dice.Force({3, band});
          device.Script().Parse("after frame +0: release " + std::to_string(vk::kDown) + "\n", "t");
          phase = Phase::kEncounter;
        }
        return;
      case Phase::kEncounter:
        if (MainMenuShowing() && game.model.CurrentSlot == 0) {
          phase = Phase::kLookAtSlots;
          Key(vk::kEnter);
          return;
        }
        if (Met() && game.ui.ScreenName == screen::kWorld && done()) {
          at_quit = ReadWholeFile(Gmdat() / "sdf" / "Career.dat");
          Shot("world_after");
          Key(vk::kEscape), Key(vk::kUp, 4), Key(vk::kEnter, 7);
          phase = Phase::kMainMenuAgain;
          return;
        }
        if (YesNoShowing()) {
          if (questions_shot++ < 2) Shot("question" + std::to_string(questions_shot));
          if (yes && !moved_to_yes) {
            moved_to_yes = true;
            game.platform.Input.LastKey = vk::kLeft;
          } else {
            moved_to_yes = false;
            game.platform.Input.LastKey = vk::kEnter;
          }
          return;
        }
        if (SignShowing() && signs_shot++ < 2) Shot("sign" + std::to_string(signs_shot));
        // Signs, messages and menus take Enter; the world map ignores it.
        game.platform.Input.LastKey = vk::kEnter;
        return;
      case Phase::kMainMenuAgain:
        if (MainMenuShowing()) Key(vk::kEnter), phase = Phase::kLookAtSlots;
        return;
      case Phase::kLookAtSlots:
        if (game.ui.Menu.MenuText[5] == "Back" && TitleMenuShowing(game.ui.Menu.MenuText[1], 5)) {
          slot_one_entry = game.ui.Menu.MenuText[1];
          Shot("career_slots");
          Key(vk::kUp), Key(vk::kEnter, 3);
          phase = Phase::kQuit;
        }
        return;
      case Phase::kQuit:
        if (MainMenuShowing()) Key(vk::kUp), Key(vk::kEnter, 3), phase = Phase::kOver;
        return;
      case Phase::kOver:
        return;
    }
  }

  // Plays the run to the program's end.
  void Play() {
    WriteCareers(careers);
    Load();
    game.dice = Dice(seed);
    game.transcript.on = true;
    InstallMatch(game);  // as the program has it
    device.SetFrameHook([this](HeadlessBackend&) { OnFrame(); });
    ProgramExit exit{-1};
    try {
      exit = RunUntilExit([&] { ShowMainMenu(game, front); });
    } catch (...) {
      const auto& lines = game.transcript.lines;
      std::string tail;
      for (std::size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
      ADD_FAILURE() << "the run stopped on screen " << game.ui.ScreenName << " in phase "
                    << static_cast<int>(phase) << " after:\n"
                    << tail;
    }
    device.SetFrameHook(nullptr);
    EXPECT_EQ(exit.code, 0);
    EXPECT_EQ(phase, Phase::kOver);
  }

  enum class Phase {
    kMainMenu,
    kSlots,
    kWorld,
    kStep,
    kEncounter,
    kMainMenuAgain,
    kLookAtSlots,
    kQuit,
    kOver
  };
  CareerRecords careers;
  std::uint32_t seed = 0;
  int band = kWildBand;
  bool yes = true;
  bool moved_to_yes = false;
  int questions_shot = 0;
  int signs_shot = 0;
  std::string shot_name;  // empty: no shots
  std::function<bool()> done = [] { return false; };
  Phase phase = Phase::kMainMenu;
  std::vector<std::uint8_t> at_quit;
  std::string slot_one_entry;
};

bool Noted(const Game& game, const std::string& start) {
  for (const std::string& line : game.transcript.lines)
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

// The regular net catches and tames the wild kibbix; the next frame's
// autosave writes it into hand 1, and the world menu's Quit leaves it so.
TEST(EncounterWorldRun, ACaughtKibbixIsAutosavedIntoHandOne) {
  WorldEncounterRun run(11);
  run.shot_name = "catch";
  run.careers[1].InventoryList = "|NET_REGULAR|";
  run.done = [&] {
    return run.Breeder().Kibbix[1].Breed > 0 &&
           run.Saved()[1].Kibbix[1].Breed == run.Breeder().Kibbix[1].Breed;
  };
  run.Play();
  EXPECT_TRUE(Noted(run.game, "RUNENCOUNTER 1 0 0 1"));
  const CareerRecords saved = DecodeCareersFile(run.at_quit);
  ASSERT_GT(saved[1].Kibbix[1].Breed, 0) << "caught, tamed and saved";
  EXPECT_EQ(saved[1].Kibbix[1], run.Breeder().Kibbix[1]);
  EXPECT_EQ(run.slot_one_entry.find("(EMPTY)"), std::string::npos);
}

// A fellow breeder challenges; the match is decided through the match seam
// and the ante moves one way or the other, saved with the coins.
TEST(EncounterWorldRun, AFellowBreedersChallengeMovesTheAnte) {
  WorldEncounterRun run(5);
  run.shot_name = "fellow";
  run.band = kFellowBand;
  run.careers[1].Kibbix[1] = run.MakeKibbix(1, 1, "Nib");
  run.done = [&] {
    return Noted(run.game, "MATCH FOUGHT") && run.Breeder().Coins != 500 &&
           run.Saved()[1].Coins == run.Breeder().Coins;
  };
  run.Play();
  EXPECT_TRUE(Noted(run.game, "MATCH FOUGHT"));
  EXPECT_TRUE(Noted(run.game, "SEAM run_script_command ADDCASH "));
  const CareerRecords saved = DecodeCareersFile(run.at_quit);
  EXPECT_NE(saved[1].Coins, 500);
  EXPECT_EQ(saved[1].Kibbix[1].InMatch, kFalse);
}

// An unspotted ambush on a breeder without kibbix, horse or luck, already
// injured: the breeder dies, the session saves and ends, the slot is free
// and its kennelled kibbix are gone; another career's stay.
TEST(EncounterWorldRun, AnAmbushEndsTheCareerAndEmptiesItsKennel) {
  WorldEncounterRun run(5);  // its pendant's d3 draws the kibbix to attack
  run.shot_name = "ambush";
  ViduzirRecord& b = run.careers[1];
  b.Luck = 0;
  b.Tracking = 0;
  b.Flags = "|INJURED|WEARING_KIBNIPPENDANT|";
  run.careers[2] = NewCareerRecord("ulla", kMalePortrait);
  KibbixRecord mine = run.MakeKibbix(2, 3, "Kept");
  KibbixRecord theirs = run.MakeKibbix(3, 3, "Theirs");
  AddToKennel(run.game.data, mine, {.owner = 1});
  AddToKennel(run.game.data, theirs, {.owner = 2});
  ASSERT_EQ(CountKennel(run.game.data, 1), 1);
  run.Play();
  EXPECT_TRUE(Noted(run.game, "RUNENCOUNTER 1 0 0 1"));
  const CareerRecords saved = run.Saved();
  EXPECT_EQ(saved[1].Name, "(EMPTY)");
  EXPECT_EQ(saved[2].Name, "Ulla");
  EXPECT_NE(run.slot_one_entry.find("(EMPTY)"), std::string::npos) << run.slot_one_entry;
  EXPECT_EQ(CountKennel(run.game.data, 1), 0);
  EXPECT_EQ(CountKennel(run.game.data, 2), 1);
}

}  // namespace
}  // namespace kv::testing
