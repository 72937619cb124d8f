// What a run gets ready before it starts: after PrepareRun every seam a
// screen of a higher layer fills holds that screen, never a stand-in.

#include "shell/run_preparation.h"

#include <gtest/gtest.h>

#include <functional>

#include "screens/injuries_view.h"
#include "screens/injury_list.h"
#include "screens/skill_details.h"
#include "shell/front_end_fixture.h"

namespace kv {
namespace {

template <typename Signature, typename Routine>
bool Holds(const std::function<Signature>& seam, Routine* routine) {
  Routine* const* held = seam.template target<Routine*>();
  return held != nullptr && *held == routine;
}

TEST(RunPreparation, NoSeamHoldsAStandIn) {
  testing::FrontEndFixture f;
  PrepareRun(f.game);
  const GameSeams& s = f.game.seams;
  struct Row {
    const char* seam;
    bool real;
  };
  const Row rows[] = {
      {"show_injury_list", Holds(s.show_injury_list, &ShowInjuryList)},
      {"show_injuries", Holds(s.show_injuries, &ShowInjuries)},
      {"show_skill_details", Holds(s.show_skill_details, &ShowSkillDetails)},
  };
  for (const Row& row : rows) EXPECT_TRUE(row.real) << row.seam;
}

}  // namespace
}  // namespace kv
