// A menu that opens straight after words (a character's, a question's, the
// menu before it) takes no key a hurried player pressed for them: only once
// it has been on screen for its first frames.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "match_fixture.h"
#include "ui/unseen_menu_input.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

// What a hurried player gives the menu it hurries through (the `menu`-th to
// open) in its first frames.
enum class Hurry {
  kEnter,  // Enter on each of the first `hurried` frames
  kClick,  // a click on the first entry on each of them
  kSteer,  // `steer` on frame `hurried`, then Enter once the menu is seen
  // Enter held down as the menu opens, its repeats on each of the first
  // kUnseenMenuFrames + `hurried` frames; then let go, `steer` and Enter
  kHeld,
};

// Enter on every other frame (Left first at a question, for YES, that Enter
// pressed afresh) and the hurried keys in the menu it hurries through; every
// other menu it waits to see, then leaves by its last entry (Up wraps round
// to it).
struct HurriedPlayer {
  int menu = 1;
  int hurried = 0;
  Hurry hurry = Hurry::kEnter;
  int steer = vk::kDown;
};

class HurriedHand {
 public:
  HurriedHand(Game& game, HeadlessBackend& device, const HurriedPlayer& player)
      : game_(game), device_(device), player_(player) {}

  void operator()() {
    InputState& in = game_.platform.Input;
    if (ListMenuEntries(in) > 0) {
      // A menu shows its first frame with all of its unseen ones to come.
      if (game_.ui.MenuFramesUnseen == kUnseenMenuFrames) {
        ++nth_;
        shown_ = 0;
        answer_ = 0;
      }
      ++shown_;
      if (nth_ == player_.menu)
        Hurried(in);
      else if (shown_ > kUnseenMenuFrames && answer_ < 2)
        in.LastKey = answer_++ == 0 ? vk::kUp : vk::kEnter;
      return;
    }
    const bool question = kv::YesNoShowing(in);
    if (question && !asked_) {
      Hold(false);
      in.LastKey = vk::kLeft;
    } else {
      Hold(player_.hurry == Hurry::kHeld);
      in.LastKey = vk::kEnter;
    }
    asked_ = question;
  }

 private:
  void Hurried(InputState& in) {
    const int held_through = kUnseenMenuFrames + player_.hurried;
    switch (player_.hurry) {
      case Hurry::kEnter:
      case Hurry::kClick:
        if (shown_ > player_.hurried) {
          if (shown_ > kUnseenMenuFrames && answer_ < 2)
            in.LastKey = answer_++ == 0 ? vk::kUp : vk::kEnter;
        } else if (player_.hurry == Hurry::kClick) {
          in.HotRegions[1].Clicked = true;
        } else {
          in.LastKey = vk::kEnter;
        }
        break;
      case Hurry::kSteer:
        if (shown_ == player_.hurried) in.LastKey = player_.steer;
        if (shown_ == std::max(player_.hurried, kUnseenMenuFrames) + 1) in.LastKey = vk::kEnter;
        break;
      case Hurry::kHeld:
        if (shown_ <= held_through) in.LastKey = vk::kEnter;
        if (shown_ == held_through + 1) {
          Hold(false);
          in.LastKey = player_.steer;
        }
        if (shown_ == held_through + 2) in.LastKey = vk::kEnter;
        break;
    }
  }
  // The key goes down or up at the next event pass, before the frame's keys
  // are read.
  void Hold(bool down) {
    if (down == holding_) return;
    holding_ = down;
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyHold : InputEvent::Kind::KeyRelease;
    e.key = vk::kEnter;
    device_.Script().Add(device_.FramesPresented(), e);
  }

  Game& game_;
  HeadlessBackend& device_;
  HurriedPlayer player_;
  int shown_ = 0;
  int nth_ = 0;
  int answer_ = 0;
  bool asked_ = false;
  bool holding_ = false;
};

struct HurriedFixture : MatchFixture {
  explicit HurriedFixture(const HurriedPlayer& player) {
    LetKeysHurry();
    device.SetFrameHook(
        [hand = HurriedHand(game, device, player)](HeadlessBackend&) mutable { hand(); });
  }
  void TalkAs(const std::string& file) {
    const auto bytes = ReadWholeFile(std::filesystem::path(KV_DATA_DIR) / "esc" / "npc" / file);
    Talk(std::string(bytes.begin(), bytes.end()));
  }
  // The answer the menu with the title gave, "" when none showed.
  std::string Answered(const std::string& title) const {
    for (const std::string& line : Lines("MENU " + title + ":"))
      return line.substr(line.rfind("-> ") + 3);
    return "";
  }
};

struct Opening {
  const char* name;
  HurriedPlayer player;
  std::function<void(HurriedFixture&)> play;
  // Whether the menu's first entry was taken: the hurried key's answer,
  // which a key that steers or is held must never give.
  std::function<bool(HurriedFixture&)> hurried_answer_taken;
};

void BuySaffiesShip(HurriedFixture& f) {
  f.Breeder().Coins = 1100;
  f.TalkAs("351.dat");
}
bool ShipBought(HurriedFixture& f) {
  return f.Breeder().Coins == 700;
}
void Challenge(HurriedFixture& f) {
  f.Talk("SPEAK A match, then?\r\nFIGHT 0,1,0\r\n");
}
bool Fielded(HurriedFixture& f) {
  return f.matches == 1;
}

void PitBet(HurriedFixture& f) {
  f.Script("msc/Pit.dat", "BETMATCH GENERAL,3,30,1,0,0,0,0,0,,4\r\n");
  f.Run("SCRIPT Pit");
}

const Opening kOpenings[] = {
    {"a talk's answers: Saffie Tallow's ship", {}, BuySaffiesShip, ShipBought},
    {"Down to \"Not today\" in Saffie's answers",
     {.hurry = Hurry::kSteer},
     BuySaffiesShip,
     ShipBought},
    {"Enter held through Saffie's words", {.hurry = Hurry::kHeld}, BuySaffiesShip, ShipBought},
    {"a talk's answers clicked: Fen Oddny's cider",
     {.hurry = Hurry::kClick},
     [](HurriedFixture& f) {
       f.Breeder().Coins = 100;
       f.TalkAs("302.dat");
     },
     [](HurriedFixture& f) { return f.Breeder().Coins == 97; }},
    {"the fielding menu after YES to a challenge", {}, Challenge, Fielded},
    {"Up to \"Decline Match\" after YES",
     {.hurry = Hurry::kSteer, .steer = vk::kUp},
     Challenge,
     Fielded},
    {"Enter held on from YES", {.hurry = Hurry::kHeld, .steer = vk::kUp}, Challenge, Fielded},
    {"the fielding menu after the marshal's words",
     {},
     [](HurriedFixture& f) {
       f.game.seams.run_tourney = [&f](Game&, const TourneyRequest&) {
         ++f.matches;
         return false;
       };
       f.Talk("SPEAK The Bronze tourney takes kibbix up to Prowess 20.\r\nTOURNEY 20,3,1\r\n");
     },
     [](HurriedFixture& f) { return f.matches == 1; }},
    {"BETMATCH's breeders after YES",
     {},
     PitBet,
     [](HurriedFixture& f) { return f.Answered("PLACE BET") == "1"; }},
    {"BETMATCH's amounts after the breeder",
     {.menu = 2},
     PitBet,
     [](HurriedFixture& f) { return f.Answered("BET AMOUNT") == "1"; }},
};

// Enter or a click in each of the menu's first kUnseenMenuFrames frames
// answers nothing, and the menu then takes the player's own answer; one
// frame more and the hurried key answers it. A key that steers, in the
// first frames or once seen, moves the highlight, and Enter once the menu is
// seen takes the entry moved to. Enter held down as the menu opens answers
// nothing by its repeats, however long it is held: only a press after it is
// let go answers, on the entry steered to.
TEST(HurriedMenus, AMenuAfterWordsTakesAKeyOnlyOnceSeen) {
  for (const Opening& opening : kOpenings) {
    for (const int hurried : {kUnseenMenuFrames, kUnseenMenuFrames + 1}) {
      SCOPED_TRACE(std::string(opening.name) + ", hurried frames " + std::to_string(hurried));
      HurriedPlayer player = opening.player;
      player.hurried = hurried;
      HurriedFixture f(player);
      f.Hand(2, 5, 10, "Tok");
      opening.play(f);
      const bool answering_key = player.hurry == Hurry::kEnter || player.hurry == Hurry::kClick;
      EXPECT_EQ(opening.hurried_answer_taken(f), answering_key && hurried > kUnseenMenuFrames);
    }
  }
}

}  // namespace
}  // namespace kv::testing
