#include "autoplayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "catch_plan.h"
#include "map_paths.h"
#include "match/command_menu.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "platform/input_event.h"
#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "screens/item_list_model.h"
#include "script/challenge_matches.h"
#include "script/tourney_and_cards.h"
#include "ui/game.h"
#include "ui/refusal_texts.h"
#include "ui/screen_names.h"
#include "ui/widget_on_show.h"
#include "util/text_edit.h"
#include "world/encounter_texts.h"

namespace kv {

namespace {

// The screens the policy knows; any other ends the run.
constexpr std::array kKnownScreens = {
    "",
    screen::kLoading,
    screen::kLogo,
    screen::kTitle,
    screen::kMainMenu,
    screen::kCareerSlots,
    screen::kCharacterCreation,
    screen::kTown,
    screen::kWorld,
    screen::kGameMenu,
    screen::kEncounter,
    screen::kMatch,
    screen::kPleaseWait,
    screen::kCommandMenu,
    screen::kTargetSelection,
    screen::kTargetPart,
    screen::kVictory,
    screen::kTourney,
    screen::kCardTable,
    screen::kBuyGoods,
};
// Screens the story opens on the way that the policy reads nothing from and
// closes with their key.
struct PassingScreen {
  const char* name;
  int key;
};
constexpr PassingScreen kPassingScreens[] = {
    {screen::kBreedPage, vk::kEscape},  // a breed identified
    {screen::kDocument, vk::kEscape},   // a sheet read out (the epilogue's crier)
};
constexpr std::array kMatchScreens = {screen::kMatch,       screen::kPleaseWait,
                                      screen::kCommandMenu, screen::kTargetSelection,
                                      screen::kTargetPart,  screen::kVictory};

// Entries that leave a menu the plan did not ask about.
constexpr std::array kLeavingEntries = {"Goodbye", "Not yet", "Leave", "Back",
                                        "Cancel",  "Nothing", "No",    "Done"};

// The catch-and-tame chance (per cent) a throw must show before a held
// kibbix is given up for it.
constexpr int kReplaceChance = 40;
// A refusal for want of coins ends a venue or a service step: the route
// goes on, poorer in nothing.
constexpr const char* kTooPoorWords[] = {kNotEnoughCoins, kEntryNeeds};

// A training roams this far (cells) from where it began, walks this many
// legs before it ends a round, and ends one early when a kibbix has lost
// this share (percent) of its body or bleeds or is poisoned.
constexpr int kRoamRadius = 5;
constexpr int kTrainWalks = 40;
constexpr int kBadlyHurtPercent = 30;
// A fighter that has lost this share of its body is withdrawn from the
// match (RETREAT). (Withdrawing one whose vital parts were badly hurt
// saved kibbix but forfeited so many matches a pair could win that no run
// reached the ending.)
constexpr int kRetreatPercent = 60;
// The same choice this often in a row gives the match up.
constexpr int kSameChoices = 60;
// Frames between keys given to the command menu.
constexpr int kMenuKeyGap = 4;
// Refusals in one turn past which the policy has tried every row.
constexpr int kMostRefusals = 40;
// Frames a service is waited for after its entry was taken, when what it
// serves (a wound healed, a rest) is not seen.
constexpr std::int64_t kServiceWait = 150;
// Frames with nothing new shown after which a talk that offered no match
// is over.
constexpr std::int64_t kTalkOver = 2 * kServiceWait;
// The phase of a healer's or an inn's step once the talk has begun.
constexpr int kServing = 10;

// Frames between the moves-on of a talk or a story, and the settling time
// after a key.
constexpr int kTalkPace = 12;
// The Spaces the quit gives a talk's last speech before its Escape.
constexpr int kQuitSpeechSpaces = 3;
constexpr int kStoryPace = 20;
constexpr int kMatchPace = 10;
// A held arrow that started no step in this many frames met something in
// the way (a sign, a message).
constexpr int kStuckFrames = 12;
// Frames in which an Enter at a door or a character runs its line.
constexpr std::int64_t kEnterAnswered = 40;
// Down this often reaches the command menu's bottom row from any move slot.
constexpr std::size_t kBottomRowDowns = 6;
// The portrait buttons of character creation.
constexpr int kPortraitButtonWidth = 104;

// The town loop's facing codes.
constexpr int kFacingUp = 2, kFacingDown = 10, kFacingDownAtStart = 1, kFacingLeft = 18,
              kFacingRight = 26;

int PassingKey(const std::string& screen) {
  for (const PassingScreen& p : kPassingScreens)
    if (screen == p.name) return p.key;
  return 0;
}

bool Known(const std::string& screen) {
  if (screen.rfind(screen::kIntroStory, 0) == 0 || PassingKey(screen) != 0) return true;
  return std::find(kKnownScreens.begin(), kKnownScreens.end(), screen) != kKnownScreens.end();
}

bool InMatch(const std::string& screen) {
  return std::find(kMatchScreens.begin(), kMatchScreens.end(), screen) != kMatchScreens.end();
}

bool SameWords(const std::string& a, const std::string& b) {
  return UpperCase(TrimBlanks(a)) == UpperCase(TrimBlanks(b));
}

bool BeginsWith(const std::string& entry, const std::string& words) {
  const std::string e = UpperCase(TrimBlanks(entry)), w = UpperCase(TrimBlanks(words));
  return e.compare(0, w.size(), w) == 0;
}

int ArrowFor(MapStep s) {
  return s.dx < 0 ? vk::kLeft : s.dx > 0 ? vk::kRight : s.dy < 0 ? vk::kUp : vk::kDown;
}

bool Faces(int facing, MapStep s) {
  if (s.dx < 0) return facing == kFacingLeft;
  if (s.dx > 0) return facing == kFacingRight;
  if (s.dy < 0) return facing == kFacingUp;
  return facing == kFacingDown || facing == kFacingDownAtStart;
}

bool Adjacent(Cell a, Cell b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// The limit a challenge names: "... a maximum Prowess limit of {BOLD:TRUE}10{BOLD:FALSE} ...".
int ChallengeLimit(const std::string& words) {
  constexpr const char* kLimit = "limit of ";
  std::size_t at = words.find(kLimit);
  if (at == std::string::npos) return 0;
  at += std::string(kLimit).size();
  while (at < words.size() && (words[at] < '0' || words[at] > '9')) ++at;
  return std::atoi(words.c_str() + at);
}

bool Contains(const std::string& text, const std::string& words) {
  return UpperCase(text).find(UpperCase(words)) != std::string::npos;
}

bool TooPoor(const std::string& words) {
  return std::any_of(std::begin(kTooPoorWords), std::end(kTooPoorWords),
                     [&words](const char* w) { return Contains(words, w); });
}

struct Wounds {
  int damage = 0, capacity = 0;
  bool bleeding_or_poisoned = false;
};

Wounds WoundsOf(const KibbixRecord& k) {
  Wounds w;
  // Only the parts the breed has: every record keeps a capacity for all
  // part types, and counting the absent ones left a fighter "hurt" at a
  // few per cent when it was near death.
  const BreedDetails breed = GetKibbixBreedDetails(k);
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    if (!breed.Has[type]) continue;
    w.damage += k.BodyTable[type].Damage;
    w.capacity += k.BodyTable[type].Capacity;
  }
  w.bleeding_or_poisoned = k.Bleeding > 0 || k.Poison > 0;
  return w;
}

bool Worn(const KibbixRecord& k) {
  return k.Endurance < k.EnduranceBase || k.Stamina < k.StaminaBase;
}

bool HurtPast(const KibbixRecord& k, int percent) {
  const Wounds w = WoundsOf(k);
  return w.capacity > 0 && 100 * w.damage >= percent * w.capacity;
}

bool BadlyHurt(const KibbixRecord& k) {
  return WoundsOf(k).bleeding_or_poisoned || HurtPast(k, kBadlyHurtPercent);
}

int KibbixHeld(const ViduzirRecord& b) {
  int n = 0;
  for (int hand = 1; hand <= kHandCount; ++hand) n += b.Kibbix[hand].Breed != 0;
  return n;
}

}  // namespace

std::uint32_t PolicySeed(std::uint32_t run_seed) {
  // A fixed odd multiplier spreads neighbouring run seeds apart.
  return run_seed * 2654435761U + 97U;
}

std::uint32_t MatchPolicySeed(std::uint32_t run_seed) {
  return PolicySeed(run_seed) ^ 0x9E3779B9U;
}

Autoplayer::Autoplayer(Game& game, HeadlessBackend& device, const RoutePlan& plan,
                       const AutoplayOptions& options)
    : game_(game),
      device_(device),
      player_(device),
      plan_(plan),
      options_(options),
      own_dice_(PolicySeed(options.seed)),
      policy_(MatchPolicySeed(options.seed)),
      resuming_(options.resume_slot > 0) {
  Arm();
}

std::string Autoplayer::StepText() const {
  if (Finished()) return "the plan's end";
  const PlanStep& s = plan_.steps[static_cast<std::size_t>(step_)];
  return "step " + std::to_string(step_ + 1) + " (line " + std::to_string(s.line) + ": " +
         s.written + ")";
}

void Autoplayer::Arm() {
  player_.When(
      "the route", [this] { return Decide(); }, [this] { Arm(); });
}

void Autoplayer::Fail(const std::string& why) const {
  throw AutoplayHalt{why};
}

// ---------------------------------------------------------------- input

void Autoplayer::QuietFor(int frames) {
  // A player's pace varies a little; the policy's own dice decide it.
  const int jitter = static_cast<int>(own_dice_() % 3);
  quiet_until_ = std::max(quiet_until_, device_.FramesPresented() + frames + jitter);
}

void Autoplayer::Press(const std::vector<int>& keys, int settle) {
  player_.Keys(keys);
  QuietFor(2 * static_cast<int>(keys.size()) + settle);
}

void Autoplayer::PressSlowly(const std::vector<int>& keys, int gap, int settle) {
  std::int64_t at = device_.FramesPresented() + 1;
  for (const int key : keys) {
    device_.Script().AddKey(at, key);
    at += gap;
  }
  QuietFor(gap * static_cast<int>(keys.size()) + settle);
}

void Autoplayer::Type(const std::string& text) {
  player_.Type(text, 2);
  QuietFor(static_cast<int>(text.size()) + 6);
}

void Autoplayer::Hold(int key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyHold;
  e.key = key;
  device_.Script().Add(device_.FramesPresented() + 1, e);
}

void Autoplayer::Release(int key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyRelease;
  e.key = key;
  device_.Script().Add(device_.FramesPresented() + 1, e);
}

// ---------------------------------------------------------------- looking

void Autoplayer::Observe() {
  if (std::getenv("KV_AUTOPLAY_TRACE") != nullptr && game_.ui.ScreenName != screen_)
    std::fprintf(stderr, "frame %lld: %s -> %s (%zu)\n",
                 static_cast<long long>(device_.FramesPresented()), screen_.c_str(),
                 game_.ui.ScreenName.c_str(), game_.transcript.lines.size());
  screen_ = game_.ui.ScreenName;
  if (!Known(screen_)) Fail("a screen the policy does not know: \"" + screen_ + "\"");
  if (!match_watched_ && screen_ == screen::kMainMenu) {
    // The run has installed every screen and seam by now: the match goes
    // in again, the same, with its player turns noted for the policy.
    InstallWatchedMatch(game_, asked_);
    match_watched_ = true;
  }
  if (game_.model.CurrentSlot > 0) slot_ = game_.model.CurrentSlot;
  Account();
  seen_in_play_ = seen_in_play_ || OnMap();
  const InputState& in = game_.platform.Input;
  entries_ = 0;
  widget_ = Widget::kNone;
  if (YesNoShowing(in)) {
    widget_ = Widget::kYesNo;
  } else if (SignShowing(in)) {
    widget_ = Widget::kSign;
  } else if ((entries_ = ListMenuEntries(in)) > 0) {
    widget_ = Widget::kListMenu;
  } else if ((entries_ = TitleMenuEntries(in)) > 0) {
    widget_ = Widget::kTitleMenu;
  }
  if (game_.model.CurrentSlot > 0) {
    // A kibbix that left the hands during a match died in it: the match's
    // words are on the screen, its count is in the records.
    const int held = KibbixHeld(BreederInPlay(game_.model));
    if (InMatch(screen_)) {
      in_match_since_count_ = true;
    } else {
      if (in_match_since_count_ && held < kibbix_held_) {
        deaths_ += kibbix_held_ - held;
        const int line = step_ < static_cast<int>(plan_.steps.size()) ? plan_.steps[step_].line : 0;
        death_lines_.insert(death_lines_.end(), kibbix_held_ - held, line);
      }
      in_match_since_count_ = false;
      kibbix_held_ = held;
    }
  }
  const auto& lines = game_.transcript.lines;
  for (; transcript_seen_ < lines.size(); ++transcript_seen_) {
    const std::string& line = lines[transcript_seen_];
    // A refusal's message shows over the menu without a hot region of its
    // own: the next key closes it and is spent on it.
    if (line.rfind("MESSAGE ", 0) == 0 && InMatch(screen_)) message_open_ = true;
    if (line.rfind("COMMAND REFUSED ", 0) == 0 || line.rfind("TARGET REFUSED ", 0) == 0) {
      if (line[0] == 'C')
        refusal_ = line.substr(16);
      else
        target_refused_ = true;
      policy_off_ = true;
      if (++refusals_in_turn_ > kMostRefusals) Fail("the match refuses every command: " + line);
    }
    if (line.rfind("PLAYER CHOICE ", 0) == 0) {
      command_row_ = 0;
      policy_off_ = false;
      refusals_in_turn_ = 0;
      same_choices_ = line == last_choice_ ? same_choices_ + 1 : 0;
      last_choice_ = line;
    }
    if (line.rfind("SIGN ", 0) == 0 && line.find(", you") != std::string::npos &&
        line.find(" catch ") != std::string::npos)
      ++catches_;
    if (line.rfind("SEAM run_script_command SIGN ", 0) == 0 &&
        line.find(kTourneyWon) != std::string::npos)
      ++tourneys_won_;
  }
}

void Autoplayer::CheckCareerGoesOn() const {
  // A career that ends under the plan (the breeder killed by a wild
  // kibbix, or left without kibbix and coins) brings back the main menu
  // before the plan's quit: the run ends there, saying how.
  if (!seen_in_play_ || game_.model.CurrentSlot > 0 || resuming_ || stopping_ || Finished()) return;
  if (plan_.steps[static_cast<std::size_t>(step_)].kind == StepKind::kQuit) return;
  if (screen_ == screen::kCareerSlots || screen_ == screen::kMainMenu)
    Fail("the career ended (last words: \"" + LastWords() + "\")");
}

void Autoplayer::CheckProgress() {
  std::string mark = screen_ + "|" + std::to_string(step_) + "|" + std::to_string(phase_);
  if (game_.model.CurrentSlot > 0) {
    const ViduzirRecord& b = BreederInPlay(game_.model);
    mark += "|" + b.MapName + "|" + std::to_string(b.TownX) + "," + std::to_string(b.TownY) + "|" +
            std::to_string(b.WorldX) + "," + std::to_string(b.WorldY);
  }
  // Sounds and music go on while nothing moves on, and the town's banner
  // runs its script again at each Space; what was shown or said counts.
  int shown = 0;
  for (const std::string& line : game_.transcript.lines)
    if (line.rfind("SOUND ", 0) != 0 && line.rfind("MUSIC ", 0) != 0 && line.rfind("SEAM ", 0) != 0)
      ++shown;
  mark.append("|").append(std::to_string(shown));
  const std::int64_t frame = device_.FramesPresented();
  if (mark != progress_mark_) {
    progress_mark_ = mark;
    progress_frame_ = frame;
  } else if (frame - progress_frame_ > options_.stall_frames) {
    Fail(std::to_string(options_.stall_frames) + " frames without progress");
  }
}

bool Autoplayer::OnMap() const {
  if (game_.model.CurrentSlot <= 0) return false;
  // Between a town's cell and the town the map changes a frame before the
  // screen does: until both agree the breeder is not yet there.
  const bool world = SameWords(BreederInPlay(game_.model).MapName, "World");
  return world ? screen_ == screen::kWorld : screen_ == screen::kTown;
}

bool Autoplayer::Standing() const {
  const ViduzirRecord& b = BreederInPlay(game_.model);
  return b.StepOffsetX == 0 && b.StepOffsetY == 0;
}

Cell Autoplayer::Position() const {
  const ViduzirRecord& b = BreederInPlay(game_.model);
  if (screen_ == screen::kWorld) return {b.WorldX, b.WorldY};
  return {b.TownX, b.TownY};
}

void Autoplayer::ExpectMap(const PlanStep& step) const {
  const ViduzirRecord& b = BreederInPlay(game_.model);
  if (!SameWords(b.MapName, step.map))
    Fail("the breeder is on the map \"" + b.MapName + "\", not \"" + step.map + "\"");
}

// ---------------------------------------------------------------- the plan

bool Autoplayer::Decide() {
  Observe();
  CheckProgress();
  CheckCareerGoesOn();
  if (device_.FramesPresented() < quiet_until_) return false;
  if (resuming_) return Resume();
  if (stopping_ || Finished()) return Quit();
  const PlanStep& step = plan_.steps[static_cast<std::size_t>(step_)];
  return FollowStep(step);
}

void Autoplayer::NextStep() {
  ++step_;
  phase_ = 0;
  step_began_ = device_.FramesPresented();
  venue_seen_ = false;
  card_player_.reset();
  menu_answered_ = false;
  train_goal_set_ = false;
  train_walks_ = 0;
  if (++steps_taken_ > options_.max_plan_steps)
    Fail("the budget of " + std::to_string(options_.max_plan_steps) + " plan steps is spent");
}

bool Autoplayer::FollowStep(const PlanStep& step) {
  const bool service = step.kind == StepKind::kHeal || step.kind == StepKind::kSleep;
  if (service && phase_ == kServing) return Serve(step);
  if (service && phase_ == 0 && OnMap() && !NeedsService(step)) {
    // Nobody is hurt or worn: the healer or the inn is passed by.
    NextStep();
    return false;
  }
  const bool facing_step = service || step.kind == StepKind::kUse || step.kind == StepKind::kTalk;
  if (facing_step && phase_ >= 2) {
    // The Enter was given: whatever it opened (a talk, another map) is the
    // next step's to answer. An Enter that only closed a speech still on
    // show started nothing: it is given again.
    const auto& lines = game_.transcript.lines;
    for (std::size_t i = enter_mark_; i < lines.size(); ++i)
      if (lines[i].rfind("SEAM run_script_command ", 0) == 0) {
        if (service) {
          phase_ = kServing;
          // A bed has no menu: its question is the service's.
          menu_answered_ = step.words.empty();
          answered_frame_ = device_.FramesPresented();
          return Serve(step);
        }
        NextStep();
        return false;
      }
    // Waiting, no Space is given: on a map it would show the banner, whose
    // script would read as the line the Enter ran.
    if (device_.FramesPresented() - enter_frame_ < kEnterAnswered)
      return widget_ != Widget::kNone ? Generic() : false;
    phase_ = 0;
  }
  switch (step.kind) {
    case StepKind::kNewCareer:
      return NewCareer(step);
    case StepKind::kIntro:
      return Intro();
    case StepKind::kWalk:
      return Walk(step);
    case StepKind::kUse: {
      // A sign shown on the way (a wound healed as the breeder walked)
      // is closed before the turn and the Enter: it would swallow them.
      if (!OnMap() || widget_ != Widget::kNone) return Generic();
      ExpectMap(step);
      return FaceAndEnter(step, {Cell{step.x, step.y}});
    }
    case StepKind::kHeal:
    case StepKind::kSleep:
      if (step.character == 0) {
        if (!OnMap() || widget_ != Widget::kNone) return Generic();
        ExpectMap(step);
        return FaceAndEnter(step, {Cell{step.x, step.y}});
      }
      [[fallthrough]];
    case StepKind::kTalk: {
      if (!OnMap() || widget_ != Widget::kNone) return Generic();
      ExpectMap(step);
      std::vector<Cell> targets;
      const TownCells& town = game_.world.TownGrid;
      for (int y = 1; y <= kTownSize; ++y)
        for (int x = 1; x <= kTownSize; ++x)
          if (town.At(x, y).Npc == step.character) targets.push_back({x, y});
      if (targets.empty())
        Fail("character " + std::to_string(step.character) + " is not in " + step.map);
      // A character behind a counter is talked to across it.
      const std::string across =
          "TALK " + std::to_string(targets[0].x) + "," + std::to_string(targets[0].y);
      for (int y = 1; y <= kTownSize; ++y)
        for (int x = 1; x <= kTownSize; ++x)
          if (SameWords(town.At(x, y).Text, across)) targets.push_back({x, y});
      return FaceAndEnter(step, targets);
    }
    case StepKind::kChoose:
      return Choose(step);
    case StepKind::kAnswer:
      return Answer(step);
    case StepKind::kFight:
      return Fight();
    case StepKind::kLeave:
      return Leave(step);
    case StepKind::kAwait:
      return Await(step);
    case StepKind::kGate:
      Gate(step);
      return false;
    case StepKind::kRetry:
      Retry(step);
      return false;
    case StepKind::kSkipUnless: {
      if (!ConditionHolds(step)) {
        // Passed over, each counted against the budget; a stop at a gate
        // passed over stops here, where the gate would have been.
        for (int i = 0; i < step.back; ++i) {
          const PlanStep& passed = plan_.steps[static_cast<std::size_t>(step_ + 1)];
          if (passed.kind == StepKind::kGate && !options_.stop_at.empty() &&
              SameWords(passed.words, options_.stop_at))
            stopping_ = true;
          NextStep();
        }
      }
      NextStep();
      return false;
    }
    case StepKind::kQuit:
      return Quit();
    case StepKind::kArrive:
      return Arrive(step);
    case StepKind::kTourney:
      return Tourney();
    case StepKind::kCards:
      return Cards();
    case StepKind::kTrain:
      return Train(step);
    case StepKind::kBuy:
      return Buy(step);
  }
  return false;
}

bool Autoplayer::NewCareer(const PlanStep& step) {
  auto& text = game_.ui.Menu.MenuText;
  if (screen_.rfind(screen::kIntroStory, 0) == 0 || screen_ == screen::kTown) {
    NextStep();
    return false;
  }
  if (screen_ == screen::kTitle) {
    Press({vk::kEnter}, 30);
    return true;
  }
  if (screen_ == screen::kMainMenu && widget_ == Widget::kTitleMenu) {
    for (int i = 1; i <= entries_; ++i)
      if (text[i] == "Career") {
        std::vector<int> keys(static_cast<std::size_t>(i - 1), vk::kDown);
        keys.push_back(vk::kEnter);
        Press(keys, 20);
        return true;
      }
    Fail("the main menu has no Career entry");
  }
  if (screen_ == screen::kCareerSlots) {
    if (widget_ == Widget::kTitleMenu) {
      for (int i = 1; i <= entries_; ++i)
        if (text[i] == "(EMPTY)") {
          std::vector<int> keys(static_cast<std::size_t>(i - 1), vk::kDown);
          keys.push_back(vk::kEnter);
          Press(keys, 20);
          return true;
        }
      Fail("no free career slot");
    }
    // The sign about a new career, then its question: YES.
    if (widget_ == Widget::kYesNo) {
      Press({vk::kLeft, vk::kEnter}, 20);
      return true;
    }
    if (widget_ == Widget::kSign) {
      Press({vk::kEnter}, 20);
      return true;
    }
    return false;
  }
  if (screen_ == screen::kCharacterCreation) {
    const HotRegion& first = game_.platform.Input.HotRegions[1];
    if (first.Enabled && first.W == kPortraitButtonWidth) {
      // The second portrait, then the name box.
      Press({vk::kRight, vk::kEnter}, 30);
      phase_ = 1;
      return true;
    }
    if (phase_ == 1) {
      Type(step.words + "\r");
      phase_ = 2;
      QuietFor(60);
      return true;
    }
    if (phase_ == 2) {
      // A refusal of the name: its message, then the box again.
      Press({vk::kEnter}, 30);
      phase_ = 1;
      return true;
    }
  }
  return false;
}

bool Autoplayer::Intro() {
  if (screen_ == screen::kTown) {
    NextStep();
    return false;
  }
  if (screen_.rfind(screen::kIntroStory, 0) == 0) {
    Press({vk::kSpace}, kStoryPace);
    return true;
  }
  return Generic();
}

bool Autoplayer::WalkTowards(const WalkQuery& query, const PlanStep& step) {
  const ViduzirRecord& b = BreederInPlay(game_.model);
  if (widget_ != Widget::kNone) {
    // A sign or a question came up on the way (a healed wound, a change of
    // land): the arrow is let go and the widget answered.
    if (held_ != 0) {
      Release(held_);
      held_ = 0;
      QuietFor(1);
      return true;
    }
    return Generic();
  }
  if (held_ != 0) {
    const bool moved = !Standing() || !(Position() == held_from_);
    if (moved || device_.FramesPresented() - held_since_ > kStuckFrames) {
      Release(held_);
      held_ = 0;
      // Something stopped the step: a message or a speech waits for a key.
      if (!moved) Press({vk::kSpace}, 6);
      QuietFor(1);
      return true;
    }
    return false;
  }
  if (!Standing()) return false;
  const std::optional<MapStep> next = FirstStepTowards(query);
  if (!next) {
    Fail("no way from " + std::to_string(query.from.x) + "," + std::to_string(query.from.y) +
         " on " + b.MapName + " for " + step.written);
  }
  if (next->dx == 0 && next->dy == 0) return false;
  held_ = ArrowFor(*next);
  held_since_ = device_.FramesPresented();
  held_from_ = Position();
  Hold(held_);
  QuietFor(1);
  return true;
}

bool Autoplayer::Walk(const PlanStep& step) {
  if (!OnMap()) return held_ != 0 ? (Release(held_), held_ = 0, true) : Generic();
  const ViduzirRecord& b = BreederInPlay(game_.model);
  const Cell goal{step.x, step.y};
  const bool world = SameWords(step.map, "World");
  if (!SameWords(b.MapName, step.map)) {
    // A goal that is a door or a town's cell takes the breeder elsewhere.
    if (phase_ == 1) {
      if (held_ != 0) {
        Release(held_);
        held_ = 0;
      }
      NextStep();
      return true;
    }
    ExpectMap(step);
  }
  // Already on a town's cell of the world map (a training that found its
  // target at once) while the next step is in the town: the town is
  // entered by stepping off the cell and on again.
  const std::size_t next = static_cast<std::size_t>(step_) + 1;
  const bool enters = world && next < plan_.steps.size() && !plan_.steps[next].map.empty() &&
                      !SameWords(plan_.steps[next].map, "World");
  const bool step_off = Standing() && held_ == 0 && Position() == goal && enters;
  if (Standing() && held_ == 0 && Position() == goal && !step_off) {
    NextStep();
    return false;
  }
  WalkQuery q;
  q.from = Position();
  q.goal = [goal](Cell c) { return c == goal; };
  if (world) {
    q.width = q.height = kWorldSize;
    const int level = b.MapLevel;
    const WorldCells& grid = game_.world.WorldGrid;
    q.passable = [&grid, level](Cell c) { return WorldCellPassable(grid, level, c); };
  } else {
    q.width = q.height = kTownSize;
    const TownCells& grid = game_.world.TownGrid;
    q.passable = [&grid](Cell c) { return TownCellPassable(grid, c); };
  }
  if (step_off) {
    // Onto a cell beside it that can be stood on (not the sea round an
    // island's town).
    q.goal = [goal, passable = q.passable](Cell c) {
      return !(c == goal) && Adjacent(c, goal) && passable(c);
    };
  }
  // Next to the goal, the step onto it may take the breeder away.
  if (Adjacent(Position(), goal)) phase_ = 1;
  return WalkTowards(q, step);
}

bool Autoplayer::FaceAndEnter(const PlanStep& step, const std::vector<Cell>& targets) {
  const auto beside = [&targets](Cell c) {
    return std::any_of(targets.begin(), targets.end(), [c](Cell t) { return Adjacent(c, t); });
  };
  const TownCells& grid = game_.world.TownGrid;
  if (held_ != 0 || !(Standing() && beside(Position()))) {
    WalkQuery q;
    q.width = q.height = kTownSize;
    q.from = Position();
    q.passable = [&grid](Cell c) { return TownCellPassable(grid, c); };
    q.goal = [&grid, beside](Cell c) { return beside(c) && TownCellPassable(grid, c); };
    if (held_ == 0 && beside(q.from)) return false;
    if (!FirstStepTowards(q)) {
      // A character out on a pier: the way leads over encounter cells.
      q.passable = [&grid](Cell c) { return TownCellPassable(grid, c, true); };
      q.goal = [&grid, beside](Cell c) { return beside(c) && TownCellPassable(grid, c, true); };
    }
    return WalkTowards(q, step);
  }
  const Cell at = Position();
  Cell target = targets[0];
  for (Cell t : targets)
    if (Adjacent(at, t)) {
      target = t;
      break;
    }
  const MapStep towards{target.x - at.x, target.y - at.y};
  const ViduzirRecord& b = BreederInPlay(game_.model);
  if (!Faces(b.Facing, towards)) {
    // Alt with an arrow turns without stepping.
    InputEvent e;
    e.kind = InputEvent::Kind::KeyHold;
    const std::int64_t f = device_.FramesPresented();
    e.key = vk::kAlt;
    device_.Script().Add(f + 1, e);
    e.key = ArrowFor(towards);
    device_.Script().Add(f + 1, e);
    e.kind = InputEvent::Kind::KeyRelease;
    device_.Script().Add(f + 4, e);
    e.key = vk::kAlt;
    device_.Script().Add(f + 4, e);
    QuietFor(8);
    return true;
  }
  Press({vk::kEnter}, 10);
  phase_ = 2;
  enter_mark_ = game_.transcript.lines.size();
  enter_frame_ = device_.FramesPresented();
  return true;
}

bool Autoplayer::Choose(const PlanStep& step) {
  if (widget_ != Widget::kListMenu) return Generic();
  const auto& text = game_.ui.Menu.MenuText;
  std::string seen;
  for (int i = 1; i <= entries_; ++i) {
    if (BeginsWith(text[i], step.words)) {
      std::vector<int> keys(static_cast<std::size_t>(i - 1), vk::kDown);
      keys.push_back(vk::kEnter);
      Press(keys, 10);
      NextStep();
      return true;
    }
    seen += (i > 1 ? "; " : "") + text[i];
  }
  Fail("the menu has no entry \"" + step.words + "\" (" + seen + ")");
}

bool Autoplayer::Answer(const PlanStep& step) {
  if (widget_ != Widget::kYesNo) return Generic();
  Press(step.yes ? std::vector<int>{vk::kLeft, vk::kEnter} : std::vector<int>{vk::kEnter}, 10);
  NextStep();
  return true;
}

bool Autoplayer::Fight() {
  if (InMatch(screen_)) {
    match_seen_ = true;
    return MatchTurn();
  }
  if (match_seen_ && OnMap()) {
    match_seen_ = false;
    NextStep();
    return false;
  }
  // The challenge's question (the ante, the cap): the match is played,
  // with the kibbix the list of fighters offers first.
  if (!match_seen_ && widget_ == Widget::kYesNo) {
    Press({vk::kLeft, vk::kEnter}, 10);
    menu_answered_ = true;
    answered_frame_ = device_.FramesPresented();
    return true;
  }
  if (!match_seen_ && widget_ == Widget::kListMenu) {
    const int entry = BestFielding();
    if (entry == 0) Fail("no kibbix is fit to field in the match");
    PickEntry(entry);
    return true;
  }
  // The match refused (too few coins for the ante, no kibbix fit under
  // its cap): the talk is over without one, and the route goes on.
  const std::int64_t since = menu_answered_ ? answered_frame_ : step_began_;
  if (!match_seen_ && OnMap() && widget_ == Widget::kNone &&
      (menu_answered_ || TooPoor(LastWords())) &&
      device_.FramesPresented() - since > kServiceWait) {
    NextStep();
    return false;
  }
  // A talk that ends with no match offered at all (a rival who concedes):
  // once nothing new has shown for a while, the route goes on.
  const std::int64_t frame = device_.FramesPresented();
  if (!match_seen_ && !menu_answered_ && OnMap() && widget_ == Widget::kNone &&
      frame - step_began_ > kTalkOver && frame - progress_frame_ > kTalkOver) {
    NextStep();
    return false;
  }
  return Generic();
}

bool Autoplayer::Leave(const PlanStep& step) {
  if (!OnMap()) return held_ != 0 ? (Release(held_), held_ = 0, true) : Generic();
  const ViduzirRecord& b = BreederInPlay(game_.model);
  if (SameWords(b.MapName, "World")) {
    if (held_ != 0) {
      Release(held_);
      held_ = 0;
      return true;
    }
    if (screen_ == screen::kWorld) NextStep();
    return false;
  }
  ExpectMap(step);
  const auto edge = [](Cell c) {
    return c.x < 2 || c.y < 2 || c.x > kTownSize - 1 || c.y > kTownSize - 1;
  };
  const Cell at = Position();
  if (Standing() && held_ == 0 && edge(at)) {
    // Over the edge: the arrow pointing out of the town.
    held_ = at.x < 2               ? vk::kLeft
            : at.x > kTownSize - 1 ? vk::kRight
            : at.y < 2             ? vk::kUp
                                   : vk::kDown;
    held_since_ = device_.FramesPresented();
    held_from_ = at;
    Hold(held_);
    QuietFor(20);
    return true;
  }
  WalkQuery q;
  q.width = q.height = kTownSize;
  q.from = at;
  const TownCells& grid = game_.world.TownGrid;
  q.passable = [&grid](Cell c) { return TownCellPassable(grid, c); };
  q.goal = [&grid, edge](Cell c) { return edge(c) && TownCellPassable(grid, c); };
  return WalkTowards(q, step);
}

bool Autoplayer::Arrive(const PlanStep& step) {
  // The passage's signs are moved on until the breeder stands there.
  if (OnMap() && widget_ == Widget::kNone &&
      SameWords(BreederInPlay(game_.model).MapName, step.map)) {
    NextStep();
    return false;
  }
  if (device_.FramesPresented() - step_began_ > options_.stall_frames)
    Fail("the breeder never arrived in " + step.map);
  return Generic();
}

bool Autoplayer::Await(const PlanStep& step) {
  if (game_.model.CurrentSlot > 0 && HasFlag(BreederInPlay(game_.model).Flags, step.words)) {
    NextStep();
    return false;
  }
  if (device_.FramesPresented() - step_began_ > options_.stall_frames)
    Fail("the flag " + step.words + " was not set");
  return Generic();
}

void Autoplayer::Gate(const PlanStep& step) {
  GateReached g;
  g.name = step.words;
  g.cap = step.cap;
  g.step = step_;
  g.frame = device_.FramesPresented();
  g.seconds = device_.VirtualSeconds();
  if (game_.model.CurrentSlot > 0) {
    const ViduzirRecord& b = BreederInPlay(game_.model);
    for (int hand = 1; hand <= kHandCount; ++hand) {
      const bool held = b.Kibbix[hand].Breed != 0;
      g.prowess[hand - 1] = held ? b.Kibbix[hand].Prowess : 0;
      g.training[hand - 1] = held ? b.Kibbix[hand].Training : 0;
    }
    g.coins = b.Coins;
    g.renown = b.Renown;
    g.victories = b.Victories;
    g.defeats = b.Defeats;
  }
  g.activity = ledger_.Tally();
  gates_.push_back(g);
  if (!options_.shot_folder.empty() && !device_.LastFrame().empty())
    SavePng(device_.LastFrame(), (options_.shot_folder / ("gate_" + g.name + ".png")).string());
  if (!options_.stop_at.empty() && SameWords(step.words, options_.stop_at)) stopping_ = true;
  NextStep();
}

void Autoplayer::Account() {
  ActivityLedger::Frame frame;
  frame.now = device_.VirtualSeconds();
  if (step_ < static_cast<int>(plan_.steps.size()))
    frame.step = &plan_.steps[static_cast<std::size_t>(step_)];
  frame.in_match = InMatch(screen_);
  if (game_.model.CurrentSlot > 0) {
    const ViduzirRecord& b = BreederInPlay(game_.model);
    frame.in_play = true;
    frame.victories = b.Victories;
    frame.defeats = b.Defeats;
  }
  ledger_.Observe(frame);
}

void Autoplayer::Retry(const PlanStep& step) {
  retries_.resize(plan_.steps.size());
  int& made = retries_[static_cast<std::size_t>(step_)];
  if (ConditionHolds(step) || made >= step.times) {
    NextStep();
    return;
  }
  ++made;
  // Back over the steps, each counted against the budget again.
  const int to = step_ - step.back;
  step_ = to - 1;
  NextStep();
}

bool Autoplayer::Quit() {
  auto& text = game_.ui.Menu.MenuText;
  const auto take = [&](const std::string& entry) {
    for (int i = 1; i <= entries_; ++i)
      if (text[i] == entry) {
        std::vector<int> keys(static_cast<std::size_t>(i - 1), vk::kDown);
        keys.push_back(vk::kEnter);
        Press(keys, 30);
        return true;
      }
    Fail("the menu has no " + entry + " entry");
  };
  if (screen_ != screen::kMainMenu) main_menu_settled_ = false;
  if (screen_ == screen::kMainMenu && widget_ == Widget::kTitleMenu) {
    // Keys given while the menu still fades in are lost: it settles first.
    if (!main_menu_settled_) {
      main_menu_settled_ = true;
      QuietFor(30);
      return false;
    }
    take("Quit");
    // The program ends with this key: the plan's quit is done.
    if (!stopping_ && !Finished()) NextStep();
    return true;
  }
  if (screen_ == screen::kGameMenu && widget_ == Widget::kListMenu) return take("Quit");
  // A career that ended (no kibbix, no coins) comes back to the slots.
  if (screen_ == screen::kCareerSlots && widget_ == Widget::kTitleMenu) return take("Back");
  if (OnMap() && widget_ == Widget::kNone) {
    if (held_ != 0) {
      Release(held_);
      held_ = 0;
      return true;
    }
    if (!Standing()) return false;
    // A talk's last speech, still up after a venue's step ended, is moved
    // on by Space (to finish its words, then to close it), since Escape
    // leaves it showing; then Escape opens the game menu (and closes a
    // message first).
    const auto& lines = game_.transcript.lines;
    std::size_t last = lines.size();
    while (last > 0 &&
           (lines[last - 1].rfind("SOUND ", 0) == 0 || lines[last - 1].rfind("MUSIC ", 0) == 0))
      --last;
    if (last > 0 && lines[last - 1].rfind("SPEECH ", 0) == 0 &&
        (quit_speech_line_ != last || quit_speech_spaces_ < kQuitSpeechSpaces)) {
      if (quit_speech_line_ != last) quit_speech_spaces_ = 0;
      quit_speech_line_ = last;
      ++quit_speech_spaces_;
      Press({vk::kSpace}, 20);
      return true;
    }
    Press({vk::kEscape}, 20);
    return true;
  }
  return Generic();
}

// ---------------------------------------------------------------- venues and services

void Autoplayer::PickEntry(int entry, int settle) {
  std::vector<int> keys(static_cast<std::size_t>(entry - 1), vk::kDown);
  keys.push_back(vk::kEnter);
  Press(keys, settle);
}

int Autoplayer::StrongestHand() const {
  if (game_.model.CurrentSlot <= 0) return 0;
  const ViduzirRecord& b = BreederInPlay(game_.model);
  int best = 0;
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (b.Kibbix[hand].Breed != 0) best = std::max<int>(best, b.Kibbix[hand].Prowess);
  return best;
}

int Autoplayer::ProwessSum() const {
  if (game_.model.CurrentSlot <= 0) return 0;
  const ViduzirRecord& b = BreederInPlay(game_.model);
  int sum = 0;
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (b.Kibbix[hand].Breed != 0) sum += b.Kibbix[hand].Prowess;
  return sum;
}

HandProwess Autoplayer::HeldProwess() const {
  HandProwess held;
  if (game_.model.CurrentSlot <= 0) return held;
  const ViduzirRecord& b = BreederInPlay(game_.model);
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (b.Kibbix[hand].Breed != 0)
      held[static_cast<std::size_t>(hand - 1)] = b.Kibbix[hand].Prowess;
  return held;
}

int Autoplayer::TrainingMeasure(const PlanStep& step) const {
  return step.cap > 0 ? FieldedValue(HeldProwess(), step.cap) : ProwessSum();
}

std::optional<int> Autoplayer::WildProwess() const {
  const auto& lines = game_.transcript.lines;
  for (std::size_t i = lines.size(); i-- > 0;)
    if (lines[i].rfind(encounter_text::kWildProwessPlate, 0) == 0)
      return std::atoi(lines[i].c_str() + std::string(encounter_text::kWildProwessPlate).size());
  return std::nullopt;
}

std::optional<int> Autoplayer::CatchChanceShown() const {
  constexpr std::string_view kChanceWords = "% chance";
  const auto& lines = game_.transcript.lines;
  for (std::size_t i = lines.size(); i-- > 0;) {
    const std::string& line = lines[i];
    if (line.rfind("PANEL ", 0) != 0) continue;
    std::size_t end = line.find(kChanceWords);
    if (end == std::string::npos) continue;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(line[begin - 1]))) --begin;
    if (begin == end) return std::nullopt;
    return std::atoi(line.c_str() + begin);
  }
  return std::nullopt;
}

bool Autoplayer::ConditionHolds(const PlanStep& step) const {
  if (game_.model.CurrentSlot <= 0) return false;
  const ViduzirRecord& b = BreederInPlay(game_.model);
  if (step.cap > 0) return FieldedValue(HeldProwess(), step.cap) >= step.field;
  if (step.hands_at_most >= 0) return KibbixHeld(b) <= step.hands_at_most;
  if (step.prowess > 0) return ProwessSum() >= step.prowess;
  if (step.coins > 0) return b.Coins >= step.coins;
  return HasFlag(b.Flags, step.words);
}

bool Autoplayer::NeedsService(const PlanStep& step) const {
  if (game_.model.CurrentSlot <= 0) return false;
  const ViduzirRecord& b = BreederInPlay(game_.model);
  // A healer's entry that restores endurance serves a worn kibbix, as a bed does.
  const bool restores = BeginsWith(step.words, "Restore");
  for (int hand = 1; hand <= kHandCount; ++hand) {
    const KibbixRecord& k = b.Kibbix[hand];
    if (k.Breed == 0) continue;
    const Wounds w = WoundsOf(k);
    if (step.kind == StepKind::kHeal && restores && Worn(k)) return true;
    if (step.kind == StepKind::kHeal && !restores && (w.damage > 0 || w.bleeding_or_poisoned))
      return true;
    if (step.kind == StepKind::kSleep && (Worn(k) || w.damage > 0)) return true;
  }
  return false;
}

int Autoplayer::BestFielding() const {
  const auto& text = game_.ui.Menu.MenuText;
  const ViduzirRecord& b = BreederInPlay(game_.model);
  int best = 0, best_prowess = -1;
  for (int i = 1; i <= entries_; ++i) {
    if (BeginsWith(text[i], "Field Both")) return i;
    for (int hand = 1; hand <= kHandCount; ++hand) {
      const KibbixRecord& k = b.Kibbix[hand];
      if (k.Breed != 0 && SameWords(text[i], "Field " + k.Name) && k.Prowess > best_prowess) {
        best = i;
        best_prowess = k.Prowess;
      }
    }
  }
  return best;
}

std::string Autoplayer::LastWords() const {
  const auto& lines = game_.transcript.lines;
  for (std::size_t i = lines.size(); i-- > 0;) {
    const std::string& line = lines[i];
    for (const char* kind : {"SEAM run_script_command SIGN ", "PANEL ", "MESSAGE ", "SPEECH "})
      if (line.rfind(kind, 0) == 0) return line.substr(std::string(kind).size());
  }
  return "";
}

bool Autoplayer::Tourney() {
  const std::int64_t frame = device_.FramesPresented();
  if (screen_ == screen::kTourney) {
    if (!venue_seen_) {
      venue_seen_ = true;
      ++tourneys_entered_;
    }
    // The bracket waits for Enter to start the next match; a match the
    // breeder does not play in is not watched (its question's NO).
    Press({vk::kEnter}, kMatchPace);
    return true;
  }
  if (InMatch(screen_)) return MatchTurn();
  if (!venue_seen_ && widget_ == Widget::kListMenu) {
    const int entry = BestFielding();
    if (entry == 0) Fail("the tourney's menu offers no kibbix to field");
    PickEntry(entry);
    return true;
  }
  if (venue_seen_ && OnMap() && widget_ == Widget::kNone) {
    NextStep();
    return false;
  }
  if (!venue_seen_ && frame - step_began_ > options_.stall_frames / 2)
    Fail("no tourney opened (last words: \"" + LastWords() + "\")");
  return Generic();
}

bool Autoplayer::Cards() {
  const std::int64_t frame = device_.FramesPresented();
  if (screen_ == screen::kCardTable) {
    if (!venue_seen_) {
      venue_seen_ = true;
      venue_mark_ = game_.transcript.lines.size();
      ++card_games_;
      card_player_.emplace(game_, static_cast<std::uint32_t>(own_dice_()));
    }
    card_player_->OnFrame();
    return true;
  }
  if (!venue_seen_ && widget_ == Widget::kYesNo) {
    // The ante is put up.
    Press({vk::kLeft, vk::kEnter}, 10);
    return true;
  }
  if (venue_seen_ && OnMap() && widget_ == Widget::kNone) {
    const auto& lines = game_.transcript.lines;
    for (std::size_t i = venue_mark_; i < lines.size(); ++i)
      if (lines[i].find(kCardGameBeatenFlag) != std::string::npos) {
        ++card_wins_;
        break;
      }
    NextStep();
    return false;
  }
  if (!venue_seen_ && TooPoor(LastWords()) && OnMap() && widget_ == Widget::kNone) {
    NextStep();
    return false;
  }
  if (!venue_seen_ && frame - step_began_ > options_.stall_frames / 2)
    Fail("no card table opened (last words: \"" + LastWords() + "\")");
  return Generic();
}

bool Autoplayer::Serve(const PlanStep& step) {
  const std::int64_t frame = device_.FramesPresented();
  if (widget_ == Widget::kListMenu && !menu_answered_) {
    const auto& text = game_.ui.Menu.MenuText;
    std::string seen;
    for (int i = 1; i <= entries_; ++i) {
      if (BeginsWith(text[i], step.words)) {
        PickEntry(i);
        menu_answered_ = true;
        answered_frame_ = frame;
        return true;
      }
      seen += (i > 1 ? "; " : "") + text[i];
    }
    Fail("the menu has no entry \"" + step.words + "\" (" + seen + ")");
  }
  if (widget_ == Widget::kYesNo && menu_answered_) {
    // The price is paid.
    Press({vk::kLeft, vk::kEnter}, 10);
    return true;
  }
  if (OnMap() && widget_ == Widget::kNone && menu_answered_ &&
      (!NeedsService(step) || frame - answered_frame_ > kServiceWait)) {
    NextStep();
    return false;
  }
  if (!menu_answered_ && frame - step_began_ > options_.stall_frames / 2)
    Fail("the menu with \"" + step.words + "\" did not open");
  return Generic();
}

bool Autoplayer::TrainingAnswer() {
  const std::string words = LastWords();
  const ViduzirRecord& b = BreederInPlay(game_.model);
  const PlanStep& step = plan_.steps[static_cast<std::size_t>(step_)];
  if (widget_ == Widget::kYesNo) {
    bool yes = false;
    if (Contains(words, encounter_text::kPlayThisMatch)) {
      // A fellow breeder's kibbix stand from 1 to the limit: a match is
      // taken only when the strongest hand stands at the limit, since a
      // lost one costs Coins the inns and healers are paid from.
      yes = StrongestHand() >= ChallengeLimit(words);
    } else if (Contains(words, encounter_text::kSpottedQuestion) ||
               Contains(words, encounter_text::kTreatQuestion)) {
      yes = true;
    } else if (Contains(words, encounter_text::kCaringForTwo)) {
      yes = catch_plan_.kind == CatchPlan::Kind::kReplace;
    } else if (Contains(words, encounter_text::kAttemptToCatch)) {
      yes = CatchWanted(step, b);
    }
    Press(yes ? std::vector<int>{vk::kLeft, vk::kEnter} : std::vector<int>{vk::kEnter}, 10);
    return true;
  }
  if (widget_ == Widget::kListMenu && Contains(words, encounter_text::kCaringForTwo)) {
    PickEntry(HandGivenUpEntry());
    return true;
  }
  if (widget_ == Widget::kListMenu) {
    const auto& help = game_.ui.Menu.MenuHelp;
    if (const int field = BestFielding(); field != 0) {
      PickEntry(field);
      return true;
    }
    // The net with the best chance to catch, as its help line says.
    int best = 0, best_chance = -1;
    for (int i = 1; i <= entries_; ++i) {
      const std::size_t at = help[i].find(encounter_text::kCatchChance);
      if (at == std::string::npos) continue;
      const int chance =
          std::atoi(help[i].c_str() + at + std::string(encounter_text::kCatchChance).size());
      if (chance > best_chance) {
        best = i;
        best_chance = chance;
      }
    }
    if (best != 0) {
      PickEntry(best);
      return true;
    }
  }
  return false;
}

bool Autoplayer::CatchWanted(const PlanStep& step, const ViduzirRecord& b) {
  catch_plan_ = {};
  if (!step.catching) return false;
  // Into a free hand only: no kibbix is given up to the wild.
  if (step.cap == 0) return b.Kibbix[2].Breed == 0;
  // Under a cap a catch must field more than the hands do now; a wild
  // kibbix whose plate was not seen is let go.
  if (const std::optional<int> wild = WildProwess())
    catch_plan_ = PlanCatch(HeldProwess(), *wild, step.cap);
  // The game gives a hand up before the net is thrown: a kibbix is risked
  // only on a throw likely enough to bring another back.
  const std::optional<int> chance = CatchChanceShown();
  if (catch_plan_.kind == CatchPlan::Kind::kReplace && chance.value_or(0) < kReplaceChance)
    catch_plan_ = {};
  return catch_plan_.kind != CatchPlan::Kind::kNone;
}

int Autoplayer::HandGivenUpEntry() const {
  // The menu lists the hands by name in order, then Back.
  constexpr int kBackEntry = kHandCount + 1;
  if (catch_plan_.kind != CatchPlan::Kind::kReplace) return kBackEntry;
  const auto& text = game_.ui.Menu.MenuText;
  const KibbixRecord& given_up = BreederInPlay(game_.model).Kibbix[catch_plan_.hand];
  if (!SameWords(text[static_cast<std::size_t>(catch_plan_.hand)], given_up.Name))
    Fail("the kibbix menu does not list " + given_up.Name + " as entry " +
         std::to_string(catch_plan_.hand));
  return catch_plan_.hand;
}

bool Autoplayer::Train(const PlanStep& step) {
  // A catching training also fills both hands: the sum of one strong catch
  // leaves the breeder without a partner for it.
  const bool done = game_.model.CurrentSlot > 0 && TrainingMeasure(step) >= step.prowess &&
                    (!step.catching || KibbixHeld(BreederInPlay(game_.model)) == kHandCount);
  if (done && OnMap() && widget_ == Widget::kNone) {
    if (held_ != 0) {
      Release(held_);
      held_ = 0;
      return true;
    }
    NextStep();
    return false;
  }
  if (InMatch(screen_)) return MatchTurn();
  if (widget_ != Widget::kNone || !OnMap()) {
    if (held_ != 0) {
      Release(held_);
      held_ = 0;
      QuietFor(1);
      return true;
    }
    if (widget_ != Widget::kNone && TrainingAnswer()) return true;
    return Generic();
  }
  if (screen_ != screen::kWorld) Fail("a training roams the world map, not \"" + screen_ + "\"");
  const ViduzirRecord& b = BreederInPlay(game_.model);
  const bool hurt = BadlyHurt(b.Kibbix[1]) || (b.Kibbix[2].Breed != 0 && BadlyHurt(b.Kibbix[2]));
  if (held_ == 0 && Standing() && (hurt || train_walks_ >= kTrainWalks)) {
    // A round ends: the route heals, and its retry brings the training back.
    NextStep();
    return false;
  }
  if (phase_ == 0) {
    train_anchor_ = Position();
    phase_ = 1;
  }
  WalkQuery q;
  q.width = q.height = kWorldSize;
  q.from = Position();
  const int level = b.MapLevel;
  const WorldCells& grid = game_.world.WorldGrid;
  q.passable = [&grid, level](Cell c) { return WorldCellPassable(grid, level, c); };
  if (held_ == 0 && Standing() && (!train_goal_set_ || Position() == train_goal_)) {
    if (train_goal_set_) ++train_walks_;
    train_goal_set_ = false;
    for (int tries = 0; tries < 20 && !train_goal_set_; ++tries) {
      const int span = 2 * kRoamRadius + 1;
      const Cell c{train_anchor_.x - kRoamRadius + static_cast<int>(own_dice_() % span),
                   train_anchor_.y - kRoamRadius + static_cast<int>(own_dice_() % span)};
      if (c == Position() || !q.passable(c)) continue;
      q.goal = [c](Cell g) { return g == c; };
      if (FirstStepTowards(q)) {
        train_goal_ = c;
        train_goal_set_ = true;
      }
    }
    if (!train_goal_set_)
      Fail("nowhere to roam around " + std::to_string(train_anchor_.x) + "," +
           std::to_string(train_anchor_.y));
  }
  const Cell goal = train_goal_;
  q.goal = [goal](Cell g) { return g == goal; };
  return WalkTowards(q, step);
}

bool Autoplayer::Buy(const PlanStep& step) {
  const std::int64_t frame = device_.FramesPresented();
  if (screen_ == screen::kBuyGoods) {
    venue_seen_ = true;
    if (widget_ == Widget::kYesNo) {
      // The price is paid.
      Press({vk::kLeft, vk::kEnter}, 10);
      menu_answered_ = true;
      answered_frame_ = frame;
      return true;
    }
    if (widget_ != Widget::kNone) return Generic();
    if (phase_ == 0) {
      // The shop's rows as the list groups the trader's stock: four icons
      // a row, the first selected as it opens.
      const ItemEntries rows = GroupItemList(game_.data, BreederInPlay(game_.model).TraderStock,
                                             {.upper_case = true, .with_value = true});
      std::string seen;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (SameWords(rows[i].Name, step.words) || BeginsWith(rows[i].Text, step.words)) {
          const int at = static_cast<int>(i);
          std::vector<int> keys{vk::kHome};
          keys.insert(keys.end(), static_cast<std::size_t>(at / kIconRowWidth), vk::kDown);
          keys.insert(keys.end(), static_cast<std::size_t>(at % kIconRowWidth), vk::kRight);
          keys.push_back(vk::kEnter);
          Press(keys, 20);
          phase_ = 1;
          answered_frame_ = frame;
          return true;
        }
        seen += (i > 0 ? "; " : "") + rows[i].Text;
      }
      Fail("the shop has no \"" + step.words + "\" (" + seen + ")");
    }
    if (phase_ == 1 && !menu_answered_) {
      // No question yet: the box asking how many waits for the amount.
      Type(std::to_string(step.amount) + "\r");
      phase_ = 2;
      return true;
    }
    if (menu_answered_ && frame - answered_frame_ > kTalkPace) {
      Press({vk::kEscape}, 20);
      return true;
    }
    return false;
  }
  if (venue_seen_ && OnMap() && widget_ == Widget::kNone) {
    NextStep();
    return false;
  }
  if (!venue_seen_ && frame - step_began_ > options_.stall_frames / 2)
    Fail("no shop opened (last words: \"" + LastWords() + "\")");
  return Generic();
}

// ---------------------------------------------------------------- defaults

bool Autoplayer::Generic() {
  const std::int64_t frame = device_.FramesPresented();
  switch (widget_) {
    case Widget::kYesNo:
      Press({vk::kEnter}, 8);  // NO, chosen as the question opens
      return true;
    case Widget::kSign:
      Press({vk::kEnter}, 8);
      return true;
    case Widget::kListMenu: {
      const auto& text = game_.ui.Menu.MenuText;
      for (const char* leaving : kLeavingEntries)
        for (int i = 1; i <= entries_; ++i)
          if (BeginsWith(text[i], leaving)) {
            std::vector<int> keys(static_cast<std::size_t>(i - 1), vk::kDown);
            keys.push_back(vk::kEnter);
            Press(keys, 10);
            return true;
          }
      // A list menu wraps: Up from the first entry is the last.
      Press({vk::kUp, vk::kEnter}, 10);
      return true;
    }
    case Widget::kTitleMenu:
      Fail("a menu the plan did not expect on the screen \"" + screen_ + "\"");
    case Widget::kNone:
      break;
  }
  if (InMatch(screen_)) return MatchTurn();
  if (const int key = PassingKey(screen_); key != 0) {
    Press({key}, 10);
    return true;
  }
  if (screen_.rfind(screen::kIntroStory, 0) == 0) {
    Press({vk::kSpace}, kStoryPace);
    return true;
  }
  if (OnMap() || screen_ == screen::kEncounter) {
    // A talk's speech, a message or a story line waits: Space moves it on
    // and, on a map, only shows the banner.
    if (frame - last_space_ < kTalkPace) return false;
    last_space_ = frame;
    Press({vk::kSpace}, 4);
    return true;
  }
  return false;
}

bool Autoplayer::MatchTurn() {
  if (widget_ == Widget::kYesNo) {
    if (Contains(LastWords(), kRetreatQuestion))
      Press({vk::kLeft, vk::kEnter}, 8);
    else
      Press({vk::kEnter}, 8);
    return true;
  }
  if (widget_ == Widget::kSign ||
      (message_open_ && (screen_ == screen::kCommandMenu || screen_ == screen::kTargetSelection))) {
    // The message is closed alone, before the menu is given its keys.
    message_open_ = false;
    PressSlowly({vk::kSpace}, kMenuKeyGap, 12);
    return true;
  }
  message_open_ = false;
  if (screen_ == screen::kCommandMenu && game_.model.CurrentSlot > 0) {
    const ViduzirRecord& b = BreederInPlay(game_.model);
    // The same choice made turn after turn goes nowhere (a flyer that can
    // only wait): the match is given up as a hurt fighter's is.
    const bool going_nowhere = same_choices_ >= kSameChoices;
    for (int hand = 1; hand <= kHandCount; ++hand) {
      const KibbixRecord& k = b.Kibbix[hand];
      if (k.Breed != 0 && k.InMatch == kTrue && (going_nowhere || HurtPast(k, kRetreatPercent))) {
        same_choices_ = 0;
        // Escape asks the retreat question; its YES withdraws the kibbix.
        Press({vk::kEscape}, 8);
        return true;
      }
    }
  }
  if (screen_ == screen::kCommandMenu && PolicyCommand()) return true;
  if (screen_ == screen::kTargetSelection && PolicyTarget()) return true;
  if (screen_ == screen::kCommandMenu) {
    // Walking the rows: the first move the menu allows: a refused one, or one whose targets
    // were all refused, is passed over for the next row (from the top: Up
    // stops at the first move), and past the moves and PREPARE, or for a
    // fighter on the ground, RECOVER (the bottom row's second).
    std::vector<int> keys;
    if (!refusal_.empty() || target_refused_) ++command_row_;
    const bool recover = refusal_.find("prone") != std::string::npos ||
                         command_row_ > static_cast<int>(kBottomRowDowns);
    // Down from any row ends on the bottom row.
    if (!recover) keys.insert(keys.end(), kBottomRowDowns, vk::kUp);
    keys.insert(keys.end(), recover ? kBottomRowDowns : static_cast<std::size_t>(command_row_),
                vk::kDown);
    if (recover) keys.push_back(vk::kRight);
    keys.push_back(vk::kEnter);
    if (std::getenv("KV_AUTOPLAY_TRACE") != nullptr) {
      std::fprintf(stderr, "frame %lld: command menu, widget %d, refusal \"%s\", row %d, keys",
                   static_cast<long long>(device_.FramesPresented()), static_cast<int>(widget_),
                   refusal_.c_str(), command_row_);
      for (const int k : keys) std::fprintf(stderr, " %d", k);
      std::fprintf(stderr, "\n");
    }
    // The menu reads one key a pass of its loop: keys closer together
    // than that would overwrite one another.
    PressSlowly(keys, kMenuKeyGap, 8);
    refusal_.clear();
    target_refused_ = false;
    return true;
  }
  if ((screen_ == screen::kTargetSelection || screen_ == screen::kTargetPart) && target_refused_) {
    // No target this move reaches: back from the kibbix to the breeders,
    // and from them to the menu.
    Press({vk::kEscape, vk::kEscape}, 8);
    return true;
  }
  if (screen_ == screen::kTargetSelection || screen_ == screen::kTargetPart) {
    // The first target the list offers; no part aimed at.
    Press({vk::kEnter}, 8);
    return true;
  }
  // The victory screen waits for Enter, as a player moves it on; the clock,
  // the staging and the turn screen wait for nobody, and a key pressed
  // there as the clock ends would reach the command menu that follows.
  if (screen_ == screen::kVictory)
    Press({vk::kEnter}, kMatchPace);
  else
    QuietFor(kMatchPace);
  return true;
}

bool Autoplayer::PolicyCommand() {
  target_due_ = false;
  // A turn asked again after a refusal, or a menu come back without one,
  // is walked row by row.
  if (policy_off_ || asked_.serial == 0 || asked_.serial == planned_serial_) return false;
  planned_serial_ = asked_.serial;
  planned_ = policy_.Choose(game_.model.Careers, asked_);
  if (!planned_) return false;
  const KibbixRecord& fighter = game_.model.Careers[asked_.breeder].Kibbix[asked_.hand];
  const std::vector<int> keys = CommandKeys(fighter, planned_->Action);
  if (keys.empty()) return false;
  PressSlowly(keys, kMenuKeyGap, 8);
  target_due_ = planned_->Action <= kMoveSlotCount;
  return true;
}

bool Autoplayer::PolicyTarget() {
  if (!target_due_ || policy_off_ || asked_.serial != planned_serial_ || !planned_) return false;
  target_due_ = false;
  const std::vector<int> keys = TargetKeys(game_.model.Careers, asked_.breeder,
                                           planned_->TargetViduzir, planned_->TargetKibbix);
  if (keys.empty()) return false;
  // The lists read one key a pass of their loop, as the menu does.
  PressSlowly(keys, kMenuKeyGap, 8);
  return true;
}

}  // namespace kv
