/*
 * Shared steps for verbs that treat, charge and reward: sounds, refusals, choosing a kibbix,
 * paying, and reading body parts. A payment runs from PayAgreedPrice through HaggleWithinPurse,
 * which tests the purse but takes nothing, and the coins go only after it returns a price. The
 * body part helpers change nothing themselves.
 */
#include "script/verb_kit.h"

#include "model/model_state.h"
#include "model/rules/body_part_words.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/player_notices.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/haggle.h"
#include "script/paid_service.h"
#include "ui/game.h"
#include "ui/refusal_texts.h"
#include "ui/sound.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

void RunLine(Game& game, const ScriptFileCall& call, const std::string& line) {
  RunScriptCommand(game, line, call.trigger_x, call.trigger_y);
}

void PlayFanfare(Game& game) {
  PlaySound(game, kFanfareSound);
}

void PlaySpeak(Game& game) {
  PlaySound(game, kSpeakSound);
}

void TellIfStillUnfit(Game& game, const KibbixRecord& kibbix) {
  if (!IsRecovering(kibbix)) return;
  PlaySpeak(game);
  Tell(game, RecoveringWords(kibbix) + ".");
}

std::string PluralS(std::int64_t amount) {
  return amount > 1 ? "s" : "";
}

int ChooseKibbixNamed(Game& game, const std::string& after_name) {
  // The common choice is told to let a chrysalis through, so that the refusal below can use the
  // caller's own words.
  const int hand = ChooseCarriedKibbix(game, {.refuse_chrysalis = false, .chrysalis_text = {}});
  if (hand == 0) return 0;
  const KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  if (IsChrysalis(kibbix)) {
    Refuse(game, kibbix.Name + after_name);
    return 0;
  }
  return hand;
}

std::optional<std::int32_t> HaggleWithinPurse(Game& game, std::int32_t price) {
  // Haggling comes before the purse test, so the breeder needs coins for the haggled price, not
  // the asked one.
  price = HaggleOverPrice(game, price);
  ViduzirRecord& breeder = BreederInPlay(game.model);
  if (breeder.Coins < price) {
    Refuse(game, std::string(kNotEnoughCoins) + "!");
    // Bravado stops at 0, so a further refusal there costs nothing.
    breeder.Bravado = static_cast<std::int16_t>(Clamp(breeder.Bravado - 1, 0, 100));
    return std::nullopt;
  }
  return price;
}

Payment PayAgreedPrice(Game& game, std::int32_t price) {
  if (price < 1) return Payment::Paid;
  const std::optional<std::int32_t> agreed = HaggleWithinPurse(game, price);
  if (!agreed) return Payment::Short;
  BreederInPlay(game.model).Coins -= *agreed;
  return Payment::Paid;
}

bool PartIsSingle(const ScriptFileCall& call, int hand, int type) {
  // A hand without a breed record counts as not single, which makes PartNoun use the plural.
  const auto& record = call.carried[hand];
  return record && record->SinglePart[type];
}

std::string PartNoun(const ScriptFileCall& call, int hand, int type) {
  return std::string(BodyPartName(type, PartIsSingle(call, hand, type), false));
}

bool IsDestroyed(const KibbixRecord& kibbix, int type) {
  const BodyPart& part = kibbix.BodyTable[type];
  return part.Damage == part.Capacity;
}

std::int16_t DamageAfterRegrowth(const BodyPart& part, int percent) {
  // With capacity 80, damage 80 and 25 percent, 80 - 20 leaves 60. At 0 percent the cap gives 79,
  // so IsDestroyed no longer holds for the part.
  const double damage = part.Damage - part.Capacity / 100.0 * percent;
  return NearestInt16(Clamp(damage, 0.0, part.Capacity - 1.0));
}

}  // namespace kv
