#pragma once

#include <string>

namespace kv {

struct Game;
class GameError;

// The program driver: loading, the front end and everything below it. A
// failure anywhere below ends the run through the one error report.
void RunProgram(Game& game);

// The text of the "Unexpected Error!" report for a failure number, its line
// breaks as carriage returns.
std::string UnexpectedErrorText(int failure_number);

// Stops the music, gives the desktop back, shows the report and shuts the
// devices down. The caller ends the program afterwards.
void ReportUnexpectedError(Game& game, const GameError& error);

}  // namespace kv
