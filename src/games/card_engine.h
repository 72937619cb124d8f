#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/card_state_set.h"
#include "model/card_table.h"

namespace kv {

class Dice;

// The one turn engine of the card game: the deal, the first seat, the six
// actions, the refill, the resolution of a play, going out and the end of
// the game. The screen and the simulation both run it; they differ only in
// the seat controllers and the presentation they pass.

enum class CardSound {
  kMove,
  kNoway,
  kSpeak,
  kAttack,
  kFanfare,
  kFire,
  kStars,
  kForcefield,
  kBack
};

// How much of the table's redraw a step asks for: draw only, draw and show,
// or draw, show and hold a quarter second so the step can be followed.
enum class TableShow { kDraw, kPresent, kPause };

// Everything the engine shows goes through here. The defaults do nothing,
// which is all a simulation needs.
class CardPresentation {
 public:
  virtual ~CardPresentation() = default;
  // Whether messages are wanted at all; a silent presentation saves the
  // engine from building their texts.
  virtual bool ShowsText() const { return false; }
  virtual void Table(TableShow) {}
  virtual void Sound(CardSound) {}
  virtual void Message(const std::string&) {}
  virtual void GameStarts() {}
  virtual void DealChosen() {}
  virtual void TurnBegins(int /*seat*/) {}
  virtual void TurnEnded(const CardTable&, const std::vector<ShitheadCard>& /*burnt*/) {}
  virtual void GameEnds() {}
};

enum class CardActionKind {
  kPlayHand = 1,
  kPlayTop = 2,
  kTurnFaceDown = 3,
  kGamble = 4,
  kPickUpOrPass = 5,
  kRefusedTop = 6,
  kQuit = 7,  // the player left through the pause menu
};

struct CardAction {
  CardActionKind kind = CardActionKind::kPickUpOrPass;
  int face_down_slot = 0;  // for kTurnFaceDown
};

// Chooses for one seat. The choice marks the chosen cards (IsSelected) and
// sets GroupRank, GroupCount, SevensJoined and ValueToBeat on the table.
class CardSeatController {
 public:
  virtual ~CardSeatController() = default;
  // The player's seat marks three hand cards (false: the player quit); a
  // computer seat moves three hand cards to its top cards itself.
  virtual bool ChooseTopCards(CardTable& table, int seat) = 0;
  virtual CardAction ChooseAction(CardTable& table, int seat) = 0;
  // The seat that plays after this seat's ace.
  virtual int ChooseAceSeat(CardTable& table, int seat) = 0;
};

struct CardGameOptions {
  int human_seat = 1;  // 0: a table of computers only
  // The seat given the turn when a table state repeats since it last acted
  // (0: no guard).
  int cycle_guard_seat = 1;
  // A table that comes round again as it was, with the same seat to play,
  // ends the game drawn; off only where a fixture watches a cycle go round.
  bool draw_on_repeat = true;
  int turn_cap = 0;  // 0: no cap
  // false where nobody sees the table: no card is given a place of its own,
  // so the looks' dice are never rolled.
  bool lays_out_cards = true;
};

// What happened in one game, for the simulation's figures.
struct CardGameRecord {
  int turns = 0;
  int burns = 0;
  int pickups = 0;
  int guard_fired = 0;
  int longest_seat1_wait = 0;  // turns in which seat 1, in the game, did not act
  bool capped = false;
  bool drawn = false;  // the table came round again
  bool quit = false;
  std::vector<int> out_order;  // seats as they went out; a last seat left closes it
};

struct CardGameSeats {
  CardSeatController* controllers[kShitheadSeatCount + 1] = {};  // index 1..5
};

class CardGameEngine {
 public:
  CardGameEngine(CardTable& table, Dice& rules, Dice& looks, CardPresentation& presentation,
                 const CardGameSeats& seats, CardGameOptions options = {});

  // Plays one game from the deal to its end; returns GameResult.
  int Play();
  // Plays turns from the table as it stands (the current seat to move) to
  // the end of the game; for fixtures that lay out a table.
  int PlayTurns();
  const CardGameRecord& Record() const { return record_; }
  // The cards burnt so far, out of play until the next deal.
  const std::vector<ShitheadCard>& Burnt() const { return burnt_; }

  // One resolution of a legal play by `seat` (public for tests that set up a
  // table and resolve a single play).
  void ResolvePlay(int seat);
  void NextSeat();
  // Executes an action of the current seat; false when the game ended.
  bool Execute(int seat, const CardAction& action);
  // The deal of nine cards to every seat in the game, each computer laying
  // its top cards at once.
  void Deal();
  // The table state as a key: equal keys for equal states of one game. The
  // deck, the face-down and the top cards only ever lose cards during a game
  // (the deck from its top), so within a game their counts and places say
  // which cards they hold.
  std::uint64_t StateKey() const;
  // The end of a turn of `seat`: the move to the next seat, the guard
  // against computers passing the player over for ever, the redraw.
  void EndTurn(int seat);

 private:
  bool IsHuman(int seat) const { return seat == options_.human_seat; }
  CardSeatController& Controller(int seat) const;
  std::string Who(int seat) const;
  void Say(const std::string& text);
  void Sound(CardSound sound) { presentation_.Sound(sound); }
  void Pause() { presentation_.Table(TableShow::kPause); }
  bool RunTurn();
  bool PlayFromHand(int seat);
  void PlayTopCards(int seat);
  void AnnounceTurnedCard(int seat);
  bool TurnOverFaceDown(int seat, int slot);
  void Gamble(int seat);
  void PickUp(int seat, bool turned_card = false);
  void RefusedTopCards(int seat);
  void TakeChosenTopCards(int seat);
  // Draws the seat's hand of `held` cards up to three; returns how many it
  // holds then.
  int Refill(int seat, int held);
  // false when the game ended; otherwise the caller resolves the last play.
  bool GoOut(int seat, bool from_face_down);
  void AnotherTurnAfterBurn(int seat);
  void AceChoice(int seat);
  void Quit();
  // Whether the table as the turn left it, with the same seat to play, has
  // been seen before in this game.
  bool CameRoundAgain();
  void Draw();
  void Burn();
  void GuardAgainstCycles();
  void TrackSeat1(int seat);

  CardTable& table_;
  Dice& rules_;
  Dice* looks_;
  CardPresentation& presentation_;
  CardGameSeats seats_;
  CardGameOptions options_;
  CardGameRecord record_;
  bool over_ = false;
  int seat1_wait_ = 0;
  CardStateSet since_seat1_{16};  // emptied whenever seat 1 acts
  CardStateSet history_{128};
  // The key the guard took at the end of this turn, while the table is
  // still as it was then.
  std::optional<std::uint64_t> turn_key_;
  std::vector<ShitheadCard> burnt_;
};

}  // namespace kv
