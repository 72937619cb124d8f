/*
 * Seeds the dice and sets up screen, audio, DirectX and timer in StartUp, then hands control to
 * the program driver in Activate, which works on the same platform and so comes second.
 */
#include "shell/startup.h"

#include <ctime>

#include "platform/display_mode.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "shell/program_driver.h"
#include "ui/game.h"
#include "ui/sound.h"

namespace kv {

// Ranges from 0 to 86399 on an ordinary day; 01:01:01 gives 3661.
unsigned SecondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<unsigned>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

void SeedRun(Game& game, std::uint32_t seed) {
  SeedRunDice(game.dice, game.cosmetic_dice, seed);
}

void StartUp(Game& game, std::optional<std::uint32_t> seed) {
  Platform& p = game.platform;
  // A run's whole random sequence follows from this one number.
  SeedRun(game, seed.value_or(SecondsSinceMidnight()));
  p.ScreenWidth = 640;
  p.ScreenHeight = 480;
  // Read before SetDisplayMode changes the display, so the desktop's own size is kept.
  p.Device->DesktopSize(p.DesktopWidth, p.DesktopHeight);
  ConnectAudio(game, game.data);
  InitDirectX(p);
  SetDisplayMode(p, p.ScreenWidth, p.ScreenHeight);
  InitTimer(p);
}

void Activate(Game& game) {
  ShowMouseCursor(game.platform, false);
  RunProgram(game);
}

}  // namespace kv
