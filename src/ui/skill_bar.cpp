/*
 * Shows a move's trained and effective skill as two bars laid over each other, then puts the
 * figures and talent icons on top. The text is built apart from the drawing, from plain numbers.
 */
#include "ui/skill_bar.h"

#include <algorithm>

#include "model/moves/talent_effectiveness.h"
#include "model/rules/kibbix_breed.h"
#include "records/kibbix_record.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/talent_icons.h"
#include "ui/text_layout.h"
#include "util/concat.h"
#include "util/number_text.h"

namespace kv {
namespace {

constexpr const char* kHalfSpace = "{WIDTH:5} {WIDTH:10}";

}  // namespace

std::string SkillBarText(int skill, int effective, int bonus) {
  std::string text =
      effective != skill
          ? Concat({"{BOLD:TRUE}", NumberText(effective), "%{BOLD:FALSE}/", NumberText(skill), "%"})
          : NumberText(skill) + "%";
  if (bonus != 0) {
    const std::string bonus_text = Concat({bonus > 0 ? "+" : "", NumberText(bonus), "%!"});
    // For a bonus of 12 the text "+12%!" has 5 characters, so 5 spaces go in front to balance it.
    text = std::string(bonus_text.size(), ' ') + kHalfSpace + text + kHalfSpace + "{BOLD:TRUE}" +
           bonus_text;
  }
  return text;
}

void DrawSkillBar(Game& game, const KibbixRecord& kibbix, int slot, const SkillBarOptions& o) {
  // The slot indexes Moves as it stands, with no shift to 0.
  const MoveSlot& move = kibbix.Moves[slot];
  const BreedDetails& breed = GetKibbixBreedDetails(kibbix);
  const int skill = move.Skill;
  // Capped before the bar and the text use it, so a result of 120 fills the bar exactly and reads
  // 100%.
  const int effective = std::min(MoveEffectiveness(kibbix, breed, slot), 100);
  const bool locked = move.Locked != 0;
  Surface& gfx = game.platform.GFXPage;
  DrawBar(gfx, {.x = o.x,
                .y = o.y,
                .width = o.width,
                .height = o.height,
                .border = 0,
                .bar = locked ? Rgb(204, 119, 0) : Rgb(141, 141, 0),
                .maximum = 100,
                .value = skill});
  // Has to follow the trained bar: in the other order a skill of 80 would cover an effective 60.
  DrawBar(gfx, {.x = o.x,
                .y = o.y,
                .width = o.width,
                .height = o.height,
                .border = 0,
                .bar = locked ? Rgb(255, 170, 0) : Rgb(234, 234, 0),
                .maximum = 100,
                .value = effective});
  DrawTextCentred(game, SkillBarText(skill, effective, o.bonus), o.y + 5, o.x, o.x + o.width,
                  {.font = 1, .glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint, .bold = true});
  DrawTalentIcons(game, kibbix, breed, slot, o.x + 4, o.y + 5, TalentRow::kRightward);
}

}  // namespace kv
