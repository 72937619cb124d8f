/*
 * Plays many seeded card games without a screen and sums up how they went. RunCardSimulation lays
 * out a fresh table for each game, lets the turn engine play it and adds its record to the totals
 * and to a running digest, by which two runs can be compared. Seat 1 can be played through the
 * player's interface by the computer's policy, and a checker can test the whole table after each
 * turn. The stakes turn the order of going out into coins for seat 1, and a list of words sets the
 * house rules to be tried.
 */
#include "games/card_simulation.h"

#include <algorithm>
#include <sstream>

#include "games/card_engine.h"
#include "games/card_rules.h"
#include "games/computer_player.h"
#include "util/dice.h"
#include "util/game_error.h"

namespace kv {

namespace {

[[noreturn]] void Broken(const std::string& what) {
  throw GameError(Failure::InvalidCall, "card table invariant broken: " + what);
}

// Empty places may follow the cards but not lie between them: ranks 5, 0, 7 fail at the 7, while
// 5, 7, 0 pass.
template <typename Slots>
void CheckContiguous(const Slots& slots, const std::string& name) {
  bool gap = false;
  for (const ShitheadCard& card : slots) {
    if (card.Rank == 0) {
      gap = true;
    } else if (gap) {
      Broken(name + " is not contiguous from slot 1");
    }
  }
}

class InvariantChecker : public CardPresentation {
 public:
  void TurnEnded(const CardTable& table, const std::vector<ShitheadCard>& burnt) override {
    CheckCardInvariants(table, burnt);
  }
};

class Fingerprint {
 public:
  // The result depends on the order of the values as well as on the values. A product carries bits
  // upwards only, so the shift brings the high half back down for the next value.
  void Add(long long value) {
    hash_ ^= static_cast<std::uint64_t>(value);
    hash_ *= 0x100000001b3ull;
    hash_ ^= hash_ >> 31;
  }
  // Only rank and suit count, not the card's place on the screen or its mark. An emptied slot
  // still adds the suit left in it, so a change in how slots are emptied changes the digest even
  // when the play is the same.
  void Add(const ShitheadCard& card) {
    Add(card.Rank);
    Add(card.Suit);
  }
  template <typename Slots>
  void AddAll(const Slots& slots) {
    for (const ShitheadCard& card : slots) Add(card);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void AddGame(Fingerprint& print, const CardGameRecord& record, const CardTable& table,
             const Dice& rules) {
  for (const long long value :
       {static_cast<long long>(record.turns), static_cast<long long>(record.burns),
        static_cast<long long>(record.pickups), static_cast<long long>(record.guard_fired),
        static_cast<long long>(record.longest_seat1_wait), static_cast<long long>(record.capped),
        static_cast<long long>(record.drawn), static_cast<long long>(rules.Draws())})
    print.Add(value);
  for (const int seat : record.out_order) print.Add(seat);
  // Ends the list of seats, whose length varies; seats are positive, so -1 cannot be taken for one
  // of them.
  print.Add(-1);
  for (const ShitheadSeat& seat : table.ShitheadSeats) {
    print.Add(seat.InGame);
    print.AddAll(seat.Hand);
    print.AddAll(seat.FaceDown);
    print.AddAll(seat.TopCards);
  }
  print.AddAll(table.ShitheadStack);
  print.AddAll(table.ShitheadDeck);
  for (const int value : {table.CurrentSeat, table.PlayDirection, table.GameResult, table.GroupRank,
                          table.GroupCount, table.SevensJoined, table.ValueToBeat})
    print.Add(value);
}

// The player's seat played by the computer's policy, chosen on a copy sorted
// by the computer's values and marked on the table card by card.
class PolicyPlayerSeat : public CardSeatController {
 public:
  // Seeding a generator is dear next to a game's rolls: the seat's dice are
  // seeded as they are first rolled in a game, which gives the same rolls
  // as seeding them before it, and not at all where the seat is not played.
  void NewGame(std::uint32_t seed) {
    seed_ = seed;
    seeded_ = false;
  }
  bool ChooseTopCards(CardTable& table, int seat) override {
    CardTable copy = PolicyCopy(table);
    ComputerChooseTopCards(copy, seat, SeatDice());
    // The policy has moved its choice to the top cards of the copy, whereas the engine expects the
    // player's seat to mark hand cards. The same three cards are therefore looked up and marked in
    // the real hand.
    for (const ShitheadCard& card : copy.ShitheadSeats[seat].TopCards) Mark(table, seat, card);
    return true;
  }
  CardAction ChooseAction(CardTable& table, int seat) override {
    CardTable copy = PolicyCopy(table);
    const CardAction action = ComputerChooseAction(copy, seat, SeatDice());
    for (const ShitheadCard& card : copy.ShitheadSeats[seat].Hand)
      if (card.Rank > 0 && card.IsSelected) Mark(table, seat, card);
    // Top cards can be matched slot by slot because sorting the copy reorders hands only; the hand
    // cards above have to be found by rank and suit.
    for (int k = 1; k <= kTableCardSlots; ++k)
      table.ShitheadSeats[seat].TopCards[k].IsSelected =
          copy.ShitheadSeats[seat].TopCards[k].IsSelected;
    // The policy left these values on the copy, which is dropped on return, but the engine reads
    // them from the real table.
    table.GroupRank = copy.GroupRank;
    table.GroupCount = copy.GroupCount;
    table.SevensJoined = copy.SevensJoined;
    table.ValueToBeat = copy.ValueToBeat;
    return action;
  }
  int ChooseAceSeat(CardTable& table, int seat) override {
    return ComputerChooseAceSeat(table, seat, SeatDice());
  }

 private:
  Dice& SeatDice() {
    if (!seeded_) dice_.Seed(seed_);
    seeded_ = true;
    return dice_;
  }
  static CardTable PolicyCopy(const CardTable& table) {
    CardTable copy = table;
    // No seat has number 0, so every hand of the copy is sorted by the computer's values, while
    // the real table keeps the player's order.
    copy.PlainValueSeat = 0;
    for (int s = 1; s <= kShitheadSeatCount; ++s) SortHand(copy, s);
    return copy;
  }
  // Rank and suit name one card of the 52, so at most one held card is marked. Marks are added and
  // not cleared, and ChooseAction leaves out empty places, whose rank 0 could match other empty
  // places here.
  static void Mark(CardTable& table, int seat, const ShitheadCard& card) {
    for (ShitheadCard& held : table.ShitheadSeats[seat].Hand)
      if (held.Rank == card.Rank && held.Suit == card.Suit) held.IsSelected = true;
  }
  Dice dice_;
  std::uint32_t seed_ = 0;
  bool seeded_ = false;
};

// With four players and seats going out in the order 3, 1, 2, 4, seat 1 has index 1 and rank 4 - 1
// = 3. A seat missing from the list gets rank 1, the same as the last one.
int SeatRank(const CardGameRecord& record, int players) {
  const auto it = std::find(record.out_order.begin(), record.out_order.end(), 1);
  if (it == record.out_order.end()) return 1;
  return players - static_cast<int>(it - record.out_order.begin());
}

}  // namespace

// Tallies each card wherever it lies and throws at the first broken rule. The burnt cards must be
// passed along, since they lie nowhere on the table and would otherwise count as lost. It holds
// between turns, not in the middle of a move, when a hand may have gaps.
void CheckCardInvariants(const CardTable& table, const std::vector<ShitheadCard>& burnt) {
  std::array<int, kCardCount> seen{};
  auto count = [&](const ShitheadCard& card) {
    if (card.Rank == 0) return;
    if (card.Rank < 1 || card.Rank > kKing || card.Suit < 1 || card.Suit > 4)
      Broken("a card of rank " + std::to_string(card.Rank) + " suit " + std::to_string(card.Suit));
    // The queen of suit 3 counts at (12 - 1) x 4 + 3 - 1 = 46, and the report below turns 46 back
    // into rank 46 / 4 + 1 = 12 and suit 46 % 4 + 1 = 3. The range check above keeps the index
    // within the 52.
    ++seen[At((card.Rank - 1) * 4 + card.Suit - 1)];
  };
  for (const ShitheadCard& card : table.ShitheadDeck) count(card);
  for (const ShitheadCard& card : table.ShitheadStack) count(card);
  for (const ShitheadCard& card : burnt) count(card);
  CheckContiguous(table.ShitheadDeck, "the deck");
  CheckContiguous(table.ShitheadStack, "the stack");
  for (int s = 1; s <= kShitheadSeatCount; ++s) {
    const ShitheadSeat& seat = table.ShitheadSeats[s];
    const std::string name = "seat " + std::to_string(s);
    for (const ShitheadCard& card : seat.Hand) count(card);
    for (const ShitheadCard& card : seat.FaceDown) count(card);
    for (const ShitheadCard& card : seat.TopCards) count(card);
    CheckContiguous(seat.Hand, name + "'s hand");
    const bool plain = SortsPlain(table, s);
    for (int i = 2; i <= kCardCount && seat.Hand[i].Rank > 0; ++i)
      if (CardValue(table, seat.Hand[i].Rank, plain) <
          CardValue(table, seat.Hand[i - 1].Rank, plain))
        Broken(name + "'s hand is not sorted");
    if (HasTopCards(table, s))
      for (const ShitheadCard& card : seat.FaceDown)
        if (card.Rank == 0) Broken(name + " has top cards without its three face-down cards");
    const bool holds =
        CountHand(table, s) > 0 || HasTopCards(table, s) || HasFaceDownCards(table, s);
    // Tested both ways: a seat has to leave the game with its last card, and a seat outside the
    // game must hold none.
    if (holds != seat.InGame)
      Broken(name +
             (seat.InGame ? " is in the game without cards" : " holds cards out of the game"));
  }
  for (int i = 0; i < kCardCount; ++i)
    if (seen[At(i)] != 1)
      Broken("card " + CardName(i / 4 + 1, 1, true) + " of suit " + std::to_string(i % 4 + 1) +
             " lies in " + std::to_string(seen[At(i)]) + " places");
  if (table.PlayDirection != 1 && table.PlayDirection != -1) Broken("the direction of play");
}

// The shares add up to the antes paid in: with four players the ranks earn 0, 30, 60 and 90,
// together 180 or 4 x 45. A changed stake has to keep this balance, which doubling both figures
// does. Other player counts keep the defaults of CardStakes.
CardStakes CardStakesFor(int players, bool doubled) {
  CardStakes stakes;
  switch (players) {
    case 2:
      stakes = {50, 100};
      break;
    case 3:
      stakes = {25, 25};
      break;
    case 4:
      stakes = {45, 30};
      break;
    case 5:
      stakes = {50, 25};
      break;
    default:
      break;
  }
  if (doubled) {
    stakes.ante *= 2;
    stakes.share *= 2;
  }
  return stakes;
}

CardSimStats RunCardSimulation(const CardSimSettings& settings) {
  CardSimStats stats;
  const int players =
      static_cast<int>(std::count(settings.filled.begin(), settings.filled.end(), true));
  const CardStakes stakes = CardStakesFor(players, settings.rules.DoubleTheAnte);
  Dice rules;
  Dice looks;  // never rolled: nobody sees these tables
  // The computer seats roll from the same dice as the engine, so their choices are part of the
  // game's one sequence of rolls; the policy in seat 1 has dice of its own and does not disturb
  // it.
  ComputerSeat computer(rules);
  PolicyPlayerSeat player;
  CardGameSeats seats;
  for (int s = 1; s <= kShitheadSeatCount; ++s) seats.controllers[s] = &computer;
  if (settings.seat1_as_player) seats.controllers[1] = &player;
  const int human = settings.seat1_as_player ? 1 : 0;
  InvariantChecker checker;
  CardPresentation silent;
  CardPresentation& shown =
      settings.check_invariants ? static_cast<CardPresentation&>(checker) : silent;
  CardTable table = settings.rules;
  Fingerprint print;
  for (int g = 0; g < settings.games; ++g) {
    // Each game has its own seed, so game g can be played again alone by starting a run at the
    // seed plus g.
    rules.Seed(settings.seed + static_cast<std::uint32_t>(g));
    player.NewGame(settings.seed + static_cast<std::uint32_t>(g) + 1);
    // Wipes what the last game left on the table. The assignment replaces the whole table, so the
    // seats and the sorting rule have to be set after it.
    table = settings.rules;
    table.PlainValueSeat = human;
    for (int s = 1; s <= kShitheadSeatCount; ++s) {
      table.ShitheadSeats[s].InGame = settings.filled[At(s - 1)];
      table.ShitheadSeats[s].Name = "Seat " + std::to_string(s);
    }
    // The card table's own options.
    CardGameEngine engine(
        table, rules, looks, shown, seats,
        {.human_seat = human, .turn_cap = settings.turn_cap, .lays_out_cards = false});
    engine.Play();
    const CardGameRecord& record = engine.Record();
    AddGame(print, record, table, rules);
    // The digest runs on across games, so after each one it covers all games so far, capped and
    // drawn ones included.
    stats.digest = print.Value();
    ++stats.games;
    stats.burns += record.burns;
    stats.pickups += record.pickups;
    stats.guard_fired += record.guard_fired;
    stats.longest_seat1_wait = std::max(stats.longest_seat1_wait, record.longest_seat1_wait);
    // A capped game still counts in the games, burns and pickups above, but not in the turn
    // figures, the first seats out or the coins; a drawn game below is treated the same way.
    if (record.capped) {
      ++stats.unfinished;
      continue;
    }
    if (record.drawn) {
      ++stats.drawn;
      continue;
    }
    stats.finished_turns += record.turns;
    stats.longest_turns = std::max(stats.longest_turns, record.turns);
    if (!record.out_order.empty()) ++stats.first_out[At(record.out_order.front() - 1)];
    if (settings.filled[0]) {
      long long payout = 0;
      // When the first out ends the game, the winner takes all antes: 4 x 45 = 180, a net gain of
      // 135. Otherwise each rank above the last earns a share, so rank 3 of four gets 2 x 30 = 60,
      // a net gain of 15.
      if (table.FirstOutEnds) {
        payout = record.out_order.front() == 1 ? static_cast<long long>(stakes.ante) * players : 0;
      } else {
        payout = static_cast<long long>(SeatRank(record, players) - 1) * stakes.share;
      }
      stats.seat1_net_coins += payout - stakes.ante;
    }
  }
  return stats;
}

void ApplyCardRuleWords(CardTable& table, const std::string& words) {
  // The words describe departures from the starting rules, so whatever was set before is reset
  // first.
  ResetHouseRules(table);
  std::stringstream in(words);
  std::string word;
  while (std::getline(in, word, ',')) {
    if (word.empty()) continue;
    if (word == "no-special") {
      table.SpecialCardRules.Fill(false);
      continue;
    }
    const auto rule = std::find_if(kHouseRuleInfos.begin(), kHouseRuleInfos.end(),
                                   [&](const HouseRuleInfo& r) { return word == r.word; });
    if (rule != kHouseRuleInfos.end()) {
      // Sets the opposite of the rule's starting value instead of flipping the current one, so a
      // word given twice has the same effect as once.
      table.*rule->field = !rule->start;
      continue;
    }
    const auto card = std::find_if(kSpecialCardInfos.begin(), kSpecialCardInfos.end(),
                                   [&](const SpecialCardInfo& c) { return word == c.word; });
    // Words are matched exactly, so a space after a comma also ends here. The words before the
    // unknown one have already changed the table by then.
    if (card == kSpecialCardInfos.end())
      throw GameError(Failure::InvalidCall, "unknown card rule \"" + word + "\"");
    table.SpecialCardRules[card->rank] = false;
  }
}

}  // namespace kv
