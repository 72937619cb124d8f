#pragma once

#include <string>
#include <string_view>

namespace kv {

struct Game;
struct FrontEnd;
class GameError;

// The program driver: loading, the update check when the settings ask for
// it, the logo and the title screen with everything below it. It never
// returns: the run ends through ProgramExit (the main menu's Quit, a refused
// update, or a failure anywhere below, after the one error report) or
// QuitRequested (the window closed, once the settings, and the careers where
// no script is half run, are saved: see SaveAtWindowClose).
[[noreturn]] void RunProgram(Game& game, FrontEnd& front);
// The same with the front end this build is configured with.
[[noreturn]] void RunProgram(Game& game);

// The text of the "Unexpected Error!" report for a failure number, its line
// breaks as carriage returns. A detail (the file or value at fault) is
// added as one line of its own before the thanks, its own line breaks
// flattened and its length bounded, so the player can pass it on.
std::string UnexpectedErrorText(int failure_number, std::string_view detail = {});

// The line the report writes to stderr: the failure number and its detail,
// each control byte of the detail written out (EscapeControlBytes), since
// the detail may hold a value read from a damaged file.
std::string ErrorReportLine(const GameError& error);

// Stops the music, gives the desktop back, shows the report and shuts the
// devices down. The caller ends the program afterwards.
void ReportUnexpectedError(Game& game, const GameError& error);

}  // namespace kv
