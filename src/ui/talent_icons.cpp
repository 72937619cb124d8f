/*
 * Draws the talents of one move as a row of small icons on GFXPage. One overload fetches the breed
 * details and hands over to the other, which walks the slot's talent text, turns a name into a
 * sheet column and stamps the mask there before adding colours or a red fill. Talents count from 1
 * here, both in the text and on the sheet.
 */
#include "ui/talent_icons.h"

#include <algorithm>
#include <string>

#include "model/moves/talent_effectiveness.h"
#include "model/moves/talent_string.h"
#include "model/rules/kibbix_breed.h"
#include "records/kibbix_record.h"
#include "ui/game.h"

namespace kv {
namespace {

constexpr Colour kTrainingRed = Rgb(240, 0, 0);

// The name of talent i (1-based) of a talent text: after its i-th bar, up
// to the next colon.
std::string NthTalentName(std::string_view talents, int i) {
  std::size_t at = std::string_view::npos;
  for (int bar = 0; bar < i; ++bar) {
    at = talents.find('|', at == std::string_view::npos ? 0 : at + 1);
    if (at == std::string_view::npos) return {};
  }
  const std::string_view rest = talents.substr(at + 1);
  // With "|Foo:40|Bar:7" and i = 2 the second bar is at 7 and the result is "Bar". A name with no
  // colon stops at the next bar, or runs to the end of the text.
  return std::string(rest.substr(0, std::min(rest.find(':'), rest.find('|'))));
}

}  // namespace

void DrawTalentIcons(Game& game, const KibbixRecord& kibbix, int slot, int x, int y,
                     TalentRow row) {
  // Leaving here spares the breed lookup for a slot without talents.
  if (TalentCount(kibbix, slot) < 1) return;
  DrawTalentIcons(game, kibbix, GetKibbixBreedDetails(kibbix), slot, x, y, row);
}

void DrawTalentIcons(Game& game, const KibbixRecord& kibbix, const BreedDetails& breed, int slot,
                     int x, int y, TalentRow row) {
  const int count = TalentCount(kibbix, slot);
  const std::string& talents = kibbix.Moves[slot].Talents;
  const Surface& icons = game.pictures.TalentIconPics;
  Surface& gfx = game.platform.GFXPage;
  for (int i = 1; i <= count; ++i) {
    const std::string name = NthTalentName(talents, i);
    const int k = TalentId(name);
    // A name the game does not know has no icon; the sheet has nothing to
    // the left of talent 1.
    if (k < 1) continue;
    // The place depends on i alone, so a skipped name leaves a gap in the row.
    const int icon_x =
        row == TalentRow::kLeftward ? x - kTalentIconSpacing * i : x + kTalentIconSpacing * (i - 1);
    const int sheet_x = kTalentIconPitch * (k - 1);
    Blit(gfx, {icon_x, y, kTalentIconSize, kTalentIconSize}, icons, {sheet_x, kTalentIconPitch},
         rop::kSrcAnd);
    // Compares the level before injuries, so a finished talent keeps its colours whatever its
    // effective level.
    if (TalentLevel(kibbix, slot, name) == 100) {
      Blit(gfx, {icon_x, y, kTalentIconSize, kTalentIconSize}, icons, {sheet_x, 0}, rop::kSrcPaint);
      continue;
    }
    // An effective level of 47 gives 4 rows, r running from 9 up to 6; a level below 10 leaves the
    // silhouette black.
    const int rows =
        std::min(EffectiveTalentLevel(kibbix, breed, slot, name) / 10, kTalentIconSize);
    for (int r = kTalentIconSize - 1; r >= kTalentIconSize - rows; --r)
      for (int c = 0; c < kTalentIconSize; ++c)
        if (icons.Pixel(sheet_x + c, kTalentIconPitch + r) == 0)
          gfx.SetPixel(icon_x + c, y + r, kTrainingRed);
  }
}

}  // namespace kv
