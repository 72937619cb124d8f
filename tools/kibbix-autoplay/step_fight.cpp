// A rival's or a ring's match: its challenge taken, the pair fielded, the
// match commanded to its end and what its talk says after it moved on; a
// won ring's lessons go to the kibbix that fought; a talk that offers no
// match ends the step.

#include <array>

#include "breeder_reading.h"
#include "catch_plan.h"
#include "match_commander.h"
#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "transcript_lines.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"

namespace kv {

namespace {

// Frames a refused match is waited for after its question was answered.
constexpr std::int64_t kRefusalWait = 150;
// Frames with nothing new shown after which a talk that offered no match
// is over.
constexpr std::int64_t kTalkOver = 2 * kRefusalWait;
// Frames the map stays quiet after the match before the talk is over: a
// won ring's keeper speaks, then asks twice which kibbix takes a lesson.
constexpr std::int64_t kAfterMatchQuiet = 120;
// Frames after the match past which the talk is left to the next step,
// whatever it still says.
constexpr std::int64_t kAfterMatchMost = 1800;
// The Spaces a speech after the match is given: one finishes its words, the
// next closes it.
constexpr int kSpeechSpaces = 2;

// A line of the talk: a speech, a message or a sign.
bool Said(const std::string& line) {
  return transcript_line::Is(line, transcript_line::kSpeech) ||
         transcript_line::Is(line, transcript_line::kMessage) ||
         transcript_line::Is(line, transcript_line::kSign);
}

class FightRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep&) override {
    if (InMatch(c.seen.screen)) {
      match_seen_ = true;
      quiet_since_ = c.Frame();
      match_over_ = c.Frame();
      said_lines_ = match_lines_ = c.game.transcript.lines.size();
      return c.match.Turn(c);
    }
    if (match_seen_) return AfterTheMatch(c);
    // The challenge's question (the ante, the cap): the match is played,
    // with the kibbix the list of fighters offers first.
    if (c.seen.widget == Widget::kYesNo) {
      c.keys.Press({vk::kLeft, vk::kEnter}, 10);
      menu_answered_ = true;
      answered_frame_ = c.Frame();
      return true;
    }
    if (c.seen.widget == Widget::kListMenu) {
      const int entry = c.BestFielding();
      if (entry == 0) {
        // Nothing fit is offered: declined (the last entry), the match
        // asked for again after the route's rest.
        c.keys.PickEntry(c.seen.entries);
        menu_answered_ = true;
        answered_frame_ = c.Frame();
        return true;
      }
      lessons_ = RingLessonHands(HeldProwess(c.Breeder()), FieldedHand(c, entry));
      c.keys.PickEntry(entry);
      return true;
    }
    const OutColdWords::Reading out_cold = out_cold_.Read(c);
    if (out_cold == OutColdWords::Reading::kClosing) return true;
    if (NoMatchComes(c) || out_cold == OutColdWords::Reading::kRefused) {
      c.EndStep();
      return false;
    }
    return AnswerByDefault(c);
  }

 private:
  // The hand whose kibbix the fielding menu's entry fields alone; 0 for both.
  static int FieldedHand(const StepContext& c, int entry) {
    const std::string& text = c.game.ui.Menu.MenuText[entry];
    if (BeginsWith(text, kFieldBothEntry)) return 0;
    const ViduzirRecord& b = c.Breeder();
    for (int hand = 1; hand <= kHandCount; ++hand)
      if (b.Kibbix[hand].Breed != 0 && SameWords(text, kFieldEntry + b.Kibbix[hand].Name))
        return hand;
    return 0;
  }

  // The talk goes on after the match (a keeper's word, a rival's): its
  // speeches are moved on and a won ring's lessons, asked by the kibbix
  // chooser, go to the kibbix fielded, the weaker first. The step is over
  // once the map has stayed quiet.
  bool AfterTheMatch(StepContext& c) {
    const std::int64_t frame = c.Frame();
    if (HandChooserOnShow(c) && lessons_given_ < static_cast<int>(lessons_.size()) &&
        lessons_[static_cast<std::size_t>(lessons_given_)] != 0) {
      c.keys.PickEntry(lessons_[static_cast<std::size_t>(lessons_given_++)]);
      quiet_since_ = frame;
      return true;
    }
    if (!c.OnMap() || c.seen.widget != Widget::kNone) {
      quiet_since_ = frame;
      return AnswerByDefault(c);
    }
    if (SpeechWaits(c)) {
      if (!c.keys.MoveTalkOn()) return false;
      ++speech_spaces_;
      return true;
    }
    if (frame - quiet_since_ > kAfterMatchQuiet || frame - match_over_ > kAfterMatchMost)
      c.EndStep();
    return false;
  }

  // The last thing said since the match is a speech or a message not yet
  // given its Spaces (Space on a quiet map would show the town's banner
  // instead). Whatever is said keeps the talk going: a rival's purse
  // follows her speeches.
  bool SpeechWaits(const StepContext& c) {
    const auto& lines = c.game.transcript.lines;
    std::size_t last = lines.size();
    while (last > said_lines_ && !Said(lines[last - 1])) --last;
    if (last != said_lines_) {
      said_lines_ = last;
      quiet_since_ = c.Frame();
    }
    if (last <= match_lines_ || transcript_line::Is(lines[last - 1], transcript_line::kSign))
      return false;
    if (last != speech_line_) {
      speech_line_ = last;
      speech_spaces_ = 0;
    }
    return speech_spaces_ < kSpeechSpaces;
  }

  // The match refused (too few coins for the ante, no kibbix fit under
  // its cap), or a talk that ends with no match offered at all (a rival
  // who concedes): once the map stays quiet, the route goes on.
  bool NoMatchComes(const StepContext& c) const {
    if (!c.OnMap() || c.seen.widget != Widget::kNone) return false;
    const std::int64_t frame = c.Frame();
    const std::int64_t since = menu_answered_ ? answered_frame_ : c.step_began;
    if ((menu_answered_ || TooPoor(c.LastWords())) && frame - since > kRefusalWait) return true;
    return !menu_answered_ && frame - c.step_began > kTalkOver &&
           frame - c.progress_frame > kTalkOver;
  }

  OutColdWords out_cold_;
  std::array<int, 2> lessons_{};  // the hands a won ring's lessons go to
  int lessons_given_ = 0;
  std::int64_t quiet_since_ = 0;
  std::size_t match_lines_ = 0;  // the transcript's lines as the match ended
  std::size_t said_lines_ = 0;   // up to the last said since
  std::size_t speech_line_ = 0;  // the speech moved on with Space
  int speech_spaces_ = 0;
  std::int64_t match_over_ = 0;
  bool match_seen_ = false;
  bool menu_answered_ = false;
  std::int64_t answered_frame_ = 0;
};

}  // namespace

std::unique_ptr<StepRunner> MakeFightRunner() {
  return std::make_unique<FightRunner>();
}

}  // namespace kv
