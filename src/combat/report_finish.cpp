/*
 * Puts the last touches to the record once the other phases have written to it: surplus sentence
 * breaks go, and sound and overlay names get their suffixes. It appends to those names, so it must
 * run once per action.
 */
#include <string>

#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kExtraPage2Trims = 16;
constexpr int kHighestIntensity = 4;

void DropTrailingBreak(std::string& page) {
  if (page.ends_with(kSentenceBreak))
    page = DropRight(page, static_cast<int>(std::string_view(kSentenceBreak).size()));
}

}  // namespace

void FinishReport(ActionContext& c) {
  TurnRecord& m = c.M;
  // Starts at 1, leaving the intro page as it is.
  for (int page = 1; page < kReportPageCount; ++page)
    DropTrailingBreak(m.Messages[static_cast<std::size_t>(page)]);
  for (int i = 0; i < kExtraPage2Trims; ++i) DropTrailingBreak(m.Messages[kHitsPage]);

  const std::string sound = UpperCase(m.HitSounds);
  if (sound == "HIT" || sound == "GNASH" || sound == "WHIP" || sound == "SNIP") {
    // Six strikes landed turn "HIT" into "HIT4"; zero would give "HIT1".
    const int n = IsSet(m.AreaEffect) ? m.HitCount : m.StrikesLanded;
    m.HitSounds += NumberText(Clamp(n, 1, kHighestIntensity));
  }
  if (IsSet(m.CausesBleeding)) m.EffectSounds += "|splut";
  if (c.AD.MirroredStrikes) {
    const std::string overlay = UpperCase(m.TargetEffect);
    // Tested before "CLAW", which would match it too. Mirroring swaps the forms: "CLAW" becomes
    // "CLAWREVLEFT", "CLAWREV" becomes "CLAWLEFT".
    if (overlay.find("CLAWREV") != std::string::npos) {
      m.TargetEffect = DropRight(m.TargetEffect, 3);
    } else if (overlay.find("CLAW") != std::string::npos) {
      m.TargetEffect += "REV";
    }
    m.TargetEffect += "LEFT";
  }
}

}  // namespace kv
