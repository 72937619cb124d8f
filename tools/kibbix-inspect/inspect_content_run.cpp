// kibbix-inspect content-run [--data <folder>] [--explained <file>] [--all-verbs]
//     [--place <text>]
//
// Runs every script file headlessly from every place that names it (cells,
// characters, items, special-encounter lines, the scripts the game runs by
// name) for a small table of breeder states (udt\Update also for an empty
// slot) and answer policies (first choice and YES, last choice and NO,
// seeded random, and a sweep of the first two menus' entries followed by
// first choice and YES); then from the states the tests and services of the
// files those runs entered call for (content_run_states.h), and a second
// time on the record a run left when it changed flags or goods; first-choice
// and sweep runs win their matches and card games, and lose them in a run of
// their own.
// Then it prints the runs that failed (a run-time error, or a run that did
// not end within its frame budget), every script line no run reached that
// the explained file does not list with a reason, and where the rows of
// both verb tables are used by the content. Exits 1 on a failed run or an
// unexplained unreached line, and with --all-verbs also when a verb row is
// not used by any content. It also prints the lines only derived states
// reached, with the state that reached them first.
//
// The explained file holds lines "<game path>:<line> <reason>"; "#" starts
// a comment.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content_run_places.h"
#include "content_run_states.h"
#include "inspect_commands.h"
#include "model/files/careers_file.h"
#include "model/model_state.h"
#include "platform/headless_backend.h"
#include "platform/virtual_keys.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/file_runner.h"
#include "shell/character_creation.h"
#include "shell/run_preparation.h"
#include "shell/startup.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/widget_on_show.h"
#include "util/dice.h"
#include "util/game_error.h"
#include "util/text_edit.h"
#include "util/text_file.h"
#include "working_folder.h"
#include "world/match_without_screen.h"
#include "world/town_maps.h"

namespace kv::inspect {

namespace {

namespace fs = std::filesystem;
using PlaceKind = ContentPlace::Kind;

// Frames a run answers by its policy before it is driven out (a policy
// that keeps choosing what a screen refuses never leaves it: a healer asked
// again and again for the same kibbix), and the frames after which it counts
// as one that never ends.
constexpr std::int64_t kPolicyFrames = 150;
constexpr std::int64_t kRunBudget = 3000;
// The sweep runs once for each entry of the first menu a run meets (at most
// this often), taking that entry there, and under it once for each entry of
// the second menu, at most this often.
constexpr int kMostSweeps = 20;
constexpr int kMostSecondSweeps = 6;
// A state that forces the dice forces this many first draws of a run (a
// chance test is seldom the first draw of a talk).
constexpr std::size_t kForcedDraws = 8;

enum class State { NewCareer, Provided, EmptyHands, Aboard, EmptySlot };
enum class Policy { FirstAndYes, LastAndNo, Random, Sweep };

struct StateRow {
  State state;
  std::string_view name;
};
constexpr StateRow kStates[] = {{State::NewCareer, "new career"},
                                {State::Provided, "two kibbix, coins and goods"},
                                {State::EmptyHands, "empty hands"},
                                {State::Aboard, "aboard the ship"},
                                {State::EmptySlot, "an empty slot"}};
struct PolicyRow {
  Policy policy;
  std::string_view name;
};
constexpr PolicyRow kPolicies[] = {{Policy::FirstAndYes, "first choice and YES"},
                                   {Policy::LastAndNo, "last choice and NO"},
                                   {Policy::Random, "seeded random"},
                                   {Policy::Sweep, "each entry, then first choice and YES"}};

struct Options {
  fs::path data = "gmdat";
  fs::path explained;
  bool all_verbs = false;
  // Runs only the places whose label holds this text; unreached lines are
  // then told only for the files the runs entered.
  std::string place_filter;
};

// Breeds the provided state's kibbix are of.
constexpr int kFirstBreed = 4, kSecondBreed = 5;

KibbixRecord Kibbix(int breed, const std::string& name) {
  KibbixRecord k;
  k.Breed = static_cast<std::int16_t>(breed);
  k.Name = name;
  k.Prowess = 10;
  k.Endurance = k.EnduranceBase = 100;
  k.Stamina = k.StaminaBase = 100;
  for (BodyPart& part : k.BodyTable) part.Capacity = 100;
  return k;
}

ViduzirRecord Breeder(State state, const std::string& goods) {
  if (state == State::EmptySlot) return FreeCareer();
  ViduzirRecord b = NewCareerRecord("Ada", 1);
  switch (state) {
    case State::NewCareer:
      break;
    case State::Provided:
      b.Kibbix[1] = Kibbix(kFirstBreed, "Pip");
      b.Kibbix[2] = Kibbix(kSecondBreed, "Tansy");
      b.Coins = 5000;
      b.InventoryList += goods;
      break;
    case State::EmptyHands:
      b.InventoryList = "|";
      b.FloatingItems = "|";
      b.Coins = 0;
      break;
    case State::EmptySlot:
      break;
    case State::Aboard:
      b.Kibbix[1] = Kibbix(kFirstBreed, "Pip");
      b.Coins = 500;
      b.HasShip = kTrue;
      b.OnShip = kTrue;
      b.MapLevel = 5;
      b.MapName = "World";
      b.WorldX = b.ShipX;
      b.WorldY = b.ShipY;
      b.TownX = 0;
      break;
  }
  return b;
}

// "gmdat\esc\itm\ROPE.dat" -> "ROPE".
std::string ItemName(const std::string& path) {
  const std::string name = path.substr(path.rfind('\\') + 1);
  return name.substr(0, name.rfind('.'));
}

// FNV-1a of the text, folded to 32 bits.
unsigned RunSeed(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return static_cast<unsigned>(hash ^ (hash >> 32));
}

struct Failure {
  std::string place, state, policy, what;
};

// Who reached a line: a state of the table, or else the first derived
// state that did.
struct Reach {
  bool by_table = false;
  std::string derived;
};
// Keyed by lower-cased game path and line from 1.
using LineKey = std::pair<std::string, int>;

// Which entries a run takes in the first two menus it meets.
struct MenuSweep {
  int first = 0, second = 0;
};

// The keys one run answers its waits with.
class Driver {
 public:
  Driver(Game& game, Policy policy, unsigned seed, MenuSweep sweep)
      : game_(game), policy_(policy), dice_(seed), sweep_(sweep) {}

  // The entries of the first and the second menu the run met; 0 before one.
  int FirstMenuEntries() const { return menu_entries_[0]; }
  int SecondMenuEntries() const { return menu_entries_[1]; }
  // Whether the run met a menu or a question before it was driven out.
  bool Asked() const { return asked_; }

  void Frame(std::int64_t frame) {
    InputState& in = game_.platform.Input;
    if (frame > kRunBudget) throw HeadlessBudgetExceeded{};
    const bool yes_no = YesNoShowing(in);
    const bool menu = ListMenuEntries(in) > 0;
    if (frame <= kPolicyFrames && (menu || yes_no)) asked_ = true;
    // Every menu drops what reaches it in its first frames: its keys wait
    // until it takes them.
    if (game_.ui.MenuFramesUnseen > 0) return;
    if (frame > kPolicyFrames) {
      // Driven out: the loops are quit, a menu left by its last entry
      // (its way back), everything else escaped.
      const std::string& screen = game_.ui.ScreenName;
      if (screen == screen::kTown || screen == screen::kWorld) game_.session.QuitRequest = true;
      // The status screen's options menu hands its way out (the hand's
      // key) to the next frame, which this driver overwrites: its hand's
      // key closes it directly, F1 and F2 in turn for either hand.
      if (screen == screen::kKibbixStatus && !menu) {
        in.LastKey = frame % 2 == 0 ? vk::kF1 : vk::FunctionKey(2);
        return;
      }
      // A tourney is played out: every match started, none watched, so
      // that its result follows from the player's matches.
      if (screen == screen::kTourney) {
        in.LastKey = vk::kEnter;
        return;
      }
      in.LastKey = menu ? LastEntry() : frame % 4 == 3 ? vk::kEnter : vk::kEscape;
      return;
    }
    // A menu is met when it shows and was not being answered; it is left
    // when ENTER is given on it.
    if (!menu) in_menu_ = false;
    if (menu && !in_menu_) {
      in_menu_ = true;
      ++menus_met_;
      if (menus_met_ <= 2) menu_entries_[menus_met_ - 1] = static_cast<int>(MenuEntries());
    }
    in.LastKey = Key(menu, yes_no);
    if (menu && in.LastKey == vk::kEnter) in_menu_ = false;
  }

 private:
  int Key(bool menu, bool yes_no) {
    switch (policy_) {
      case Policy::FirstAndYes:
        return Yes(yes_no);
      case Policy::LastAndNo:
        if (menu) return LastEntry();
        moved_ = false;
        return vk::kEnter;
      case Policy::Random: {
        // A menu gets an entry drawn among all of them; other waits a key.
        if (menu) return Entry(downs_left_ < 0 ? static_cast<int>(dice_() % MenuEntries()) : 0);
        downs_left_ = -1;
        static constexpr int kKeys[] = {vk::kEnter, vk::kEnter, vk::kEscape, vk::kUp,
                                        vk::kDown,  vk::kLeft,  vk::kRight,  vk::kSpace};
        return kKeys[dice_() % std::size(kKeys)];
      }
      case Policy::Sweep:
        if (menu)
          return Entry(menus_met_ == 1 ? sweep_.first : menus_met_ == 2 ? sweep_.second : 0);
        downs_left_ = -1;
        return Yes(yes_no);
    }
    return vk::kEnter;
  }

  // YES is on the left; NO is chosen when the question opens.
  int Yes(bool yes_no) {
    const int key = yes_no && !moved_ ? vk::kLeft : vk::kEnter;
    moved_ = yes_no && !moved_;
    return key;
  }

  // The entry (counted from 0, wrapped to the menu) taken by going down.
  int Entry(int entry) {
    if (downs_left_ < 0)
      downs_left_ = static_cast<int>(static_cast<unsigned>(entry) % MenuEntries());
    return downs_left_-- > 0 ? vk::kDown : vk::kEnter;
  }

  // A list menu opens on its first entry and wraps: Up once is the last.
  int LastEntry() {
    const int key = moved_ ? vk::kEnter : vk::kUp;
    moved_ = !moved_;
    return key;
  }

  unsigned MenuEntries() const {
    return static_cast<unsigned>(std::max(ListMenuEntries(game_.platform.Input), 1));
  }

  Game& game_;
  Policy policy_;
  std::mt19937 dice_;
  bool moved_ = false;
  int downs_left_ = -1;
  MenuSweep sweep_;
  bool in_menu_ = false;
  int menus_met_ = 0;
  int menu_entries_[2] = {0, 0};
  bool asked_ = false;
};

// What one run met that decides the runs after it.
struct RunResult {
  int menu_entries = 0;         // of the first menu
  int second_menu_entries = 0;  // of the second
  bool asked = false;           // a menu or a question
  bool met_match = false;       // or a tourney
  std::set<std::string> files;  // entered, lower-cased game paths
  ViduzirRecord after;          // the breeder as the run left her
};

// A state to run a place from: the breeder as she starts and the name the
// report gives her.
struct StartState {
  ViduzirRecord breeder;
  std::string label;
  bool derived = false;
  int forced_face = 0;  // the first rule draw: -1 lowest, 1 highest, 0 as drawn
  // Whether the menus are swept: empty hands, an empty slot and the ship
  // take the fixed policies only.
  bool sweeps = true;
};

class ContentRun {
 public:
  explicit ContentRun(const Options& options) : options_(options) {}

  int Run() {
    const auto started = std::chrono::steady_clock::now();
    const DataFolder source(options_.data);
    files_ = ReadScriptFiles(source);
    // The provided state carries one of every item that has a use script.
    for (const ScriptFileLines& file : files_)
      if (LowerCase(file.path).rfind("gmdat\\esc\\itm\\", 0) == 0 &&
          LowerCase(file.path).find("\\rmv\\") == std::string::npos)
        goods_ += UpperCase(ItemName(file.path)) + "|";
    std::vector<ContentPlace> places = GatherContentPlaces(source);
    if (!options_.place_filter.empty())
      std::erase_if(places, [&](const ContentPlace& place) {
        return place.label.find(options_.place_filter) == std::string::npos;
      });
    const fs::path root = MakeWorkingFolder(options_.data, "content-run");
    Start(root);
    for (const fs::directory_entry& entry : fs::directory_iterator(options_.data / "map"))
      if (entry.path().extension() == ".dat") maps_.push_back(entry.path().stem().string());
    std::sort(maps_.begin(), maps_.end());
    for (const ContentPlace& place : places) RunPlace(place);
    session_.game.reset();
    std::error_code ignored;
    fs::remove_all(root, ignored);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("content run: %zu places, %d runs (%d in derived states) in %.1f s\n",
                places.size(), runs_, derived_runs_, seconds);
    return Report(places);
  }

 private:
  // One game for all runs, started as the program starts; each run begins
  // from the state it had then.
  struct Session {
    HeadlessBackend* device = nullptr;
    std::unique_ptr<Game> game;
    ModelState model;
    SessionState session;
    CardTable card_table;
    TownCells town;
    NpcSpriteGrid sprites;
  };

  void Start(const fs::path& root) {
    HeadlessOptions options;
    options.max_frames = std::numeric_limits<std::int64_t>::max();
    options.max_seconds = 1e12;
    options.max_pumps = std::numeric_limits<std::int64_t>::max();
    auto owned = std::make_unique<HeadlessBackend>(options);
    session_.device = owned.get();
    session_.game = std::make_unique<Game>(std::move(owned));
    Game& game = *session_.game;
    game.data = DataFolder(root / "gmdat");
    StartUp(game, 20240601u);
    PrepareRun(game);
    game.model.CurrentSlot = 1;
    DecideOutcomesByPolicy(game);
    session_.model = game.model;
    session_.session = game.session;
    session_.card_table = game.card_table;
    session_.town = game.world.TownGrid;
    session_.sprites = game.world.NpcSpriteLayer;
  }

  // The table's states for the place, then the states its scripts' own
  // tests call for, each also run a second time on the record its first
  // run left (a second talk, a worn item taken off again).
  void RunPlace(const ContentPlace& place) {
    std::set<std::string> entered;
    for (const StateRow& state : kStates) {
      if (state.state == State::Aboard && place.map != "World") continue;
      // The update script alone runs for empty slots too.
      if (state.state == State::EmptySlot && place.line != "SCRIPT udt\\Update") continue;
      StartState start{Breeder(state.state, goods_), std::string(state.name), false};
      start.sweeps = state.state == State::NewCareer || state.state == State::Provided;
      const RunResult first = RunPolicies(place, start);
      entered.insert(first.files.begin(), first.files.end());
      if (state.state == State::NewCareer || state.state == State::Provided)
        SecondRun(place, start, first);
    }
    std::vector<std::string> lines;
    for (const ScriptFileLines& file : files_)
      if (entered.contains(LowerCase(file.path)))
        lines.insert(lines.end(), file.lines.begin(), file.lines.end());
    // A new breeder (empty hands for a first kibbix) and a provided one.
    for (const DerivedState& derived : StatesOfTests(lines))
      for (const State base : {State::NewCareer, State::Provided}) {
        ContentPlace moved = place;
        StartState start{
            Breeder(base, goods_),
            std::string(kStates[static_cast<int>(base)].name) + " + " + derived.Label(), true};
        start.forced_face = derived.ForcedFace();
        if (!ApplyToBreeder(derived, start.breeder) ||
            !ApplyToPlace(derived, moved, session_.game->world.WorldGrid, maps_))
          continue;
        SecondRun(moved, start, RunPolicies(moved, start));
      }
    const std::vector<DerivedState> states = StatesOfTests(lines);
    RunAllTestsAtOnce(place, states);
    // A flag these scripts set themselves marks a later visit (a prize
    // taken, a rung won), which the second runs reach; the branch before
    // it may need every other test at once.
    const std::set<std::string> set_here = FlagsSetBy(lines);
    std::vector<DerivedState> before;
    for (const DerivedState& s : states)
      if (s.kind != DerivedState::Kind::Flag || !set_here.contains(s.name)) before.push_back(s);
    if (before.size() < states.size()) RunAllTestsAtOnce(place, before);
  }

  static std::set<std::string> FlagsSetBy(const std::vector<std::string>& lines) {
    std::set<std::string> flags;
    for (const std::string& line : lines) {
      const CommandLine split = SplitCommandLine(line);
      if (split.verb == "FLAG") flags.insert(UpperCase(TrimSpaces(split.arguments)));
    }
    return flags;
  }

  // A branch behind two tests at once (a flag and a zone, a flag and the
  // ship) needs them together: the provided breeder with every state the
  // tests call for that it can take, at the first place one of them moves to.
  void RunAllTestsAtOnce(const ContentPlace& place, const std::vector<DerivedState>& states) {
    if (states.size() < 2) return;
    ContentPlace moved = place;
    StartState start{
        Breeder(State::Provided, goods_),
        std::string(kStates[static_cast<int>(State::Provided)].name) + " + every test at once",
        true};
    int taken = 0;
    bool placed = false;
    for (const DerivedState& derived : states) {
      // The dice stay as drawn; the services' kibbix would undo each other.
      if (derived.ForcedFace() != 0 || derived.ServesKibbix()) continue;
      ViduzirRecord breeder = start.breeder;
      ContentPlace where = moved;
      if (!ApplyToBreeder(derived, breeder)) continue;
      if (!ApplyToPlace(derived, where, session_.game->world.WorldGrid, maps_)) continue;
      if (where.x != moved.x || where.y != moved.y || where.map != moved.map) {
        if (placed) continue;  // one place only: the first test that moves it
        placed = true;
      }
      start.breeder = breeder, moved = where, ++taken;
    }
    if (taken >= 2) RunPolicies(moved, start);
  }

  // Runs the place again from the record the first-choice run left, when
  // that run changed the breeder's flags or goods.
  void SecondRun(const ContentPlace& place, const StartState& start, const RunResult& first) {
    const ViduzirRecord& after = first.after;
    if (IsFreeCareer(after)) return;
    if (after.Flags == start.breeder.Flags && after.InventoryList == start.breeder.InventoryList)
      return;
    RunPolicies(place, {after, "second run after " + start.label, true});
  }

  // Every answer policy: the random one (not for derived states, which are
  // many), the sweep for each entry of the first and then of the second
  // menu (for the states that carry kibbix and goods); the result is the
  // first-choice run's, with the files all runs entered.
  RunResult RunPolicies(const ContentPlace& place, const StartState& start) {
    RunResult first;
    auto note = [&](const RunResult& result) {
      first.files.insert(result.files.begin(), result.files.end());
    };
    for (const PolicyRow& policy : kPolicies) {
      if (policy.policy == Policy::FirstAndYes) {
        const RunResult result = RunOnce(place, start, policy, {});
        first.after = result.after;
        first.menu_entries = result.menu_entries;
        first.second_menu_entries = result.second_menu_entries;
        first.asked = result.asked;
        note(result);
        if (result.met_match) {
          lose_matches_ = true;
          note(RunOnce(place, start, policy, {}));
          lose_matches_ = false;
        }
        // Without a menu or a question every policy takes the same way.
        if (!result.asked) break;
      } else if (policy.policy == Policy::Sweep) {
        if (start.sweeps) SweepMenus(place, start, policy, first, note);
      } else if (policy.policy == Policy::Random) {
        if (!start.derived) note(RunOnce(place, start, policy, {}));
      } else {
        note(RunOnce(place, start, policy, {}));
      }
    }
    return first;
  }

  // Each entry of the first menu, and under it each of the second; the
  // first entries of both are the first-choice run's.
  template <typename Note>
  void SweepMenus(const ContentPlace& place, const StartState& start, const PolicyRow& policy,
                  const RunResult& first_choice, Note note) {
    const int entries = std::min(first_choice.menu_entries, kMostSweeps);
    for (int e = 0; e < entries; ++e) {
      int second = first_choice.second_menu_entries;
      if (e > 0) {
        const RunResult result = RunOnce(place, start, policy, {e, 0});
        note(result);
        second = result.second_menu_entries;
      }
      for (int j = 1; j < std::min(second, kMostSecondSweeps); ++j)
        note(RunOnce(place, start, policy, {e, j}));
    }
  }

  // A match the player fights has its outcome as one more answer: the
  // first-choice runs win, and run again to lose when they met one; the
  // others lose; so that the branches after both run whatever the dice
  // say. A match between others (a tourney's) is decided as it stands. A
  // tourney's result follows from its matches.
  void DecideOutcomesByPolicy(Game& game) {
    // The quick draw, not the fought match: the policy, not the dice, decides.
    game.seams.run_match = [this](Game& g, const MatchRequest& request) {
      const int me = g.model.CurrentSlot;
      if (BreederInSlot(g.model, me).InMatch == 0) return DecideMatchWithoutScreen(g, request);
      met_match_ = true;
      const bool wins = FirstChoiceAfterMenus() && !lose_matches_;
      for (int slot = 1; slot <= kBreederSlotCount; ++slot)
        if ((slot == me) != wins) BreederInSlot(g.model, slot).InMatch = kFalse;
      return DecideMatchWithoutScreen(g, request);
    };
    // A card game likewise: the player goes out first (the rank of the
    // number of players) or comes last, and the table's own play is skipped.
    game.seams.play_shithead = [this](Game& g) {
      met_match_ = true;
      if (!FirstChoiceAfterMenus() || lose_matches_) return 1;
      int players = 0;
      for (int seat = 1; seat <= kShitheadSeatCount; ++seat)
        if (g.card_table.ShitheadSeats[seat].InGame) ++players;
      return players;
    };
  }

  // The policies that answer YES and win.
  bool FirstChoiceAfterMenus() const {
    return policy_ == Policy::FirstAndYes || policy_ == Policy::Sweep;
  }

  RunResult RunOnce(const ContentPlace& place, const StartState& start, const PolicyRow& policy,
                    MenuSweep sweep) {
    policy_ = policy.policy;
    met_match_ = false;
    const std::string policy_name =
        std::string(policy.name) + (lose_matches_ ? ", matches lost" : "");
    // Drawn from what the run is, so that new content elsewhere leaves
    // every other run's draws as they were.
    const unsigned seed = RunSeed(place.label + "|" + place.line + "|" + start.label + "|" +
                                  policy_name + "|" + std::to_string(sweep.first) +
                                  (sweep.second > 0 ? "/" + std::to_string(sweep.second) : ""));
    ++runs_;
    if (start.derived) ++derived_runs_;
    Game& game = *session_.game;
    HeadlessBackend& device = *session_.device;
    game.model = session_.model;
    game.session = session_.session;
    game.card_table = session_.card_table;
    game.world.TownGrid = session_.town;
    game.world.NpcSpriteLayer = session_.sprites;
    FreeSavedScreens(game);
    game.dice.Seed(seed);
    game.transcript.lines.clear();
    game.platform.Input.LastKey = 0;
    BreederInSlot(game.model, 1) = start.breeder;
    Driver driver(game, policy.policy, seed, sweep);
    const std::int64_t first_frame = device.FramesPresented();
    device.SetFrameHook(
        [&](HeadlessBackend& d) { driver.Frame(d.FramesPresented() - first_frame); });
    game.transcript.on = true;
    game.transcript.trace_lines = true;
    std::string what;
    try {
      Place(game, place);
      if (start.forced_face != 0)
        game.dice.ForceScript(std::vector<ForcedRoll>(
            kForcedDraws, start.forced_face < 0 ? ForcedRoll::Min() : ForcedRoll::Max()));
      // A place at sea runs on the breeder's own cell.
      const ViduzirRecord& b = BreederInSlot(game.model, 1);
      const bool own_cell = place.map == "World" && place.x == 0;
      game.seams.run_script_command(game, place.line, own_cell ? b.WorldX : place.x,
                                    own_cell ? b.WorldY : place.y);
    } catch (const GameError& error) {
      what = "run-time error #" + std::to_string(error.number()) + ": " + error.what();
    } catch (const HeadlessBudgetExceeded&) {
      what = "did not end within " + std::to_string(kRunBudget) + " frames";
    }
    device.SetFrameHook(nullptr);
    // Every screen gives back the saved screen it took; one kept would run
    // the game out of them after a few visits.
    if (what.empty() && SavedScreensTaken(game) > 0)
      what = "ended with " + std::to_string(SavedScreensTaken(game)) +
             " saved screens still taken (stack \"" + game.ui.ScreenStack + "\")";
    if (!what.empty()) {
      // The last lines shown say where the run was.
      const auto& lines = game.transcript.lines;
      for (std::size_t i = lines.size() > 4 ? lines.size() - 4 : 0; i < lines.size(); ++i)
        what += "\n      " + lines[i];
      failures_.push_back({place.label + ": " + place.line, start.label, policy_name, what});
    }
    RunResult result{
        driver.FirstMenuEntries(),   driver.SecondMenuEntries(), driver.Asked(), met_match_, {},
        BreederInSlot(game.model, 1)};
    for (const std::string& line : game.transcript.lines) Note(line, start, result.files);
    return result;
  }

  // A run cut short by an error leaves its screens' saved copies taken;
  // the next run starts with all of them free, as a new game does.
  static void FreeSavedScreens(Game& game) {
    game.ui.ScreenStack.clear();
    for (Surface& page : game.ui.PersistPage) page.tag.clear();
  }

  // The buffer a shown kibbix keeps until "PERSIST" is not counted: it is one
  // buffer at most, used again by the next one shown.
  static int SavedScreensTaken(const Game& game) {
    int taken = 0;
    for (int n = 1; n <= static_cast<int>(game.ui.PersistPage.size()); ++n)
      taken += n != game.session.SavedScreenPage &&
               !TrimBlanks(game.ui.PersistPage[static_cast<std::size_t>(n - 1)].tag).empty();
    return taken;
  }

  // Puts the breeder where the place runs.
  static void Place(Game& game, const ContentPlace& place) {
    ViduzirRecord& b = BreederInSlot(game.model, 1);
    if (place.map == "World") {
      b.MapName = "World";
      if (b.OnShip != kTrue && place.x > 0) b.WorldX = place.x, b.WorldY = place.y;
      if (place.zone > 0) b.Zone = static_cast<std::int16_t>(place.zone);
      b.TownX = 0;
      return;
    }
    b.OnShip = kFalse;
    LoadTownMap(game, place.map);
    b.MapName = place.map;
    if (place.kind == PlaceKind::Character || place.kind == PlaceKind::TownCell) {
      b.TownX = static_cast<std::int16_t>(place.x);
      b.TownY = static_cast<std::int16_t>(place.y < kTownSize ? place.y + 1 : place.y - 1);
    }
  }

  void Note(const std::string& transcript_line, const StartState& start,
            std::set<std::string>& files) {
    if (transcript_line.rfind("LINE ", 0) != 0) return;
    const std::size_t colon = transcript_line.find(':', 5);
    const std::size_t blank = transcript_line.find(' ', colon);
    if (colon == std::string::npos) return;
    const std::string file = LowerCase(transcript_line.substr(5, colon - 5));
    const int line = std::atoi(transcript_line.substr(colon + 1, blank - colon - 1).c_str());
    files.insert(file);
    Reach& reach = reached_[{file, line}];
    if (!start.derived)
      reach.by_table = true;
    else if (reach.derived.empty())
      reach.derived = start.label;
  }

  std::map<std::pair<std::string, int>, std::string> Explained() const {
    std::map<std::pair<std::string, int>, std::string> out;
    if (options_.explained.empty()) return out;
    for (const std::string& raw : ReadTextLines(options_.explained)) {
      const std::string text = TrimSpaces(raw);
      if (text.empty() || text[0] == '#') continue;
      const std::size_t blank = text.find(' ');
      const std::string at = text.substr(0, blank);
      const std::size_t colon = at.rfind(':');
      if (colon == std::string::npos) continue;
      out[{LowerCase(at.substr(0, colon)), std::atoi(at.substr(colon + 1).c_str())}] =
          blank == std::string::npos ? "" : text.substr(blank + 1);
    }
    return out;
  }

  static bool CountsAsLine(const std::string& raw) {
    const CommandLine split = SplitCommandLine(raw);
    return !split.verb.empty() && split.verb.rfind("//", 0) != 0;
  }

  // The game path as the data folder spells it.
  std::string ShownPath(const std::string& lower) const {
    for (const ScriptFileLines& file : files_)
      if (LowerCase(file.path) == lower) return file.path;
    return lower;
  }

  // The lines only derived states reached, a run of lines of one file
  // reached first by the same state on one line.
  void PrintDerivedReach() const {
    std::printf("\nlines only derived states reached, by the state that reached them first:\n");
    int count = 0;
    auto at = reached_.begin();
    while (at != reached_.end()) {
      if (at->second.by_table) {
        ++at;
        continue;
      }
      const auto& [file, first] = at->first;
      const std::string& state = at->second.derived;
      int last = first;
      ++at;
      for (; at != reached_.end() && at->first.first == file && !at->second.by_table &&
             at->second.derived == state && at->first.second == last + 1;
           ++at)
        ++last;
      count += last - first + 1;
      const std::string lines =
          std::to_string(first) + (last > first ? "-" + std::to_string(last) : "");
      std::printf("  %s:%s  %s\n", ShownPath(file).c_str(), lines.c_str(), state.c_str());
    }
    std::printf("  %d lines\n", count);
  }

  int Report(const std::vector<ContentPlace>& places) {
    int faults = 0;
    std::printf("\nfailed runs: %zu\n", failures_.size());
    for (const Failure& f : failures_)
      std::printf("  %s [%s; %s]: %s\n", f.place.c_str(), f.state.c_str(), f.policy.c_str(),
                  f.what.c_str());
    faults += static_cast<int>(failures_.size());
    PrintDerivedReach();
    const auto explained = Explained();
    int unreached = 0, explained_count = 0, total = 0;
    std::vector<std::string> stale;
    std::printf("\nlines no run reached:\n");
    std::set<std::string> entered;
    for (const auto& [key, reach] : reached_) entered.insert(key.first);
    for (const ScriptFileLines& file : files_)
      for (std::size_t i = 0; i < file.lines.size(); ++i) {
        if (!CountsAsLine(file.lines[i])) continue;
        if (!options_.place_filter.empty() && !entered.contains(LowerCase(file.path))) continue;
        ++total;
        const std::pair<std::string, int> key{LowerCase(file.path), static_cast<int>(i + 1)};
        if (reached_.contains(key)) {
          if (explained.contains(key)) stale.push_back(file.path + ":" + std::to_string(i + 1));
          continue;
        }
        const auto reason = explained.find(key);
        if (reason != explained.end()) {
          ++explained_count;
          std::printf("  %s:%zu (explained: %s)\n", file.path.c_str(), i + 1,
                      reason->second.c_str());
        } else {
          ++unreached;
          std::printf("  %s:%zu %s\n", file.path.c_str(), i + 1, file.lines[i].c_str());
        }
      }
    std::printf("  %d of %d lines reached, %d explained, %d unexplained\n",
                total - unreached - explained_count, total, explained_count, unreached);
    faults += unreached;
    // Not a fault: the reason is only out of date.
    if (!stale.empty())
      std::printf(
          "\nexplained lines a run reached (drop the reason unless only a draw reaches it):\n");
    for (const std::string& at : stale) std::printf("  %s\n", at.c_str());
    std::vector<ContentPlace> uses = places;
    const std::vector<ContentPlace> texts = GatherCellTexts(DataFolder(options_.data));
    uses.insert(uses.end(), texts.begin(), texts.end());
    const int unused = PrintVerbUse(files_, uses);
    if (options_.all_verbs) faults += unused;
    std::printf("\n%s\n", faults == 0 ? "content run passed" : "content run failed");
    return faults == 0 ? 0 : 1;
  }

  const Options& options_;
  std::vector<ScriptFileLines> files_;
  std::string goods_;  // "A|B|", to follow an item list's closing bar
  std::vector<Failure> failures_;
  std::map<LineKey, Reach> reached_;
  std::vector<std::string> maps_;  // the town maps' names
  int runs_ = 0, derived_runs_ = 0;
  // Of the run under way.
  Policy policy_ = Policy::FirstAndYes;
  bool lose_matches_ = false, met_match_ = false;
  Session session_;
};

}  // namespace

int InspectContentRun(std::span<char* const> args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "--all-verbs") {
      options.all_verbs = true;
    } else if (word == "--data" && i + 1 < args.size()) {
      options.data = args[++i];
    } else if (word == "--place" && i + 1 < args.size()) {
      options.place_filter = args[++i];
    } else if (word == "--explained" && i + 1 < args.size()) {
      options.explained = args[++i];
    } else {
      return Usage(
          "content-run takes --data <folder>, --explained <file>, --place <text> and --all-verbs");
    }
  }
  return ContentRun(options).Run();
}

}  // namespace kv::inspect
