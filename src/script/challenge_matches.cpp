/*
 * Plays the matches a character offers in a talk, from the question to the payout. Both verbs read
 * ante, arena and skip, derive a Prowess cap from the opposing strength, test whether the player
 * may enter, settle who fights, run the match and pay out. FightVerb seats its opponent only once
 * the player has agreed, while MatchVerb seats everyone first because its question is built from
 * the seats. A win pays Coins, raises Beat_ flags and can skip script lines; a loss costs one
 * ante.
 */
#include "script/challenge_matches.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/files/careers.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/levelling.h"
#include "model/rules/match_state.h"
#include "model/rules/player_notices.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/match_details.h"
#include "script/match_settling.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "util/number_text.h"

namespace kv {

namespace {

// The speaker's seat; the extra characters of MATCH take the slots after it, so with three of them
// slots 5 to 8 are in use.
constexpr int kOpponentSlot = 5;
// NoPanel asks no question beforehand and sets no Prowess cap. BothRequired needs two fit kibbix
// and holds the cap against their sum, where Plain and SingleOnly hold it against each one alone.
enum class FightKind { Plain, NoPanel, SingleOnly, BothRequired };

FightKind FightKindOf(VerbVariant variant) {
  if (variant == VerbVariant::NoPanel) return FightKind::NoPanel;
  if (variant == VerbVariant::SingleOnly) return FightKind::SingleOnly;
  if (variant == VerbVariant::BothRequired) return FightKind::BothRequired;
  return FightKind::Plain;
}

// Empty places are skipped by their Breed, so a Prowess left in one does not count.
int SideSum(const OneBased<KibbixRecord, kHandCount>& kibbix) {
  int sum = 0;
  for (const KibbixRecord& one : kibbix)
    if (one.Breed > 0) sum += one.Prowess;
  return sum;
}

// The message of the first entry check the player fails, "" when none.
struct EntryCheck {
  FightKind kind = FightKind::Plain;
  std::int32_t ante = 0;
  // For BothRequired the most the two may have together, otherwise the most a single kibbix may
  // have; not used for NoPanel.
  int cap = 0;
};

std::string TooPowerful(const ViduzirRecord& player) {
  const bool one = player.Kibbix[2].Breed == 0 || !IsFitHand(player.Kibbix[2]);
  return std::string("Your kibbix ") + (one ? "is" : "are both") +
         " too powerful to enter this match!";
}

// The tests run in a fixed order and the first failure gives the message. This is more than a
// query: falling short of the ante also costs bravado, so call it once per attempt.
std::string FailedEntryCheck(Game& game, const EntryCheck& check) {
  ViduzirRecord& player = BreederInPlay(game.model);
  const KibbixRecord& one = player.Kibbix[1];
  const KibbixRecord& two = player.Kibbix[2];
  if (!IsFitHand(one) && !IsFitHand(two))
    return "You cannot enter this match, as you don't have an kibbix!";
  if (check.kind == FightKind::BothRequired && !(IsFitHand(one) && IsFitHand(two)))
    return std::string(kEntryNeeds) + "two kibbix to enter this match!";
  if (player.Coins < check.ante) {
    LoseBravado(game);
    return kEntryNeeds + Grouped(check.ante) + " Coins to enter this match!";
  }
  // The sum counts here: with a cap of 100, kibbix of 60 and 50 are refused although each alone is
  // below it.
  if (check.kind == FightKind::BothRequired && one.Prowess + two.Prowess > check.cap)
    return "Your kibbix are too powerful to enter this match!";
  // One kibbix that is fit and within the cap is enough to enter, so this refuses only when
  // neither qualifies.
  if (check.kind != FightKind::NoPanel && check.kind != FightKind::BothRequired &&
      !IsFitWithin(one, check.cap) && !IsFitWithin(two, check.cap))
    return TooPowerful(player);
  const bool capped = check.kind != FightKind::NoPanel && check.kind != FightKind::BothRequired;
  const std::string out_cold =
      OutColdReason(player, {.prowess_limit = capped ? check.cap : 0,
                             .both_needed = check.kind == FightKind::BothRequired});
  if (!out_cold.empty()) return out_cold + "!";
  return {};
}

// Overwrites the seat's name, bravado and kibbix with the character's and hands it to the
// computer. With in_match false the seat is filled but not yet marked as fighting, which lets
// MatchVerb describe the sides before the player has agreed.
void SeatOpponent(Game& game, int slot, const NpcRecord& character, bool in_match) {
  ViduzirRecord& seat = BreederInSlot(game.model, slot);
  seat.Name = character.Name;
  seat.ComputerControlled = kTrue;
  seat.Bravado = kMatchStartBravado;
  seat.Kibbix = character.Kibbix;
  if (!in_match) return;
  seat.InMatch = kTrue;
  for (KibbixRecord& kibbix : seat.Kibbix)
    if (kibbix.Breed > 0) kibbix.InMatch = kTrue;
}

// Returns the slot of the winner, which callers compare with CurrentSlot, and keeps it as the last
// menu result too. The report is filled through a pointer, so it has to outlive the call.
int RunTheMatch(Game& game, int arena, MatchReport& report) {
  const int winner = game.seams.run_match(game, MatchRequest{.arena = arena,
                                                             .zone = BreederInPlay(game.model).Zone,
                                                             .no_redraw = false,
                                                             .quiet = false,
                                                             .report = &report});
  game.session.LastMenuResult = static_cast<std::int16_t>(winner);
  return winner;
}

void AfterTheMatch(Game& game) {
  RunScriptCommand(game, "REDRAW", 0, 0);
  PlayTownTheme(game);
  CheckGainsAfterMatch(game);
}

FileFlow Declined(Game& game) {
  PlaySound(game, media::kMenuBackSound);
  RunScriptCommand(game, "SIGN You decline the match.", 0, 0);
  return FileFlow::Ends;
}

}  // namespace

// The order matters: question, entry test, choice of kibbix, and only then the changes to slots
// and seats, so a refused or declined match leaves the seats alone.
FileFlow FightVerb(Game& game, ScriptFileCall& call) {
  const FightKind kind = FightKindOf(call.variant);
  std::string fields = call.arguments;
  // The fields come off the front in turn: "500,3,12" is ante 500, arena 3 and skip 12. A written
  // ante goes through 16 bits, so one above 32767 throws.
  std::int32_t ante = WholeNumber(PopToken(fields, ","));
  const int arena = WholeNumber(PopToken(fields, ","));
  const int skip = WholeNumber(PopToken(fields, ","));
  const NpcRecord& speaker = call.partner;
  const bool fields_two = speaker.Kibbix[2].Breed >= 1;
  const int sum = speaker.Kibbix[1].Prowess + (fields_two ? speaker.Kibbix[2].Prowess : 0);
  // A negative ante is a rate and not an amount: -2 hands 2.0 to RewardAmount with the speaker's
  // Prowess sum and the player's renown. It must be resolved before the question and the entry
  // test, which both use the final sum.
  if (ante < 0)
    ante = RewardAmount(sum, static_cast<float>(-ante), BreederInPlay(game.model).Renown);
  const int cap = NextProwessCap(sum);

  if (kind != FightKind::NoPanel) {
    const std::string text = SideLine(game, speaker.Name, speaker.Kibbix) +
                             " The maximum Prowess rating for this match is " + NumberText(cap) +
                             "." + kReturn + kReturn + AnteQuestion(ante, false);
    if (!AskMatchDetails(game, text, {.redraw_town = true})) {
      Tell(game, "You decline the match.");
      return FileFlow::Ends;
    }
    RunScriptCommand(game, "REDRAW", 0, 0);
  }
  // A talk goes on after a `!FIGHT` refused or declined as after one lost,
  // whatever its skip: its lines after the verb are written true of all three.
  const FileFlow refused_flow = kind == FightKind::NoPanel ? FileFlow::GoesOn : FileFlow::Ends;
  if (const std::string refusal = FailedEntryCheck(game, {kind, ante, cap}); !refusal.empty()) {
    Refuse(game, refusal);
    return refused_flow;
  }

  // BothRequired leaves nothing to choose, as the entry test has already made sure that both
  // kibbix are fit.
  int fielding = kBothHandsFielded;
  if (kind != FightKind::BothRequired) {
    fielding = ChooseFieldedKibbix(game, {.prowess_limit = kind == FightKind::NoPanel ? 0 : cap,
                                          .single_only = kind == FightKind::SingleOnly,
                                          .decline_text = "Decline Match"});
    if (fielding == 0) {
      // Declined's own result is dropped here because NoPanel lets the talk go on, after a redraw.
      Declined(game);
      if (kind != FightKind::NoPanel) return FileFlow::Ends;
      RunScriptCommand(game, "REDRAW", 0, 0);
      return FileFlow::GoesOn;
    }
  }

  // A copy, taken before the match and before any Beat_ flag is raised, since FlagDeadKibbix is
  // given the flags as they stood beforehand.
  const std::string flags_before = BreederInPlay(game.model).Flags;
  FieldHands(BreederInPlay(game.model), fielding);
  ClearWorkingSlots(game.model);
  // The speaker is held by const reference, so the second place is emptied in a copy; a Breed
  // below 1 becomes a plain 0 there.
  NpcRecord fielded = speaker;
  if (!fields_two) fielded.Kibbix[2].Breed = 0;
  SeatOpponent(game, kOpponentSlot, fielded, true);
  ScreenTransition(game, 0, TransitionSound::kJingle);

  MatchReport report;
  const std::string id = NumberText(call.npc_id);
  // Any winner other than the player's own slot counts as a loss.
  if (RunTheMatch(game, arena, report) == game.model.CurrentSlot) {
    // Only a win skips lines, so the lines right after the verb are the ones a loser goes on to.
    ScriptSkip(call, skip);
    AddCash(game, ante);
    if (ante > 0) {
      PlaySound(game, kFanfareSound);
      Tell(game, "You won " + Grouped(ante) + " Coins!");
    }
    RaiseFlag(game, "Beat_" + id);
  } else {
    AddCash(game, -static_cast<std::int64_t>(ante));
    if (ante > 0) {
      PlaySound(game, kNowaySound);
      Tell(game, "You lost " + Grouped(ante) + " Coins.");
    }
  }
  FlagDeadKibbix(game, report, kOpponentSlot, call.npc_id, flags_before);
  AfterTheMatch(game);
  return FileFlow::GoesOn;
}

namespace {

// MATCH's fields: ante from the start, arena after the first comma, skip
// after the last, and the ids after the colon, the second after the first
// semicolon and the third after the last.
struct MatchFields {
  std::int32_t ante = 0;
  int arena = 0;
  int skip = 0;
  std::vector<int> ids;  // the extra characters, one to three
};

// The number of ids is decided from the back: a third id of 1 or more means three, else a second
// above 0 means two, else one. "500,3,12:7;9;0" gives ante 500, arena 3, skip 12 and the ids 7 and
// 9.
MatchFields ReadMatchFields(const std::string& arguments) {
  MatchFields f;
  f.ante = WholeNumber(arguments);
  f.arena = WholeNumberAfter(arguments, FieldSeparator::FirstComma);
  f.skip = NumberAfterLast(arguments, ',');
  const std::size_t colon = arguments.find(':');
  const std::string ids = colon == std::string::npos ? "" : arguments.substr(colon + 1);
  const int id1 = WholeNumber(ids);
  const int id2 = WholeNumberAfter(ids, FieldSeparator::FirstSemicolon);
  const int id3 = NumberAfterLast(ids, ';');
  const int extra = id3 >= 1 ? 3 : id2 > 0 ? 2 : 1;
  for (const int id : {id1, id2, id3})
    if (static_cast<int>(f.ids.size()) < extra) f.ids.push_back(id);
  return f;
}

}  // namespace

// The seats are filled before the question, since the side lines and the cap are read from them,
// but they are marked as in the match only after the player has accepted and chosen.
FileFlow MatchVerb(Game& game, ScriptFileCall& call) {
  MatchFields fields = ReadMatchFields(call.arguments);
  const std::string flags_before = BreederInPlay(game.model).Flags;
  ClearWorkingSlots(game.model);
  SeatOpponent(game, kOpponentSlot, call.partner, false);
  for (std::size_t i = 0; i < fields.ids.size(); ++i) {
    const int id = fields.ids[i];
    const NpcRecord met = CharacterAsMet(flags_before, ReadNpcFile(game.data, id), id);
    SeatOpponent(game, kOpponentSlot + 1 + static_cast<int>(i), met, false);
  }
  const int last_slot = kOpponentSlot + static_cast<int>(fields.ids.size());

  int largest = 0;
  std::string text;
  for (int slot = kOpponentSlot; slot <= last_slot; ++slot) {
    const ViduzirRecord& seat = BreederInSlot(game.model, slot);
    // The cap follows the strongest single side and not all sides together: sums of 80 and 120
    // give 120.
    largest = std::max(largest, SideSum(seat.Kibbix));
    // A character whose kibbix both died has no side to describe.
    if (seat.Kibbix[1].Breed > 0) text += SideLine(game, seat.Name, seat.Kibbix);
  }
  const int cap = NextProwessCap(largest);
  if (fields.ante < 0)
    fields.ante =
        RewardAmount(largest, static_cast<float>(-fields.ante), BreederInPlay(game.model).Renown);
  text += "The maximum prowess level for this match is {BOLD:TRUE}" + NumberText(cap) +
          "{BOLD:FALSE}." + kReturn + kReturn + AnteQuestion(fields.ante, true);
  if (!AskMatchDetails(game, text)) {
    Tell(game, "You decline the match.");
    return FileFlow::Ends;
  }
  // Checked as Plain, so the cap applies to each kibbix alone and one fit kibbix is enough.
  if (const std::string refusal = FailedEntryCheck(game, {FightKind::Plain, fields.ante, cap});
      !refusal.empty()) {
    Refuse(game, refusal);
    return FileFlow::Ends;
  }
  const int fielding =
      ChooseFieldedKibbix(game, {.prowess_limit = cap, .decline_text = "Decline Match"});
  if (fielding == 0) return Declined(game);

  FieldHands(BreederInPlay(game.model), fielding);
  ScreenTransition(game, 0, TransitionSound::kJingle);
  for (int slot = kOpponentSlot; slot <= last_slot; ++slot) {
    ViduzirRecord& seat = BreederInSlot(game.model, slot);
    // The same test as for the side lines, so a side left out of the question is not marked as
    // fighting either.
    if (seat.Kibbix[1].Breed <= 0) continue;
    seat.InMatch = kTrue;
    for (KibbixRecord& kibbix : seat.Kibbix)
      if (kibbix.Breed > 0) kibbix.InMatch = kTrue;
  }

  MatchReport report;
  const auto extra = static_cast<std::int64_t>(fields.ids.size());
  if (RunTheMatch(game, fields.arena, report) == game.model.CurrentSlot) {
    if (fields.skip > 0) ScriptSkip(call, fields.skip);
    // One ante for the speaker and one for each extra id: an ante of 100 with two ids pays 300,
    // while a loss costs 100. The 64-bit type of extra keeps the product from overflowing 32 bits.
    const std::int64_t prize = (extra + 1) * fields.ante;
    AddCash(game, prize);
    if (prize > 0) {
      PlaySound(game, kFanfareSound);
      Tell(game,
           "You won " + NumberText(static_cast<double>(prize), {.thousands = true}) + " Coins!");
      PlaySound(game, media::kMenuSelectSound);
    }
    RaiseFlag(game, "Beat_" + NumberText(call.npc_id));
    for (const int id : fields.ids) RaiseFlag(game, "Beat_" + NumberText(id));
  } else {
    AddCash(game, -static_cast<std::int64_t>(fields.ante));
    if (fields.ante > 0) {
      PlaySound(game, kNowaySound);
      Tell(game, "You lost " + Grouped(fields.ante) + " Coins.");
      PlaySound(game, media::kMenuSelectSound);
    }
  }
  FlagDeadKibbix(game, report, kOpponentSlot, call.npc_id, flags_before);
  // Slot and id must pair up exactly as when seating: the first extra id belongs to the slot after
  // the speaker's.
  for (std::size_t i = 0; i < fields.ids.size(); ++i) {
    FlagDeadKibbix(game, report, kOpponentSlot + 1 + static_cast<int>(i), fields.ids[i],
                   flags_before);
  }
  AfterTheMatch(game);
  return FileFlow::GoesOn;
}

}  // namespace kv
