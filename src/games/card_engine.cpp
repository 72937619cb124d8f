/*
 * Runs one game of the card table, from the deal to a result. Play sets up the table and hands
 * over to PlayTurns, where each RunTurn asks the seat's controller for an action, Execute carries
 * it out on the shared CardTable, and EndTurn moves on to the next seat. Controllers decide and
 * the presentation shows, sounds and tells; the engine alone moves the turn between them. A play
 * passes its facts along in the table's GroupRank, GroupCount, SevensJoined and ValueToBeat, which
 * must be set before ResolvePlay applies the special cards. Hashes of the table state catch rounds
 * that repeat, either to give a guarded seat the turn or to declare a draw.
 */
#include "games/card_engine.h"

#include <array>
#include <cstring>
#include <utility>

#include "games/card_layout.h"
#include "games/card_rules.h"
#include "util/dice.h"
#include "util/game_error.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kRefillTo = 3;
constexpr int kDealtHand = 6;
constexpr int kFourOfAKind = 4;

// Commas between the names and "and" before the last: three ranks give "A, B and C", two give "A
// and B", and one stands alone.
std::string JoinedNames(const std::vector<int>& ranks) {
  std::string text;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    if (i > 0) text += i + 1 == ranks.size() ? " and " : ", ";
    text += CardName(ranks[i], 1);
  }
  return text;
}

// The rank a stack slot counts as for four of a kind: a seven takes the
// rank of the nearest card below it that is not a seven.
int EffectiveRank(const CardTable& table, int slot) {
  // For a stack of 9, 7, 7, 9 each slot counts as a 9, which makes four of a kind. Sevens with
  // nothing else under them count as 0, so four of them at the bottom match one another too.
  for (int s = slot; s >= 1; --s) {
    const int rank = table.ShitheadStack[s].Rank;
    if (rank != kSeven) return rank;
  }
  return 0;
}

// Builds a state key from small values (each below 256): it writes them as
// bytes and mixes the bytes eight to a word, a multiply a word instead of one
// a value. Room for every place to hold 52 cards, so that even a table
// broken in a test cannot overrun it.
class KeyBuilder {
 public:
  // Unchecked: the array is sized for what StateKey adds, so adding more there means raising
  // kMostValues.
  void Add(int value) { bytes_[size_++] = static_cast<std::uint8_t>(value); }
  // The held cards of compact slots, then a 0 that no card gives.
  template <typename Slots>
  void AddHeld(const Slots& slots) {
    // A local count: a byte stored may alias the member one.
    std::size_t size = size_;
    for (const ShitheadCard& card : slots) {
      if (card.Rank == 0) break;
      // With suits 1 to 4 each card gets a number of its own: rank 9 of suit 2 gives 38, suit 4
      // gives 40, and rank 10 of suit 1 gives 41. Position and selection are left out, as they do
      // not make a different state.
      bytes_[size++] = static_cast<std::uint8_t>(card.Rank * 4 + card.Suit);
    }
    bytes_[size++] = 0;
    size_ = size;
  }
  std::uint64_t Value() {
    // The array starts uninitialised, so without this the last word could take in stray bytes and
    // equal tables would get different keys. The eight spare bytes at the end of the array leave
    // room for it.
    std::memset(&bytes_[size_], 0, sizeof(std::uint64_t));  // the last word's tail
    // The length goes into the start value because the zeroed tail alone could not tell a shorter
    // list from one that ends in zeros.
    std::uint64_t hash = 0xcbf29ce484222325ull ^ size_;
    for (std::size_t at = 0; at < size_; at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, &bytes_[at], sizeof word);
      hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
      // A multiply carries differences only towards the higher bits; the shift brings them back
      // down for the next word.
      hash ^= hash >> 32;
    }
    return hash;
  }

 private:
  // Each seat, and the stack as one more place, may hold every card plus an in-game flag, a slot
  // mask and a closing 0. The last 3 are the deck height, the current seat and the direction.
  static constexpr std::size_t kMostValues = (kShitheadSeatCount + 1) * (kCardCount + 3) + 3;
  std::array<std::uint8_t, kMostValues + sizeof(std::uint64_t)> bytes_;
  std::size_t size_ = 0;
};

// Which of three slots hold a card, as three bits.
int Occupied(const OneBased<ShitheadCard, kTableCardSlots>& slots) {
  // Slots 1 and 3 filled give 1 + 4 = 5, so the result is 0 to 7.
  const auto& cards = slots.items;
  return (cards[0].Rank != 0 ? 1 : 0) | (cards[1].Rank != 0 ? 2 : 0) | (cards[2].Rank != 0 ? 4 : 0);
}

int DeckHeight(const CardTable& table) {
  int height = 0;
  for (const ShitheadCard& card : table.ShitheadDeck) {
    if (card.Rank == 0) break;
    ++height;
  }
  return height;
}

// Must be built before ResolvePlay, which adds SevensJoined into GroupCount; afterwards the sevens
// would be counted in both parts of the sentence.
std::string PlaysText(const CardTable& table, const std::string& name) {
  std::string text = name + " plays " + CardName(table.GroupRank, table.GroupCount);
  if (table.SevensJoined > 0) text += " and " + CardName(kSeven, table.SevensJoined);
  return text + "!";
}

}  // namespace

// The looks dice are kept only when cards are laid out; otherwise looks_ is null and is passed on
// as null to the functions that build the deck and place cards.
CardGameEngine::CardGameEngine(CardTable& table, Dice& rules, Dice& looks,
                               CardPresentation& presentation, const CardGameSeats& seats,
                               CardGameOptions options)
    : table_(table),
      rules_(rules),
      looks_(options.lays_out_cards ? &looks : nullptr),
      presentation_(presentation),
      seats_(seats),
      options_(options) {
  burnt_.reserve(kCardCount);
}

// A seat in the game without a controller is a setup error, reported here by seat number rather
// than by a null dereference in the middle of a turn.
CardSeatController& CardGameEngine::Controller(int seat) const {
  CardSeatController* controller = seats_.controllers[seat];
  if (controller == nullptr)
    throw GameError(Failure::InvalidCall,
                    "card seat " + std::to_string(seat) + " has no controller");
  return *controller;
}

std::string CardGameEngine::Who(int seat) const {
  return IsHuman(seat) ? "You" : table_.ShitheadSeats[seat].Name;
}

void CardGameEngine::Say(const std::string& text) {
  presentation_.Message(text);
}

// Returns the table's GameResult. The computers choose their top cards inside Deal, but the human
// does so afterwards, once the table has been presented, and may quit at that point before any
// turn is played.
int CardGameEngine::Play() {
  presentation_.GameStarts();
  table_.PlayDirection = 1;
  table_.GameResult = kNoCardGameResult;
  table_.AnotherTurn = false;
  table_.GroupRank = table_.GroupCount = table_.SevensJoined = table_.ValueToBeat = 0;
  burnt_.clear();
  BuildDeck(table_, rules_, looks_, true);
  ClearStack(table_);
  Deal();
  if (options_.human_seat > 0) {
    const int human = options_.human_seat;
    presentation_.Table(TableShow::kPresent);
    Sound(CardSound::kSpeak);
    Say("Select three Top-Cards!");
    if (!Controller(human).ChooseTopCards(table_, human)) {
      Quit();
      presentation_.GameEnds();
      return table_.GameResult;
    }
    Sound(CardSound::kAttack);
    ShitheadSeat& seat = table_.ShitheadSeats[human];
    const SeatLayout& layout = LayoutOf(human);
    int k = 0;
    // Goes through the whole hand, as the chosen cards may lie anywhere in it, and stops taking
    // cards once the three slots are full. Each card taken leaves an empty slot, which the sort
    // below closes.
    for (ShitheadCard& card : seat.Hand) {
      if (card.Rank == 0 || !card.IsSelected || k == kTableCardSlots) continue;
      ++k;
      seat.TopCards[k] = card;
      seat.TopCards[k].X = layout.row_x + (k - 1) * kCardPitch;
      seat.TopCards[k].Y = layout.top_y;
      seat.TopCards[k].IsSelected = false;
      card = ShitheadCard{};
    }
    SortHand(table_, human);
    presentation_.DealChosen();
  }
  // Rolls again while the seat rolled is not in the game, so at least one seat must be in or this
  // never ends.
  do {
    table_.CurrentSeat = rules_.RollDice(kShitheadSeatCount, 1);
  } while (!table_.ShitheadSeats[table_.CurrentSeat].InGame);
  presentation_.Table(TableShow::kDraw);
  Sound(CardSound::kSpeak);
  if (presentation_.ShowsText())
    Say(table_.ShitheadSeats[table_.CurrentSeat].Name + " takes the first turn...");
  return PlayTurns();
}

int CardGameEngine::PlayTurns() {
  // The opening state goes in before the first turn, so that a return to it counts as a repeat as
  // well.
  if (options_.draw_on_repeat) history_.Insert(StateKey());
  while (!over_) {
    // Tested before the turn, so a cap of 200 allows turn 200 and stops ahead of turn 201. A
    // capped game keeps the GameResult it had.
    if (options_.turn_cap > 0 && record_.turns >= options_.turn_cap) {
      record_.capped = true;
      break;
    }
    if (!RunTurn()) break;
    presentation_.TurnEnded(table_, burnt_);
    if (options_.draw_on_repeat && CameRoundAgain()) Draw();
  }
  presentation_.GameEnds();
  return table_.GameResult;
}

// Each seat in the game takes three face-down cards and then six for the hand before the next seat
// is dealt. Seats that are not in are cleared too, since StateKey reads every seat and old cards
// would get into the key.
void CardGameEngine::Deal() {
  table_.StartingPlayers = 0;
  for (int s = 1; s <= kShitheadSeatCount; ++s) {
    ShitheadSeat& seat = table_.ShitheadSeats[s];
    const SeatLayout& layout = LayoutOf(s);
    seat.LabelX = layout.label_x;
    seat.LabelY = layout.label_y;
    for (ShitheadCard& card : seat.Hand) card = ShitheadCard{};
    for (ShitheadCard& card : seat.FaceDown) card = ShitheadCard{};
    for (ShitheadCard& card : seat.TopCards) card = ShitheadCard{};
    if (!seat.InGame) continue;
    ++table_.StartingPlayers;
    for (int k = 1; k <= kTableCardSlots; ++k) {
      ShitheadCard& card = seat.FaceDown[k];
      card = DrawFromDeck(table_);
      card.X = layout.row_x + (k - 1) * kCardPitch;
      card.Y = layout.face_down_y;
    }
    for (int k = 1; k <= kDealtHand; ++k) seat.Hand[k] = DrawFromDeck(table_);
    SortHand(table_, s);
    if (!IsHuman(s)) {
      // A computer's controller must fill TopCards itself, as only the positions are set
      // afterwards; a human's only marks cards in the hand, and Play moves them. The return value
      // matters for the human alone, who can quit here.
      Controller(s).ChooseTopCards(table_, s);
      for (int k = 1; k <= kTableCardSlots; ++k) {
        seat.TopCards[k].X = layout.row_x + (k - 1) * kCardPitch;
        seat.TopCards[k].Y = layout.top_y;
      }
      SortHand(table_, s);
    }
  }
}

// False means the game ended during the turn, and EndTurn is then skipped: there is no next seat
// to find.
bool CardGameEngine::RunTurn() {
  const int seat = table_.CurrentSeat;
  table_.AnotherTurn = false;
  ++record_.turns;
  TrackSeat1(seat);
  // The guarded seat is about to act, so the states collected while it waited no longer show that
  // it is being passed over.
  if (seat == options_.cycle_guard_seat) since_seat1_.Clear();
  if (IsHuman(seat)) presentation_.TurnBegins(seat);
  Pause();
  const CardAction action = Controller(seat).ChooseAction(table_, seat);
  if (!Execute(seat, action)) return false;
  EndTurn(seat);
  return true;
}

// Counts the turns other seats take in a row while seat 1 is still in, and keeps the longest run
// in the record. Once seat 1 is out the count stands still.
void CardGameEngine::TrackSeat1(int seat) {
  if (seat == 1) {
    seat1_wait_ = 0;
    return;
  }
  if (!table_.ShitheadSeats[1].InGame) return;
  ++seat1_wait_;
  if (seat1_wait_ > record_.longest_seat1_wait) record_.longest_seat1_wait = seat1_wait_;
}

// Returns false when the action ended the game. The action names only the kind and a face-down
// slot; which cards are played is read from the IsSelected marks in the table.
bool CardGameEngine::Execute(int seat, const CardAction& action) {
  switch (action.kind) {
    case CardActionKind::kPlayHand:
      return PlayFromHand(seat);
    case CardActionKind::kPlayTop:
      PlayTopCards(seat);
      return !over_;
    case CardActionKind::kTurnFaceDown:
      return TurnOverFaceDown(seat, action.face_down_slot);
    case CardActionKind::kGamble:
      Gamble(seat);
      return !over_;
    case CardActionKind::kPickUpOrPass:
      PickUp(seat);
      return true;
    case CardActionKind::kRefusedTop:
      RefusedTopCards(seat);
      return true;
    case CardActionKind::kQuit:
      Quit();
      return false;
  }
  return true;
}

void CardGameEngine::EndTurn(int seat) {
  // The key kept from the turn before no longer fits the table, and CameRoundAgain would use it if
  // it stayed.
  turn_key_.reset();
  DeselectCards(table_, seat);
  // AnotherTurn holds the turn where CurrentSeat points, which after an ace is the chosen seat. If
  // that seat is out, for instance a computer that aced itself with its last card, play moves on
  // all the same.
  if (!(table_.AnotherTurn && table_.ShitheadSeats[table_.CurrentSeat].InGame)) NextSeat();
  GuardAgainstCycles();
  Pause();
}

// Steps at least once in the direction of play, wrapping at both ends, and passes over seats that
// are out. With one player left it comes back to that player; with none the loop could not end,
// hence the test first.
void CardGameEngine::NextSeat() {
  if (CountPlayersIn(table_) == 0) return;
  do {
    table_.CurrentSeat += table_.PlayDirection;
    if (table_.CurrentSeat > kShitheadSeatCount) table_.CurrentSeat = 1;
    if (table_.CurrentSeat < 1) table_.CurrentSeat = kShitheadSeatCount;
  } while (!table_.ShitheadSeats[table_.CurrentSeat].InGame);
}

// Computer seats may pass the player over for ever (eights skip, an ace's
// player chooses who is next); a table state seen again since the player
// last acted gives the player the turn, which the pause menu can always end.
void CardGameEngine::GuardAgainstCycles() {
  const int guarded = options_.cycle_guard_seat;
  if (guarded == 0 || !table_.ShitheadSeats[guarded].InGame) return;
  if (table_.CurrentSeat == guarded) return;
  const std::uint64_t key = StateKey();
  // Insert is true for a state not seen before. Its key is kept so that CameRoundAgain need not
  // work it out again for the same table. When the guard fires no key is kept, because
  // CurrentSeat, which is part of the key, changes.
  if (since_seat1_.Insert(key)) {
    turn_key_ = key;
    return;
  }
  table_.CurrentSeat = guarded;
  ++record_.guard_fired;
  since_seat1_.Clear();
}

std::uint64_t CardGameEngine::StateKey() const {
  KeyBuilder key;
  for (const ShitheadSeat& seat : table_.ShitheadSeats) {
    key.Add(seat.InGame ? 1 : 0);
    // Face-down slots take bits 0 to 2 and top cards bits 3 to 5: all three face-down cards and
    // only the first top card give 7 + 8 = 15.
    key.Add(Occupied(seat.FaceDown) | Occupied(seat.TopCards) << kTableCardSlots);
    key.AddHeld(seat.Hand);
  }
  key.AddHeld(table_.ShitheadStack);
  key.Add(DeckHeight(table_));
  key.Add(table_.CurrentSeat);
  // Shifts -1 and 1 to 1 and 3, so that the value fits an unsigned byte.
  key.Add(table_.PlayDirection + 2);
  return key.Value();
}

// A card that leaves the game or the deck, or a top or face-down card
// played, changes the key for the rest of the game, so a table seen again
// has only passed cards between the hands and the stack and is no nearer
// its end. The key holds every hand, the stack, the deck, who is in, whose
// turn it is and the direction of play: all that the rules and the
// computers' choices read, so every seat has again the very choices it had.
// Going on, the seats may choose as before for ever; the table is drawn, as
// a position repeated is in other games. Since the guard gives the player a
// turn in every round the computers repeat, the player could have turned
// the table elsewhere.
bool CardGameEngine::CameRoundAgain() {
  return !history_.Insert(turn_key_ ? *turn_key_ : StateKey());
}

void CardGameEngine::Draw() {
  record_.drawn = true;
  table_.GameResult = kDrawnCardGame;
  over_ = true;
  Sound(CardSound::kSpeak);
  Say("The cards have gone round the table and come back just as they were: the game is drawn, "
      "and your ante is returned.");
}

// The cards are copied out before the stack is cleared; burnt_ gathers them over the whole game
// and is handed to the presentation after each turn.
void CardGameEngine::Burn() {
  for (const ShitheadCard& card : table_.ShitheadStack)
    if (card.Rank > 0) burnt_.push_back(card);
  ClearStack(table_);
}

void CardGameEngine::Quit() {
  Sound(CardSound::kBack);
  Say("You quit the game!");
  // The same result as coming last; record_.quit tells the two apart.
  table_.GameResult = 1;
  record_.quit = true;
  over_ = true;
}

// The selection, GroupRank, GroupCount, SevensJoined and ValueToBeat must already be in the table
// when the controller returns. A choice that the rules refuse is a controller's error and throws
// before any card has moved.
bool CardGameEngine::PlayFromHand(int seat) {
  if (!CanPlayCard(table_, table_.ValueToBeat, table_.GroupRank))
    throw GameError(Failure::InvalidCall,
                    "seat " + std::to_string(seat) + " chose " + CardName(table_.GroupRank, 1) +
                        ", which cannot be played on " + CardName(table_.ValueToBeat, 1));
  Sound(CardSound::kAttack);
  auto& hand = table_.ShitheadSeats[seat].Hand;
  const int count = CountHand(table_, seat);
  int held = count;
  for (int i = 1; i <= count; ++i) {
    if (hand[i].Rank == 0 || !hand[i].IsSelected) continue;
    PlaceOnStack(table_, hand[i], looks_);
    --held;
  }
  if (!IsHuman(seat)) {
    Pause();
    Sound(CardSound::kSpeak);
    if (presentation_.ShowsText()) Say(PlaysText(table_, table_.ShitheadSeats[seat].Name));
  }
  const int before = held;
  held = Refill(seat, held);
  if (held == before) SortHand(table_, seat);  // a refill leaves the hand sorted
  // Tested after the refill, so a hand played empty while cards can still be drawn does not put
  // the seat out. If the game goes on after the seat is out, its last cards still take effect
  // through ResolvePlay.
  if (held == 0 && !HasFaceDownCards(table_, seat)) {
    if (!GoOut(seat, false)) return false;
  }
  ResolvePlay(seat);
  return !over_;
}

// Draws until the hand holds three or the deck is empty, and returns the new count: with 1 held
// and 5 in the deck it draws 2 and returns 3. A hand of three or more, an empty deck or NoDraw
// leaves everything as it is, unsorted.
int CardGameEngine::Refill(int seat, int held) {
  const int deck = CountDeck(table_);
  if (held >= kRefillTo || deck == 0 || table_.NoDraw) return held;
  Sound(CardSound::kAttack);
  // Closes the gaps left by the cards just played, so that slot held + 1 is free for the first
  // card drawn.
  SortHand(table_, seat);
  auto& hand = table_.ShitheadSeats[seat].Hand;
  std::vector<int> drawn;
  // The cards drawn join the end of the compact hand and one sort settles
  // them: a stable sort gives the order a sort after every card would.
  for (int left = deck; held < kRefillTo && left > 0; --left) {
    const ShitheadCard card = DrawFromDeck(table_);
    hand[++held] = card;
    if (presentation_.ShowsText()) drawn.push_back(card.Rank);
  }
  SortHand(table_, seat);
  Pause();
  Sound(CardSound::kSpeak);
  if (!presentation_.ShowsText()) return held;
  // At least 1 here, because the early return has ruled out an empty deck and a full hand.
  const int n = static_cast<int>(drawn.size());
  if (IsHuman(seat)) {
    Say("You draw " + JoinedNames(drawn) + ".");
  } else {
    Say(table_.ShitheadSeats[seat].Name + " draws " + NumberText(n) + " card" + (n > 1 ? "s" : "") +
        ".");
  }
  return held;
}

void CardGameEngine::PlayTopCards(int seat) {
  Sound(CardSound::kAttack);
  for (ShitheadCard& card : table_.ShitheadSeats[seat].TopCards)
    if (card.Rank > 0 && card.IsSelected) PlaceOnStack(table_, card, looks_);
  Pause();
  if (!IsHuman(seat)) {
    Sound(CardSound::kSpeak);
    if (presentation_.ShowsText()) Say(PlaysText(table_, table_.ShitheadSeats[seat].Name));
  }
  ResolvePlay(seat);
}

// A card turned face up from the table or the deck lands with a slap, and
// the table is told what it is.
void CardGameEngine::AnnounceTurnedCard(int seat) {
  Sound(CardSound::kAttack);
  Pause();
  Sound(CardSound::kSpeak);
  if (presentation_.ShowsText())
    Say(Who(seat) + " turn" + (IsHuman(seat) ? "" : "s") + " over " +
        CardName(table_.GroupRank, 1) + "!");
}

// The card is played blind: it goes on the stack first and is judged afterwards. If refused, it is
// picked up with the rest of the stack and the turn ends normally, hence true.
bool CardGameEngine::TurnOverFaceDown(int seat, int slot) {
  ShitheadCard& card = table_.ShitheadSeats[seat].FaceDown[slot];
  if (card.Rank == 0)
    throw GameError(Failure::InvalidCall, "face-down slot " + std::to_string(slot) + " is empty");
  // Read before the card is placed; afterwards the top of the stack would be the turned card
  // itself.
  table_.ValueToBeat = StackTopValue(table_);
  table_.GroupRank = card.Rank;
  PlaceOnStack(table_, card, looks_);
  AnnounceTurnedCard(seat);
  if (!CanPlayCard(table_, table_.ValueToBeat, table_.GroupRank)) {
    PickUp(seat, true);
    return true;
  }
  table_.GroupCount = 1;
  table_.SevensJoined = 0;
  Sound(CardSound::kFanfare);
  // Going out takes both an empty hand and no face-down card left. GoOut returns false when that
  // ends the game, and the card's effect is then skipped.
  if (!HasFaceDownCards(table_, seat) && CountHand(table_, seat) == 0) {
    if (!GoOut(seat, true)) return false;
  }
  ResolvePlay(seat);
  return !over_;
}

// Follows the same order as TurnOverFaceDown, but with the deck's next card. That card never
// passes through the hand, so the seat cannot run out of cards here and there is no test for going
// out.
void CardGameEngine::Gamble(int seat) {
  if (!IsHuman(seat)) {
    Sound(CardSound::kSpeak);
    if (presentation_.ShowsText()) Say(table_.ShitheadSeats[seat].Name + " gambles!");
  }
  table_.ValueToBeat = StackTopValue(table_);
  ShitheadCard card = DrawFromDeck(table_);
  table_.GroupRank = card.Rank;
  table_.GroupCount = 1;
  table_.SevensJoined = 0;
  PlaceOnStack(table_, card, looks_);
  AnnounceTurnedCard(seat);
  if (!CanPlayCard(table_, table_.ValueToBeat, table_.GroupRank)) {
    PickUp(seat, true);
    return;
  }
  Sound(CardSound::kFanfare);
  ResolvePlay(seat);
}

void CardGameEngine::PickUp(int seat, bool turned_card) {
  // Noted before PickUpStack changes the stack. An empty stack makes this a pass, though it still
  // counts in record_.pickups.
  const bool pass = StackHeight(table_) == 0;
  ++record_.pickups;
  Sound(CardSound::kAttack);
  PickUpStack(table_, seat);  // which sorts the hand
  Pause();
  // A computer's refused turned card sounds the refusal first.
  const bool noway_first = turned_card && !IsHuman(seat);
  if (noway_first) Sound(CardSound::kNoway);
  Sound(CardSound::kSpeak);
  if (!noway_first) Sound(CardSound::kNoway);
  if (!presentation_.ShowsText()) return;
  if (IsHuman(seat)) {
    Say(std::string("You ") + (pass ? "pass" : "pick up") + "!");
  } else {
    Say(table_.ShitheadSeats[seat].Name + " picks up!");
  }
}

void CardGameEngine::TakeChosenTopCards(int seat) {
  ShitheadSeat& s = table_.ShitheadSeats[seat];
  for (int k = 1; k <= kTableCardSlots; ++k) {
    ShitheadCard& card = s.TopCards[k];
    if (card.Rank == 0 || !card.IsSelected) continue;
    // Slots 52, 51 and 50 for top cards 1 to 3, at the far end from the cards packed at the front
    // of the hand. This leaves a gap, so the caller must sort the hand afterwards.
    ShitheadCard& to = s.Hand[kCardCount + 1 - k];
    to = card;
    to.IsSelected = false;
    card = ShitheadCard{};
  }
}

void CardGameEngine::RefusedTopCards(int seat) {
  ++record_.pickups;
  if (!IsHuman(seat)) Sound(CardSound::kAttack);
  PickUpStack(table_, seat);
  // Must come before DeselectCards, since the marks tell which top cards to take. Without
  // TopCardDraw the chosen cards stay on the table and only the stack is picked up.
  if (table_.TopCardDraw) TakeChosenTopCards(seat);
  DeselectCards(table_, seat);
  SortHand(table_, seat);
  Pause();
  Sound(CardSound::kNoway);
  if (presentation_.ShowsText())
    Say(IsHuman(seat) ? std::string("You pick up!")
                      : table_.ShitheadSeats[seat].Name + " picks up!");
}

// Takes the seat out and returns false if that ends the game: when the human goes out, when
// FirstOutEnds is set, or when one player is left.
bool CardGameEngine::GoOut(int seat, bool from_face_down) {
  table_.ShitheadSeats[seat].InGame = false;
  record_.out_order.push_back(seat);
  Pause();
  // Counted after InGame is cleared, so the seat going out is not among those left. With 4
  // starting players and 3 left, the human is first out (4 - 3) and the result is 4; going out
  // third leaves 1 and gives 2.
  const int left = CountPlayersIn(table_);
  if (IsHuman(seat)) {
    Sound(CardSound::kFanfare);
    Say("You are " + OrdinalWord(table_.StartingPlayers - left) + " out!");
    table_.GameResult = left + 1;
    if (table_.FirstOutEnds) {
      Sound(CardSound::kFanfare);
      Say("You win!");
    }
    over_ = true;
    return false;
  }
  const std::string& name = table_.ShitheadSeats[seat].Name;
  Sound(CardSound::kSpeak);
  if (from_face_down) Sound(CardSound::kFanfare);
  if (presentation_.ShowsText()) Say(name + " is out!");
  const bool human_in = options_.human_seat > 0 && table_.ShitheadSeats[options_.human_seat].InGame;
  if (table_.FirstOutEnds) {
    table_.GameResult = 1;
    Sound(CardSound::kNoway);
    Say(name + " wins!");
    over_ = true;
    return false;
  }
  if (left == 1) {
    table_.GameResult = 1;
    if (human_in) {
      Sound(CardSound::kNoway);
      Say("You are the Shithead!");
    } else {
      // With no human left in, the last seat is added so that out_order ends with the loser.
      for (int s = 1; s <= kShitheadSeatCount; ++s)
        if (table_.ShitheadSeats[s].InGame) record_.out_order.push_back(s);
    }
    over_ = true;
    return false;
  }
  return true;
}

// The burn is counted even when it earns nothing: under BurnForNothing, or for a seat that went
// out with the very cards that burnt the stack.
void CardGameEngine::AnotherTurnAfterBurn(int seat) {
  ++record_.burns;
  if (table_.BurnForNothing || !table_.ShitheadSeats[seat].InGame) return;
  table_.AnotherTurn = true;
  Sound(CardSound::kFanfare);
  if (presentation_.ShowsText())
    Say(IsHuman(seat) ? std::string("You get another turn!")
                      : table_.ShitheadSeats[seat].Name + " gets another turn!");
}

// Applies what the cards just placed do, and expects them to be on the stack already. Four of a
// kind is tested first and returns, so four 5s burn the stack without reversing play.
void CardGameEngine::ResolvePlay(int seat) {
  // Sevens that join count as cards of the group from here on: a 5 with one seven reverses play
  // twice, which leaves the direction as it was.
  table_.GroupCount += table_.SevensJoined;
  const int stacked = StackHeight(table_);
  if (stacked >= kFourOfAKind) {
    const int top = EffectiveRank(table_, stacked);
    bool four = true;
    // Compares the three cards below the top one: with 6 on the stack, slots 5, 4 and 3 against
    // slot 6. They may have been played in different turns.
    for (int s = stacked - 1; s > stacked - kFourOfAKind; --s)
      four = four && EffectiveRank(table_, s) == top;
    if (four) {
      Burn();
      Sound(CardSound::kFire);
      Pause();
      if (presentation_.ShowsText()) Say("Four-Of-A-Kind burns the Stack!");
      AnotherTurnAfterBurn(seat);
      return;
    }
  }
  // Sevens played as the group itself take the value the stack shows, so they can set off that
  // card's rule.
  const int value = table_.GroupRank == kSeven ? StackTopValue(table_) : table_.GroupRank;
  const auto& rules = table_.SpecialCardRules;
  if (value == kAce && rules[kAce]) {
    AceChoice(seat);
  } else if (value == kFive && rules[kFive]) {
    for (int i = 0; i < table_.GroupCount; ++i) table_.PlayDirection = -table_.PlayDirection;
    Pause();
    Sound(CardSound::kForcefield);
    if (presentation_.ShowsText())
      Say(table_.GroupCount < 2
              ? std::string("5 reverses play!")
              : "The 5s reverse play " + NumberText(table_.GroupCount) + " times!");
  } else if (value == kEight && rules[kEight]) {
    Pause();
    // One step for each card, and EndTurn adds the usual one: with all seats in and play going up,
    // a single 8 from seat 1 steps to 2 here and to 3 at the end of the turn.
    for (int i = 0; i < table_.GroupCount; ++i) NextSeat();
    Sound(CardSound::kForcefield);
    if (presentation_.ShowsText())
      Say(table_.GroupCount < 2 ? std::string("8 skips a go!")
                                : "The 8s skip " + NumberText(table_.GroupCount) + " goes!");
  } else if (value == kTen && rules[kTen]) {
    Burn();
    Sound(CardSound::kFire);
    Pause();
    if (presentation_.ShowsText()) Say("10 burns the Stack!");
    AnotherTurnAfterBurn(seat);
  }
}

void CardGameEngine::AceChoice(int seat) {
  if (IsHuman(seat)) Pause();
  const int chosen = Controller(seat).ChooseAceSeat(table_, seat);
  Pause();
  Sound(CardSound::kStars);
  if (presentation_.ShowsText()) {
    if (IsHuman(seat)) {
      Say("You ace " +
          (chosen == seat ? std::string("yourself") : table_.ShitheadSeats[chosen].Name) + "!");
    } else {
      Say(table_.ShitheadSeats[seat].Name + " aces " +
          (chosen == seat ? std::string("themself") : table_.ShitheadSeats[chosen].Name) + "!");
    }
  }
  table_.CurrentSeat = chosen;
  // Keeps EndTurn from stepping past the chosen seat; RunTurn clears it when that seat's turn
  // begins.
  table_.AnotherTurn = true;
}

}  // namespace kv
