/*
 * Holds the tourney's rules without drawing anything: who enters, who sits where, and what a match
 * leaves behind. GenerateTourneyField and DrawTourneySeats set up a TourneyState once. For each
 * fought match, SeatCurrentMatch copies the entrants into the working slots, ReturnFromMatch
 * copies them back and WinningEntrant maps the winning slot to an entrant through SlotEntrant. The
 * caller then stores the winner in MatchWinner, and AdvanceTourney writes it into the seat it
 * feeds. Seats, matches and hands are numbered from 1, so index 0 of the seat arrays goes unused.
 */
#include "games/tourney_state.h"

#include "model/model_state.h"
#include "model/rules/abilities.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/match_state.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"
#include "script/generated_breeders.h"
#include "ui/game.h"
#include "util/game_error.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

namespace {

constexpr int kFullBravado = 100;
// A target of 181 or more forces two kibbix; at 180 or less the coin toss for the count stands.
constexpr int kBothKibbixAbove = 180;
constexpr int kSkillPercent = 100;
constexpr int kQuality = 100;
constexpr int kBardingChance = 18;

bool EntrantNamed(const TourneyState& state, int except, const std::string& name) {
  for (int e = 2; e <= kLastEntrant; ++e)
    if (e != except && state.TourneyEntrants[static_cast<std::size_t>(e)].Name == name) return true;
  return false;
}

// The exception is matched by address, not by name, so a kibbix is not compared with itself. Hands
// with no breed are passed over.
bool KibbixNamed(const TourneyState& state, const KibbixRecord* except, const std::string& name) {
  for (int e = 2; e <= kLastEntrant; ++e)
    for (const KibbixRecord& k : state.TourneyEntrants[static_cast<std::size_t>(e)].Kibbix)
      if (&k != except && k.Breed > 0 && k.Name == name) return true;
  return false;
}

// Tosses again between the two name lists on each draw. When kMostNameDraws draws all clash, the
// last name is kept, so a duplicate is possible but the loop ends.
std::string EntrantNameDraw(Game& game, const TourneyState& state, int entrant) {
  std::string name;
  for (int draw = 0; draw < kMostNameDraws; ++draw) {
    name = UnusedName(game, game.dice.RollDice(2, 1) == 1 ? "Masculine" : "Feminine");
    if (!EntrantNamed(state, entrant, name)) break;
  }
  return name;
}

void GenerateEntrant(Game& game, TourneyState& state, int entrant,
                     const TourneyFieldOptions& options) {
  ViduzirRecord& e = state.TourneyEntrants[static_cast<std::size_t>(entrant)];
  e = ViduzirRecord{};
  e.Name = EntrantNameDraw(game, state, entrant);
  e.ComputerControlled = kTrue;
  e.Bravado = kFullBravado;
  e.KnownBreeds = RandomKnownBreeds(game, 1);
  // Rolled even when the target overrides it, so the number of dice used does not depend on the
  // target.
  int count = game.dice.RollDice(2, 1);
  const int target = TourneyTarget(options.level, game.dice);
  if (target > kBothKibbixAbove) count = 2;
  for (int hand = 1; hand <= count; ++hand) {
    int level = target;
    if (count == 2 && hand == 1) {
      // The first of two kibbix gets between one and two thirds of the target. With a target of
      // 120 the bounds are 40 and 80, so a roll of 25 becomes 40 and a roll of 95 becomes 80.
      const double roll = game.dice.RollDice(target, 1);
      level = static_cast<int>(NearestWhole(Clamp(roll, target / 3.0, 2.0 * target / 3.0)));
    } else if (count == 2) {
      // Uses the Prowess the first kibbix really came out with, not the level asked for, so the
      // second makes up any difference. A first of 43 under a target of 120 leaves 77.
      level = target - e.Kibbix[1].Prowess;
    }
    KibbixRecord& k = e.Kibbix[hand];
    k = options.maker(game, level);
    // Counted as a kibbix from here on, so the name draws see it.
    k.Name.clear();
    for (int draw = 0; draw < kMostNameDraws; ++draw) {
      k.Name = UnusedName(game, "Kibbix");
      if (!KibbixNamed(state, &k, k.Name)) break;
    }
  }
}

ViduzirRecord& Player(Game& game) {
  return BreederInPlay(game.model);
}

void ClearInMatch(ViduzirRecord& breeder) {
  breeder.InMatch = kFalse;
  for (KibbixRecord& k : breeder.Kibbix) k.InMatch = kFalse;
}

// Touches only these four fields; any other harm from the match stays in the record for the next
// one. An empty hand is left alone.
void Restore(KibbixRecord& k, int climate) {
  if (k.Breed <= 0) return;
  k.Endurance = static_cast<std::int16_t>(MaxEndurance(k, climate, false));
  k.Stamina = static_cast<std::int16_t>(MaxStamina(k, climate, false));
  k.Poison = 0;
  k.Bleeding = 0;
}

}  // namespace

KibbixRecord MakeTourneyKibbix(Game& game, int level) {
  GenerateKibbixOptions o;
  o.breed = 0;
  o.extra_levels = level;
  // The zone is the player's own, not the one the tourney's matches are fought in.
  o.zone = Player(game).Zone;
  o.natural_moves = false;
  o.move_list.clear();
  o.allow_friendly = false;
  o.lowest_skill = kSkillPercent;
  o.highest_skill = kSkillPercent;
  o.quality = kQuality;
  o.barding_chance = kBardingChance;
  o.barding_type = 0;
  return GenerateKibbix(game.data, o, game.dice);
}

// Five sixths of the level plus a roll of up to one sixth. Level 120 gives 100 plus 1d20, so 101
// to 120; level 100 gives 83.3 plus 1d17, rounded to 84 to 100.
int TourneyTarget(int level, Dice& dice) {
  const double sixth = level / 6.0;
  const int roll = dice.RollDice(static_cast<int>(NearestWhole(sixth)), 1);
  return static_cast<int>(NearestWhole(sixth * 5 + roll));
}

void GenerateTourneyField(Game& game, TourneyState& state, const TourneyFieldOptions& options) {
  // All entrants are blanked before the first is made, so names from an earlier field cannot count
  // as taken in the name checks.
  for (int e = 2; e <= kLastEntrant; ++e) state.TourneyEntrants[static_cast<std::size_t>(e)] = {};
  for (int e = 2; e <= kLastEntrant; ++e) {
    GenerateEntrant(game, state, e, options);
    if (options.progress) options.progress(e);
  }
}

void DrawTourneySeats(TourneyState& state, Dice& dice) {
  for (auto& match : state.Round1Seats) match.fill(kSeatOpen);
  for (auto& match : state.Round2Seats) match.fill(kSeatOpen);
  state.FinalSeats.fill(kSeatOpen);
  state.Round1Seats[1][static_cast<std::size_t>(dice.RollDice(3, 1))] = kPlayerEntrant;
  for (int e = 2; e <= kLastEntrant; ++e) {
    // Draws again until a free seat comes up. This ends because 17 breeders and the player exactly
    // fill the 6 times 3 seats; one more entrant would loop forever.
    for (;;) {
      const int m = dice.RollDice(6, 1);
      const int s = dice.RollDice(3, 1);
      int& seat = state.Round1Seats[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)];
      if (seat != kSeatOpen) continue;
      seat = e;
      break;
    }
  }
}

int SeatCount(int round) {
  return round == 2 ? 2 : 3;
}

// The result counts from 0 while the stored seats count from 1. Round 2 pads the third place with
// kSeatEmpty, so callers stop at SeatCount and do not take the padding for a withdrawn entrant.
std::array<int, 3> CurrentSeats(const TourneyState& state) {
  const auto m = static_cast<std::size_t>(state.CurrentMatch);
  switch (state.CurrentRound) {
    case 1:
      return {state.Round1Seats[m][1], state.Round1Seats[m][2], state.Round1Seats[m][3]};
    case 2:
      return {state.Round2Seats[m][1], state.Round2Seats[m][2], kSeatEmpty};
    default:
      return {state.FinalSeats[1], state.FinalSeats[2], state.FinalSeats[3]};
  }
}

// Odd matches feed seat 1 and even ones seat 2: match 3 goes to match 2, seat 1, and match 4 to
// match 2, seat 2.
BracketSeat RoundTwoSeatFor(int round_one_match) {
  return {(round_one_match + 1) / 2, round_one_match % 2 == 1 ? 1 : 2};
}

// MatchWinner must be set first; kSeatEmpty is a valid value and is passed on like an entrant.
void AdvanceTourney(TourneyState& state) {
  if (state.CurrentRound == 1) {
    const BracketSeat to = RoundTwoSeatFor(state.CurrentMatch);
    state.Round2Seats[static_cast<std::size_t>(to.match)][static_cast<std::size_t>(to.seat)] =
        state.MatchWinner;
    if (++state.CurrentMatch > kRoundOneMatches) {
      state.CurrentRound = 2;
      state.CurrentMatch = 1;
    }
  } else if (state.CurrentRound == 2) {
    // The round 2 match number is also the seat in the final.
    state.FinalSeats[static_cast<std::size_t>(state.CurrentMatch)] = state.MatchWinner;
    if (++state.CurrentMatch > kRoundTwoMatches) {
      state.CurrentRound = kFinalRound;
      state.CurrentMatch = 1;
    }
  }
}

// Takes 1 to 18 only. The reference points into the model or the state, so it lasts no longer than
// the record it names.
const std::string& EntrantName(const Game& game, const TourneyState& state, int entrant) {
  if (entrant == kPlayerEntrant)
    return game.model.Careers[static_cast<std::size_t>(game.model.CurrentSlot)].Name;
  return state.TourneyEntrants[static_cast<std::size_t>(entrant)].Name;
}

void SeatCurrentMatch(Game& game, TourneyState& state) {
  state.SlotEntrant.fill(0);
  state.PlayerInMatch = false;
  // A working slot left marked by an earlier match must not join this one.
  for (int slot = kFirstWorkingSlot; slot <= kLastWorkingSlot; ++slot)
    ClearInMatch(BreederInSlot(game.model, slot));
  int next = kFirstWorkingSlot;
  const std::array<int, 3> seats = CurrentSeats(state);
  for (int s = 0; s < SeatCount(state.CurrentRound); ++s) {
    const int entrant = seats[static_cast<std::size_t>(s)];
    if (entrant == kPlayerEntrant) state.PlayerInMatch = true;
    // Skips the player, who fights from their own slot, and empty seats. Slots fill without gaps:
    // seats 1, -1 and 9 put entrant 9 in slot 5.
    if (entrant <= kPlayerEntrant) continue;
    ViduzirRecord& slot = BreederInSlot(game.model, next);
    state.SlotEntrant[static_cast<std::size_t>(next)] = entrant;
    slot = state.TourneyEntrants[static_cast<std::size_t>(entrant)];
    slot.InMatch = kTrue;
    for (KibbixRecord& k : slot.Kibbix)
      if (k.Breed > 0) k.InMatch = kTrue;
    ++next;
  }
  if (!state.PlayerInMatch) return;
  FieldHands(Player(game), state.FieldingRule);
}

// The copy back comes first; restoring before it would be overwritten by the worn records from the
// slots. All 17 entrants are then restored, whether or not they fought, and so are the player's
// fielded hands after matches of others.
void ReturnFromMatch(Game& game, TourneyState& state, int zone) {
  for (int slot = kFirstWorkingSlot; slot <= kLastWorkingSlot; ++slot) {
    const int entrant = state.SlotEntrant[static_cast<std::size_t>(slot)];
    if (entrant > kPlayerEntrant)
      state.TourneyEntrants[static_cast<std::size_t>(entrant)] = BreederInSlot(game.model, slot);
  }
  const int climate = ZoneClimate(zone);
  for (int e = 2; e <= kLastEntrant; ++e)
    for (KibbixRecord& k : state.TourneyEntrants[static_cast<std::size_t>(e)].Kibbix)
      Restore(k, climate);
  ViduzirRecord& player = Player(game);
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (state.FieldingRule == 3 || state.FieldingRule == hand)
      Restore(player.Kibbix[hand], climate);
}

int WinningEntrant(const Game& game, const TourneyState& state, int slot) {
  // The player's slot counts only if the player was seated in this match.
  if (slot == game.model.CurrentSlot && state.PlayerInMatch) return kPlayerEntrant;
  if (slot >= kFirstWorkingSlot && slot <= kLastWorkingSlot &&
      state.SlotEntrant[static_cast<std::size_t>(slot)] > kPlayerEntrant)
    return state.SlotEntrant[static_cast<std::size_t>(slot)];
  throw GameError(Failure::OutOfRange, "the tourney's match was won by slot " +
                                           std::to_string(slot) + ", which fought no part of it");
}

bool PlayerStillFields(Game& game, TourneyState& state) {
  const ViduzirRecord& player = Player(game);
  // Written into the state, so later matches are fielded under rule 1 too.
  if (state.FieldingRule == 3 && player.Kibbix[2].Breed == 0) state.FieldingRule = 1;
  const int hand = state.FieldingRule == 3 ? 1 : state.FieldingRule;
  return player.Kibbix[hand].Breed != 0;
}

// Stricter than the player's test, which asks only for a breed: a computer winner whose last
// kibbix is crippled has to withdraw.
bool HasViableKibbix(const ViduzirRecord& breeder) {
  for (const KibbixRecord& k : breeder.Kibbix)
    if (k.Breed > 0 && !IsCrippled(k)) return true;
  return false;
}

void LowerBravado(ViduzirRecord& breeder, int by) {
  // Clamped before the narrowing cast; a Bravado of 2 lowered by 6 ends at 0.
  breeder.Bravado = static_cast<std::int16_t>(Clamp(breeder.Bravado - by, 0, kFullBravado));
}

}  // namespace kv
