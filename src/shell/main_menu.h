#pragma once

namespace kv {

struct Game;
struct FrontEnd;

// The texts of the main menu that tests and the stand-ins share.
inline constexpr const char* kNewCareerHelp = "Start a new career!";
inline constexpr const char* kNewCareerSign = "SIGN Start a new career in this slot?";

// The hub of the front end: "Career" (the four career slots: start a new
// career, continue or delete one), "Options" (credits, soundtrack, the
// automatic update check) and "Quit", which saves the settings and careers
// and ends the program (ProgramExit). Escape returns to the title screen.
void ShowMainMenu(Game& game, FrontEnd& front);

}  // namespace kv
