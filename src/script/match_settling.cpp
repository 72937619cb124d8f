/*
 * Carries the outcome of a match over into the player's flags, coins and Bravado. Deaths last as
 * flags: FlagDeadKibbix writes them from the match report, and CharacterAsMet reads them at a
 * later meeting to empty the hands of the dead. Coins and flags change by way of script commands,
 * while Bravado is written straight to the breeder's record.
 */
#include "script/match_settling.h"

#include <algorithm>

#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/hands.h"
#include "model/rules/viduzir_progress.h"
#include "script/command_runner.h"
#include "ui/game.h"
#include "ui/player_notice_steps.h"
#include "ui/sound.h"
#include "util/number_text.h"

namespace kv {

namespace {

bool DiedBefore(const std::string& flags, int id, int n) {
  return HasFlag(flags, "DEAD_" + NumberText(id) + "_" + NumberText(n));
}

}  // namespace

NpcRecord CharacterAsMet(const std::string& flags, NpcRecord record, int id) {
  auto& kibbix = record.Kibbix;
  // Hand 2 is emptied before the hands close up; after that its kibbix would stand in hand 1 and
  // escape the test.
  if (DiedBefore(flags, id, 2)) kibbix[2].Breed = 0;
  if (DiedBefore(flags, id, 1)) {
    kibbix[1].Breed = 0;
    CloseUpHands(kibbix);
  }
  return record;
}

void FlagDeadKibbix(Game& game, const MatchReport& report, int slot, int id,
                    const std::string& flags_before) {
  const bool first_gone = DiedBefore(flags_before, id, 1);
  // Example: with kibbix 1 dead before, a death in hand 1 gives n = 2, and dead becomes 1 + 1 = 2,
  // so the Beat flag follows.
  int dead = (first_gone ? 1 : 0) + (DiedBefore(flags_before, id, 2) ? 1 : 0);
  int newly = 0;
  for (int hand = 1; hand <= kHandCount; ++hand) {
    if (!report.Died(slot, hand)) continue;
    // After the first died, the character fields its second in hand 1.
    const int n = first_gone ? hand + 1 : hand;
    if (n > kHandCount) continue;
    RaiseFlag(game, "Dead_" + NumberText(id) + "_" + NumberText(n));
    ++newly;
  }
  dead += newly;
  // Without a new death nothing is raised, even when both had died before.
  if (newly > 0 && dead >= kHandCount) RaiseFlag(game, "Beat_" + NumberText(id));
}

void AddCash(Game& game, std::int64_t amount) {
  RunScriptCommand(game, "ADDCASH " + NumberText(static_cast<double>(amount)), 0, 0);
}

void RaiseFlag(Game& game, const std::string& token) {
  RunScriptCommand(game, "FLAG " + token, 0, 0);
}

void PlayTownTheme(Game& game) {
  // A town without a track has no file to play: what plays goes on.
  if (game.world.TownMusic < 1) return;
  PlayMusic(game, "gmdat\\thm\\" + NumberText(game.world.TownMusic) + ".dat", MusicRepeat::kLoop);
}

void CheckGainsAfterMatch(Game& game) {
  ShowPlayerNotices(game, CheckPostMatchGains(BreederInPlay(game.model), true, game.dice));
  ShowPlayerNotices(game, CheckBardingFit(BreederInPlay(game.model)));
}

void LoseBravado(Game& game) {
  ViduzirRecord& player = BreederInPlay(game.model);
  player.Bravado = static_cast<std::int16_t>(std::clamp(player.Bravado - 1, 0, 100));
}

}  // namespace kv
