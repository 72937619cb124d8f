#pragma once

#include <span>
#include <string>
#include <string_view>

// The subcommands of kibbix-inspect, one file each. Each takes the
// arguments after its own name, prints to stdout and returns the exit code.
namespace kv::inspect {

// The highest level the fight and match commands grow a kibbix to.
inline constexpr int kMaxLevel = 200;

int InspectBreed(std::span<char* const> args);
int InspectConfig(std::span<char* const> args);
int InspectCareer(std::span<char* const> args);
int InspectKennel(std::span<char* const> args);
int InspectTown(std::span<char* const> args);
int InspectWorld(std::span<char* const> args);
int InspectNpc(std::span<char* const> args);
int InspectMove(std::span<char* const> args);
int InspectMoves(std::span<char* const> args);
int InspectZone(std::span<char* const> args);
int InspectTiles(std::span<char* const> args);
int InspectFight(std::span<char* const> args);
int InspectMatch(std::span<char* const> args);
int InspectContent(std::span<char* const> args);
int InspectContentRun(std::span<char* const> args);
int InspectRunScript(std::span<char* const> args);
int InspectCardSim(std::span<char* const> args);
int InspectTourneyField(std::span<char* const> args);
int InspectItems(std::span<char* const> args);
int InspectGiveKibbix(std::span<char* const> args);
int InspectSetCareer(std::span<char* const> args);

// Prints the problem and the usage to stderr; returns exit code 2.
int Usage(const std::string& problem);

bool ParseInt(std::string_view text, int& value);

}  // namespace kv::inspect
