/*
 * Gives the step runners their word matching, their keys and their view of the game. A runner
 * looks through StepContext at the last frame and the breeder's record, decides, and answers
 * through KeysOut. The keys and the wait after them are counted on the device's frame counter, so
 * the pace follows frames and not the clock. The transcript is the shared memory of what was said:
 * searched backwards for a question's wording, and from the step's first line for a refusal.
 */
#include "step_context.h"

#include <algorithm>

#include "autoplayer.h"
#include "breeder_reading.h"
#include "match_commander.h"
#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "platform/frame_player.h"
#include "platform/headless_backend.h"
#include "platform/input_event.h"
#include "platform/virtual_keys.h"
#include "script/challenge_matches.h"
#include "transcript_lines.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/refusal_texts.h"
#include "ui/screen_names.h"
#include "ui/unseen_menu_input.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr const char* kTooPoorWords[] = {kNotEnoughCoins, kEntryNeeds};
// Frames an Alt-arrow turn is held.
constexpr int kTurnHeld = 3;
// The kinds of transcript line a question's wording is read from, the last first.
constexpr const char* kWordingLines[] = {transcript_line::kScriptSign, transcript_line::kPanel,
                                         transcript_line::kMessage, transcript_line::kSpeech};

}  // namespace

// The throw leaves the runner at once, so code after a failed check may rely on what was checked.
void Halt(const std::string& why) {
  throw AutoplayHalt{why};
}

bool SameWords(const std::string& a, const std::string& b) {
  return UpperCase(TrimBlanks(a)) == UpperCase(TrimBlanks(b));
}

// An entry shorter than the words is a plain mismatch, as compare stops at its end; empty words
// match every entry.
bool BeginsWith(const std::string& entry, const std::string& words) {
  const std::string e = UpperCase(TrimBlanks(entry)), w = UpperCase(TrimBlanks(words));
  return e.compare(0, w.size(), w) == 0;
}

// Only letter case is set aside here: blanks within or around the words must stand in the text
// too.
bool Contains(const std::string& text, const std::string& words) {
  return UpperCase(text).find(UpperCase(words)) != std::string::npos;
}

bool TooPoor(const std::string& words) {
  return std::any_of(std::begin(kTooPoorWords), std::end(kTooPoorWords),
                     [&words](const char* w) { return Contains(words, w); });
}

bool OutCold(const std::string& words) {
  return Contains(words, kCannotFightWords);
}

// ---------------------------------------------------------------- keys

bool KeysOut::Quiet() const {
  return device_.FramesPresented() < quiet_until_;
}

// Every call draws from the dice, so one call more or less shifts all the policy's later draws.
void KeysOut::QuietFor(int frames) {
  // A player's pace varies a little; the policy's own dice decide it.
  const int jitter = static_cast<int>(dice_() % 3);
  // The later deadline wins: a short wait asked for during a long one never cuts it.
  quiet_until_ = std::max(quiet_until_, device_.FramesPresented() + frames + jitter);
}

// Two frames are allowed a key: three keys with a settle of 10 keep quiet for 16 to 18 frames.
void KeysOut::Press(const std::vector<int>& keys, int settle) {
  player_.Keys(keys);
  QuietFor(2 * static_cast<int>(keys.size()) + settle);
}

void KeysOut::PressSlowly(const std::vector<int>& keys, int gap, int settle) {
  // With three keys and a gap of 5 at frame 100, the keys fall on 101, 106 and 111, and the settle
  // counts from 115.
  std::int64_t at = device_.FramesPresented() + 1;
  for (const int key : keys) {
    device_.Script().AddKey(at, key);
    at += gap;
  }
  QuietFor(gap * static_cast<int>(keys.size()) + settle);
}

void KeysOut::PickEntry(int entry, int settle) {
  // The count of Downs supposes the highlight is on the first entry. The entry must be at least 1,
  // so a 0 for "none offered" has to be handled before the call.
  std::vector<int> keys(static_cast<std::size_t>(entry - 1), vk::kDown);
  keys.push_back(vk::kEnter);
  Press(keys, settle);
}

void KeysOut::Type(const std::string& text) {
  player_.Type(text, 2);
  QuietFor(static_cast<int>(text.size()) + 6);
}

// No quiet time is set, unlike Press: the walker can decide again on the next frame while the key
// stays down.
void KeysOut::Hold(int key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyHold;
  e.key = key;
  device_.Script().Add(device_.FramesPresented() + 1, e);
}

void KeysOut::Release(int key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyRelease;
  e.key = key;
  device_.Script().Add(device_.FramesPresented() + 1, e);
}

// Alt is added before the arrow and released after it, as an arrow alone would be a step. From
// frame 100 both go down on 101 and up on 104, and the quiet lasts to 108 at least.
void KeysOut::TurnWithoutStepping(int arrow) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyHold;
  const std::int64_t f = device_.FramesPresented();
  e.key = vk::kAlt;
  device_.Script().Add(f + 1, e);
  e.key = arrow;
  device_.Script().Add(f + 1, e);
  e.kind = InputEvent::Kind::KeyRelease;
  device_.Script().Add(f + 1 + kTurnHeld, e);
  e.key = vk::kAlt;
  device_.Script().Add(f + 1 + kTurnHeld, e);
  QuietFor(8);
}

bool KeysOut::MoveTalkOn() {
  const std::int64_t frame = device_.FramesPresented();
  // Only Spaces given here are timed; one sent straight through Press does not hold the next back.
  if (frame - last_space_ < kTalkPace) return false;
  last_space_ = frame;
  Press({vk::kSpace}, 4);
  return true;
}

// ---------------------------------------------------------------- looking

std::int64_t StepContext::Frame() const {
  return device.FramesPresented();
}

bool StepContext::LongWithout() const {
  return Frame() - step_began > options.stall_frames / 2;
}

bool StepContext::InPlay() const {
  return game.model.CurrentSlot > 0;
}

const ViduzirRecord& StepContext::Breeder() const {
  return BreederInPlay(game.model);
}

bool StepContext::OnMap() const {
  if (!InPlay()) return false;
  // Between a town's cell and the town the map changes a frame before the
  // screen does: until both agree the breeder is not yet there.
  const bool world = SameWords(Breeder().MapName, kWorldMapName);
  return world ? seen.screen == screen::kWorld : seen.screen == screen::kTown;
}

// Offsets other than zero mean a step is under way; the turn and the Enter at a target wait for it
// to end.
bool StepContext::Standing() const {
  const ViduzirRecord& b = Breeder();
  return b.StepOffsetX == 0 && b.StepOffsetY == 0;
}

Cell StepContext::Position() const {
  const ViduzirRecord& b = Breeder();
  // The screen picks the pair of coordinates, not the map's name, so callers ask OnMap first.
  if (seen.screen == screen::kWorld) return {b.WorldX, b.WorldY};
  return {b.TownX, b.TownY};
}

void StepContext::ExpectMap(const PlanStep& step) const {
  const ViduzirRecord& b = Breeder();
  if (!SameWords(b.MapName, step.map))
    Halt("the breeder is on the map \"" + b.MapName + "\", not \"" + step.map + "\"");
}

std::string StepContext::LastWords() const {
  const auto& lines = game.transcript.lines;
  // The newest line of any wording kind wins, whatever the order of the kinds. The test before the
  // decrement lets the unsigned index end at 0, and an empty transcript gives "".
  for (std::size_t i = lines.size(); i-- > 0;) {
    const std::string& line = lines[i];
    for (const char* kind : kWordingLines)
      if (line.rfind(kind, 0) == 0) return line.substr(std::string(kind).size());
  }
  return "";
}

bool StepContext::RefusedOutCold() const {
  const auto& lines = game.transcript.lines;
  // Starting at the step's first line keeps a refusal told in an earlier step from counting again.
  for (std::size_t i = step_lines; i < lines.size(); ++i)
    if ((transcript_line::Is(lines[i], transcript_line::kMessage) ||
         transcript_line::Is(lines[i], transcript_line::kSign)) &&
        OutCold(lines[i]))
      return true;
  return false;
}

bool StepContext::MenuUnseen() {
  if (seen.menu_unseen_frames == 0) return false;
  keys.QuietFor(seen.menu_unseen_frames);
  return true;
}

// The refusal stays in the transcript for the rest of the step, so closed_ tells the first sight
// of it from the later ones. A fielding menu that opens after the Space reads as kNotSaid, and the
// match can still be taken. Nothing resets closed_, so a step needs an object of its own.
OutColdWords::Reading OutColdWords::Read(StepContext& c) {
  if (!c.RefusedOutCold() || !c.OnMap() || c.seen.widget != Widget::kNone) return Reading::kNotSaid;
  if (closed_) return Reading::kRefused;
  // Space, not Enter: on a map with nothing on show Enter would talk again.
  c.keys.Press({vk::kSpace}, 4);
  closed_ = true;
  return Reading::kClosing;
}

int StepContext::FieldingAlone(int breed) const {
  const ViduzirRecord& b = Breeder();
  // The menu may leave a kibbix off, so the hand's number is no entry number: the entry is found
  // by the kibbix's name.
  const int hand = DrilledHand(b, breed);
  if (hand == 0) return 0;
  for (int i = 1; i <= seen.entries; ++i)
    if (SameWords(game.ui.Menu.MenuText[i], kFieldEntry + b.Kibbix[hand].Name)) return i;
  return 0;
}

int StepContext::BestFielding() const {
  const auto& text = game.ui.Menu.MenuText;
  const ViduzirRecord& b = Breeder();
  // Starting below zero lets a kibbix of Prowess 0 be chosen. With 40 and then 55 the second entry
  // wins; on a tie the earlier one stays.
  int best = 0, best_prowess = -1;
  for (int i = 1; i <= seen.entries; ++i) {
    if (BeginsWith(text[i], kFieldBothEntry)) return i;
    for (int hand = 1; hand <= kHandCount; ++hand) {
      const KibbixRecord& k = b.Kibbix[hand];
      if (k.Breed != 0 && SameWords(text[i], kFieldEntry + k.Name) && k.Prowess > best_prowess) {
        best = i;
        best_prowess = k.Prowess;
      }
    }
  }
  return best;
}

}  // namespace kv
