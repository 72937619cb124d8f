/*
 * Stands in for a match display by writing down what the match asks of it. Most callbacks append
 * one line of text to a shared list, so the list keeps the order of the calls; clock frames are
 * merely counted. The two questions that need an answer get one from preset members, which lets a
 * match run without a screen or keys.
 */
#include <string>

#include "match/match_view.h"

namespace kv {

namespace {

// Breeder 1 with hand 2 reads "1/2".
std::string Fighter(FighterRef f) {
  return std::to_string(f.breeder) + "/" + std::to_string(f.hand);
}

}  // namespace

void RecordingMatchView::ArenaOpening(const MatchContext& c) {
  calls.push_back("ArenaOpening " + std::to_string(c.arena));
}
void RecordingMatchView::FirstTurn(const MatchContext& c) {
  calls.push_back("FirstTurn " + Fighter(c.last_actor));
}
void RecordingMatchView::TurnScreen(const MatchContext& c) {
  calls.push_back("TurnScreen " + Fighter(c.last_actor));
}
void RecordingMatchView::BeforeComputerChoice(const MatchContext& c) {
  calls.push_back("BeforeComputerChoice " + Fighter(c.last_actor));
}
// Ticks leave no line in the list, so their number does not disturb a comparison of the other
// calls.
void RecordingMatchView::Clock(const MatchContext&, const ClockFrame&) {
  ++clock_frames;
}
// The count goes up before the comparison, so the first call is number 1. With space_on_wait_ at
// 3, the third call answers true and the calls before and after it false.
bool RecordingMatchView::PleaseWait(const MatchContext&) {
  ++waits_;
  calls.push_back("PleaseWait " + std::to_string(waits_));
  return waits_ == space_on_wait_;
}
void RecordingMatchView::WatchingStarted(const MatchContext&) {
  calls.push_back("WatchingStarted");
}
// The actor comes from the current choice, not from last_actor as in the turn callbacks. The two
// fighter records are left out of the line.
void RecordingMatchView::ActionOpening(const MatchContext& c, const TurnRecord& r,
                                       const KibbixRecord&, const KibbixRecord&) {
  calls.push_back("ActionOpening " + Fighter(c.choice.actor) + " " +
                  std::to_string(c.choice.action) + " " + r.MoveName);
}
void RecordingMatchView::ActionClosing(const MatchContext& c, const TurnRecord&) {
  calls.push_back("ActionClosing " + Fighter(c.choice.actor));
}
void RecordingMatchView::Cheer(const MatchContext&) {
  calls.push_back("Cheer");
}
void RecordingMatchView::Boo(const MatchContext&) {
  calls.push_back("Boo");
}
void RecordingMatchView::AfterTurnWait(const MatchContext&) {
  calls.push_back("AfterTurnWait");
}
void RecordingMatchView::SurrenderNotice(const MatchContext&, int breeder) {
  calls.push_back("SurrenderNotice " + std::to_string(breeder));
}
bool RecordingMatchView::AskWatchRest(const MatchContext&, int breeder) {
  calls.push_back("AskWatchRest " + std::to_string(breeder));
  return watch_rest_;
}
void RecordingMatchView::EndOfPlay(const MatchContext& c) {
  calls.push_back("EndOfPlay " + std::to_string(c.match_winner));
}
void RecordingMatchView::VictoryScreen(const MatchContext&, const RewardSummary& s) {
  calls.push_back("VictoryScreen " + std::to_string(s.winner) + " E" +
                  std::to_string(s.experience));
}
// Loser 2, winner 1 and a change of -5 read "DefeatScreen 2 by 1 B-5".
void RecordingMatchView::DefeatScreen(const MatchContext&, const DefeatSummary& s) {
  calls.push_back("DefeatScreen " + std::to_string(s.loser) + " by " + std::to_string(s.winner) +
                  " B" + std::to_string(s.bravado_change));
}
void RecordingMatchView::FadeOut(const MatchContext&) {
  calls.push_back("FadeOut");
}
void RecordingMatchView::Redraw(const MatchContext&) {
  calls.push_back("Redraw");
}

}  // namespace kv
