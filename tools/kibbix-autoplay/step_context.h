#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "known_screens.h"
#include "map_paths.h"
#include "route_plan.h"

namespace kv {

struct Game;
class HeadlessBackend;
class ScriptedPlayer;
struct AutoplayOptions;
struct ViduzirRecord;
class MapWalker;
class MatchCommander;

// The widget a frame shows, from its hot regions.
enum class Widget { kNone, kYesNo, kSign, kListMenu, kTitleMenu };

// What the last presented frame showed.
struct Seen {
  std::string screen;
  std::int64_t screen_since = 0;  // the frame the screen was first seen on
  Widget widget = Widget::kNone;
  std::int64_t widget_since = 0;  // the frame the widget was first seen on
  int entries = 0;                // of the list or title menu on show
  int menu_unseen_frames = 0;     // UiState::MenuFramesUnseen
};

// The tourneys and card games played through their steps, and the wins
// the transcript told.
struct VenueCounts {
  int catches = 0;
  int tourneys_entered = 0, tourneys_won = 0;
  int card_games = 0, card_wins = 0;
};

// The world map's name in a breeder's record (any other is a town's).
inline constexpr const char* kWorldMapName = "World";

// The front end's and the game menu's entries the policy takes.
inline constexpr const char* kCareerEntry = "Career";
inline constexpr const char* kQuitEntry = "Quit";
inline constexpr const char* kBackEntry = "Back";

// Frames between the moves-on of a talk or a story.
inline constexpr int kTalkPace = 12;
inline constexpr int kStoryPace = 20;
inline constexpr int kMatchPace = 10;
// Frames the title and the front end's menus are given to settle after a key.
inline constexpr int kMenuSettle = 20;
inline constexpr int kTitleSettle = 30;

// The keys a player gives, at a player's pace: after each, nothing is
// decided until the game has had the frames to answer it.
class KeysOut {
 public:
  KeysOut(HeadlessBackend& device, ScriptedPlayer& player, std::mt19937& dice)
      : device_(device), player_(player), dice_(dice) {}

  bool Quiet() const;
  void QuietFor(int frames);
  void Press(const std::vector<int>& keys, int settle = 4);
  // One key a `gap` of frames, for a loop that reads one key a pass.
  void PressSlowly(const std::vector<int>& keys, int gap, int settle);
  // Down to the entry (from 1) of the menu on show, then Enter.
  void PickEntry(int entry, int settle = 10);
  void Type(const std::string& text);
  void Hold(int key);
  void Release(int key);
  // Alt with an arrow turns the breeder without a step.
  void TurnWithoutStepping(int arrow);
  // Space moves a talk, a message or a story line on; no oftener than the
  // talk's pace. False when it is too soon.
  bool MoveTalkOn();

 private:
  HeadlessBackend& device_;
  ScriptedPlayer& player_;
  std::mt19937& dice_;
  std::int64_t quiet_until_ = 0;
  std::int64_t last_space_ = 0;
};

// What every step's runner reads and acts through: the game, the frame's
// screen and widget, the plan and the step followed, the keys out, the
// walker and the match commander the steps share.
struct StepContext {
  Game& game;
  HeadlessBackend& device;
  const AutoplayOptions& options;
  const RoutePlan& plan;
  std::mt19937& dice;  // the policy's own, never the game's
  KeysOut& keys;
  MapWalker& walker;
  MatchCommander& match;
  VenueCounts& counts;
  const Seen& seen;
  const int& step;                     // the plan step followed
  const std::int64_t& step_began;      // the frame it began
  const std::size_t& step_lines;       // the transcript's lines as it began
  const std::int64_t& progress_frame;  // the last frame anything moved on
  bool step_over = false;              // the runner is done; the follower moves on
  // A list menu's entry was chosen since the last talk: a kibbix chooser
  // that follows hands out a lesson (a trainer's, a won ring's), which goes
  // to the weaker hand; a healer's is met by its own step.
  bool lesson_chosen = false;
  // The lesson goes to the stronger hand instead (a `lesson stronger` step), or to the hand
  // holding this breed (`lesson <breed>`; 0 none).
  bool lesson_to_stronger = false;
  int lesson_breed = 0;

  // The runner's step is over: the follower takes the next once the runner returns.
  void EndStep() { step_over = true; }
  std::int64_t Frame() const;
  // The step has gone on for half the stall budget: what it waits to open
  // (a venue, a shop, a menu) never will.
  bool LongWithout() const;
  bool InPlay() const;
  const ViduzirRecord& Breeder() const;
  // The breeder stands on a town or the world map and the screen shows it.
  bool OnMap() const;
  bool Standing() const;
  Cell Position() const;
  void ExpectMap(const PlanStep& step) const;
  // The question's wording: the last sign or panel shown.
  std::string LastWords() const;
  // The game refused the step's match because its kibbix are out cold.
  bool RefusedOutCold() const;
  // Every menu drops the answering keys of its first frames (kUnseenMenuFrames):
  // while the one on show still does, the keys wait (true).
  bool MenuUnseen();
  // The fielding menu's best entry: both kibbix when offered, else the
  // strongest; 0 when it offers none.
  int BestFielding() const;
  // The entry that fields the drilled hand alone (the one holding the breed, else the
  // stronger: DrilledHand); 0 when the menu does not offer it.
  int FieldingAlone(int breed) const;
};

// The words of a kibbix that cannot fight yet come in place of the fielding
// menu, as the game refuses the step's match, or in a note before the menu,
// as it leaves one kibbix off: the step closes their message with Space and
// knows the match refused once the map shows again with no menu.
class OutColdWords {
 public:
  enum class Reading { kNotSaid, kClosing, kRefused };
  // kClosing: Space was given to the message said since the step began.
  Reading Read(StepContext& c);

 private:
  bool closed_ = false;
};

// Why the run ends here (an AutoplayHalt).
[[noreturn]] void Halt(const std::string& why);

// What is done when the step has nothing to say: the waits of talks and
// signs moved on, questions refused, a menu left, a match commanded.
bool AnswerByDefault(StepContext& c);

// The kibbix chooser on show (one entry a hand, then Back), as a lesson
// opens it: which kibbix takes it.
bool HandChooserOnShow(const StepContext& c);

// Letter case and blanks aside.
bool SameWords(const std::string& a, const std::string& b);
bool BeginsWith(const std::string& entry, const std::string& words);
bool Contains(const std::string& text, const std::string& words);
// A refusal because the kibbix the match would take are recovering: the step
// passes, and the route's rest (a night at the inn, a healer) comes before
// it is tried again.
bool OutCold(const std::string& words);
// A refusal for want of coins: a venue or a service step ends, the route
// goes on, poorer in nothing.
bool TooPoor(const std::string& words);

}  // namespace kv
