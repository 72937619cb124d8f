#pragma once

#include <array>
#include <functional>
#include <string>

#include "records/viduzir_record.h"
#include "util/dice.h"

namespace kv {

struct Game;

// Entrant numbers: 1 is the player, 2..18 the generated breeders. A seat
// holds an entrant, kSeatOpen (not decided yet) or kSeatEmpty (the winner
// that should fill it withdrew or its match was cancelled).
inline constexpr int kPlayerEntrant = 1;
inline constexpr int kLastEntrant = 18;
inline constexpr int kSeatOpen = 0;
inline constexpr int kSeatEmpty = -1;
inline constexpr int kRoundOneMatches = 6;
inline constexpr int kRoundTwoMatches = 3;
inline constexpr int kFinalRound = 3;
inline constexpr int kFirstWorkingSlot = 5;
inline constexpr int kLastWorkingSlot = 7;

// One knock-out tourney's state for one call of RunTourney: the field, the
// bracket and where the run stands. The screen reads it and changes none of it.
struct TourneyState {
  // Entrants 2..18 by number; 0 and 1 are unused.
  std::array<ViduzirRecord, kLastEntrant + 1> TourneyEntrants{};
  // [match][seat], both from 1.
  std::array<std::array<int, 4>, kRoundOneMatches + 1> Round1Seats{};
  std::array<std::array<int, 3>, kRoundTwoMatches + 1> Round2Seats{};
  std::array<int, 4> FinalSeats{};
  // The entrant in working slot 5..7 for the match being fought; 0 none.
  std::array<int, kLastWorkingSlot + 1> SlotEntrant{};
  int FieldingRule = 1;
  int CurrentRound = 1;
  int CurrentMatch = 1;
  int MatchWinner = 0;
  std::string WinnerName;  // not empty while a result waits to be announced
  bool MatchDecided = false;
  bool PlayerInMatch = false;
  bool TourneyWon = false;
};

// Makes a computer entrant's kibbix of the level p; the default generates it
// with the tourney's options on game.dice. Tests put in one that returns
// kibbix of chosen Prowess without rolling.
using TourneyKibbixMaker = std::function<KibbixRecord(Game&, int level)>;
KibbixRecord MakeTourneyKibbix(Game& game, int level);

struct TourneyFieldOptions {
  int level = 0;
  TourneyKibbixMaker maker = MakeTourneyKibbix;
  // Called after entrant E is complete (for the loading bar).
  std::function<void(int entrant)> progress;
};

// The combined Prowess target of one entrant for the tourney's level, with
// its roll; never negative.
int TourneyTarget(int level, Dice& dice);

// Entrants 2..18 in order: names, known breeds, kibbix.
void GenerateTourneyField(Game& game, TourneyState& state, const TourneyFieldOptions& options);

// The player at seat 1d3 of match 1, the others at free seats drawn as
// 1d6 and 1d3 pairs.
void DrawTourneySeats(TourneyState& state, Dice& dice);

// The current match's seats (3 in rounds 1 and 3, 2 in round 2), copied.
int SeatCount(int round);
std::array<int, 3> CurrentSeats(const TourneyState& state);

// The bracket links: the round-two match and seat a round-one match feeds.
struct BracketSeat {
  int match = 0;
  int seat = 0;
};
BracketSeat RoundTwoSeatFor(int round_one_match);

// Puts MatchWinner into the seat the current match feeds and moves on to the
// next match (round 3: nothing).
void AdvanceTourney(TourneyState& state);

// The name of an entrant (the player's own for 1).
const std::string& EntrantName(const Game& game, const TourneyState& state, int entrant);

// Copies the seats of the current match into working slots 5..7, marked in
// match, and marks the player's fielded hands; sets SlotEntrant and
// PlayerInMatch.
void SeatCurrentMatch(Game& game, TourneyState& state);

// After a match: the working slots back into the entrants, then every
// entrant's and the player's fielded kibbix restored for the zone.
void ReturnFromMatch(Game& game, TourneyState& state, int zone);

// The entrant a winning slot stands for; a slot that fought no part of the
// match is a GameError naming it.
int WinningEntrant(const Game& game, const TourneyState& state, int slot);

// The player's fielded kibbix after a won match: false when it is dead
// (FieldingRule cut to 1 first when hand 2 is gone under rule 3).
bool PlayerStillFields(Game& game, TourneyState& state);

// Whether a computer winner keeps a kibbix that is alive and not crippled.
bool HasViableKibbix(const ViduzirRecord& breeder);

// Bravado lowered by the amount, within 0..100.
void LowerBravado(ViduzirRecord& breeder, int by);

}  // namespace kv
