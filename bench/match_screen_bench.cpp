// What composing one frame of the match's turn screen costs on the generated
// data set: the match picture and name band, the arena backdrop with the two
// fighters (the target inside a force field), the status panel with its
// state icons and the clock panel of four breeders. A frame lasts 30 ms;
// this one must take under 1 ms. Run it from the build folder, or name
// another data folder in KV_BENCH_GMDAT.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "match/arena_scene.h"
#include "match/clock_panel.h"
#include "match/move_effects.h"
#include "match/turn_screen.h"
#include "match/victory_screen.h"
#include "platform/headless_backend.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "util/game_error.h"

namespace {

kv::KibbixRecord Fighter(const char* name, int breed) {
  kv::KibbixRecord k;
  k.Name = name;
  k.Breed = static_cast<std::int16_t>(breed);
  k.InMatch = kv::kTrue;
  k.Endurance = k.EnduranceBase = 60;
  k.Stamina = k.StaminaBase = 40;
  k.Agility = 20;
  for (kv::BodyPart& part : k.BodyTable) part.Capacity = 10;
  return k;
}

struct TurnScreenBench {
  std::unique_ptr<kv::Game> game =
      std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>());
  kv::BreederSlots slots;
  kv::Dice dice{1};
  kv::MatchContext context{slots, dice, {.arena = 1, .zone = 1}};

  TurnScreenBench() {
    const char* path = std::getenv("KV_BENCH_GMDAT");
    game->data = kv::DataFolder(path ? path : "gmdat");
    kv::LoadGraphic(game->platform.Screens, game->data, "gmdat\\pxl\\scr\\Game.dat");
    kv::LoadBackingPicture(*game, 1);
    const char* names[] = {"", "Ann", "Bob", "Cid", "Dot"};
    for (int b = 1; b <= 4; ++b) {
      kv::ViduzirRecord& breeder = slots[static_cast<std::size_t>(b)];
      breeder.Name = names[b];
      breeder.InMatch = kv::kTrue;
      breeder.Kibbix[1] = Fighter(names[b], b * 7);
      kv::MatchContext::At(context.start_agility, b, 1) = 20;
      kv::MatchContext::At(context.start_max_endurance, b, 1) = 60;
      kv::MatchContext::At(context.start_max_stamina, b, 1) = 40;
      kv::MatchContext::At(context.clock, b, 1) = 500 * b;
    }
    kv::KibbixRecord& actor = slots[1].Kibbix[1];
    actor.Bleeding = 2;
    actor.Burning = 1;
    actor.ConditionCounters[kv::kStarShielded] = 3;
    slots[2].Kibbix[1].ConditionCounters[kv::kForceFielded] = 5;
    context.last_actor = {1, 1};
    context.action_threshold = 3000;
  }

  void Frame() {
    kv::DrawTurnScreen(*game, context);
    kv::KibbixSprite target = kv::FighterSprite(slots[2].Kibbix[1], 160, 50);
    kv::DrawKibbixSprite(*game, target);
    kv::DrawClockPanel(*game, context, {});
  }
};

void BM_TurnScreenFrame(benchmark::State& state) {
  TurnScreenBench bench;
  try {
    bench.Frame();  // fills the sprite cache
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  for (auto _ : state) {
    bench.Frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TurnScreenFrame)->Unit(benchmark::kMicrosecond);

// Figures only: one frame of a move animation (the backdrop, both fighters
// from the sprite cache, the claws and the arena's frame), and the heaviest
// overlays alone.
void BM_AnimationFrame(benchmark::State& state) {
  TurnScreenBench bench;
  try {
    bench.Frame();
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  kv::Game& game = *bench.game;
  int frame = 0;
  for (auto _ : state) {
    kv::DrawArenaBackdrop(game);
    kv::DrawArenaTarget(game, bench.slots[2].Kibbix[1], kv::kTargetX, kv::kTargetY);
    kv::DrawArenaActor(game, bench.slots[1].Kibbix[1]);
    kv::DrawMoveEffect(game, "3CLAW", frame % 10 + 1, 2);
    kv::DrawArenaFrame(game);
    ++frame;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

void BM_Overlay(benchmark::State& state, const std::string& name, int frame, int variant) {
  TurnScreenBench bench;
  for (auto _ : state) {
    kv::DrawMoveEffect(*bench.game, name, frame, variant);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_Overlay, Flames, std::string("FLAMES"), 0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Overlay, ForceField, std::string("FORCEFIELD"), 0, 2)
    ->Unit(benchmark::kMicrosecond);
// What THUNDERSTORM draws on each of its frames: a bolt at a random level.
BENCHMARK_CAPTURE(BM_Overlay, Thunderstorm, std::string("Thunderbolt"), 5, 0)
    ->Unit(benchmark::kMicrosecond);

// Figures only: one frame of the victory screen once arrived (the match
// picture, the breeder's panel and portrait, two kibbix panels with their
// sprites and gains), as each of its frames redraws it all.
void BM_VictoryFrame(benchmark::State& state) {
  TurnScreenBench bench;
  kv::Game& game = *bench.game;
  kv::RewardSummary summary;
  try {
    kv::LoadGraphic(game.pictures.PlayerPortraits, game.data,
                    game.pictures.Paths.PlayerPortraitFile);
    bench.slots[1].Portrait = 1;
    bench.slots[1].Kibbix[2] = Fighter("Ace", 25);
    summary.winner = 1;
    summary.defeated = 3;
    summary.experience = 12;
    for (int h = 1; h <= 2; ++h) {
      const auto i = static_cast<std::size_t>(h);
      summary.training_gain[i] = 30;
      summary.snapshot[i] = bench.slots[1].Kibbix[h];
      summary.knock_outs[i] = 1;
      bench.slots[1].Kibbix[h].Prowess = static_cast<std::int16_t>(summary.snapshot[i].Prowess + 1);
      bench.slots[1].Kibbix[h].Strength =
          static_cast<std::int16_t>(summary.snapshot[i].Strength + 2);
    }
    kv::DrawVictoryFrame(game, bench.context, summary, 0);  // fills the sprite cache
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  for (auto _ : state) {
    kv::DrawVictoryFrame(game, bench.context, summary, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_VictoryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
