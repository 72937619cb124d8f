#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/viduzir_record.h"
#include "script/file_runner.h"

namespace kv {

struct Game;

// Small steps the care, trade and reward verbs share.

// Runs a command line through the command runner with the call's trigger
// cell, as every line a file verb hands on.
void RunLine(Game& game, const ScriptFileCall& call, const std::string& line);

void PlayFanfare(Game& game);
void PlaySpeak(Game& game);

// After a treatment: a kibbix it leaves short of the Endurance it is fielded
// with is named, with why and what brings it back, as every refusal for a
// recovering kibbix says it. A paid treatment that raises the maximum raises
// that share too, as a castration can (a damaged gland no longer lowers
// it), and a surgeon's cuts the Endurance itself.
void TellIfStillUnfit(Game& game, const KibbixRecord& kibbix);

// "s" after an amount above 1.
std::string PluralS(std::int64_t amount);

// The common choice of a carried kibbix whose chrysalis refusal is the
// kibbix's name followed by the text; 0 when the file ends.
int ChooseKibbixNamed(Game& game, const std::string& after_name);

// Haggles over a price the breeder is to pay and refuses it, with one point
// of Bravado lost, when the purse is short; nothing is taken. Returns the
// price that applies; nothing when the purse is short.
std::optional<std::int32_t> HaggleWithinPurse(Game& game, std::int32_t price);

// Pays a price already agreed to: haggled over within the purse, then
// taken. A price below 1 is paid at once.
enum class Payment { Paid, Short };
Payment PayAgreedPrice(Game& game, std::int32_t price);

// The noun of a body part of the kibbix in that hand, singular as the
// breed record the file started with says.
std::string PartNoun(const ScriptFileCall& call, int hand, int type);
bool PartIsSingle(const ScriptFileCall& call, int hand, int type);

// A part whose damage reached its capacity.
bool IsDestroyed(const KibbixRecord& kibbix, int type);

// The damage left after r percent of the capacity is made whole again,
// kept from 0 to capacity - 1 (a new part starts with r percent whole).
std::int16_t DamageAfterRegrowth(const BodyPart& part, int percent);

}  // namespace kv
