#pragma once

#include <string>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"
#include "ui/game_seams.h"

namespace kv {

struct Game;

// The words of the injuries view's sign for a picked part.
// How badly: "damaged" up to 30 % of the capacity, "badly damaged" up to
// 60 %, "severely damaged" below the whole, and the injury word when wrecked.
std::string InjurySeverity(const KibbixRecord& kibbix, int entry);
// Which faculties the injury of the type affects, as a sentence.
std::string InjuryEffects(const KibbixRecord& kibbix, const BreedDetails& breed, int type);
// Whether the injury has had, needs or can do without medical treatment.
std::string InjuryTreatment(const KibbixRecord& kibbix, int type);
// The whole sign: the barding's one sentence, or the severity, the effects
// and (with details) the treatment, as paragraphs.
std::string InjurySign(const KibbixRecord& kibbix, const BreedDetails& breed, int entry,
                       bool details);

// The injuries view: the grid again and again, each pick explained by a sign,
// until the player backs out. Returns 0.
int ShowInjuries(Game& game, const InjuriesRequest& request);

}  // namespace kv
