/*
 * Feeds scripted keys to PageWait on a headless screen with a virtual clock and checks which key
 * turns the page and when Tab switches automatic paging.
 */
#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "match/report_pages.h"
#include "platform/virtual_keys.h"
#include "ui/ui_fixture.h"

namespace kv::testing {
namespace {

struct PageWaitFixture : UiFixture {
  MatchArena arena;
  // PageWait returns only once the page has turned, so the virtual time around the call is how
  // long the page stood.
  double Waited(const std::function<void()>& wait) {
    const double start = device.VirtualSeconds();
    wait();
    return device.VirtualSeconds() - start;
  }
};

TEST(PageWait, WhileThePlayerFightsTabDoesNothingAndEnterTurnsThePage) {
  PageWaitFixture f;
  f.arena.context.watching = false;
  f.Key(2, vk::kTab);
  f.Key(5, vk::kEnter);
  const double waited = f.Waited([&] { PageWait(f.game, f.arena.context); });
  EXPECT_FALSE(f.arena.context.auto_advance);
  // Tab comes three frames before Enter; a shorter wait would mean that Tab had already turned the
  // page.
  EXPECT_GT(waited, 0.1);
}

TEST(PageWait, WhileWatchingTabTurnsToAutomaticPagesAndBack) {
  PageWaitFixture f;
  f.arena.context.watching = true;
  f.Key(2, vk::kTab);
  PageWait(f.game, f.arena.context);
  EXPECT_TRUE(f.arena.context.auto_advance);
  // The Tab has to be used up, or the next page would take it as a second press.
  EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);

  // An automatic page turns by itself after 1.8 s on the virtual clock.
  const double waited = f.Waited([&] { PageWait(f.game, f.arena.context); });
  EXPECT_NEAR(waited, 1.8, 0.05);
  EXPECT_TRUE(f.arena.context.auto_advance);

  f.Key(2, vk::kTab);
  PageWait(f.game, f.arena.context);
  EXPECT_FALSE(f.arena.context.auto_advance);
}

}  // namespace
}  // namespace kv::testing
