// Whole matches through the real match screen on the headless device: the
// screen changes no record and rolls none of the rules' dice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/computer_plays_both_sides.h"
#include "match/match_fixture.h"
#include "match/record_bytes.h"
#include "match/run_match.h"
#include "match/screen_match_view.h"
#include "model/files/record_encoding.h"
#include "platform/virtual_keys.h"
#include "testing/match_maker.h"
#include "ui/ui_fixture.h"
#include "util/byte_stream.h"

namespace kv::testing {
namespace {

// Hands every call to the screen and checks that the records are byte for
// byte what they were before it.
class UnchangingView final : public MatchView {
 public:
  // Keeps a reference to the slots, so they must outlive the view and be the ones RunMatch works
  // on; with other slots the checks would compare bytes that nothing touches.
  UnchangingView(Game& game, const BreederSlots& slots) : screen_(game), slots_(slots) {}

  void ArenaOpening(const MatchContext& c) override {
    Check("ArenaOpening", [&] { screen_.ArenaOpening(c); });
  }
  void FirstTurn(const MatchContext& c) override {
    Check("FirstTurn", [&] { screen_.FirstTurn(c); });
  }
  void TurnScreen(const MatchContext& c) override {
    Check("TurnScreen", [&] { screen_.TurnScreen(c); });
  }
  void BeforeComputerChoice(const MatchContext& c) override {
    Check("BeforeComputerChoice", [&] { screen_.BeforeComputerChoice(c); });
  }
  void Clock(const MatchContext& c, const ClockFrame& f) override {
    Check("Clock", [&] { screen_.Clock(c, f); });
  }
  bool PleaseWait(const MatchContext& c) override {
    // Check passes no result on, so the lambda stores the answer here for the match to receive.
    bool watch = false;
    Check("PleaseWait", [&] { watch = screen_.PleaseWait(c); });
    return watch;
  }
  void WatchingStarted(const MatchContext& c) override {
    Check("WatchingStarted", [&] { screen_.WatchingStarted(c); });
  }
  void ActionOpening(const MatchContext& c, const TurnRecord& r, const KibbixRecord& a,
                     const KibbixRecord& t) override {
    Check("ActionOpening", [&] { screen_.ActionOpening(c, r, a, t); });
    // Counted apart from checks, because a quiet match is expected to show no actions while still
    // calling the view.
    ++actions;
  }
  void ActionClosing(const MatchContext& c, const TurnRecord& r) override {
    Check("ActionClosing", [&] { screen_.ActionClosing(c, r); });
  }
  void Cheer(const MatchContext& c) override {
    Check("Cheer", [&] { screen_.Cheer(c); });
  }
  void Boo(const MatchContext& c) override {
    Check("Boo", [&] { screen_.Boo(c); });
  }
  void AfterTurnWait(const MatchContext& c) override {
    Check("AfterTurnWait", [&] { screen_.AfterTurnWait(c); });
  }
  void SurrenderNotice(const MatchContext& c, int b) override {
    Check("SurrenderNotice", [&] { screen_.SurrenderNotice(c, b); });
  }
  bool AskWatchRest(const MatchContext& c, int b) override {
    bool yes = false;
    Check("AskWatchRest", [&] { yes = screen_.AskWatchRest(c, b); });
    return yes;
  }
  void EndOfPlay(const MatchContext& c) override {
    Check("EndOfPlay", [&] { screen_.EndOfPlay(c); });
  }
  void VictoryScreen(const MatchContext& c, const RewardSummary& s) override {
    Check("VictoryScreen", [&] { screen_.VictoryScreen(c, s); });
  }
  void FadeOut(const MatchContext& c) override {
    Check("FadeOut", [&] { screen_.FadeOut(c); });
  }
  void Redraw(const MatchContext&) override {}  // no map to draw again here

  int actions = 0;
  int checks = 0;

 private:
  // Encodes the slots to bytes before and after the call and compares the two, so a change in any
  // encoded field shows. The name tells which call did it, and the match goes on after a failure.
  template <typename Call>
  void Check(const char* name, Call call) {
    const std::vector<std::uint8_t> before = RecordBytes(slots_);
    call();
    ++checks;
    EXPECT_EQ(RecordBytes(slots_), before) << name << " changed a record";
  }
  ScreenMatchView screen_;
  const BreederSlots& slots_;
};

// Limits for one whole match on the headless device; PlayOnScreen starts its fixture with them.
HeadlessOptions LongMatch() {
  HeadlessOptions o;
  o.max_frames = 200000;
  o.max_seconds = 20000;
  return o;
}

// What two runs are compared by. The draws are kept beside the records, since an extra roll could
// leave the records alike and still shift the dice.
struct ScreenRunOutcome {
  std::vector<std::uint8_t> records;
  std::uint64_t draws = 0;
  int winner = 0;
  int actions = 0;
};

// Two computer breeders on the crowd arena, one generated kibbix each; the
// player watching presses TAB once for automatic pages.
ScreenRunOutcome PlayOnScreen(bool quiet) {
  UiFixture f(LongMatch());
  f.game.data = DataFolder(KV_DATA_DIR);
  KibbixPool pool;
  BreederSlots slots;
  for (ViduzirRecord& breeder : slots) breeder.Name = "(EMPTY)";
  // The entry at 0 is a filler, so that the index is the breeder's slot: 12 for slot 1, 40 for
  // slot 2.
  const int breeds[] = {0, 12, 40};
  for (int b = 1; b <= 2; ++b) {
    ViduzirRecord& breeder = slots[static_cast<std::size_t>(b)];
    breeder.Name = b == 1 ? "Ann" : "Bob";
    breeder.InMatch = kTrue;
    breeder.ComputerControlled = kTrue;
    breeder.Kibbix[1] = pool.Get(breeds[b], 1);
    breeder.Kibbix[1].Name = b == 1 ? "Rex" : "Spot";
  }
  f.Key(3, vk::kTab);
  // Both runs start from seed 7 with the same breeds; the quiet setting is all that differs.
  Dice dice(7);
  // The match may change these records between two calls of the view, but none may change during
  // one.
  UnchangingView view(f.game, slots);
  ComputerPlaysBothSides player;
  EngineResolver engine;
  ScreenRunOutcome out;
  out.winner = RunMatch(slots, dice, {.arena = 1, .zone = 1, .quiet = quiet},
                        {.view = view, .player = player, .resolver = engine});
  // Without a call to the view, the byte comparison would pass without having tested anything.
  EXPECT_GT(view.checks, 0);
  out.records = RecordBytes(slots);
  out.draws = dice.Draws();
  out.actions = view.actions;
  return out;
}

TEST(MatchScreenRun, TheScreenChangesNoRecordAndWatchedOrQuietEndTheSame) {
  const ScreenRunOutcome watched = PlayOnScreen(false);
  const ScreenRunOutcome quiet = PlayOnScreen(true);
  // Shows that the watched match really opened actions on the screen, and the line below that the
  // quiet one opened none; otherwise equal outcomes would say little.
  EXPECT_GT(watched.actions, 0);
  EXPECT_EQ(quiet.actions, 0);
  EXPECT_EQ(watched.winner, quiet.winner);
  EXPECT_EQ(watched.records, quiet.records);
  EXPECT_EQ(watched.draws, quiet.draws);
}

}  // namespace
}  // namespace kv::testing
