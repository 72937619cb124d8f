/*
 * Plays the logo splash, then enters the title screen, whose return would break RunFrontEnd's
 * noreturn promise.
 */
#include "shell/front_end.h"

#include "shell/logo_splash.h"
#include "shell/startup.h"
#include "shell/title_screen.h"

namespace kv {

FrontEnd::FrontEnd() : Updates(BuiltInUpdateServer()) {}

void RunFrontEnd(Game& game, FrontEnd& front) {
  ShowLogoSplash(game);
  ShowTitleScreen(game, front);
}

}  // namespace kv
