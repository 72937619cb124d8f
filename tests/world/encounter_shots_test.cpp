// Frames of the encounter screens saved under build/test-output/encounters
// for people to look at, each checked for the pieces it must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "script/command_runner.h"
#include "world/encounter_fixture.h"

namespace kv::testing {
namespace {

constexpr Colour kPlateFill = Rgb(252, 240, 180);

std::string ShotPath(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "encounters";
  std::filesystem::create_directories(folder);
  return (folder / (name + ".png")).string();
}

// Saves the first presented frame for which `when` holds, `delay` frames later.
struct ShotTaker {
  // Takes over the fixture's frame hook, so it must also feed the queued keys. The hook holds this
  // object's address: keep the taker in place while frames run.
  ShotTaker(EncounterFixture& f, std::string name, std::function<bool()> when, int delay = 0)
      : fixture(f) {
    f.device.SetFrameHook([this, name, when, delay](HeadlessBackend&) {
      // Once armed, `when` is not asked again, so the state it looked for may pass during the
      // delay.
      if (!taken && (armed || when()) && countdown(delay)) {
        taken = true;
        shot = fixture.game.platform.GFXPage;
        SavePng(shot, ShotPath(name));
      }
      // Set after the shot, since the key may close the very screen being saved.
      fixture.game.platform.Input.LastKey = fixture.NextKey();
    });
  }
  // Meant to be called once a frame. With a delay of 2 the calls see 2, 1 and 0 and the third
  // returns true; with 0 the first does.
  bool countdown(int delay) {
    if (!armed) {
      armed = true;
      left = delay;
    }
    return left-- <= 0;
  }
  EncounterFixture& fixture;
  bool armed = false;
  int left = 0;
  bool taken = false;
  Surface shot;
};

void UseTheInterpreter(EncounterFixture& f, bool& ran) {
  // Replaces the fixture's recorder, so `lines` stays empty. `ran` is set before the command
  // starts, because the frames to be shot are presented while it runs.
  f.game.seams.run_script_command = [&ran](Game& g, const std::string& line, int x, int y) {
    ran = true;
    RunScriptCommand(g, line, x, y);
  };
}

TEST(EncounterShots, TheWildKibbixMirroredAndNotWithTheOfferAndThePlate) {
  for (const int mirror : {1, 2}) {
    EncounterFixture f;
    f.wild_breed = 3;
    f.Breeder().KnownBreeds = "|3|";
    ShotTaker taker(f, mirror == 1 ? "wild_offer_mirrored" : "wild_offer",
                    [&] { return f.YesNoShowing(); });
    // The first d2 settles the mirroring, 1 for mirrored; the last one is the backdrop.
    f.Run({D(30, 1), D(2, mirror), D(3, 2), D(120, 120), D(2, 2)});
    ASSERT_TRUE(taker.taken);
    EXPECT_EQ(taker.shot.Pixel(320, 186), kPlateFill);  // the Prowess plate
    EXPECT_EQ(taker.shot.Pixel(40, 240), kPlateFill);   // the message box
  }
}

TEST(EncounterShots, TheNetMenuWithItsHelp) {
  EncounterFixture f;
  f.wild_breed = 19;  // a fire breather: the help shows the fire line
  f.Breeder().InventoryList = "|NET_REGULAR|NET_FIRE|NET_GOSSAMER|";
  f.Breeder().Tracking = 100;  // spotted and met: no ambush
  f.answers = {true, true};
  // Down is sent on the menu's first frame and Escape on the next, after the shot. Leaving the
  // menu throws no net, so the strict script needs no catch rolls.
  f.menu_keys = {vk::kDown, vk::kEscape};
  ShotTaker taker(
      f, "net_menu", [&] { return f.MenuShowing(); }, 1);
  f.Run({D(30, 1), D(2, 2), D(3, 2), D(120, 1), D(2, 1)});
  ASSERT_TRUE(taker.taken);
  EXPECT_NE(f.game.ui.Menu.MenuHelp[1].find("Chance of net catching fire: "), std::string::npos);
}

TEST(EncounterShots, AFellowBreederWithTwoKibbix) {
  EncounterFixture f;
  f.GiveHand(1, 2, 3, "Pip");
  f.fellow_prowess = 6;
  ShotTaker taker(f, "fellow_breeder", [&] { return f.YesNoShowing(); });
  f.RunLoose({D(30, 20), D(120, 120), D(2, 2), D(10, 8), ForcedRoll::Min(), D(3, 3), D(100, 20),
              ForcedRoll::Min(), ForcedRoll::Min(), D(100, 70), ForcedRoll::Min(),
              ForcedRoll::Max(), D(2, 2), D(2, 1)});
  ASSERT_TRUE(taker.taken);
  // Two plates side by side, at the height of the single one in the wild offer.
  EXPECT_EQ(taker.shot.Pixel(245, 186), kPlateFill);
  EXPECT_EQ(taker.shot.Pixel(405, 186), kPlateFill);
}

TEST(EncounterShots, TheAmbushPanelAndADefenceWithTheClawStroke) {
  {
    EncounterFixture f;
    f.wild_breed = 6;
    // The d6 of 2 below starts 32.dat, which marks the moment to shoot.
    ShotTaker taker(f, "ambush_panel", [&] {
      for (const std::string& t : f.TracksStarted())
        if (t == "gmdat\\thm\\32.dat") return true;
      return false;
    });
    f.Run({D(30, 1), D(2, 1), D(3, 2), D(120, 120), D(2, 1), D(6, 2), D(3, 2), D(3, 2)});
    ASSERT_TRUE(taker.taken);
  }
  {
    EncounterFixture f;
    f.wild_breed = 6;
    f.GiveHand(1, 4, 8, "Pip");
    f.GiveHand(2, 2, 8, "Moss");
    // MakeKibbix leaves Agility as generated; it is fixed here to go with the two d40 rolls in the
    // script.
    f.Breeder().Kibbix[1].Agility = 40;
    f.Breeder().Kibbix[2].Agility = 40;
    ShotTaker taker(
        f, "defence_claw", [&] { return f.SoundsOf("gmdat\\sfx\\mov\\hit1.dat") > 0; }, 2);
    std::vector<ForcedRoll> rolls = {D(30, 1), D(2, 2), D(3, 2),   D(120, 120),
                                     D(2, 1),  D(6, 3), D(40, 40), D(40, 40)};
    // One d3 for each of 18 frames. In frame 9 a d2 comes before it and picks the hand that is
    // struck, so its place in the loop matters.
    for (int frame = 1; frame <= 18; ++frame) {
      if (frame == 9) rolls.push_back(D(2, 2));  // Moss takes the blow
      rolls.push_back(D(3, 2));
    }
    f.RunLoose(rolls);
    ASSERT_TRUE(taker.taken);
  }
}

TEST(EncounterShots, ASpecialEncounterSign) {
  EncounterFixture f;
  bool ran = false;
  UseTheInterpreter(f, ran);
  ShotTaker taker(f, "special_sign", [&] { return ran; });
  // A d4, since this fixture keeps the zone's own file with its four entries.
  f.Run({D(30, 30), D(4, 1), D(120, 120), D(2, 1)});
  ASSERT_TRUE(taker.taken);
}

}  // namespace
}  // namespace kv::testing
