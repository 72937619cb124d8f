// The deepest nestings the player's turn allows, with the real screens in the
// seams: the command menu, then the skill details, then the glossary; the
// target list, then the injuries, then a sign. Each screen closed leaves the
// one below exactly as it was, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/skill_of_move.h"
#include "combat/combat_fixture.h"
#include "match/install.h"
#include "match/player_turn.h"
#include "model/moves/move_catalogue.h"
#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "records/truth.h"
#include "screens/install.h"
#include "shell/front_end_fixture.h"
#include "shell/session_cells_and_keys.h"
#include "testing/aimable_move.h"

namespace kv::testing {
namespace {

// The pulse of a highlight runs through all its values in this many frames.
constexpr int kPulseFrames = 24;

std::uint64_t FrameHash(const Surface& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (const std::uint32_t p : s.Pixels()) {
    h ^= p;
    h *= 1099511628211ull;
  }
  return h;
}

struct Shown {
  std::string screen;
  bool sign = false;
  std::uint64_t hash = 0;
};

// Ann (slot 1, the human) commands Rex, whose first move has talents enough
// to scroll its details, and four more; Bob (slot 2) fields Spot, an injured
// kibbix of a breed Ann knows. The turn screen below is a pattern no screen
// draws.
struct NestedTurn : FrontEndFixture {
  Dice dice{1};
  std::vector<Shown> frames;

  NestedTurn() {
    InstallMatch(game);
    InstallScreens(game);
    WriteCareers(FreeCareers());
    Load();
    Arena arena;
    arena.slots[1].ComputerControlled = kFalse;
    arena.slots[2].ComputerControlled = kTrue;
    arena.slots[1].KnownBreeds = "|" + std::to_string(kBeastie) + "|";
    arena.Rex().Moves[1] =
        Slot(AimableMoveOf(kBeastie), 60,
             "|SPEED:100|ACCURACY:100|SEVERITY:100|FORCE:100|CARNAGE:100|FURY:40|");
    arena.Rex().Moves[2] = Slot("SCRATCH", 40);
    arena.Rex().Moves[3] = Slot("CLUB", 100);
    arena.Rex().Moves[4] = Slot("CONFUSE", 25);
    arena.Rex().Moves[5] = Slot("BURROW", 75);
    arena.Spot().BodyTable[1].Damage = 20;
    arena.Spot().BodyTable[6].Damage = 4;  // the head
    game.model.Careers = arena.slots;
    Surface& gfx = game.platform.GFXPage;
    for (int y = 0; y < gfx.height(); ++y)
      for (int x = 0; x < gfx.width(); ++x)
        gfx.SetPixel(x, y, Rgb(x % 256, y % 256, (x + y) % 256));
  }

  PlayerChoice Play() {
    HeadlessBackend::FrameHook players = device.SetFrameHook(nullptr);
    device.SetFrameHook([this, players](HeadlessBackend& d) {
      frames.push_back({game.ui.ScreenName, SignShowing(), FrameHash(d.LastFrame())});
      players(d);
    });
    MatchContext context(game.model.Careers, dice, {.arena = 2, .zone = 1});
    context.last_actor = {1, 1};
    context.actor_breed = GetKibbixBreedDetails(game.model.Careers[1].Kibbix[1]);
    ScreenPlayer turn(game);
    return turn.ChoosePlayerAction(context, 1, 1, 1);
  }

  // The screens shown in turn, for failure messages.
  std::string Seen() const {
    std::string seen;
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (i == 0 || frames[i].screen != frames[i - 1].screen ||
          frames[i].sign != frames[i - 1].sign)
        seen += "[" + frames[i].screen + (frames[i].sign ? " sign" : "") + "] ";
    return seen;
  }

  // Frames shown in a row on this screen (a sign counted apart) since the
  // screen changed last.
  int FramesOn(const std::string& screen, bool sign = false) const {
    int n = 0;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
      if (it->screen != screen || it->sign != sign) break;
      ++n;
    }
    return n;
  }
  void Shot(const std::string& name) const {
    const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "nesting";
    std::filesystem::create_directories(folder);
    SavePng(device.LastFrame(), (folder / (name + ".png")).string());
  }

  // The index of the first frame at or after `from` on another screen than
  // frames[from]'s.
  std::size_t EndOfRun(std::size_t from) const {
    std::size_t i = from;
    while (i < frames.size() && frames[i].screen == frames[from].screen &&
           frames[i].sign == frames[from].sign)
      ++i;
    return i;
  }
  // The index of the first frame at or after `from` on the screen.
  std::size_t Next(std::size_t from, const std::string& screen, bool sign = false) const {
    while (from < frames.size() && (frames[from].screen != screen || frames[from].sign != sign))
      ++from;
    return from;
  }
  // Whether one of the frames in [from, from + count) shows the hash.
  bool Shows(std::size_t from, int count, std::uint64_t hash) const {
    for (std::size_t i = from; i < frames.size() && i < from + count; ++i)
      if (frames[i].hash == hash) return true;
    return false;
  }
};

TEST(DeepestNesting, EveryScreenClosedLeavesTheOneBelowAsItWas) {
  NestedTurn f;
  Player player(f.device);
  // The menu, then the details of the first move, then the glossary from them.
  player.When(
      "the command menu", [&] { return f.FramesOn("command menu") >= kPulseFrames; },
      [&] {
        f.Shot("command_menu_five_moves");
        player.Keys({kF1});
      });
  player.When(
      "the skill details", [&] { return f.FramesOn("skill details") >= 4; },
      [&] {
        f.Shot("skill_details_over_menu");
        player.Keys({kF6});
      });
  player.When(
      "the glossary", [&] { return f.FramesOn("glossary") >= 4; },
      [&] {
        f.Shot("glossary_over_details");
        player.Keys({vk::kEscape});
      });
  player.When(
      "the details again", [&] { return f.FramesOn("skill details") >= 4; },
      [&] { player.Keys({kF1}); });
  // The first move at Bob's Spot: the injuries from the kibbix list, then
  // the sign of the first cell.
  player.When(
      "the menu again", [&] { return f.FramesOn("command menu") >= kPulseFrames; },
      [&] {
        player.Keys({vk::kEnter, vk::kEnter});
      });
  player.When(
      "the kibbix list",
      [&] {
        return f.FramesOn("target selection") >= kPulseFrames + 4 &&
               f.game.platform.Input.HotRegions[9].Enabled;
      },
      [&] { player.Keys({kF3}); });
  player.When(
      "the injuries", [&] { return f.FramesOn("injuries") >= 4; },
      [&] { player.Keys({vk::kEnter}); });
  int sign_frames = 0;
  player.When(
      "the sign read",
      [&] {
        if (!f.SignShowing()) return sign_frames > 0;
        if (++sign_frames == 60) f.Shot("injury_sign_over_grid");
        if (sign_frames % 60 == 0) player.Keys({vk::kEnter});
        return false;
      },
      [] {});
  player.When(
      "the injuries again", [&] { return f.FramesOn("injuries") >= kPulseFrames; },
      [&] { player.Keys({vk::kEscape}); });
  // Out of both lists: back to a fresh turn.
  player.When(
      "the kibbix list again", [&] { return f.FramesOn("target selection") >= kPulseFrames; },
      [&] {
        player.Keys({vk::kEscape, vk::kEscape});
      });
  PlayerChoice choice;
  try {
    choice = f.Play();
  } catch (...) {
    FAIL() << "stopped waiting for " << player.Waiting() << " after " << f.Seen();
  }
  EXPECT_TRUE(choice.back);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  SCOPED_TRACE(f.Seen());

  // The details over the menu, the glossary over the details.
  const std::size_t details = f.Next(0, "skill details");
  ASSERT_LT(details, f.frames.size());
  ASSERT_EQ(f.frames[details - 1].screen, "command menu");
  const std::uint64_t menu = f.frames[details - 1].hash;
  const std::size_t glossary = f.Next(details, "glossary");
  ASSERT_LT(glossary, f.frames.size());
  const std::uint64_t below_glossary = f.frames[glossary - 1].hash;
  EXPECT_NE(f.frames[glossary].hash, below_glossary) << "the glossary shows";
  const std::size_t details_again = f.EndOfRun(glossary);
  ASSERT_LT(details_again, f.frames.size());
  EXPECT_EQ(f.frames[details_again].screen, "skill details");
  EXPECT_EQ(f.frames[details_again].hash, below_glossary) << "the details come back as they were";
  const std::size_t menu_again = f.EndOfRun(details_again);
  ASSERT_LT(menu_again, f.frames.size());
  EXPECT_EQ(f.frames[menu_again].screen, "command menu");
  EXPECT_TRUE(f.Shows(menu_again, kPulseFrames, menu)) << "the menu comes back as it was";

  // The injuries over the kibbix list, the sign over the injuries.
  const std::size_t injuries = f.Next(menu_again, "injuries");
  ASSERT_LT(injuries, f.frames.size());
  ASSERT_EQ(f.frames[injuries - 1].screen, "target selection");
  const std::uint64_t kibbix_list = f.frames[injuries - 1].hash;
  const std::size_t sign = f.Next(injuries, "injuries", true);
  ASSERT_LT(sign, f.frames.size());
  const std::uint64_t grid = f.frames[sign - 1].hash;
  const std::size_t grid_again = f.EndOfRun(sign);
  ASSERT_LT(grid_again, f.frames.size());
  EXPECT_EQ(f.frames[grid_again].screen, "injuries");
  EXPECT_TRUE(f.Shows(grid_again, kPulseFrames, grid)) << "the grid comes back as it was";
  const std::size_t list_again = f.Next(grid_again, "target selection");
  ASSERT_LT(list_again, f.frames.size());
  EXPECT_TRUE(f.Shows(list_again, kPulseFrames, kibbix_list))
      << "the kibbix list comes back as it was";
}

}  // namespace
}  // namespace kv::testing
