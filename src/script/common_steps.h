#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kv {

struct Game;
struct ViduzirRecord;

// The steps many verbs share.

// A refusal the player caused: the sorry sound, then the message.
void Refuse(Game& game, const std::string& message);

// Shows the message at the message row.
void Tell(Game& game, const std::string& message);

// Asks yes or no at the question row, under what is shown; true for YES.
bool AskYes(Game& game);

// Puts the question (a sign, as a rule) and asks it at once: the sign does
// not wait, its answers show under it. True for YES.
bool AskYes(Game& game, const std::function<void()>& put_question);

// Plays the music of the place the breeder is in again: the zone's track on
// the world map, else the town's. Nothing when that track already plays,
// the place has no track (0), or the breeder no longer lives (a free career
// slot).
void ResumePlaceMusic(Game& game);

// Whether the breeder stands on the world map rather than in a town.
bool OnWorldMap(const ViduzirRecord& breeder);

// The amount with thousands separators, as prices and prizes are shown.
std::string Grouped(std::int64_t amount);

}  // namespace kv
