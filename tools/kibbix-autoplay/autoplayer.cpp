#include "autoplayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "breeder_reading.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "platform/picture_file.h"
#include "screens/status_options.h"
#include "script/parting_texts.h"
#include "script/tourney_and_cards.h"
#include "transcript_lines.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/widget_on_show.h"
#include "world/encounter_texts.h"

namespace kv {

namespace {

// A sign that tells a catch: "..., you ... catch ...".
constexpr const char* kCaughtWords[] = {", you", " catch "};
// What the game tells as the breeder gives a kibbix up (let go for a
// catch, to the wild for a hatchling or from its status page, to the Kennel
// Club, to a buyer), in the words of the code that tells it: a kibbix that
// leaves the hands without one of these died.
constexpr const char* kGivenUpWords[] = {encounter_text::kGoneWhateverTheNet,
                                         parting_text::kHatchlingTakesPlace,
                                         kAbandonedSign,
                                         parting_text::kDeposited,
                                         parting_text::kSold,
                                         parting_text::kGivenAway};
// Lines that tell nothing a player sees move on: sounds, music and the
// seams' own notes (the town's banner runs its script again at each Space).
constexpr const char* kUnseenLines[] = {transcript_line::kSound, transcript_line::kMusic,
                                        transcript_line::kSeam};

bool ToldACatch(const std::string& line) {
  if (!transcript_line::Is(line, transcript_line::kSign)) return false;
  for (const char* words : kCaughtWords)
    if (line.find(words) == std::string::npos) return false;
  return true;
}

bool ToldAGivingUp(const std::string& line) {
  // A sign a seam runs is noted as the seam's line and again as the sign's:
  // the seam's note would count one kibbix twice.
  if (transcript_line::Is(line, transcript_line::kSpeech) ||
      transcript_line::Is(line, transcript_line::kSeam))
    return false;
  for (const char* words : kGivenUpWords)
    if (line.find(words) != std::string::npos) return true;
  return false;
}

// A move's sound in a match: the computer's turns, which write nothing
// else, go on while the player's exhausted kibbix waits for its turn.
constexpr const char* kMoveSounds = "SOUND gmdat\\sfx\\mov\\";

bool Shown(const std::string& line) {
  if (line.rfind(kMoveSounds, 0) == 0) return true;
  for (const char* unseen : kUnseenLines)
    if (transcript_line::Is(line, unseen)) return false;
  return true;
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
      stop_runner_(MakeQuitRunner()),
      keys_(device, player_, own_dice_),
      match_(MatchPolicySeed(options.seed), options.match_policy),
      context_{.game = game,
               .device = device,
               .options = options_,
               .plan = plan,
               .dice = own_dice_,
               .keys = keys_,
               .walker = walker_,
               .match = match_,
               .counts = counts_,
               .seen = seen_,
               .step = step_,
               .step_began = step_began_,
               .step_lines = step_lines_,
               .progress_frame = progress_frame_},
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
  Halt(why);
}

// ---------------------------------------------------------------- looking

void Autoplayer::Observe() {
  if (std::getenv("KV_AUTOPLAY_TRACE") != nullptr && game_.ui.ScreenName != seen_.screen)
    std::fprintf(stderr, "frame %lld: %s -> %s (%zu)\n",
                 static_cast<long long>(device_.FramesPresented()), seen_.screen.c_str(),
                 game_.ui.ScreenName.c_str(), game_.transcript.lines.size());
  if (game_.ui.ScreenName != seen_.screen) seen_.screen_since = device_.FramesPresented();
  seen_.screen = game_.ui.ScreenName;
  if (!KnownScreen(seen_.screen))
    Fail("a screen the policy does not know: \"" + seen_.screen + "\"");
  if (!match_watched_ && seen_.screen == screen::kMainMenu) {
    // The run has installed every screen and seam by now: the match goes
    // in again, the same, with its player turns noted for the policy.
    InstallWatchedMatch(game_, match_.TurnsAsked());
    match_watched_ = true;
  }
  if (game_.model.CurrentSlot > 0) slot_ = game_.model.CurrentSlot;
  Account();
  seen_in_play_ = seen_in_play_ || context_.OnMap();
  ReadWidget();
  ReadTranscript();
  CountDeaths();
}

void Autoplayer::ReadWidget() {
  const InputState& in = game_.platform.Input;
  const Widget was = seen_.widget;
  seen_.entries = 0;
  seen_.widget = Widget::kNone;
  if (YesNoShowing(in)) {
    seen_.widget = Widget::kYesNo;
  } else if (SignShowing(in)) {
    seen_.widget = Widget::kSign;
  } else if ((seen_.entries = ListMenuEntries(in)) > 0) {
    seen_.widget = Widget::kListMenu;
  } else if ((seen_.entries = TitleMenuEntries(in)) > 0) {
    seen_.widget = Widget::kTitleMenu;
  }
  if (seen_.widget != was) seen_.widget_since = device_.FramesPresented();
  seen_.menu_unseen_frames = game_.ui.MenuFramesUnseen;
}

void Autoplayer::CountDeaths() {
  // A kibbix that left the hands died, in a match, of its wounds on the
  // road or in an ambush, unless the breeder gave it up; the hands are
  // counted once a match has closed, as its records settle then, and only
  // while a career is in play.
  if (game_.model.CurrentSlot <= 0 || OutOfPlay(seen_.screen)) {
    kibbix_held_ = 0;
    return;
  }
  if (InMatch(seen_.screen)) return;
  const int held = KibbixHeld(BreederInPlay(game_.model));
  const int gone = kibbix_held_ - held;
  if (gone > 0) {
    const int given = std::min(gone, given_up_);
    given_up_ -= given;
    const int line = step_ < static_cast<int>(plan_.steps.size()) ? plan_.steps[step_].line : 0;
    deaths_ += gone - given;
    death_lines_.insert(death_lines_.end(), gone - given, line);
  }
  kibbix_held_ = held;
}

void Autoplayer::ReadTranscript() {
  const auto& lines = game_.transcript.lines;
  for (; transcript_seen_ < lines.size(); ++transcript_seen_) {
    const std::string& line = lines[transcript_seen_];
    match_.Read(line, InMatch(seen_.screen));
    shown_lines_ += Shown(line);
    if (ToldACatch(line)) ++counts_.catches;
    if (ToldAGivingUp(line)) ++given_up_;
    if (transcript_line::Is(line, transcript_line::kScriptSign) &&
        line.find(kTourneyWon) != std::string::npos)
      ++counts_.tourneys_won;
  }
}

void Autoplayer::CheckCareerGoesOn() const {
  // A career that ends under the plan (the breeder killed by a wild
  // kibbix, or left without kibbix and coins) brings back the main menu
  // before the plan's quit: the run ends there, saying how.
  if (!seen_in_play_ || game_.model.CurrentSlot > 0 || resuming_ || stopping_ || Finished()) return;
  if (plan_.steps[static_cast<std::size_t>(step_)].kind == StepKind::kQuit) return;
  if (seen_.screen == screen::kCareerSlots || seen_.screen == screen::kMainMenu)
    Fail("the career ended (last words: \"" + context_.LastWords() + "\")");
}

void Autoplayer::CheckProgress() {
  const int phase = runner_ ? runner_->PhaseNumber() : 0;
  std::string mark = seen_.screen + "|" + std::to_string(step_) + "|" + std::to_string(phase);
  if (game_.model.CurrentSlot > 0) {
    const ViduzirRecord& b = BreederInPlay(game_.model);
    mark += "|" + b.MapName + "|" + std::to_string(b.TownX) + "," + std::to_string(b.TownY) + "|" +
            std::to_string(b.WorldX) + "," + std::to_string(b.WorldY);
  }
  // Sounds and music go on while nothing moves on: what was shown or said
  // counts, as the transcript's reading counted it.
  mark.append("|").append(std::to_string(shown_lines_));
  const std::int64_t frame = device_.FramesPresented();
  // Other breeders' match played unseen (a tourney's) shows nothing but its
  // wait, a frame a turn, for as long as the game lets it go on: a turn is
  // progress, and the game's own bound on such a match ends it.
  if (seen_.screen == screen::kPleaseWait) mark.append("|").append(std::to_string(frame));
  if (mark != progress_mark_) {
    progress_mark_ = mark;
    progress_frame_ = frame;
  } else if (frame - progress_frame_ > options_.stall_frames) {
    Fail(std::to_string(options_.stall_frames) + " frames without progress");
  }
}

void Autoplayer::Account() {
  ActivityLedger::Frame frame;
  frame.now = device_.VirtualSeconds();
  if (step_ < static_cast<int>(plan_.steps.size()))
    frame.step = &plan_.steps[static_cast<std::size_t>(step_)];
  frame.in_match = InMatch(seen_.screen);
  if (game_.model.CurrentSlot > 0) {
    const ViduzirRecord& b = BreederInPlay(game_.model);
    frame.in_play = true;
    frame.victories = b.Victories;
    frame.defeats = b.Defeats;
  }
  ledger_.Observe(frame);
}

// ---------------------------------------------------------------- the plan

bool Autoplayer::Decide() {
  Observe();
  CheckProgress();
  CheckCareerGoesOn();
  if (keys_.Quiet()) return false;
  // A menu drops what reaches it in its first frames, as a player has not
  // seen it yet: whatever answers it waits until it takes keys.
  if (context_.MenuUnseen()) return false;
  if (resuming_) return Resume();
  if (stopping_ || Finished()) {
    // The quit after a stop or the plan's end ends no step.
    const PlanStep no_step;
    const bool acted = stop_runner_->Run(context_, no_step);
    context_.step_over = false;
    return acted;
  }
  return FollowStep(plan_.steps[static_cast<std::size_t>(step_)]);
}

void Autoplayer::NextStep() {
  // A kibbix given up leaves within the step that gave it up (a hatchling
  // takes its place in the hand at once).
  given_up_ = 0;
  ++step_;
  step_began_ = device_.FramesPresented();
  step_lines_ = game_.transcript.lines.size();
  runner_.reset();
  if (++steps_taken_ > options_.max_plan_steps)
    Fail("the budget of " + std::to_string(options_.max_plan_steps) + " plan steps is spent");
}

bool Autoplayer::FollowStep(const PlanStep& step) {
  switch (step.kind) {
    case StepKind::kGate:
      Gate(step);
      return false;
    case StepKind::kRetry:
      Retry(step);
      return false;
    case StepKind::kSkipUnless:
      SkipUnless(step);
      return false;
    case StepKind::kAwait:
      return Await(step);
    default:
      break;
  }
  if (!runner_) runner_ = MakeStepRunner(step.kind);
  if (!runner_) Fail("no runner follows the step " + step.written);
  return RunStep(*runner_, step);
}

bool Autoplayer::RunStep(StepRunner& runner, const PlanStep& step) {
  context_.step_over = false;
  const bool acted = runner.Run(context_, step);
  if (context_.step_over) {
    context_.step_over = false;
    NextStep();
  }
  return acted;
}

bool Autoplayer::Await(const PlanStep& step) {
  if (game_.model.CurrentSlot > 0 && HasFlag(BreederInPlay(game_.model).Flags, step.words)) {
    NextStep();
    return false;
  }
  if (device_.FramesPresented() - step_began_ > options_.stall_frames)
    Fail("the flag " + step.words + " was not set");
  return AnswerByDefault(context_);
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

void Autoplayer::Retry(const PlanStep& step) {
  retries_.resize(plan_.steps.size());
  int& made = retries_[static_cast<std::size_t>(step_)];
  if (ConditionHolds(game_, step) || made >= step.times) {
    NextStep();
    return;
  }
  ++made;
  // Back over the steps, each counted against the budget again.
  const int to = step_ - step.back;
  step_ = to - 1;
  NextStep();
}

void Autoplayer::SkipUnless(const PlanStep& step) {
  if (!ConditionHolds(game_, step)) {
    // Passed over, each counted against the budget; a stop at a gate
    // passed over stops here, where the gate would have been. A skip passed
    // over is not asked, so what it guards is passed over with it: a gate
    // that stands after its rival's skip is never counted unless that skip
    // let it through, however the skips round it are counted.
    for (int last = step_ + step.back; step_ < last;) {
      const PlanStep& passed = plan_.steps[static_cast<std::size_t>(step_ + 1)];
      if (passed.kind == StepKind::kSkipUnless) last = std::max(last, step_ + 1 + passed.back);
      if (passed.kind == StepKind::kGate && !options_.stop_at.empty() &&
          SameWords(passed.words, options_.stop_at))
        stopping_ = true;
      NextStep();
    }
  }
  NextStep();
}

}  // namespace kv
